#pragma once

#include "engine/render/DrawQueue.h"

#include <map>

namespace Zeph::Engine {

/// Something that appears in the pictures of cameras or in the screen overlay. Main thread only.
class Drawable {
public:
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;

    /// Everything that is drawn, in the order in which it was made.
    static const std::map<uint64_t, Drawable*>& All();

    /// Asks all of it to add its commands.
    static void SubmitAll(DrawQueue& queue);

protected:
    Drawable();
    virtual ~Drawable() { SetDrawn(false); }

    /// While drawn, `Submit` is called for every camera that renders and once a frame for the overlay.
    void SetDrawn(bool drawn);

    /// Adds the commands for this pass, if any. It must not run game code, or enable, disable or destroy anything.
    virtual void Submit(DrawQueue& queue) = 0;

private:
    uint64_t _serial;
};

} // namespace Zeph::Engine
