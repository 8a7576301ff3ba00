#pragma once
// The headless program's script language, one step per line, one JSON answer line per step:
//   wait SECONDS | swap X Y left|right|up|down | tap X Y | tool N | click NODE/PATH |
//   open TEMPLATE
//   board | state | tree | cell X Y | screenshot FILE | drawn | quit
// Blank lines and lines starting with '#' are skipped. A bad step answers an error line
// ({"error": "..."}) and the script goes on. A swap answers whether the game took it:
// {"ok":true,"taken":true}, or {"ok":true,"taken":false,"why":"no match"} (see SwapAnswer).

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

enum class SwapDir { Left, Right, Up, Down };

// What became of a scripted swap. A swap the game refused is not an error: scripts play on.
struct SwapAnswer {
    std::string error;  // the step could not be played at all (no board is shown)
    bool taken = false;
    // Why a swap was not taken: "off the board", "level over", "board busy", "blocked"
    // (a cell that can't take part), "not the guided swap" or "no match" (it slid back).
    std::string why;
};

// What a script drives: the running game. The other actions answer an empty string when done,
// or the reason they could not be done.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;
    virtual void Wait(double seconds) = 0;
    virtual SwapAnswer Swap(int x, int y, SwapDir dir) = 0;
    virtual std::string Tap(int x, int y) = 0;
    virtual std::string Click(const std::string& path) = 0;
    // A press of in-level tool button N (0 hammer, 1 glove, 2 cannon, 3 dice).
    virtual std::string Tool(int n) = 0;
    // A screen template ("UI/layer/QuitLayer") built under the open scene's "Canvas/UIRoot",
    // as the game opens its screens: for screens a script can't reach by clicks yet.
    virtual std::string Open(const std::string& path) {
        return "this host opens no screens (" + path + ")";
    }
    // Frames until no web request is out (the answers have come and what they started has
    // run), at most `realSeconds` of real time: headless frames take no real time, while the
    // backend answers in real time.
    virtual std::string AwaitNet(double /*realSeconds*/) { return "this host has no network"; }
    // A click on the text field at `path`, then `text` typed into it as the keyboard would.
    virtual std::string Type(const std::string& path, const std::string& text) {
        return "this host takes no typing (" + path + ", " + text + ")";
    }
    virtual std::string Screenshot(const std::string& file) = 0;
    virtual nlohmann::json Board() = 0;
    virtual nlohmann::json State() = 0;
    virtual nlohmann::json Tree() = 0;
    // The canvas point of a cell's centre ({"x", "y"}), or {"error"} without such a cell.
    virtual nlohmann::json Cell(int x, int y) = 0;
    // What the window drew in place of art so far, or {"error"} headless.
    virtual nlohmann::json Drawn() = 0;
};

struct StepResult {
    std::string answer;  // empty for skipped lines
    bool quit = false;
};

StepResult RunStep(ScriptHost& host, std::string_view line);
// Runs every line of `in`, writing and flushing each answer at once. Returns after "quit"
// or the end of the input.
void RunScript(ScriptHost& host, std::istream& in, std::ostream& out);
// The script a run reads: standard input for "-", else the file at `path`. Opened before the
// game starts, so a wrong path stops the program before it touches the save; null, with
// `error` saying why, when the file can't be read.
std::shared_ptr<std::istream> OpenScript(const std::string& path, std::string& error);
