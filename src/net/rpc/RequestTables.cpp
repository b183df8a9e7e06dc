#include "net/rpc/RequestTables.h"

#include "base/Numeric.h"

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
    int& next = TableOf(socketIndex).NextIndex;
    return std::exchange(next, next + 1 < SlotCount ? next + 1 : 1);
}

void RequestTables::Put(int index, Request request)
{
    const std::scoped_lock lock(_mutex);
    std::optional<Request>& slot = At(TableOf(request.SocketIndex).Slots, index);
    slot = std::move(request);
}

std::optional<Request> RequestTables::Take(int socketIndex, int index)
{
    const std::scoped_lock lock(_mutex);
    Table& table = TableOf(socketIndex);
    if (index < 1 || index >= SlotCount)
        return std::nullopt;
    return std::exchange(table.Slots[index], std::nullopt);
}

RequestTables::Table& RequestTables::TableOf(int socketIndex)
{
    const auto found = _tables.find(socketIndex);
    if (found == _tables.end())
        throw Error("Socket index is not exist!");
    return found->second;
}

} // namespace Zeph
