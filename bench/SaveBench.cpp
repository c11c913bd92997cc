// Writing and reading a late-game-sized save (about 2,000 objects). Where Mono is installed,
// its BinaryFormatter runs the same graph (fixtures/SaveBench.cs) and the ratio is printed.
#include "tests/support/TestPaths.h"
#include "engine/serial/Serializer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace engine::serial;

// Describes a small save graph to the serializer, fills it once with fixed values, and times
// writing it to bytes and reading it back. The write and read benchmarks share that one graph
// through `Graph`, so their figures concern the same data. The comparison first compiles and runs
// a C# program for Mono's times, then measures ours with plain clock loops and reports the ratios;
// without usable Mono times it is skipped.
struct BenchRoom {
    int32_t id = 0, level = 0;
    float time = 0;
    engine::BigInteger income;
    std::vector<int32_t> clerks;
    std::string name;
    engine::DateTime opened;
    static const ClassDesc<BenchRoom>& Describe() {
        // Built on the first call and reused afterwards, so the cost of making the field table is
        // not paid for every room.
        static const ClassDesc<BenchRoom> d("Vantor.BenchRoom",
                                            {Field("id", &BenchRoom::id), Field("level", &BenchRoom::level),
                                             Field("time", &BenchRoom::time), Field("income", &BenchRoom::income),
                                             Field("clerks", &BenchRoom::clerks), Field("name", &BenchRoom::name),
                                             Field("opened", &BenchRoom::opened)});
        return d;
    }
};

struct BenchMall {
    engine::BigInteger gold;
    std::vector<std::shared_ptr<BenchRoom>> rooms;
    // Holds the same room objects as `rooms`, not copies, so the serializer meets each room by two
    // paths.
    std::map<int32_t, std::shared_ptr<BenchRoom>> byId;
    std::vector<bool> flags;
    static const ClassDesc<BenchMall>& Describe() {
        static const ClassDesc<BenchMall> d("Vantor.BenchMall", {Field("gold", &BenchMall::gold), Field("rooms", &BenchMall::rooms),
                                                                Field("byId", &BenchMall::byId), ArrayField("flags", &BenchMall::flags)});
        return d;
    }
};

struct BenchSave {
    std::string version;
    std::map<int32_t, std::shared_ptr<BenchMall>> malls;
    std::vector<std::string> names;
    static const ClassDesc<BenchSave>& Describe() {
        static const ClassDesc<BenchSave> d("Vantor.BenchSave", {Field("version", &BenchSave::version),
                                                                Field("malls", &BenchSave::malls), Field("names", &BenchSave::names)});
        return d;
    }
};

// The same graph as SaveBench.cs: 2 malls of 330 rooms, each room with its list.
BenchSave Build() {
    BenchSave s;
    s.version = "1.2.10";
    for (int m = 1; m <= 2; ++m) {
        auto mall = std::make_shared<BenchMall>();
        // 10 to the 30th, and twice that for the second mall: both are beyond 64 bits, so the
        // big-integer path is really used.
        mall->gold = engine::BigInteger::Pow(engine::BigInteger(10), 30) * engine::BigInteger(m);
        mall->flags.assign(64, false);
        for (int i = 0; i < 330; ++i) {
            auto r = std::make_shared<BenchRoom>();
            r->id = i;
            r->level = i % 50;
            r->time = static_cast<float>(i) * 0.5f;
            r->income = engine::BigInteger(1000000LL * i);
            r->clerks = {1, 2, i};
            // Names repeat every 40 rooms (rooms 0 and 40 are both "room0"), so the strings hold
            // many equal values.
            r->name = "room" + std::to_string(i % 40);
            // Adding i makes each room's time in a mall differ by one tick, which is 100 ns.
            r->opened = engine::DateTime::FromTicks(637135958450000000LL + i, engine::DateTimeKind::Utc);
            mall->rooms.push_back(r);
            mall->byId[i] = r;
        }
        s.malls[m] = mall;
    }
    for (int i = 0; i < 200; ++i) s.names.push_back("name" + std::to_string(i));
    return s;
}

const BenchSave& Graph() {
    // Made on the first call and constant from then on, so repeated writes serialize identical
    // content.
    static const BenchSave g = Build();
    return g;
}

void BM_SaveWrite(benchmark::State& state) {
    size_t size = 0;
    for (auto _ : state) {
        auto bytes = Serialize(Graph());
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_SaveWrite)->Unit(benchmark::kMicrosecond);

void BM_SaveRead(benchmark::State& state) {
    // Serialized once before the loop, so only reading is timed.
    const auto bytes = Serialize(Graph());
    for (auto _ : state) {
        auto r = Deserialize<BenchSave>(bytes);
        if (!r.Ok()) state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r.value.get());
    }
}
BENCHMARK(BM_SaveRead)->Unit(benchmark::kMicrosecond);

// Mono's times for the same graph, and ours measured the same way (mean of N runs).
void BM_SaveVsMono(benchmark::State& state) {
    namespace fs = std::filesystem;
    if (std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") != 0) {
        state.SkipWithError("mono is not installed");
        // After SkipWithError this loop runs no iterations.
        for (auto _ : state) {}
        return;
    }
    // The process id in the name keeps runs going on at the same time out of each other's
    // directory.
    const fs::path dir = fs::temp_directory_path() / ("savebench_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string exe = (dir / "SaveBench.exe").string();
    const std::string src = std::string(IDLEMALL_SOURCE_DIR) + "/bench/fixtures/SaveBench.cs";
    double monoWrite = 0, monoRead = 0;
    if (std::system(("mcs -nowarn:618 -r:System.Numerics.dll -out:" + exe + " " + src + " >/dev/null 2>&1").c_str()) == 0) {
        // The 50 handed to the Mono program equals kRuns below.
        if (FILE* p = popen(("mono " + exe + " 50 2>/dev/null").c_str(), "r")) {
            // Both numbers must be read; a partial match clears both, so half a result is never
            // compared.
            if (std::fscanf(p, "write_us=%lf read_us=%lf", &monoWrite, &monoRead) != 2) monoWrite = monoRead = 0;
            pclose(p);
        }
    }
    // Removed before the result is checked, so the skipped path leaves no directory behind either.
    fs::remove_all(dir);
    // A failed compile, a failed popen and unreadable output all leave monoWrite at 0, so this one
    // test covers the three.
    if (monoWrite <= 0) {
        state.SkipWithError("Mono benchmark did not run");
        for (auto _ : state) {}
        return;
    }
    const auto bytes = Serialize(Graph());
    double ourWrite = 0, ourRead = 0;
    for (auto _ : state) {
        constexpr int kRuns = 50;
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kRuns; ++i) benchmark::DoNotOptimize(Serialize(Graph()).data());
        auto t1 = std::chrono::steady_clock::now();
        // The temporary result is destroyed within the same statement, so our read time includes
        // freeing the graph.
        for (int i = 0; i < kRuns; ++i) benchmark::DoNotOptimize(Deserialize<BenchSave>(bytes).value.get());
        auto t2 = std::chrono::steady_clock::now();
        // Mean per run: 5,000 us for the 50 writes gives 100 us.
        ourWrite = std::chrono::duration<double, std::micro>(t1 - t0).count() / kRuns;
        ourRead = std::chrono::duration<double, std::micro>(t2 - t1).count() / kRuns;
    }
    state.counters["mono_write_us"] = monoWrite;
    state.counters["mono_read_us"] = monoRead;
    // Mono's time over ours: 900 us against 300 us gives 3, and a value below 1 means Mono was
    // faster.
    state.counters["write_x_faster"] = monoWrite / ourWrite;
    state.counters["read_x_faster"] = monoRead / ourRead;
}
// One iteration is enough since the body repeats each operation 50 times itself; it assigns the
// means rather than adding them up, so with more iterations only the last would be reported.
BENCHMARK(BM_SaveVsMono)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
