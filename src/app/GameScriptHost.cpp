/*
 * Lets a script play the game as a player would, by sending pointer and text events at canvas
 * points or nodes, and describes the result as JSON. What it knows of the game comes through the
 * probes, which may be unset, so they are tested before use. Actions that return a string give an
 * empty one for success and the reason otherwise. Input takes effect over frames, so the actions
 * run frames between and after their events.
 */
#include "app/GameScriptHost.h"

#include <cxxabi.h>

#include <chrono>
#include <thread>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Scene.h"
#include "engine/ui/Button.h"

namespace {

// How far a scripted drag travels, in canvas units: well past the game's swap threshold.
constexpr float kDragDistance = 40;

// The same vector is used as a step between cells and as a drag direction on the canvas, so up
// must be positive y in both.
engine::Vec2 DirVector(SwapDir d) {
    switch (d) {
        case SwapDir::Left:
            return {-1, 0};
        case SwapDir::Right:
            return {1, 0};
        case SwapDir::Up:
            return {0, 1};
        case SwapDir::Down:
            return {0, -1};
    }
    return {};
}

// Components added in code carry no template name; their class name stands in.
std::string ComponentName(const engine::Component& c) {
    if (!c.TypeName().empty()) return c.TypeName();
    int status = 0;
    // The demangled name is allocated with malloc, hence the deleter that calls free. On failure
    // the raw type name is used.
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status), &std::free);
    std::string n = status == 0 && name ? name.get() : typeid(c).name();
    // Keeps what follows the last "::", so "level::GameControl" becomes "GameControl".
    if (auto colon = n.rfind("::"); colon != std::string::npos) n = n.substr(colon + 2);
    return n;
}

}  // namespace

void GameScriptHost::Wait(double seconds) {
    if (!frame) {
        engine_.Run(seconds, step_);
        return;
    }
    // The frames Engine::Run would take, each drawn.
    for (double left = seconds; left > 1e-9;) {
        // The last frame is cut to what remains: 0.25 s with a step of 0.1 gives frames of 0.1,
        // 0.1 and 0.05. A remainder of 1e-9 or less is dropped as rounding.
        float dt = left < step_ ? static_cast<float>(left) : step_;
        frame(dt);
        left -= dt;
    }
}

SwapAnswer GameScriptHost::Swap(int x, int y, SwapDir dir) {
    if (!probes_.cellPoint || Board()["w"] == 0) return {"no board is shown"};
    auto at = probes_.cellPoint(x, y);
    if (!at) return {.why = "off the board"};
    engine::Vec2 d = DirVector(dir);
    const int dx = static_cast<int>(d.x), dy = static_cast<int>(d.y);
    // The refusal and the count are read before the drag, because the drag may change the board
    // they describe.
    std::string refusal = probes_.swapRefusal ? probes_.swapRefusal(x, y, dx, dy) : "";
    const int before = probes_.swapsTaken ? probes_.swapsTaken() : 0;
    // A player's drag, refused or not: press, move in a few frames, release.
    engine_.events.PointerDown(0, *at);
    Frame();
    // The pointer passes 10, 20 and 40 units from the cell's point, with a frame after each move
    // so that the game sees a path and not a jump.
    for (float f : {0.25f, 0.5f, 1.f}) {
        engine_.events.PointerMove(0, *at + d * (kDragDistance * f));
        Frame();
    }
    engine_.events.PointerUp(0, *at + d * kDragDistance);
    Frame();
    // Without the count the host can only go by the board's rules.
    const bool taken = probes_.swapsTaken ? probes_.swapsTaken() != before : refusal.empty();
    if (taken) return {.taken = true};
    // The rules had no objection, yet the count did not rise: the swap is reported as one without
    // a match.
    return {.why = refusal.empty() ? "no match" : refusal};
}

std::string GameScriptHost::Tap(int x, int y) {
    if (!probes_.cellPoint) return "no board is shown";
    auto at = probes_.cellPoint(x, y);
    if (!at) return "no cell " + std::to_string(x) + "," + std::to_string(y) + " on this board";
    // Press and release fall in separate frames, so code that looks at the pointer once a frame
    // sees both.
    engine_.events.PointerDown(0, *at);
    Frame();
    engine_.events.PointerUp(0, *at);
    Frame();
    return "";
}

std::string GameScriptHost::Click(const std::string& path) {
    engine::Node* node = nullptr;
    if (engine::Scene* s = engine_.scenes.Active()) node = s->Find(path);
    // The active scene is searched first, so its node wins over one at the same path in the
    // persistent scene.
    if (!node) node = engine_.scenes.Persistent().Find(path);
    if (!node) return "no node at '" + path + "'";
    if (!engine_.events.ClickNode(node))
        return "'" + path + "' can't be clicked (inactive or covered)";
    Frame();
    return "";
}

std::string GameScriptHost::AwaitNet(double realSeconds) {
    // The deadline runs on real time, while Wait advances game time, which can pass much faster.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::milliseconds(static_cast<int64_t>(realSeconds * 1000));
    // Quiet for a few frames in a row: an answer may send the next request (a login first).
    for (int quiet = 0; quiet < 3;) {
        if (std::chrono::steady_clock::now() > deadline)
            return std::to_string(engine_.http.InFlight()) + " web requests still out after " +
                   std::to_string(static_cast<int>(realSeconds)) + " s";
        Wait(step_);
        // One busy frame restarts the count. Requests in flight of 0, 1, 0, 0, 0 after successive
        // waits make quiet 1, 0, 1, 2, 3, and the call returns after the fifth.
        if (engine_.http.InFlight() > 0) {
            quiet = 0;
            // Gives the network real time to answer; otherwise the loop would race through game
            // frames.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } else {
            ++quiet;
        }
    }
    return "";
}

std::string GameScriptHost::Type(const std::string& path, const std::string& text) {
    // TextInput names no node, so the click has to choose the field first. If the click fails, no
    // text is sent.
    if (std::string why = Click(path); !why.empty()) return why;
    engine_.events.TextInput(text);
    Frame();
    return "";
}

std::string GameScriptHost::Tool(int n) {
    engine::Node* button = probes_.toolButton ? probes_.toolButton(n) : nullptr;
    if (!button) return "no tool " + std::to_string(n) + " is shown";
    auto* press = button->GetComponent<engine::Button>();
    // Tested before the click so that a locked tool gets its own reason. A node without a Button
    // component goes straight to the click.
    if (press && !press->IsInteractable()) return "tool " + std::to_string(n) + " is locked";
    if (!engine_.events.ClickNode(button))
        return "tool " + std::to_string(n) + " can't be pressed (inactive or covered)";
    Frame();
    return "";
}

std::string GameScriptHost::Open(const std::string& path) {
    engine::Scene* scene = engine_.scenes.Active();
    // Without an active scene the root stays null, and the next line answers for both cases.
    engine::Node* root = scene ? scene->Find("Canvas/UIRoot") : nullptr;
    if (!root) return "no Canvas/UIRoot to open '" + path + "' under";
    if (!engine_.Resources().Instantiate(path, root))
        return "'" + path + "' did not open: " + engine_.Resources().LastError();
    Frame();
    return "";
}

std::string GameScriptHost::Screenshot(const std::string& file) {
    if (!screenshot) return "screenshots need the window build";
    return screenshot(file);
}

nlohmann::json GameScriptHost::Cell(int x, int y) {
    auto at = probes_.cellPoint ? probes_.cellPoint(x, y) : std::nullopt;
    if (!at)
        return {{"error", "no cell " + std::to_string(x) + "," + std::to_string(y) + " shown"}};
    return {{"x", at->x}, {"y", at->y}};
}

nlohmann::json GameScriptHost::Drawn() {
    if (!drawn) return {{"error", "drawing counts need the window build"}};
    return drawn();
}

nlohmann::json GameScriptHost::Board() {
    if (probes_.board) return probes_.board();
    return {{"w", 0}, {"h", 0}, {"rows", nlohmann::json::array()}};
}

nlohmann::json GameScriptHost::State() {
    // Every key gets a default first, so a script can read them outside a level. The probes'
    // answers then replace the keys they share and add their own.
    nlohmann::json s = {{"scene", engine_.scenes.ActiveName()},
                        {"level", nullptr},
                        {"moves", nullptr},
                        {"goals", nlohmann::json::array()},
                        {"won", false},
                        {"lost", false},
                        {"coins", nullptr},
                        {"lives", nullptr},
                        {"time", engine_.time.Now()}};
    if (probes_.levelState) s.update(probes_.levelState());
    if (probes_.wallet) s.update(probes_.wallet());
    return s;
}

nlohmann::json NodeTreeJson(const engine::Node& node) {
    nlohmann::json j = {{"name", node.Name()}};
    // Defaults are left out to keep the tree short: no "active" means active, and empty lists are
    // omitted.
    if (!node.ActiveSelf()) j["active"] = false;
    nlohmann::json comps = nlohmann::json::array();
    for (size_t i = 0; i < node.ComponentCount(); ++i) {
        const auto* c = node.ComponentAt(i);
        // Destroyed components and nodes can remain in their lists for a while, so those marked as
        // dying are skipped.
        if (!c->IsDying()) comps.push_back(ComponentName(*c));
    }
    if (!comps.empty()) j["components"] = comps;
    nlohmann::json kids = nlohmann::json::array();
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (!node.Child(i)->IsDying()) kids.push_back(NodeTreeJson(*node.Child(i)));
    if (!kids.empty()) j["children"] = kids;
    return j;
}

nlohmann::json GameScriptHost::Tree() {
    // Lists the root's children and not the root itself, so the paths start at names such as
    // "Canvas".
    auto top = [](const engine::Scene& s) {
        nlohmann::json nodes = nlohmann::json::array();
        for (size_t i = 0; i < s.Root()->ChildCount(); ++i)
            if (!s.Root()->Child(i)->IsDying()) nodes.push_back(NodeTreeJson(*s.Root()->Child(i)));
        return nodes;
    };
    nlohmann::json j = {{"scene", engine_.scenes.ActiveName()}};
    // Without an active scene "nodes" is still present, as an empty array.
    j["nodes"] = engine_.scenes.Active() ? top(*engine_.scenes.Active()) : nlohmann::json::array();
    j["persistent"] = top(engine_.scenes.Persistent());
    return j;
}
