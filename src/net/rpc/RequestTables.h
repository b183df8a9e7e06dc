#pragma once

#include "net/rpc/Request.h"

#include <map>
#include <mutex>

namespace Zeph {

/// The pending requests of each socket index, under indexes that roll from 1 to 2047. Any thread. All but Add throw for
/// a socket without a table.
///
/// A request keeps its slot until its answer takes it out: filing one under an index that still waits would hand this
/// request's answer to that one's callback.
class RequestTables {
public:
    /// False when the socket has one already.
    bool Add(int socketIndex);
    void Clear();

    /// Hands out the next index without filing anything, as the heartbeat's frames take theirs.
    int NextIndex(int socketIndex);
    /// Files the request under the next index whose slot is free, and returns that index. Throws an invalid-operation
    /// error when every slot of its socket waits.
    int Put(Request request);
    /// Any number may be given as the index.
    std::optional<Request> Take(int socketIndex, int index);

private:
    static constexpr int SlotCount = 2048;

    struct Table {
        std::vector<std::optional<Request>> Slots{SlotCount};
        int NextIndex = 1;
    };

    static int Advance(Table& table);
    Table& TableOf(int socketIndex);

    std::mutex _mutex;
    std::map<int, Table> _tables;
};

} // namespace Zeph
