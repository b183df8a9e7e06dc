#pragma once

#include "base/Delegate.h"
#include "base/ILRDictionary.h"
#include "base/List.h"
#include "base/String.h"

#include <atomic>

/// Native state that the script host's tests share with their C# halves, where it is in the namespace Probes.
namespace Zeph::Probes {

/// Counts its instances.
struct Counted {
    Counted() { ++Alive; }
    ~Counted() { --Alive; }

    static inline std::atomic<int> Alive = 0;
};

inline Func<int, int> Callback;
inline List<int> Numbers = nullptr;
inline String Note;

} // namespace Zeph::Probes
