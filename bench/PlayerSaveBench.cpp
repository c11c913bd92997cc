// Reading and writing a mid-game player save (about 32 KB, every saved record and library type),
// and against Mono's BinaryFormatter on the same file in interleaved pairs: the C# peer of the
// save tests (tests/player/interop/fixtures/PlayerGraph.cs, compiled with mcs) times its own loops.
#include "tests/support/TestPaths.h"
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/serial/Serializer.h"
#include "player/PlayerData.h"
#include "tests/player/interop/SampleGraph.h"

namespace {

using namespace Vantor;
using player_sample::T;

// The sample graph grown to a mid-game player: both malls with eight shops and their events,
// fourteen staff, a dozen cards a mall, guide steps and robots.
std::shared_ptr<PlayerData> MidGame() {
    auto p = player_sample::SampleGraph();
    for (auto& [chapter, mall] : *p->chapterData) {
        while (mall->classRoomSave.size() < 8)
            mall->classRoomSave.push_back(player_sample::Room(static_cast<int>(mall->classRoomSave.size()) + 1));
        for (int i = 0; i < 8; ++i) {
            auto e = std::make_shared<EvaluationSave>();
            e->id = i;
            e->ContentIndex = i % 7;
            e->roleId = 1000 + i;
            e->goodReview = i % 3 != 0;
            e->roomId = i % 10;
            mall->EvaluationSaveList.push_back(e);
        }
        for (int i = 0; i < 5; ++i) {
            auto m = std::make_shared<SceneMonsterEvent>();
            m->monsterID = i;
            m->Reward_new = engine::BigInteger::Pow(engine::BigInteger(7), 20 + i);
            m->startDownTime = 1.5f * static_cast<float>(i);
            mall->monsterEventList.push_back(m);
        }
        for (int i = 0; i < 12; ++i) {
            auto c = std::make_shared<CardData>(2000 + i);
            c->award = i % 2 == 0;
            mall->CardDataDic.emplace_back(2000 + i, c);
        }
        mall->cardDataMsg->receiveProg.assign(20, true);
    }
    for (int i = 3; i <= 14; ++i) p->workerSaveDic->emplace_back(i, player_sample::Worker(i));
    for (int i = 0; i < 20; ++i) p->gameGuideRate->emplace_back(200 + i, i % 2 == 0);
    for (int i = 0; i < 12; ++i) {
        auto r = std::make_shared<RankingRobotData>();
        r->floos = engine::BigInteger::Pow(engine::BigInteger(10), 10 + i);
        r->nameIndex = i;
        p->robotList.push_back(r);
    }
    p->rankingSave->robotList = p->robotList;
    p->rankingSave->RecRankingTime = T(99, player_sample::kLocal);
    return p;
}

const std::shared_ptr<PlayerData>& Graph() {
    static const auto g = MidGame();
    return g;
}

const std::vector<uint8_t>& Bytes() {
    static const auto b = engine::serial::Serialize(*Graph());
    return b;
}

void BM_PlayerSaveWrite(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::serial::Serialize(*Graph()).data());
    state.counters["bytes"] = static_cast<double>(Bytes().size());
}
BENCHMARK(BM_PlayerSaveWrite)->Unit(benchmark::kMicrosecond);

void BM_PlayerSaveRead(benchmark::State& state) {
    for (auto _ : state) {
        auto r = engine::serial::Deserialize<PlayerData>(Bytes());
        if (!r.Ok()) state.SkipWithError(r.error.c_str());
        benchmark::DoNotOptimize(r.value.get());
    }
    state.counters["bytes"] = static_cast<double>(Bytes().size());
}
BENCHMARK(BM_PlayerSaveRead)->Unit(benchmark::kMicrosecond);

// The first of the two passes alone: the stream into the flat record tables.
void BM_PlayerSaveParseOnly(benchmark::State& state) {
    engine::serial::Document doc;
    std::string error;
    for (auto _ : state) {
        if (!engine::serial::ParseNrbf(Bytes(), doc, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(doc.nodes.data());
    }
    state.counters["records"] = static_cast<double>(doc.nodes.size());
}
BENCHMARK(BM_PlayerSaveParseOnly)->Unit(benchmark::kMicrosecond);

// Mono's BinaryFormatter and ours on the same file, in interleaved pairs: each pair is one Mono
// run (its own warm-up, then kRuns reads of the file's bytes and kRuns writes of what it read)
// and, right after it, the same loops of ours, so that a change in the machine's speed touches
// both sides of a pair alike. The ratios are Mono's time over ours: the median of the pairs and
// the worst pair, each way.
void BM_PlayerSaveVsMono(benchmark::State& state) {
    namespace fs = std::filesystem;
    auto skip = [&state](const char* why) {
        state.SkipWithError(why);
        for (auto _ : state) {
        }
    };
    if (std::system("command -v mcs >/dev/null 2>&1 && command -v mono >/dev/null 2>&1") != 0) return skip("mono is not installed");
    const fs::path dir = fs::temp_directory_path() / ("playersavebench_" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string src = std::string(IDLEMALL_SOURCE_DIR) + "/tests/player/interop/fixtures/";
    const std::string exe = (dir / "Assembly-CSharp.exe").string();
    const std::string save = (dir / "save.data").string();
    std::ofstream(save, std::ios::binary)
        .write(reinterpret_cast<const char*>(Bytes().data()), static_cast<std::streamsize>(Bytes().size()));
    const std::string compile = "mcs -nowarn:618 -r:System.Numerics.dll -out:" + exe + " " + src + "PlayerGraph.cs " +
                                IDLEMALL_SOURCE_DIR + "/tests/support/GraphDump.cs " +
                                IDLEMALL_SOURCE_DIR + "/tests/support/FutureMembers.cs >/dev/null 2>&1";
    if (std::system(compile.c_str()) != 0) {
        fs::remove_all(dir);
        return skip("the Mono benchmark did not compile");
    }
    // Ours reads the file Mono reads, and writes what it read, as Mono does.
    std::vector<uint8_t> file;
    {
        std::ifstream in(save, std::ios::binary);
        file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    auto graph = engine::serial::Deserialize<PlayerData>(file);
    if (!graph.Ok()) {
        fs::remove_all(dir);
        return skip("our reader refused the file");
    }
    constexpr int kRuns = 200;
    constexpr int kPairs = 10;
    auto perOp = [](auto t0, auto t1) { return std::chrono::duration<double, std::micro>(t1 - t0).count() / kRuns; };
    std::vector<double> readX, writeX, ourRead, ourWrite, monoRead, monoWrite;
    for (auto _ : state) {
        for (int pair = 0; pair < kPairs; ++pair) {
            double mr = 0, mw = 0;
            FILE* p = popen(("mono " + exe + " bench " + save + " " + std::to_string(kRuns) + " 2>/dev/null").c_str(), "r");
            if (!p) break;
            const bool got = std::fscanf(p, "read_us=%lf write_us=%lf", &mr, &mw) == 2 && mr > 0 && mw > 0;
            pclose(p);
            if (!got) continue;
            for (int i = 0; i < 20; ++i) benchmark::DoNotOptimize(engine::serial::Deserialize<PlayerData>(file).value.get());
            for (int i = 0; i < 20; ++i) benchmark::DoNotOptimize(engine::serial::Serialize(*graph.value).data());
            const auto t0 = std::chrono::steady_clock::now();
            for (int i = 0; i < kRuns; ++i) benchmark::DoNotOptimize(engine::serial::Deserialize<PlayerData>(file).value.get());
            const auto t1 = std::chrono::steady_clock::now();
            for (int i = 0; i < kRuns; ++i) benchmark::DoNotOptimize(engine::serial::Serialize(*graph.value).data());
            const auto t2 = std::chrono::steady_clock::now();
            ourRead.push_back(perOp(t0, t1));
            ourWrite.push_back(perOp(t1, t2));
            monoRead.push_back(mr);
            monoWrite.push_back(mw);
            readX.push_back(mr / ourRead.back());
            writeX.push_back(mw / ourWrite.back());
        }
    }
    fs::remove_all(dir);
    if (readX.empty()) return state.SkipWithError("the Mono benchmark did not run");
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    };
    state.counters["bytes"] = static_cast<double>(file.size());
    state.counters["pairs"] = static_cast<double>(readX.size());
    state.counters["our_read_us"] = median(ourRead);
    state.counters["our_write_us"] = median(ourWrite);
    state.counters["mono_read_us"] = median(monoRead);
    state.counters["mono_write_us"] = median(monoWrite);
    state.counters["read_x_median"] = median(readX);
    state.counters["read_x_worst"] = *std::min_element(readX.begin(), readX.end());
    state.counters["write_x_median"] = median(writeX);
    state.counters["write_x_worst"] = *std::min_element(writeX.begin(), writeX.end());
}
BENCHMARK(BM_PlayerSaveVsMono)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
