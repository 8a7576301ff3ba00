// Frame time of the game's level scene in the window: the game booted and started on a full
// 9 x 11 level as the program starts it, moves that match and cascade, and every frame of
// them drawn uncapped and timed, from the swap until the board is still again. One iteration
// is one move; the counters are percentiles over all its frames. Run under a display, e.g.
// bench/under-xvfb build/bench/bench_window; without one it reports an error and skips.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "BoardMoves.h"
#include "app/Game.h"
#include "app/Options.h"
#include "core/SaveManager.h"
#include "core/Singleton.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlPlatform.h"
#include "level/BoardPicture.h"
#include "level/GameControl.h"
#include "level/LevelDataStore.h"
#include "level/LevelFile.h"
#include "level/MatchFinding.h"
#include "level/TouchSwap.h"
#include "platform/Platform.h"

namespace {

using level::GameControl;

constexpr int kLevel = 6;
using bench::kFullBoard;
using bench::Still;
using bench::SwapFirstMatch;

// A move or an opening that has not settled in this many frames has hung.
constexpr int kMaxFrames = 60 * 60;

double Percentile(const std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    const auto i = static_cast<size_t>(p * static_cast<double>(sorted.size() - 1) + 0.5);
    return sorted[std::min(i, sorted.size() - 1)];
}

// The game in a window, started on the full level, its board still and ready for a move.
class WindowLevel {
public:
    WindowLevel()
        : dir_(std::filesystem::temp_directory_path() /
               ("match3-bench-window-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        engine_.UseDataDir(dir_);
        engine_.random.Seed(7);
        engine_.screen.SetSize(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight);
        RegisterGame(engine_);
        if (!BootGame(engine_, error_)) return;
        engine::SetLogSink([](engine::LogLevel, std::string_view) {});
        // A steady state: a goal no run gets near, so the level is never won and no harvest
        // starts spending the moves.
        level::MapData data = level::LevelFromPicture(kFullBoard);
        data.targets = {{1, 1 << 30}};
        file_ = level::ToJson(data).dump();
        level::LevelDataStore::Instance().SetReader(
            [this](const std::string& path) -> std::optional<std::string> {
                if (path == level::LevelPath(kLevel)) return file_;
                return engine_.Resources().LoadText(path);
            });

        engine::WindowOptions window;
        window.scripted = true;  // no vsync: the frame's own cost is measured
        if (!platform_.Open(window, error_)) {
            error_ = "no display: " + error_;
            return;
        }
        engine_.audio = std::make_unique<engine::SdlAudio>(engine_.Resources());
        AppOptions options;
        options.level = kLevel;
        StartGame(engine_, options);
        started_ = true;
        // The level opens with its intro; the board takes a move once it is still.
        for (int f = 0; f < kMaxFrames; ++f) {
            platform_.Frame(engine::Engine::kStep);
            GameControl* gc = GameControl::Instance();
            if (gc && !gc->RefusedFault().empty()) break;
            if (gc && Still(*gc) && f > 60) {
                gc->m_moveNum = 1 << 30;
                gc_ = gc;
                return;
            }
        }
        error_ = "the level never became ready to play";
    }

    ~WindowLevel() {
        if (started_) StopGame();
        engine_.scenes.UnloadAll();
        engine_.audio = std::make_unique<engine::SilentAudio>();
        platform::Platform::ResetForTests();
        core::ResetSingletonsForTests();
        GameControl::SetSpecialServices(nullptr);
        engine::SetLogSink({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    const std::string& Error() const { return error_; }
    GameControl& Control() { return *gc_; }

    // One frame, timed from the input to the present, in milliseconds.
    double Frame() {
        const auto t0 = std::chrono::steady_clock::now();
        platform_.Frame(engine::Engine::kStep);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
            .count();
    }
    int Batches() const { return platform_.LastBatches(); }

private:
    std::filesystem::path dir_;
    engine::Engine engine_;
    engine::SdlPlatform platform_{engine_};
    std::string error_;
    std::string file_;
    GameControl* gc_ = nullptr;
    bool started_ = false;
};

void BM_WindowLevelMoves(benchmark::State& state) {
    WindowLevel game;
    if (!game.Error().empty()) {
        state.SkipWithError(game.Error().c_str());
        return;
    }
    GameControl& gc = game.Control();
    std::vector<double> ms;
    int64_t frames = 0, batches = 0;
    for (auto _ : state) {
        if (!SwapFirstMatch(gc)) {
            state.SkipWithError("no swap matches");
            break;
        }
        int moveFrames = 0;
        do {
            ms.push_back(game.Frame());
            batches += game.Batches();
            ++moveFrames;
        } while (!Still(gc) && moveFrames < kMaxFrames);
        frames += moveFrames;
        if (!Still(gc)) {
            state.SkipWithError(gc.m_levelWon ? "the level ended" : "the board never went still");
            break;
        }
    }
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    state.counters["p50_ms"] = Percentile(ms, 0.50);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["max_ms"] = ms.back();
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["frames/move"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["batches/frame"] =
        static_cast<double>(batches) / static_cast<double>(std::max<int64_t>(frames, 1));
}
BENCHMARK(BM_WindowLevelMoves)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
