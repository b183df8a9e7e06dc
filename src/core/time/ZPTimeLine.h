#pragma once

#include "base/Delegate.h"

#include <vector>

namespace Zeph {

/// A point of a time line.
struct ZPTimeLineArg {
    float Time = 0;
    Action<> Callback;

    /// 0 when both times are equal, 1 when this one's is greater, and -1 otherwise, a time that is not a number
    /// included.
    int CompareTo(const ZPTimeLineArg& other) const
    {
        if (Time == other.Time)
            return 0;
        return Time > other.Time ? 1 : -1;
    }
};

/// Fires callbacks at points along the scaled frame time that its owner's calls of Update add up. Main thread only.
class ZPTimeLine {
public:
    /// In order of time; null outside the list. Valid until the next Add or Clear.
    const ZPTimeLineArg* Get(int index) const;
    void Add(ZPTimeLineArg arg);
    void Clear();

    /// Plays from time 0; does nothing without points.
    void Start();
    /// Once per frame: fires the points that the time has reached, then advances it.
    void Update();

private:
    std::vector<ZPTimeLineArg> _list;
    float _currentTime = 0;
    size_t _currentIndex = 0;
    bool _finish = true;
};

} // namespace Zeph
