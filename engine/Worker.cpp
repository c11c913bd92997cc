/*
 * Runs posted functions one at a time on a single thread, in posting order. Post and Loop share
 * the queue under one mutex, and Loop gives it up while an item runs, so items can post more work.
 */
#include "engine/Worker.h"

#include "engine/Log.h"

#include <exception>

namespace engine {

// thread_ is declared last, so the mutex, queue and flags exist before Loop starts.
Worker::Worker() : thread_([this] { Loop(); }) {}

Worker::~Worker() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

Worker& Worker::Shared() {
    static Worker worker;
    return worker;
}

void Worker::Post(std::function<void()> item) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(std::move(item));
    }
    wake_.notify_one();
}

void Worker::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    // busy_ covers the last item, which has left the queue but still runs. An item that calls this
    // would wait for itself forever.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void Worker::Loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, nothing left
        auto item = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        // A failing item must not end the worker: it is logged and the queue goes on.
        try {
            item();
        } catch (const std::exception& e) {
            Log::Error(std::string("worker item failed: ") + e.what());
        } catch (...) {
            Log::Error("worker item failed");
        }
        lock.lock();
        busy_ = false;
        if (queue_.empty()) idle_.notify_all();
    }
}

}  // namespace engine
