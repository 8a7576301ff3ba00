#pragma once
// Playing a level through the headless program's script, one step at a time: the program as
// a conversation, the board it prints, and the first swap that makes a match on it.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Headless.h"

namespace e2e {

// The headless program on a script read from its input, one step at a time: each step is
// answered by one JSON line before the next is sent.
class Conversation {
public:
    // `prefix` runs the program under another command (tests/e2e/with-xvfb for the window build).
    explicit Conversation(const std::string& args, const std::string& prefix = "") {
        // A program that died must fail the test, not kill it with a broken pipe.
        std::signal(SIGPIPE, SIG_IGN);
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            close(toChild[1]);
            close(fromChild[0]);
            std::freopen("/dev/null", "w", stderr);
            const std::string cmd = prefix + std::string(MATCH3_BINARY) + " " + args;
            execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        in_ = fdopen(toChild[1], "w");
        out_ = fdopen(fromChild[0], "r");
    }
    ~Conversation() {
        if (in_) {
            std::fputs("quit\n", in_);
            std::fclose(in_);
        }
        if (out_) std::fclose(out_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }

    nlohmann::json Ask(const std::string& step) {
        if (!in_ || !out_) return nullptr;
        std::fputs((step + "\n").c_str(), in_);
        std::fflush(in_);
        std::string line;
        for (int c; (c = std::fgetc(out_)) != EOF && c != '\n';)
            line += static_cast<char>(c);
        return nlohmann::json::parse(line, nullptr, false);
    }

private:
    pid_t pid_ = -1;
    FILE* in_ = nullptr;
    FILE* out_ = nullptr;
};

// The node at `path` ("Canvas/UIRoot/WinLayer2") among the open scene's nodes of a tree step.
inline const nlohmann::json* FindNode(const nlohmann::json& nodes, std::string_view path) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (const auto& n : nodes) {
        if (n.value("name", "") != name) continue;
        if (slash == std::string_view::npos) return &n;
        if (n.contains("children")) return FindNode(n["children"], path.substr(slash + 1));
    }
    return nullptr;
}

// The board as the "board" step prints it, indexed [x][y] with y from the bottom.
struct Board {
    int w = 0, h = 0;
    std::vector<std::string> rows;  // top row first
    char At(int x, int y) const {
        if (x < 0 || y < 0 || x >= w || y >= h) return ' ';
        return rows[static_cast<size_t>(h - 1 - y)][static_cast<size_t>(x)];
    }
    void Set(int x, int y, char c) {
        rows[static_cast<size_t>(h - 1 - y)][static_cast<size_t>(x)] = c;
    }
    static Board From(const nlohmann::json& j) {
        return {j["w"].get<int>(), j["h"].get<int>(), j["rows"].get<std::vector<std::string>>()};
    }
};

inline bool Plain(char c) {
    return c != ' ' && std::string("RYBGP").find(c) != std::string::npos;
}

using Cells = std::set<std::pair<int, int>>;

// The cells of the runs of three or more and the 2 x 2 squares through (x, y).
inline Cells MatchAt(const Board& b, int x, int y) {
    Cells cells;
    const char c = b.At(x, y);
    if (!Plain(c)) return cells;
    for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}}) {
        Cells run{{x, y}};
        for (int s : {-1, 1})
            for (int k = 1; b.At(x + s * k * dx, y + s * k * dy) == c; ++k)
                run.insert({x + s * k * dx, y + s * k * dy});
        if (run.size() >= 3) cells.insert(run.begin(), run.end());
    }
    for (int dx : {-1, 1})
        for (int dy : {-1, 1})
            if (b.At(x + dx, y) == c && b.At(x, y + dy) == c && b.At(x + dx, y + dy) == c)
                cells.insert({{x, y}, {x + dx, y}, {x, y + dy}, {x + dx, y + dy}});
    return cells;
}

inline bool HasMatch(const Board& b) {
    for (int x = 0; x < b.w; ++x)
        for (int y = 0; y < b.h; ++y)
            if (!MatchAt(b, x, y).empty()) return true;
    return false;
}

struct Move {
    int x, y;
    const char* dir;
    int reds;  // red pieces the swap's own match takes
};

inline std::optional<Move> FindMove(Board b) {
    for (int x = 0; x < b.w; ++x) {
        for (int y = 0; y < b.h; ++y) {
            for (auto [dx, dy, dir] : {std::tuple{1, 0, "right"}, {0, 1, "up"}}) {
                const int tx = x + dx, ty = y + dy;
                if (!Plain(b.At(x, y)) || !Plain(b.At(tx, ty))) continue;
                const char a = b.At(x, y), t = b.At(tx, ty);
                b.Set(x, y, t);
                b.Set(tx, ty, a);
                Cells cells = MatchAt(b, x, y);
                Cells more = MatchAt(b, tx, ty);
                cells.insert(more.begin(), more.end());
                int reds = 0;
                for (auto [cx, cy] : cells)
                    reds += b.At(cx, cy) == 'R';
                b.Set(x, y, a);
                b.Set(tx, ty, t);
                if (!cells.empty()) return Move{x, y, dir, reds};
            }
        }
    }
    return std::nullopt;
}

inline std::string SwapStep(const Move& m) {
    return "swap " + std::to_string(m.x) + " " + std::to_string(m.y) + " " + m.dir;
}

// The dark panel of the tutorial overlay: a click on it closes a step that a tap closes.
inline constexpr char kGuidePanel[] = "Canvas/Board/m_actionRoot/GuideMaskPanel/m_panel";

// The swap a tutorial step in `state` guides, if it guides one.
inline std::optional<Move> GuidedMove(const nlohmann::json& state) {
    if (!state.contains("guide") || state["guide"]["cells"].size() != 2) return std::nullopt;
    const auto& c = state["guide"]["cells"];
    const int x = c[0][0], y = c[0][1], tx = c[1][0], ty = c[1][1];
    const char* dir = tx > x ? "right" : tx < x ? "left" : ty > y ? "up" : "down";
    return Move{x, y, dir, 0};
}

// Closes a tutorial step that a tap closes, as a player would; true when there was one.
inline bool CloseGuideTap(Conversation& game, const nlohmann::json& state) {
    if (!state.contains("guide") || !state["guide"]["tap"].get<bool>()) return false;
    game.Ask(std::string("click ") + kGuidePanel);
    game.Ask("wait 0.5");
    return true;
}

// Plays the open level with the first matching swap each time (the guided one while a
// tutorial step shows one, after closing a step a tap closes), a few seconds apart, until it
// is won or lost (or no swap matches); answers the last state.
inline nlohmann::json PlayFirstMatches(Conversation& game, int maxMoves = 40) {
    nlohmann::json state = game.Ask("state");
    for (int i = 0; i < maxMoves && !state.value("won", false) && !state.value("lost", false);
         ++i) {
        if (CloseGuideTap(game, state)) state = game.Ask("state");
        auto move = GuidedMove(state);
        if (!move) move = FindMove(Board::From(game.Ask("board")));
        if (!move) break;
        game.Ask(SwapStep(*move));
        game.Ask("wait 3");
        state = game.Ask("state");
    }
    return state;
}

// A game of `level` that the first matching swaps win, from the first seed of a few that
// does, played to its win (its first board in `firstBoard`); null when none does.
inline std::unique_ptr<Conversation> WonGame(const std::filesystem::path& dataDir, int level,
                                             std::vector<std::string>* firstBoard = nullptr) {
    for (int seed = 3; seed < 13; ++seed) {
        std::filesystem::remove_all(dataDir);
        auto game = std::make_unique<Conversation>(
            "--headless --data-dir '" + dataDir.string() + "' --seed " + std::to_string(seed) +
            " --level " + std::to_string(level) + " --script -");
        game->Ask("wait 0.5");
        if (firstBoard) *firstBoard = Board::From(game->Ask("board")).rows;
        if (PlayFirstMatches(*game).value("won", false)) return game;
    }
    return nullptr;
}

}  // namespace e2e
