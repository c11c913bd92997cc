// The debug console's log queue alone: lines logged on many threads while the main thread takes
// them in, each arriving once and in its thread's order. Runs under ThreadSanitizer too.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <thread>
#include <vector>

#include "debug/LogSink.h"
#include "engine/Log.h"

namespace {

TEST(LogSinkThreads, LinesFromManyThreadsArriveOnceEachInTheirThreadsOrder) {
    LogSink sink;
    sink.Start();
    constexpr int kThreads = 4, kEach = 200;
    std::atomic<bool> go{false};
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &go, &finished] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kEach; ++i) {
                const std::string text = "worker " + std::to_string(t) + " " + std::to_string(i);
                if (i % 3 == 0) engine::Log::Error(text);
                else engine::Log::Info(text);
            }
            ++finished;
        });
    go = true;
    std::map<int, int> next;  // thread -> the line it must log next
    int taken = 0;
    auto takeIn = [&] {
        for (const LogSink::Message& m : sink.Take()) {
            int t = -1, i = -1;
            if (std::sscanf(m.text.c_str(), "worker %d %d", &t, &i) != 2) continue;
            EXPECT_EQ(i, next[t]) << "thread " << t;
            next[t] = i + 1;
            EXPECT_EQ(m.level, i % 3 == 0 ? engine::LogLevel::Error : engine::LogLevel::Info);
            ++taken;
        }
    };
    // The main thread takes lines in while the others are still logging, as the frame does.
    while (finished.load() < kThreads) {
        takeIn();
        std::this_thread::yield();
    }
    for (auto& th : threads) th.join();
    takeIn();
    EXPECT_EQ(taken, kThreads * kEach);
    EXPECT_EQ(sink.Dropped(), 0u);
}

TEST(LogSinkThreads, StoppingWhileOthersLogLosesNothingQueuedAndCrashesNothing) {
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        int i = 0;
        while (!stop.load()) engine::Log::Info("busy " + std::to_string(i++));
    });
    for (int round = 0; round < 20; ++round) {
        LogSink sink;
        sink.Start();
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        sink.Stop();
        const auto got = sink.Take();
        for (const auto& m : got) EXPECT_EQ(m.text.rfind("busy ", 0), 0u);
    }  // each sink is destroyed while the writer keeps logging
    stop = true;
    writer.join();
}

TEST(LogSinkThreads, BeyondTheCapLinesAreCountedNotKept) {
    LogSink sink;
    const size_t extra = 25;
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t)
        threads.emplace_back([&] {
            for (size_t i = 0; i < LogSink::kMaxQueued / 2 + extra; ++i) sink.Push(engine::LogLevel::Info, "x");
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(sink.Take().size(), LogSink::kMaxQueued);
    EXPECT_EQ(sink.Dropped(), 2 * extra);
}

}  // namespace
