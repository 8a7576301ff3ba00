#pragma once
// The level report: every shipped level played headless by the game's own auto-play over a
// run of seeds, each game as a player's game (one move spent per swap), and summed up per
// level: how often it is won, with how many moves to spare, how far a loss falls short, and
// whether a game stalled (reached neither the win nor the lose screen).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace report {

enum class GameEnd { Won, Lost, Stalled, Refused };

struct GameResult {
    GameEnd end = GameEnd::Stalled;
    int movesLeft = 0;      // on a win: the moves left when the goals were met
    int goalUnitsLeft = 0;  // on a loss: the goal units still open when the moves ran out
    int movesPlayed = 0;
    std::string detail;  // a stall's board and holds, a refusal's reason
};

// Plays one game of `level` on `seed` to its win or lose screen on an engine that runs the
// game (RegisterGame and BootGame done). Each game starts from a fresh app state in
// `dataDir`, so its result depends only on the level and the seed.
GameResult PlayGame(engine::Engine& engine, const std::filesystem::path& dataDir, int level,
                    uint64_t seed);

struct LevelRow {
    int level = 0;
    int games = 0, wins = 0, losses = 0, stalls = 0, refused = 0;
    int minMovesLeft = 0, maxMovesLeft = 0;
    double meanMovesLeft = 0;         // over the wins
    double meanGoalUnitsLeft = 0;     // over the losses
    int moves = 0;                    // the level file's moves
    std::vector<std::string> faults;  // one line per stalled or refused game
};

LevelRow Summarize(int level, int moves, const std::vector<std::pair<uint64_t, GameResult>>& games);

// A level is a formality when every game is won and even the closest win leaves more than
// half of the moves; judged only over a few games at least.
constexpr int kFewestGamesToJudgeEase = 3;
bool IsFormality(const LevelRow& row);

// A row fails the report when a game stalled or was refused, no game was won, or the level is
// a formality.
bool RowFails(const LevelRow& row);

std::string TableHeader();
std::string TableRow(const LevelRow& row);
// One game: "level 15 seed 3: won, 12 moves left after 23".
std::string GameLine(int level, uint64_t seed, const GameResult& game);

struct Options {
    int seeds = 30;                     // seeds 1 to N
    int firstLevel = 1, lastLevel = 0;  // 0: up to the last shipped level
    bool games = false;                 // also one line per game
    bool help = false;
};

// Reads "--seeds N", "--levels A-B" (or "--levels A") and "--games"; false with `error` set
// otherwise.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error);

extern const char* const kUsage;

}  // namespace report
