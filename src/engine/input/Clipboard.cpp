/*
 * Reads and writes go through their hooks; a direction without one uses a string of the process.
 */
#include "engine/input/Clipboard.h"

namespace Zeph::Engine::Clipboard {
namespace {

String ownText;

} // namespace

String Text()
{
    return ReadHook ? ReadHook() : ownText;
}

void SetText(const String& text)
{
    if (WriteHook)
        WriteHook(text);
    else
        ownText = text;
}

} // namespace Zeph::Engine::Clipboard
