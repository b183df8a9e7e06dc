#pragma once

#include "engine/object/Routine.h"
#include "scripthost/adaptors/Interfaces.h"

namespace Zeph {

/// A C# iterator as a routine of the engine. It waits for what the iterator yields: a `Wait`, another iterator, a
/// started `Routine`, or, for anything else, the next frame. Main thread.
Engine::Routine RunIterator(std::shared_ptr<IEnumerator> iterator);

} // namespace Zeph
