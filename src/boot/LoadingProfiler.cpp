/*
 * Writes a stage's time to its overlay label: "LoginTime" with 1.5 seconds shows "LoginTime:
 * 1500ms".
 */
#include "boot/LoadingProfiler.h"

#include "base/Format.h"
#include "engine/canvas/graphics/Text.h"

namespace Zeph {

void LoadingProfiler::Show(Engine::Ref<Engine::Text> LoadingProfiler::*label, const char* stage, float seconds)
{
    if (_instance)
        ((*_instance).*label)->SetText(Format("{0}: {1}ms", stage, seconds * 1000));
}

} // namespace Zeph
