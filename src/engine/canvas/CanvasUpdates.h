#pragma once

#include "engine/object/Ref.h"

#include <cstdint>

namespace Zeph::Engine {

class Graphic;

/// Brings canvases up to date. Nothing is rebuilt when it changes: it is marked, and rebuilt once before the frame is
/// drawn. An exception in one rebuild is logged and the others go on. Main thread only.
namespace CanvasUpdates {

/// Work done since the process began.
struct Statistics {
    int64_t MeshesBuilt = 0;
    int64_t CanvasesBatched = 0;
};

inline Statistics Totals;

/// Rebuilds the marked layouts and graphics now. Does nothing when called from within a rebuild.
void ForceUpdate();

/// For graphics that have become dirty.
void Enqueue(const Ref<Graphic>& graphic);

} // namespace CanvasUpdates
} // namespace Zeph::Engine
