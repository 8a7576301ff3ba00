/*
 * Plays levels by auto-play on given seeds, sums the games up per level and formats the result.
 * PlayGame resets the app, loads the level and steps frames until an end screen, a refusal or a
 * stall; Summarize folds a level's games into a row, which RowFails judges and TableRow prints.
 * ParseOptions reads the choice of levels and seeds. The engine, singletons and globals are
 * shared, so games must run one after another.
 */
#include "report/LevelReport.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>
#include <utility>

#include "core/GameGlobals.h"
#include "core/SaveManager.h"
#include "core/Singleton.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "level/GameControl.h"
#include "level/LevelProbes.h"
#include "screens/FuhuoLayer.h"

namespace report {

namespace {

// Play without a move spent or an end screen for this long is a stall. The harvest spends a
// move per special it makes, so only a game that truly stands still gets here; ten shuffles
// and a re-deal take well under a minute.
constexpr double kStallSeconds = 120;

// The app as a fresh install opens it: no scene, no singleton, an empty data folder, the
// run's globals at their start values. Only the auto-play switch is on.
void FreshApp(engine::Engine& engine, const std::filesystem::path& dataDir) {
    engine.scenes.UnloadAll();
    core::ResetSingletonsForTests();
    std::error_code ec;
    // Deletes the folder with all its contents, before and after each game, so the caller must
    // pass one that holds nothing else of value.
    std::filesystem::remove_all(dataDir, ec);
    std::filesystem::create_directories(dataDir, ec);
    engine.UseDataDir(dataDir);
    core::GameGlobals::ResetLevelFlags();
    core::GameGlobals::AutoTest = true;
}

engine::Node* Screen(const char* name) {
    engine::Node* root = core::GameGlobals::UIRoot.Get();
    return root ? root->Find(name) : nullptr;
}

// Sums what the goals still need, each counted as at least 0, so an overfilled goal does not
// offset another: counts 4 and -2 leave 4 units. Targets of type 17 are left out, and the shorter
// list sets the end.
int GoalUnitsLeft(const level::GameControl& gc) {
    int left = 0;
    for (size_t i = 0; i < gc.m_collectTargets.size() && i < gc.m_targetCounts.size(); ++i)
        if (gc.m_collectTargets[i].type != 17) left += std::max(0, gc.m_targetCounts[i]);
    return left;
}

}  // namespace

GameResult PlayGame(engine::Engine& engine, const std::filesystem::path& dataDir, int level,
                    uint64_t seed) {
    FreshApp(engine, dataDir);
    std::optional<std::string> refusal;
    level::GameControl::SetLevelRefusedHandler(
        [&refusal](int, const std::string& fault) { refusal = fault; });

    // Seeded after the reset and before the scene loads, so that draws made while loading follow
    // the seed too.
    engine.random.Seed(seed);
    core::SaveManager::Instance().GetWalletData().curLevel = level;
    engine.scenes.Load("GameScene");

    GameResult game;
    int lastMoves = 0;
    bool won = false, lossCounted = false;
    double idle = 0;
    while (idle < kStallSeconds) {
        if (refusal) {
            game.end = GameEnd::Refused;
            game.detail = *refusal;
            break;
        }
        if (Screen("WinLayer2")) {
            game.end = GameEnd::Won;
            break;
        }
        if (Screen("LoseLayer")) {
            game.end = GameEnd::Lost;
            break;
        }
        level::GameControl* gc = level::GameControl::Instance();
        if (gc) {
            // A player's game spends a move per swap; the test mode's own play spends none.
            gc->m_autoCountsMoves = true;
            if (gc->m_levelWon && !won) {
                // The moves left are noted at the first sight of the win, because the harvest
                // spends moves after it; those are not counted as played either.
                won = true;
                game.movesLeft = gc->m_moveNum;
            }
            // Any fall between two looks counts as one move and restarts the idle time. A rise,
            // such as the starting count replacing 0, only updates lastMoves.
            if (gc->m_moveNum < lastMoves) {
                if (!won) ++game.movesPlayed;
                idle = 0;
            }
            lastMoves = gc->m_moveNum;
        }
        if (engine::Node* cont = Screen("FuhuoLayer")) {
            // Out of moves: note how far the goals are, then give the level up (a first press
            // of the close button may only warn).
            if (gc && !lossCounted) {
                lossCounted = true;
                game.goalUnitsLeft = GoalUnitsLeft(*gc);
            }
            auto* layer = cont->GetComponent<screens::FuhuoLayer>();
            if (layer && layer->m_closeBtn) engine.events.ClickNode(&layer->m_closeBtn->node());
            engine.Run(0.5);
            // Time on this screen is idle time: at 0.5 s a press, a screen that will not close
            // ends the game as a stall after at most 240 presses.
            idle += 0.5;
            continue;
        }
        engine.Frame(engine::Engine::kStep);
        idle += engine::Engine::kStep;
    }
    // Each break above sets another end, so this holds only when the idle limit ended the loop.
    if (game.end == GameEnd::Stalled)
        if (level::GameControl* gc = level::GameControl::Instance())
            game.detail = level::StallDetail(*gc);
    // Removed before the return, since the handler refers to the local `refusal`.
    level::GameControl::SetLevelRefusedHandler({});
    FreshApp(engine, dataDir);
    return game;
}

// Folds one level's games into a row. Each mean covers only the games that ended that way: wins
// with 4 and 9 moves left and one loss with 6 units give 6.5 moves and 6.0 units. Stalls and
// refusals add a fault line each, in the order of the games, and a formality adds one at the end.
LevelRow Summarize(int level, int moves,
                   const std::vector<std::pair<uint64_t, GameResult>>& games) {
    LevelRow row;
    row.level = level;
    row.moves = moves;
    long movesLeft = 0, unitsLeft = 0;
    for (const auto& [seed, g] : games) {
        ++row.games;
        switch (g.end) {
            case GameEnd::Won:
                // The first win sets both bounds, so wins is raised only after the two
                // comparisons.
                if (row.wins == 0 || g.movesLeft < row.minMovesLeft) row.minMovesLeft = g.movesLeft;
                if (row.wins == 0 || g.movesLeft > row.maxMovesLeft) row.maxMovesLeft = g.movesLeft;
                ++row.wins;
                movesLeft += g.movesLeft;
                break;
            case GameEnd::Lost:
                ++row.losses;
                unitsLeft += g.goalUnitsLeft;
                break;
            case GameEnd::Stalled:
                ++row.stalls;
                row.faults.push_back("level " + std::to_string(level) + " seed " +
                                     std::to_string(seed) + " stalled after " +
                                     std::to_string(g.movesPlayed) + " moves: " + g.detail);
                break;
            case GameEnd::Refused:
                ++row.refused;
                row.faults.push_back("level " + std::to_string(level) + " seed " +
                                     std::to_string(seed) + " refused: " + g.detail);
                break;
        }
    }
    if (row.wins) row.meanMovesLeft = static_cast<double>(movesLeft) / row.wins;
    if (row.losses) row.meanGoalUnitsLeft = static_cast<double>(unitsLeft) / row.losses;
    if (IsFormality(row))
        row.faults.push_back("level " + std::to_string(level) +
                             " is a formality: every game won with more than half of its " +
                             std::to_string(moves) + " moves left");
    return row;
}

// Doubles the moves left instead of halving the total, so odd totals stay exact: of 25 moves, 13
// left gives 26 and counts, 12 gives 24 and does not. The win with the fewest moves left decides.
bool IsFormality(const LevelRow& row) {
    return row.games >= kFewestGamesToJudgeEase && row.wins == row.games &&
           2 * row.minMovesLeft > row.moves;
}

// Losses alone do not fail a row as long as one game was won; a row without games fails, because
// its wins are 0.
bool RowFails(const LevelRow& row) {
    return row.stalls > 0 || row.refused > 0 || row.wins == 0 || IsFormality(row);
}

std::string TableHeader() {
    return "level  moves  games  wins   win%   left on a win: mean  min  max   goal units "
           "left on a loss  stalls\n";
}

std::string TableRow(const LevelRow& row) {
    char line[160];
    const double rate = row.games ? 100.0 * row.wins / row.games : 0;
    // Used for a level without wins, and as wide as the numbers it replaces, so the later columns
    // stay in line.
    char onWin[48] = "                  -    -    -";
    if (row.wins)
        std::snprintf(onWin, sizeof onWin, "%19.1f %4d %4d", row.meanMovesLeft, row.minMovesLeft,
                      row.maxMovesLeft);
    char onLoss[32] = "                         -";
    if (row.losses) std::snprintf(onLoss, sizeof onLoss, "%26.1f", row.meanGoalUnitsLeft);
    // The last number adds refused games to the stalls.
    std::snprintf(line, sizeof line, "%5d  %5d  %5d  %4d  %5.1f  %s  %s  %6d%s\n", row.level,
                  row.moves, row.games, row.wins, rate, onWin, onLoss, row.stalls + row.refused,
                  RowFails(row) ? "  FAIL" : "");
    return line;
}

std::string GameLine(int level, uint64_t seed, const GameResult& g) {
    std::string line = "level " + std::to_string(level) + " seed " + std::to_string(seed) + ": ";
    switch (g.end) {
        case GameEnd::Won:
            line += "won, " + std::to_string(g.movesLeft) + " moves left";
            break;
        case GameEnd::Lost:
            line += "lost, " + std::to_string(g.goalUnitsLeft) + " goal units left";
            break;
        case GameEnd::Stalled:
            line += "stalled";
            break;
        case GameEnd::Refused:
            return line + "refused";
    }
    return line + " after " + std::to_string(g.movesPlayed) + " moves";
}

namespace {

// Accepts a text only when the whole of it is a number that fits an int: "30" passes, while "30x",
// "+3" and an empty text do not.
bool ReadInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && p == end;
}

}  // namespace

// Reads the arguments in order into `o` and stops at the first bad one with `error` set; options
// read before it stay in `o`. A repeated option takes the later value, and help does not end the
// reading.
bool ParseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-h" || a == "--help") {
            o.help = true;
            continue;
        }
        if (a == "--games") {
            o.games = true;
            continue;
        }
        if (a != "--seeds" && a != "--levels") {
            error = "unknown option " + a;
            return false;
        }
        if (i + 1 >= args.size()) {
            error = a + " needs a value";
            return false;
        }
        const std::string& v = args[++i];
        if (a == "--seeds") {
            if (!ReadInt(v, o.seeds) || o.seeds < 1 || o.seeds > 10000) {
                error = "--seeds takes a count from 1 to 10000, not '" + v + "'";
                return false;
            }
            continue;
        }
        const size_t dash = v.find('-');
        int first = 0, last = 0;
        // Without a dash the comma expression copies first to last and yields true, so "7" means 7
        // to 7. "3-9" splits into 3 and 9; "-5" has an empty first half and is rejected.
        const bool ok = dash == std::string::npos ? ReadInt(v, first) && (last = first, true)
                                                  : ReadInt(v.substr(0, dash), first) &&
                                                        ReadInt(v.substr(dash + 1), last);
        if (!ok || first < 1 || last < first) {
            error = "--levels takes A-B with 1 <= A <= B, or one level, not '" + v + "'";
            return false;
        }
        o.firstLevel = first;
        o.lastLevel = last;
    }
    return true;
}

const char* const kUsage =
    "usage: match3-level-report [--seeds N] [--levels A-B] [--games]\n"
    "  plays each shipped level (or levels A to B) with the auto-play on seeds 1 to N\n"
    "  (default 30) and prints one row per level; exits 1 when a game stalls, a level is\n"
    "  refused or no seed wins a level. --games also prints one line per game.\n";

}  // namespace report
