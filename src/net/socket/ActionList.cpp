/*
 * Collects work under a lock and lets the main thread run it in batches. Add records each entry
 * with its estimated weight, Drain takes the whole batch and sets the weight to zero, and
 * AwaitRoom blocks a receive thread while the weight is above the limit.
 */
#include "net/socket/ActionList.h"

#include "engine/host/Log.h"
#include "net/socket/TcpConnection.h"

namespace Zeph {
namespace {

constexpr size_t MaxWeight = 64 << 20;
/// An entry itself and whatever its action has captured.
constexpr size_t EntryWeight = 256;

size_t WeightOf(const NetMessage& message)
{
    // A text of 100 characters makes 256 + 200 = 456 bytes.
    const size_t text = message.JsonString ? message.JsonString->View().size() * sizeof(char16_t) : 0;
    return EntryWeight + text + (message.ByteStream ? message.ByteStream->size() : 0);
}

} // namespace

void ActionList::Post(Action<> action)
{
    Add({.Run = std::move(action)});
}

void ActionList::Post(MessageAction action, NetMessage message)
{
    Add({.Handle = action, .Message = std::move(message)});
}

void ActionList::Drain(ZPSocket& socket)
{
    // Spares an idle frame the lock. An entry whose weight is not added yet waits for the next
    // drain.
    if (_weight == 0)
        return;
    // The swap below gives this emptied storage to _actions, so the two vectors take turns and
    // keep their capacity.
    std::vector<Entry> due = std::move(_spare);
    {
        const std::scoped_lock lock(_mutex);
        due.swap(_actions);
        _weight = 0;
    }
    _drained.notify_all();

    std::optional<Error> failure;
    for (size_t i = 0; i < due.size(); ++i) {
        try {
            if (due[i].Handle)
                due[i].Handle(socket, due[i].Message);
            else if (due[i].Run)
                due[i].Run();
            else
                failure = Error("Can't find mainThreadAction: " + ToString(i));
        } catch (const std::exception& exception) {
            if (!failure)
                failure = Error::From(exception);
        }
    }
    due.clear();
    _spare = std::move(due);
    if (failure)
        Engine::Log::Exception(*failure);
}

void ActionList::AwaitRoom(const TcpConnection& connection)
{
    while (_weight > MaxWeight && !connection.IsAborted()) {
        // An abort does not wake it, hence the short waits.
        std::unique_lock lock(_mutex);
        _drained.wait_for(lock, std::chrono::milliseconds(20), [this] { return _weight <= MaxWeight; });
    }
}

void ActionList::Add(Entry entry)
{
    // Measured before the move below empties the message.
    const size_t weight = WeightOf(entry.Message);
    const std::scoped_lock lock(_mutex);
    _actions.push_back(std::move(entry));
    _weight += weight;
}

} // namespace Zeph
