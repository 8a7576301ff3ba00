// Cost of one move, from the swap to the settled board with its cascades, through the real
// level controller headless on a full 9 x 11 board; beside it, the floor: a bare grid of
// colours resolving plain runs with gravity and refill, the least any move cycle must do.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <optional>
#include <random>
#include <string>

#include "BoardMoves.h"
#include "core/SaveManager.h"
#include "core/Singleton.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "level/BoardPicture.h"
#include "level/GameControl.h"
#include "level/LevelDataStore.h"
#include "level/LevelFile.h"
#include "level/LevelScene.h"
#include "level/MatchFinding.h"
#include "level/TouchSwap.h"
#include "specials/SpecialPieces.h"

namespace {

using level::GameControl;

using bench::kFullBoard;
using bench::Still;
using bench::SwapFirstMatch;

// A move that has not settled in this long has hung: the run stops with an error.
constexpr int kMaxFramesPerMove = 60 * 60;
// Moves made on one deal of the level before it is dealt again.
constexpr int kMovesPerDeal = 20;

void BM_MoveThroughTheController(benchmark::State& state) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("match3-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});
    {
        engine::Engine engine;
        engine.UseDataDir(dir);
        level::RegisterLevelComponents(engine.components);
        level::RegisterGameScene(engine.scenes);
        specials::SpecialPieces::Install();
        // A steady state: a goal no run gets near, so the level is never won and no harvest
        // starts spending the moves.
        level::MapData data = level::LevelFromPicture(kFullBoard);
        data.targets = {{1, 1 << 30}};
        const std::string file = level::ToJson(data).dump();
        level::LevelDataStore::Instance().SetReader(
            [&](const std::string&) -> std::optional<std::string> { return file; });
        // The board drifts as moves go by, so the average would depend on how many ran:
        // every kMovesPerDeal moves the same level is dealt again from the same seed.
        GameControl* gc = nullptr;
        auto deal = [&] {
            engine.scenes.UnloadAll();
            engine.random.Seed(7);
            core::SaveManager::Instance().GetWalletData().curLevel = 6;
            engine.scenes.Load("GameScene");
            engine.Frame(engine::Engine::kStep);
            gc = GameControl::Instance();
            if (!gc || !gc->RefusedFault().empty()) return false;
            gc->m_moveNum = 1 << 30;
            return true;
        };
        // The loop below runs no iteration once an error is set.
        if (!deal()) state.SkipWithError("the level was refused");

        int64_t frames = 0;
        int moves = 0;
        for (auto _ : state) {
            if (++moves > kMovesPerDeal) {
                state.PauseTiming();
                const bool dealt = deal();
                state.ResumeTiming();
                if (!dealt) {
                    state.SkipWithError("the level was refused");
                    break;
                }
                moves = 1;
            }
            if (!SwapFirstMatch(*gc)) {
                state.SkipWithError("no swap matches");
                break;
            }
            int moveFrames = 0;
            do {
                engine.Frame(engine::Engine::kStep);
                ++moveFrames;
            } while (!Still(*gc) && moveFrames < kMaxFramesPerMove);
            frames += moveFrames;
            if (!Still(*gc)) {
                state.SkipWithError(gc->m_levelWon ? "the level ended"
                                                   : "the board never went still");
                break;
            }
        }
        state.counters["frames/move"] =
            benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
        engine.scenes.UnloadAll();
        core::ResetSingletonsForTests();
        GameControl::SetSpecialServices(nullptr);
    }
    engine::SetLogSink({});
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_MoveThroughTheController)->Unit(benchmark::kMicrosecond);

// The floor: a 9 x 11 grid of colours 1 to 5, [x][y] with y from the bottom.
class BareGrid {
public:
    explicit BareGrid(uint64_t seed) : rng_(seed) {
        for (auto& column : cells_)
            for (int& c : column)
                c = Colour();
        Resolve();
    }

    // The first swap that matches, then runs cleared, gravity and refill until nothing
    // matches; a board without a swap is dealt anew.
    void Move() {
        if (!SwapFirstMatch()) {
            for (auto& column : cells_)
                for (int& c : column)
                    c = Colour();
        }
        Resolve();
    }

private:
    static constexpr int kW = 9, kH = 11;

    int Colour() { return static_cast<int>(rng_() % 5) + 1; }
    int At(int x, int y) const { return x < 0 || y < 0 || x >= kW || y >= kH ? 0 : cells_[x][y]; }
    bool MatchAt(int x, int y) const {
        const int c = At(x, y);
        auto run = [&](int dx, int dy) {
            int n = 1;
            for (int k = 1; At(x + k * dx, y + k * dy) == c; ++k)
                ++n;
            for (int k = 1; At(x - k * dx, y - k * dy) == c; ++k)
                ++n;
            return n;
        };
        return c != 0 && (run(1, 0) >= 3 || run(0, 1) >= 3);
    }
    bool SwapFirstMatch() {
        for (int x = 0; x < kW; ++x)
            for (int y = 0; y < kH; ++y)
                for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}}) {
                    if (x + dx >= kW || y + dy >= kH) continue;
                    std::swap(cells_[x][y], cells_[x + dx][y + dy]);
                    if (MatchAt(x, y) || MatchAt(x + dx, y + dy)) return true;
                    std::swap(cells_[x][y], cells_[x + dx][y + dy]);
                }
        return false;
    }
    void Resolve() {
        for (;;) {
            std::array<std::array<bool, kH>, kW> clear{};
            bool any = false;
            for (int x = 0; x < kW; ++x)
                for (int y = 0; y < kH; ++y)
                    if (MatchAt(x, y)) any = clear[x][y] = true;
            if (!any) return;
            for (int x = 0; x < kW; ++x) {
                int to = 0;
                for (int y = 0; y < kH; ++y)
                    if (!clear[x][y]) cells_[x][to++] = cells_[x][y];
                while (to < kH)
                    cells_[x][to++] = Colour();
            }
        }
    }

    std::mt19937_64 rng_;
    std::array<std::array<int, kH>, kW> cells_{};
};

void BM_MoveOnABareGrid(benchmark::State& state) {
    BareGrid grid(7);
    for (auto _ : state) {
        grid.Move();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MoveOnABareGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
