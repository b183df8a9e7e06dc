#pragma once

#include "base/List.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"

namespace Zeph {

namespace Engine {
class Texture2D;
}

/// A cell on the border of a territory.
struct Loc_MapEdgeBase {
    int castleId = 0;
    /// The owner's colour, counted from 1; 0 is no owner.
    int state = 0;
    /// The kind of border, from 0 to 49.
    int type = 0;
};

/// Paints borders into a texture that has one texel for each cell (see `NewMapPlugin::WorldToTile`), for the game's own
/// shader to draw. A texel has the owner's colour and the alpha (type + 0.1) / 50; an empty one is white with alpha 0.
///
/// Each operation uploads the texture once. Cells outside it are skipped, and without a texture nothing happens. Main
/// thread.
class NewMapEdge {
public:
    /// Keeps the list itself, which may be null.
    NewMapEdge(Engine::Ref<Engine::Texture2D> texture, List<Engine::Color> colors, int texWidth, int texHeight);

    /// White for a state that has no colour.
    Engine::Color GetEdgeClr(int state) const;

    void ClearAll();
    void UpdateEdgePoints(const List<Loc_MapEdgeBase>& edges);

    /// Paints a highlighted border, and remembers its cells.
    void UpdateSingleEdgePoints(const List<Loc_MapEdgeBase>& edges, Engine::Color clr);
    /// Empties every highlighted cell. The borders that were there before do not come back.
    void ClearSingleEdge();

private:
    void Paint(int castleId, Engine::Color texel);

    int _texWidth;
    int _texHeight;
    Engine::Ref<Engine::Texture2D> _tex;
    List<Engine::Color> _colors;
    std::vector<int> _singleList;
};

} // namespace Zeph
