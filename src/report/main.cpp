// match3-level-report: the level report (LevelReport.h) on the shipped levels.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "level/LevelDataStore.h"
#include "level/LevelFile.h"
#include "report/LevelReport.h"

namespace {

// The shipped levels, in order. Ranges of levels are designed apart, so a later range may ship
// before the one in front of it; numbers are looked for up to the game's highest level.
std::vector<int> ShippedLevels(engine::Engine& e) {
    constexpr int kHighestLevel = 3400;
    std::vector<int> levels;
    for (int n = 1; n <= kHighestLevel; ++n)
        if (e.Resources().Exists(level::LevelPath(n))) levels.push_back(n);
    return levels;
}

}  // namespace

int main(int argc, char** argv) {
    report::Options options;
    std::string error;
    if (!report::ParseOptions({argv + 1, argv + argc}, options, error)) {
        std::fprintf(stderr, "match3-level-report: %s\n%s", error.c_str(), report::kUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(report::kUsage, stdout);
        return 0;
    }

    // Every game writes its save a dozen times; a memory-backed folder keeps those writes
    // from waiting on the disk.
    std::error_code ec;
    const std::filesystem::path scratch = std::filesystem::is_directory("/dev/shm", ec)
                                              ? std::filesystem::path("/dev/shm")
                                              : std::filesystem::temp_directory_path();
    const std::filesystem::path dataDir =
        scratch / ("match3-level-report-" + std::to_string(::getpid()));
    engine::Engine e;
    e.UseDataDir(dataDir);
    RegisterGame(e);
    if (!BootGame(e, error)) {
        std::fprintf(stderr, "match3-level-report: the game can't start: %s\n", error.c_str());
        return 2;
    }
    // The game's log lines would drown the table; a stall's own account says enough.
    engine::SetLogSink([](engine::LogLevel, std::string_view) {});

    const std::vector<int> shipped = ShippedLevels(e);
    const int last = options.lastLevel ? options.lastLevel : (shipped.empty() ? 0 : shipped.back());
    auto ships = [&shipped](int lv) {
        return std::binary_search(shipped.begin(), shipped.end(), lv);
    };
    // Asked for a range, every level of it must ship; the whole report plays what ships.
    for (int lv = options.firstLevel; options.lastLevel && lv <= last; ++lv) {
        if (ships(lv)) continue;
        std::fprintf(stderr, "match3-level-report: levels %d to %d asked, level %d not shipped\n",
                     options.firstLevel, last, lv);
        return 2;
    }

    std::printf("auto-play, seeds 1 to %d, one move spent per swap\n%s", options.seeds,
                report::TableHeader().c_str());
    std::fflush(stdout);
    std::vector<std::string> faults;
    int failing = 0;
    for (int lv = options.firstLevel; lv <= last; ++lv) {
        if (!ships(lv)) continue;
        std::vector<std::pair<uint64_t, report::GameResult>> games;
        for (int seed = 1; seed <= options.seeds; ++seed) {
            games.emplace_back(seed, report::PlayGame(e, dataDir, lv, static_cast<uint64_t>(seed)));
            if (options.games)
                std::printf("%s\n", report::GameLine(lv, seed, games.back().second).c_str());
        }
        const level::MapData* data = level::LevelDataStore::Instance().GetMapData(lv);
        const report::LevelRow row = report::Summarize(lv, data ? data->move : 0, games);
        std::fputs(report::TableRow(row).c_str(), stdout);
        std::fflush(stdout);
        if (report::RowFails(row)) ++failing;
        faults.insert(faults.end(), row.faults.begin(), row.faults.end());
    }
    for (const auto& f : faults)
        std::printf("%s\n", f.c_str());
    if (failing) std::printf("%d level(s) stalled, were refused or were never won\n", failing);

    std::filesystem::remove_all(dataDir, ec);
    return failing ? 1 : 0;
}
