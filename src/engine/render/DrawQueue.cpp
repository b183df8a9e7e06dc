/*
 * Collects the commands of a pass with one sort key each, then sorts the keys and executes the
 * commands through them. `Begin` has to come first, since `Add` measures distance with the view
 * matrix set there.
 */
#include "engine/render/DrawQueue.h"

#include "engine/render/Camera.h"
#include "engine/render/material/Material.h"

#include <algorithm>
#include <cmath>

namespace Zeph::Engine {

void DrawQueue::Begin(const Camera* camera)
{
    _camera = camera;
    // The zero matrix gives overlay commands a distance of 0, so depth does not affect their
    // order.
    _worldToView = camera ? camera->WorldToViewMatrix() : Matrix4(0.0f);
    _commands.clear();
    _keys.clear();
}

bool DrawQueue::Sees(int layer) const
{
    return _camera && _camera->Sees(layer);
}

void DrawQueue::Add(const DrawCommand& command)
{
    const int queue = command.KeepOrder ? RenderQueues::Transparent : command.Material->RenderQueue();
    const bool transparent = queue > RenderQueues::LastOpaque;
    // The last column of the matrix is the object's position. A transparent command at distance 10
    // gets -10 and so precedes one at 2, which gets -2.
    const float distance = (_worldToView * command.ObjectToWorld[3]).z;
    // A NaN would leave the keys without an order.
    const float nearness = transparent && !std::isnan(distance) ? -distance : 0;
    // The index is taken before the command is added. As the last part of the key it settles ties,
    // which `std::sort` alone would leave in no fixed order.
    _keys.push_back({transparent, transparent ? command.SortingOrder : 0, queue, nearness, _commands.size()});
    _commands.push_back(command);
}

void DrawQueue::Draw(const Matrix4& worldToClip, Shader* replacement)
{
    std::sort(_keys.begin(), _keys.end());
    for (const SortKey& key : _keys)
        Execute(_commands[key.Index], worldToClip, 0, replacement);
}

} // namespace Zeph::Engine
