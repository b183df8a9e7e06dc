#pragma once

namespace Zeph {

/// The map geometry that script code sets at run time. The fields mean what they do in `MapUtils`; the framework reads
/// only the map's size, the tile's width and height on the ground, and the slope.
struct NewMapPluginConfig {
    int TOTAL_MAP_GRID_SIZE = 0;
    int SINGLE_MAP_GRID_SIZE = 0;
    int GRID_WIDTH = 0;
    int GRID_HEIGHT = 0;
    float GRID_TAN = 0;
    float GRID_TAN_2 = 0;
    float MAP_PIXELS_PER_UNIT = 0;
    float TILE_WIDTH = 0;
    float TILE_HEIGHT = 0;
    float UNIT_SIZE = 0;
    float SIN = 0;
    float COS = 0;
};

} // namespace Zeph
