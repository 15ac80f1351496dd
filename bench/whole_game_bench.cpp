// Seconds per four-computer game with a 1200-day limit on each board, and
// rules turns per second. Run from the build folder (the games read data\).
#include <benchmark/benchmark.h>

#include "platform/files.h"
#include "platform/platform.h"
#include "tests/game/whole_game_runner.h"

namespace {

void WholeGame(benchmark::State& state) {
    const auto mapNo = static_cast<uint8_t>(state.range(0));
    if (!platform::FileExists(R"(data\dat\stock.dat)")) {
        state.SkipWithError("run from the build folder: data\\dat\\stock.dat not found");
        return;
    }
    wholegame::Session session;
    uint64_t turns = 0;
    uint64_t days = 0;
    for (auto _ : state) {
        const wholegame::Result result = session.Play(mapNo, 1200, false);
        turns += result.turns;
        days += result.days;
    }
    state.counters["days_per_game"] = benchmark::Counter(static_cast<double>(days), benchmark::Counter::kAvgIterations);
    state.counters["turns_per_s"] = benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kIsRate);
}

BENCHMARK(WholeGame)->Arg(1)->Arg(2)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    platform::UseHeadlessBackend();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
