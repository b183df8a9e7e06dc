#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace Zeph {

/// Runs work one piece after another on a thread of its own, so that what the pieces hold at once stays that of one.
/// The thread starts with the first piece and ends with the queue, after the pieces that are left. Any thread.
class BackgroundQueue {
public:
    BackgroundQueue() = default;
    ~BackgroundQueue();
    BackgroundQueue(const BackgroundQueue&) = delete;
    BackgroundQueue& operator=(const BackgroundQueue&) = delete;

    /// The queue that the process shares, never destroyed.
    static BackgroundQueue& Shared();

    /// Queues `work`; the future gives its result, or throws what it threw.
    template <typename Work>
    auto Run(Work work) -> std::future<decltype(work())>
    {
        auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
        auto result = task->get_future();
        Add([task] { (*task)(); });
        return result;
    }

private:
    void Add(std::function<void()> piece);
    void Serve();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _pieces;
    bool _isEnding = false;
    std::thread _thread;
};

} // namespace Zeph
