#pragma once
// Runs the headless program on a script and collects its answer lines.

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScratchDir.h"
#include "core/SaveManager.h"
#include "core/Singleton.h"
#include "engine/Engine.h"

#ifdef MATCH3_WITH_XVFB
// The prefix that runs the game in a window on a virtual display `screen` ("720x1280x24") of
// its own (tests/e2e/with-xvfb), with no sound device, killed after `seconds`.
inline std::string UnderXvfb(const std::string& screen, int seconds = 300) {
    return "SDL_AUDIODRIVER=dummy timeout " + std::to_string(seconds) + " sh '" +
           std::string(MATCH3_WITH_XVFB) + "' " + screen + " ";
}
#endif

struct HeadlessRun {
    int exitCode = -1;
    std::vector<nlohmann::json> answers;
};

// A data folder of a first launch: nothing stored, so the start scene holds the game behind
// the privacy notice until it is accepted.
inline ScratchDir FirstLaunchDataDir() {
    return ScratchDir("match3-e2e");
}

// A fresh data folder per call, so runs never share saves; it goes with the returned guard.
// Its player has accepted the privacy notice at an earlier launch and saved nothing else.
inline ScratchDir FreshDataDir() {
    auto dir = FirstLaunchDataDir();
    std::ofstream(dir / "prefs.json") << R"({"agree_privacy": 1})";
    return dir;
}

// A data folder whose save belongs to a player past the first level: the start scene then
// opens the map instead of the first level. The player has seen the collection event before
// (its round start pop-up queues once ever), so the map's pop-ups are the login's own.
inline ScratchDir ReturningPlayerDir(int level = 2) {
    auto dir = FreshDataDir();
    engine::Engine e;
    e.UseDataDir(dir);
    auto& save = core::SaveManager::Instance();
    save.Load();
    save.GetWalletData().curLevel = level;
    save.GetBookData().isOpen = true;
    save.WriteSave();
    core::ResetSingletonsForTests();
    return dir;
}

inline HeadlessRun RunHeadless(const std::string& script, const std::string& extraArgs = "",
                               const std::filesystem::path& dataDir = FreshDataDir()) {
    auto scriptFile = dataDir / "script.txt";
    std::ofstream(scriptFile) << script;
    std::string cmd = std::string(MATCH3_BINARY) + " --headless --data-dir '" + dataDir.string() +
                      "' --script '" + scriptFile.string() + "' " + extraArgs;
    HeadlessRun run;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return run;
    std::string out;
    std::array<char, 4096> buf;
    while (size_t n = fread(buf.data(), 1, buf.size(), p))
        out.append(buf.data(), n);
    int status = pclose(p);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    size_t start = 0;
    while (start < out.size()) {
        size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        std::string line = out.substr(start, end - start);
        if (!line.empty()) run.answers.push_back(nlohmann::json::parse(line, nullptr, false));
        start = end + 1;
    }
    return run;
}
