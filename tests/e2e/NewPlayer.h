#pragma once
// A player's launches of the real program on one data folder, as the new player's tests drive
// them: each launch keeps its log in a file of its own, and the save is read back between steps
// as the game holds it.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PlayLevel.h"

namespace e2e {

inline const nlohmann::json kOk = {{"ok", true}};

// The wallet and the level to play next, as the save file holds them.
struct Saved {
    int coins = 0, lives = 0, level = 0;
};

inline Saved ReadSave(const std::filesystem::path& dataDir) {
    engine::Engine e;
    e.UseDataDir(dataDir);
    auto& save = core::SaveManager::Instance();
    save.Load();
    const auto& w = save.GetWalletData();
    const Saved s{w.coin, w.energy, w.curLevel};
    core::ResetSingletonsForTests();
    return s;
}

// Changes the save as `change` says, with the game not running.
template <class F>
void EditSave(const std::filesystem::path& dataDir, F change) {
    engine::Engine e;
    e.UseDataDir(dataDir);
    auto& save = core::SaveManager::Instance();
    save.Load();
    change(save);
    save.WriteSave();
    core::ResetSingletonsForTests();
}

// One stored setting of the data folder's "prefs.json", the others kept.
inline void SetPref(const std::filesystem::path& dataDir, const std::string& key,
                    const nlohmann::json& value) {
    nlohmann::json prefs =
        nlohmann::json::parse(std::ifstream(dataDir / "prefs.json"), nullptr, false);
    if (!prefs.is_object()) prefs = nlohmann::json::object();
    prefs[key] = value;
    std::filesystem::create_directories(dataDir);
    std::ofstream(dataDir / "prefs.json") << prefs.dump(2);
}

// A resource folder laid over the game's where `level` is level 1's board with an easy goal:
// the event's progress is the point there, not how hard that level plays.
inline std::filesystem::path EasyLevel(const std::filesystem::path& dir, int level) {
    std::ifstream in(std::filesystem::path(MATCH3_RESOURCES_DIR) / "maps/map1.json");
    nlohmann::json map = nlohmann::json::parse(in);
    map["move"] = 20;
    map["targets"] = nlohmann::json::array({{{"type", 1}, {"num", 6}}});
    std::filesystem::create_directories(dir / "maps");
    std::ofstream(dir / "maps" / ("map" + std::to_string(level) + ".json")) << map.dump();
    return dir;
}

class Launch {
public:
    // `args` after the data folder and the script; `prefix` runs it under another command.
    Launch(const std::filesystem::path& dataDir, const std::filesystem::path& log,
           const std::string& args, const std::string& prefix = "")
        : data_(dataDir),
          log_(log),
          game_("--data-dir '" + dataDir.string() + "' " + args + " --script - 2>'" + log.string() +
                    "'",
                prefix) {}

    nlohmann::json Ask(const std::string& step) { return game_.Ask(step); }
    // A step that must be answered ok.
    void Do(const std::string& step) {
        const nlohmann::json a = Ask(step);
        EXPECT_EQ(a, kOk) << step;
    }
    nlohmann::json State() { return Ask("state"); }
    Conversation& Talk() { return game_; }

    bool Has(const std::string& path) { return FindNode(Ask("tree")["nodes"], path) != nullptr; }

    // The screens open under both UI roots and the test store's canvas, in order.
    std::vector<std::string> Screens() {
        const nlohmann::json tree = Ask("tree");
        std::vector<std::string> names;
        for (const char* root : {"Canvas/UIRoot", "Canvas/UIRoot2"})
            if (const auto* r = FindNode(tree["nodes"], root); r && r->contains("children"))
                for (const auto& n : (*r)["children"])
                    if (n.value("active", true)) names.push_back(n.value("name", ""));
        if (const auto* store = FindNode(tree["persistent"], "TestStoreCanvas");
            store && store->contains("children"))
            for (const auto& n : (*store)["children"])
                names.push_back(n.value("name", ""));
        return names;
    }
    // The path of the open screen called `name` ("Canvas/UIRoot2/GloryPass"), or "".
    std::string PathOf(const std::string& name) {
        const nlohmann::json tree = Ask("tree");
        for (const char* root : {"Canvas/UIRoot", "Canvas/UIRoot2"})
            if (FindNode(tree["nodes"], std::string(root) + "/" + name))
                return std::string(root) + "/" + name;
        return "";
    }
    // A click on `button` ("bg/CloseBtn") of the open screen `name`.
    nlohmann::json Press(const std::string& name, const std::string& button) {
        const std::string path = PathOf(name);
        if (path.empty()) return {{"error", "no screen " + name + " is open"}};
        return Ask("click " + path + "/" + button);
    }
    bool ScreenOpen(const std::string& name) {
        for (const auto& s : Screens())
            if (s == name) return true;
        return false;
    }

    // Waits up to `seconds` of game time for a screen, a node or a scene.
    bool WaitForScreen(const std::string& name, double seconds) {
        for (double t = 0; t < seconds; t += 0.25) {
            if (ScreenOpen(name)) return true;
            Ask("wait 0.25");
        }
        return ScreenOpen(name);
    }
    bool WaitForScene(const std::string& scene, double seconds) {
        for (double t = 0; t < seconds; t += 0.25) {
            if (State()["scene"] == scene) return true;
            Ask("wait 0.25");
        }
        return State()["scene"] == scene;
    }

    // The wallet and level the running game shows, checked against the save file once the
    // save's gathered write has gone out.
    Saved Wallet() {
        const nlohmann::json s = State();
        Ask("wait 0.2");
        const Saved saved = ReadSave(data_);
        EXPECT_EQ(saved.coins, s["coins"].get<int>()) << "coins in the save";
        EXPECT_EQ(saved.lives, s["lives"].get<int>()) << "lives in the save";
        return saved;
    }

    // Error lines this launch has logged so far.
    std::vector<std::string> Errors() const {
        std::vector<std::string> lines;
        std::ifstream in(log_);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("[error]", 0) == 0) lines.push_back(line);
        return lines;
    }
    // The launch's last log lines, for a failure's message.
    std::string LogTail(size_t n = 8) const {
        std::vector<std::string> lines;
        std::ifstream in(log_);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        std::string tail;
        for (size_t i = lines.size() > n ? lines.size() - n : 0; i < lines.size(); ++i)
            tail += "\n  " + lines[i];
        return tail;
    }
    void ExpectNoErrors(const std::string& where) const {
        EXPECT_EQ(Errors(), std::vector<std::string>{}) << where << ", log " << log_;
    }

private:
    std::filesystem::path data_, log_;
    Conversation game_;
};

}  // namespace e2e
