// Whole games played headless by the auto-play, as the level report plays them: a fresh app
// state, the level loaded, one move spent per swap, up to the win or the lose screen. The
// levels are shipped levels of 30 moves on a 9 x 9 board; "games/s" is the throughput on
// the one core the benchmark runs on.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "report/LevelReport.h"

namespace {

// Shipped levels of 30 moves on a full 9 x 9 board, plain goals and obstacles of several
// kinds, so the game's whole move cycle is exercised rather than one rule.
constexpr int kLevels[] = {12, 66, 70, 73, 90, 99};

void BM_AutoPlayGame(benchmark::State& state) {
    // As the report does: every game writes its save a dozen times, a memory-backed folder
    // keeps those writes from waiting on the disk.
    std::error_code ec;
    const std::filesystem::path scratch = std::filesystem::is_directory("/dev/shm", ec)
                                              ? std::filesystem::path("/dev/shm")
                                              : std::filesystem::temp_directory_path();
    const std::filesystem::path dir =
        scratch / ("match3-bench-autoplay-" + std::to_string(::getpid()));
    engine::Engine engine;
    engine.UseDataDir(dir);
    RegisterGame(engine);
    std::string error;
    if (!BootGame(engine, error)) {
        state.SkipWithError(("the game can't start: " + error).c_str());
        return;
    }
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});

    uint64_t game = 0;
    int64_t moves = 0;
    for (auto _ : state) {
        const int level = kLevels[game % std::size(kLevels)];
        const uint64_t seed = 1 + game / std::size(kLevels) % 5;
        ++game;
        const report::GameResult result = report::PlayGame(engine, dir, level, seed);
        if (result.end == report::GameEnd::Stalled || result.end == report::GameEnd::Refused) {
            state.SkipWithError(("level " + std::to_string(level) + " seed " +
                                 std::to_string(seed) + " did not end: " + result.detail)
                                    .c_str());
            break;
        }
        moves += result.movesPlayed;
    }
    state.counters["games/s"] =
        benchmark::Counter(static_cast<double>(game), benchmark::Counter::kIsRate);
    state.counters["moves/game"] =
        benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kAvgIterations);
    engine::SetLogSink({});
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_AutoPlayGame)->Unit(benchmark::kMillisecond);

}  // namespace
