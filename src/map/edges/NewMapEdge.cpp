/*
 * Writes border texels through one path: `Paint` turns a cell id into a texel with the configured
 * map geometry, and each painting operation ends with `Apply`, which uploads what `SetPixel`
 * changed. Highlights go into the same texture as ordinary borders, so `_singleList` is the only
 * record of which cells to empty later.
 */
#include "map/edges/NewMapEdge.h"

#include "base/Numeric.h"
#include "engine/render/texture/Texture2D.h"
#include "map/coordinates/NewMapPlugin.h"

namespace Zeph {

using Engine::Color;

namespace {

constexpr Color Empty = Color::White().WithAlpha(0);

Color TexelOf(Color color, int type)
{
    // Type 0 gives 0.002 and type 49 gives 0.982, so a border's alpha is never exactly the 0 of an
    // empty texel.
    return color.WithAlpha((static_cast<float>(type) + 0.1f) / 50);
}

} // namespace

NewMapEdge::NewMapEdge(Engine::Ref<Engine::Texture2D> texture, List<Color> colors, int texWidth, int texHeight)
    : _texWidth(texWidth), _texHeight(texHeight), _tex(std::move(texture)), _colors(std::move(colors))
{
}

Color NewMapEdge::GetEdgeClr(int state) const
{
    // State 1 reads item 0. The null test must come before the count.
    return _colors && state >= 1 && state <= _colors.Count() ? _colors[state - 1] : Color::White();
}

void NewMapEdge::ClearAll()
{
    if (!_tex)
        return;
    // The given size may differ from the texture's; the smaller one keeps the writes inside.
    const int width = std::min(_texWidth, _tex->Width());
    const int height = std::min(_texHeight, _tex->Height());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            _tex->SetPixel(x, y, Empty);
    }
    _tex->Apply();
}

void NewMapEdge::UpdateEdgePoints(const List<Loc_MapEdgeBase>& edges)
{
    if (!_tex)
        return;
    for (const Loc_MapEdgeBase& edge : edges)
        Paint(edge.castleId, TexelOf(GetEdgeClr(edge.state), edge.type));
    _tex->Apply();
}

void NewMapEdge::UpdateSingleEdgePoints(const List<Loc_MapEdgeBase>& edges, Color clr)
{
    if (!_tex)
        return;
    for (const Loc_MapEdgeBase& edge : edges) {
        // Cells add up over calls until `ClearSingleEdge`. Those outside the texture are kept too,
        // and `Paint` skips them again.
        _singleList.push_back(edge.castleId);
        Paint(edge.castleId, TexelOf(clr, edge.type));
    }
    _tex->Apply();
}

void NewMapEdge::ClearSingleEdge()
{
    if (!_tex)
        return;
    for (const int castleId : _singleList)
        Paint(castleId, Empty);
    _tex->Apply();
    _singleList.clear();
}

void NewMapEdge::Paint(int castleId, Color texel)
{
    const Engine::Vector3 cell = NewMapPlugin::CastleIdToPos(castleId);
    const Engine::Vector3 place = NewMapPlugin::WorldToTile(cell.x, cell.y);
    const int x = TruncateToInt(place.x);
    const int y = TruncateToInt(place.y);
    if (x >= 0 && x < _tex->Width() && y >= 0 && y < _tex->Height())
        _tex->SetPixel(x, y, texel);
}

} // namespace Zeph
