#pragma once
// The engine's one background worker: queued work items run in order on one thread.
// The save writer uses it; WaitIdle() lets quit and focus loss wait for pending writes.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class Worker {
public:
    Worker();
    ~Worker();  // runs what is queued, then joins
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // The process-wide worker, started on first use.
    static Worker& Shared();

    void Post(std::function<void()> item);
    // Blocks until every item posted before the call (and since) has finished.
    void WaitIdle();

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace engine
