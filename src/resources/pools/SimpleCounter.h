#pragma once

#include "base/ILRDictionary.h"

namespace Zeph {

/// Counts references per resource path, and can unload a resource whose count comes down to exactly 0. A path that has
/// not been counted yet has the count 0. Main thread only.
class SimpleCounter {
public:
    explicit SimpleCounter(bool checkUnload) : _checkUnload(checkUnload) {}

    void SetCheckUnload(bool checkUnload) { _checkUnload = checkUnload; }
    int GetCount(const String& path) const { return _counter.TryGet(path).value_or(0); }

    void Inc(const String& path, int count);
    void Dec(const String& path, int count);
    /// Never unloads.
    void Set(const String& path, int count) { _counter.Set(path, count); }
    void Clear() { _counter.Clear(); }

    /// Inc or Dec of every count of another counter, which may be this one.
    void IncSet(const SimpleCounter& set);
    void DecSet(const SimpleCounter& set);

private:
    ILRDictionary<String, int> _counter;
    bool _checkUnload;
};

} // namespace Zeph
