#pragma once

#include "base/List.h"
#include "engine/math/Vector.h"

namespace Zeph {

/// Says which cells and positions an orthographic camera sees. The camera looks down at 30 degrees, so its view covers
/// twice its height of ground. Main thread.
class MapInfoHelper {
public:
    /// `c` is a horizontal margin in scene units, `w` and `h` a tile's size, and `cameraSize` half the view's height.
    MapInfoHelper(float c, float w, float h, float cameraSize, float aspect, bool isCurImperial);

    /// Replaces the items of `cells` by the ids of the cells within the radii of `mapPos` that are in view, by x and
    /// then y. `screenPos` is the view's centre in the scene, and the extras widen the view by scene units.
    void InitInViewPoint2(const List<int>& cells, int radiusW, int radiusH, int extraW, int extraH,
        Engine::Vector3 mapPos, Engine::Vector3 screenPos) const;
    void InitInViewPoint(const List<int>& cells, int radius, Engine::Vector3 mapPos, Engine::Vector3 screenPos) const;

    /// Whether something `len` long at `realPos` shows in the view around `cpos`.
    bool IsVisibleInMap(Engine::Vector3 realPos, Engine::Vector3 cpos, int len) const;
    bool IsVisibleInMap2(Engine::Vector3 realPos, Engine::Vector3 cpos, int len) const;

    /// Only kept for script code.
    bool isImperial;

private:
    float _cameraSize;
    float _aspect;
    float _margin;
    Engine::Vector2 _tile;
};

} // namespace Zeph
