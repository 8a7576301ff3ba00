#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/Game.h"
#include "app/GameScriptHost.h"
#include "app/Options.h"
#include "app/ScriptRunner.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#ifdef MATCH3_WINDOW
#include "app/WindowRunner.h"
#endif

namespace {

// Without a script the headless program plays the opening scenes for this long and reports.
constexpr double kUnscriptedSeconds = 10;

void RunHeadless(engine::Engine& e, std::istream* script) {
    GameScriptHost host(e, MakeGameProbes(e));
    if (!script) {
        host.Wait(kUnscriptedSeconds);
        std::cout << host.State().dump() << std::endl;
        return;
    }
    RunScript(host, *script, std::cout);
}

}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    std::string error;
    if (!ParseOptions({argv + 1, argv + argc}, options, error)) {
        std::fprintf(stderr, "match3: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    std::shared_ptr<std::istream> script;
    if (!options.script.empty() && !(script = OpenScript(options.script, error))) {
        std::fprintf(stderr, "match3: %s\n", error.c_str());
        return 2;
    }

    engine::Engine e;
    if (!options.dataDir.empty()) e.UseDataDir(options.dataDir);
    else e.UseDataDir(engine::Paths::DefaultDataDir());
    for (auto it = options.resourceDirs.rbegin(); it != options.resourceDirs.rend(); ++it)
        e.AddResourceDir(*it);
    e.random.Seed(RunSeed(options));
    e.screen.SetSize(options.windowWidth, options.windowHeight);

    RegisterGame(e);
    if (!BootGame(e, error)) {
        std::fprintf(stderr, "match3: the game can't start: %s\n", error.c_str());
        return 2;
    }
    if (!options.headless) {
#ifdef MATCH3_WINDOW
        // The window opens first, so that the game starts on the screen it will be shown on.
        int rc = RunWindow(e, options, script.get());
        StopGame();
        return rc;
#else
        std::fprintf(stderr,
                     "match3: this build has no window (MATCH3_WINDOW=OFF); run with --headless\n");
        return 2;
#endif
    }
    StartGame(e, options);
    RunHeadless(e, script.get());
    GameQuitting();
    FlushGame();
    StopGame();
    return 0;
}
