#pragma once

#include "engine/render/DrawCommand.h"

#include <vector>

namespace Zeph::Engine {

class Camera;

/// The commands of one pass. Opaque queues are drawn first; the rest goes by sorting order, then queue, then from far
/// to near, then in the order added. Keeps its storage from pass to pass.
class DrawQueue {
public:
    /// Starts the pass of a camera, or with null that of the overlay.
    void Begin(const Camera* camera);

    /// Null in the overlay pass, which follows all cameras and whose world units are screen pixels.
    const Camera* GetCamera() const { return _camera; }

    /// Whether this is the pass of a camera whose culling mask holds the layer.
    bool Sees(int layer) const;

    /// The command needs a mesh and a material.
    void Add(const DrawCommand& command);

    /// Sorts and draws the commands into the device's current target.
    void Draw(const Matrix4& worldToClip, Shader* replacement = nullptr);

private:
    struct SortKey {
        bool Transparent = false;
        int SortingOrder = 0;
        int Queue = 0;
        float Nearness = 0;
        size_t Index = 0;

        auto operator<=>(const SortKey&) const = default;
    };

    const Camera* _camera = nullptr;
    Matrix4 _worldToView{1.0f};
    std::vector<DrawCommand> _commands;
    std::vector<SortKey> _keys;
};

} // namespace Zeph::Engine
