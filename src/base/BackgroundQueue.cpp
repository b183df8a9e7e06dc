#include "base/BackgroundQueue.h"

namespace Zeph {

BackgroundQueue::~BackgroundQueue()
{
    {
        const std::scoped_lock lock(_mutex);
        _isEnding = true;
    }
    _changed.notify_one();
    if (_thread.joinable())
        _thread.join();
}

BackgroundQueue& BackgroundQueue::Shared()
{
    // Pieces may still be queued while the process exits.
    static auto& shared = *new BackgroundQueue;
    return shared;
}

void BackgroundQueue::Add(std::function<void()> piece)
{
    {
        const std::scoped_lock lock(_mutex);
        _pieces.push_back(std::move(piece));
        if (!_thread.joinable())
            _thread = std::thread([this] { Serve(); });
    }
    _changed.notify_one();
}

void BackgroundQueue::Serve()
{
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _isEnding || !_pieces.empty(); });
        if (_pieces.empty())
            return;
        std::function<void()> piece = std::move(_pieces.front());
        _pieces.pop_front();
        lock.unlock();
        piece();
        lock.lock();
    }
}

} // namespace Zeph
