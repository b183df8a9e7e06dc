/*
 * Keeps one table of slots per socket, all behind one mutex: Put files a request in a free slot,
 * and Take empties the slot that an answer names. NextIndex moves the same counter without looking
 * at the slots.
 */
#include "net/rpc/RequestTables.h"

#include "base/Error.h"
#include "base/Format.h"

namespace Zeph {

bool RequestTables::Add(int socketIndex)
{
    const std::scoped_lock lock(_mutex);
    return _tables.try_emplace(socketIndex).second;
}

void RequestTables::Clear()
{
    const std::scoped_lock lock(_mutex);
    _tables.clear();
}

int RequestTables::NextIndex(int socketIndex)
{
    const std::scoped_lock lock(_mutex);
    return Advance(TableOf(socketIndex));
}

int RequestTables::Put(Request request)
{
    const std::scoped_lock lock(_mutex);
    Table& table = TableOf(request.SocketIndex);
    // Tries each of the 2047 usable slots once. With the counter at 5 while 5 and 6 wait, the
    // request gets 7 and the counter stops at 8.
    for (int tried = 1; tried < SlotCount; ++tried) {
        const int index = Advance(table);
        if (!table.Slots[index]) {
            table.Slots[index] = std::move(request);
            return index;
        }
    }
    throw InvalidOperationError(
        Format("All {0} requests of socket {1} are still waiting for answers; nothing was sent.", SlotCount - 1,
            request.SocketIndex));
}

std::optional<Request> RequestTables::Take(int socketIndex, int index)
{
    const std::scoped_lock lock(_mutex);
    Table& table = TableOf(socketIndex);
    if (index < 1 || index >= SlotCount)
        return std::nullopt;
    return std::exchange(table.Slots[index], std::nullopt);
}

int RequestTables::Advance(Table& table)
{
    // Returns the old value: at 2047 it hands out 2047 and goes on with 1, skipping 0.
    return std::exchange(table.NextIndex, table.NextIndex + 1 < SlotCount ? table.NextIndex + 1 : 1);
}

RequestTables::Table& RequestTables::TableOf(int socketIndex)
{
    const auto found = _tables.find(socketIndex);
    if (found == _tables.end())
        throw Error("Socket index is not exist!");
    return found->second;
}

} // namespace Zeph
