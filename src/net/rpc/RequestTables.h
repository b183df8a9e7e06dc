#pragma once

#include "net/rpc/Request.h"

#include <map>
#include <mutex>

namespace Zeph {

/// The pending requests of each socket index, under indexes that roll from 1 to 2047. Any thread. All but Add throw for
/// a socket without a table.
class RequestTables {
public:
    /// False when the socket has one already.
    bool Add(int socketIndex);
    void Clear();

    int NextIndex(int socketIndex);
    /// Replaces a request that still waits under that index, which is then never answered.
    void Put(int index, Request request);
    /// Any number may be given as the index.
    std::optional<Request> Take(int socketIndex, int index);

private:
    static constexpr int SlotCount = 2048;

    struct Table {
        std::vector<std::optional<Request>> Slots{SlotCount};
        int NextIndex = 1;
    };

    Table& TableOf(int socketIndex);

    std::mutex _mutex;
    std::map<int, Table> _tables;
};

} // namespace Zeph
