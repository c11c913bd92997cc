// Cost of one amount text (GlobalMethod.NumberExtension) for amounts of 3 to 66 digits; every
// amount label refresh makes one.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/BigInteger.h"
#include "engine/core/World.h"
#include "framework/globalmethod/GlobalMethod.h"

namespace {

// Makes an amount with a fixed digit pattern and times turning it into text, through the two
// big-integer calls and the 64-bit one. The amount is built before each loop, so parsing is not
// measured, and each benchmark resets the shared world before and after its run.
engine::BigInteger AmountOfDigits(int digits) {
    std::string s = "2";
    // The digits after the leading 2 are i * 7 modulo 10, so four digits give 2741; with no
    // leading zero, the length is exactly `digits`.
    for (int i = 1; i < digits; ++i) s += static_cast<char>('0' + (i * 7) % 10);
    return engine::BigInteger::Parse(s);
}

void BM_NumberExtension(benchmark::State& state) {
    engine::World::Get().Reset();
    GlobalMethod* gm = GlobalMethod::Inst();
    const engine::BigInteger amount = AmountOfDigits(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(gm->NumberExtension(amount));
    state.SetLabel(std::to_string(state.range(0)) + " digits");
    engine::World::Get().Reset();
}
// Steps of 9 from 3 land exactly on 66: eight sizes.
BENCHMARK(BM_NumberExtension)->DenseRange(3, 66, 9);

void BM_NumberExtension_waitOpen(benchmark::State& state) {
    engine::World::Get().Reset();
    GlobalMethod* gm = GlobalMethod::Inst();
    const engine::BigInteger amount = AmountOfDigits(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(gm->NumberExtension_waitOpen(amount));
    engine::World::Get().Reset();
}
BENCHMARK(BM_NumberExtension_waitOpen)->Arg(7)->Arg(66);

void BM_NumberExtension_int64(benchmark::State& state) {
    engine::World::Get().Reset();
    GlobalMethod* gm = GlobalMethod::Inst();
    int64_t v = 2459999;
    for (auto _ : state) benchmark::DoNotOptimize(gm->NumberExtension(v));
    engine::World::Get().Reset();
}
BENCHMARK(BM_NumberExtension_int64);

}  // namespace
