#pragma once
// The script host of the running game: steps become pointer input on the engine and
// answers are read off the open scene.

#include <functional>
#include <optional>

#include "app/ScriptRunner.h"
#include "engine/Engine.h"

// What the game layers answer about a level being played; empty functions answer nothing.
struct GameProbes {
    std::function<nlohmann::json()> board;       // {"w","h","rows"}
    std::function<nlohmann::json()> levelState;  // level, moves, goals, won, lost
    std::function<nlohmann::json()> wallet;      // coins, lives
    // Canvas position of a cell's centre, when a board is shown.
    std::function<std::optional<engine::Vec2>(int x, int y)> cellPoint;
    // Why the board would not try a swap of cell (x, y) with its neighbour (x + dx, y + dy)
    // now (SwapAnswer::why), or empty when it would.
    std::function<std::string(int x, int y, int dx, int dy)> swapRefusal;
    // A count that grows with each swap the board takes.
    std::function<int()> swapsTaken;
    // In-level tool button N, wherever it is shown; null without one.
    std::function<engine::Node*(int n)> toolButton;
};

class GameScriptHost : public ScriptHost {
public:
    GameScriptHost(engine::Engine& engine, GameProbes probes, float step = engine::Engine::kStep)
        : engine_(engine), probes_(std::move(probes)), step_(step) {}

    void Wait(double seconds) override;
    SwapAnswer Swap(int x, int y, SwapDir dir) override;
    std::string Tap(int x, int y) override;
    std::string Click(const std::string& path) override;
    std::string Type(const std::string& path, const std::string& text) override;
    std::string AwaitNet(double realSeconds) override;
    std::string Tool(int n) override;
    std::string Open(const std::string& path) override;
    std::string Screenshot(const std::string& file) override;
    nlohmann::json Board() override;
    nlohmann::json State() override;
    nlohmann::json Tree() override;
    nlohmann::json Cell(int x, int y) override;
    nlohmann::json Drawn() override;

    // The window build saves frames; headless answers that it can't.
    std::function<std::string(const std::string&)> screenshot;
    // The window build counts what it drew in place of art; headless answers that it can't.
    std::function<nlohmann::json()> drawn;
    // The window build runs and draws each frame of `dt` itself; headless steps the engine.
    std::function<void(float dt)> frame;

private:
    void Frame() {
        if (frame)
            frame(step_);
        else
            engine_.Frame(step_);
    }

    engine::Engine& engine_;
    GameProbes probes_;
    float step_;
};

// The node tree of a scene as JSON: name, active flag, component types, children.
nlohmann::json NodeTreeJson(const engine::Node& node);
