/*
 * Keeps a registry of what is drawn, keyed by a serial number given at construction. Something
 * that is hidden and shown again therefore returns to its old place, and repeated calls of
 * `SetDrawn` change nothing.
 */
#include "engine/render/Drawable.h"

namespace Zeph::Engine {
namespace {

std::map<uint64_t, Drawable*>& Drawn()
{
    // Outlives the drawables that are still alive at exit.
    static auto& drawn = *new std::map<uint64_t, Drawable*>;
    return drawn;
}

uint64_t lastSerial = 0;

} // namespace

Drawable::Drawable() : _serial(++lastSerial) {}

const std::map<uint64_t, Drawable*>& Drawable::All()
{
    return Drawn();
}

void Drawable::SubmitAll(DrawQueue& queue)
{
    for (const auto& [serial, drawable] : Drawn())
        drawable->Submit(queue);
}

void Drawable::SetDrawn(bool drawn)
{
    if (drawn)
        Drawn()[_serial] = this;
    else
        Drawn().erase(_serial);
}

} // namespace Zeph::Engine
