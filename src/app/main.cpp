/*
 * Parses the command line, sets up one engine and boots the game on it, then runs it in a window
 * or headless. The engine gets its folders, random seed and screen size before RegisterGame and
 * BootGame. A window run hands the booted engine to a module loaded at run time, whose entry calls
 * StartGame itself; a headless run calls StartGame here and is driven by a script or a fixed wait.
 * Bad options, a script that can't be opened and a failed boot end with exit code 2.
 */
#include <cstdio>
#include <filesystem>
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
#include "app/WindowRunner.h"

#ifdef MATCH3_WINDOW
#include <dlfcn.h>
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

#ifdef MATCH3_WINDOW
// The window module beside the program; null, with `error` set, when it can't be loaded.
RunWindowEntry LoadWindow(std::string& error) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An executable at /opt/game/match3 gives /opt/game/match3-window.so; if the link can't be
    // read, the path is ./match3-window.so. Either one has a slash, so dlopen takes it as a file
    // and doesn't search the library directories.
    const std::filesystem::path module = (ec ? std::filesystem::path(".") : exe.parent_path()) /
                                         kWindowModule;
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        error = why ? why : module.string() + " can't be loaded";
        return nullptr;
    }
    // The handle stays open, because the returned pointer leads into the module's code.
    auto entry = reinterpret_cast<RunWindowEntry>(dlsym(handle, kRunWindowSymbol));
    if (!entry) error = module.string() + " has no " + kRunWindowSymbol;
    return entry;
}
#endif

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
    // Walked backwards, so the first directory in the list is added last.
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
        RunWindowEntry runWindow = LoadWindow(error);
        if (!runWindow) {
            std::fprintf(stderr, "match3: the window can't be loaded: %s; run with --headless\n",
                         error.c_str());
            StopGame();
            return 2;
        }
        // The window opens first, so that the game starts on the screen it will be shown on.
        int rc = runWindow(&e, &options, script.get());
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
    // In a window run the OnQuit hook makes these two calls; a headless run has no hooks, so they
    // are made here, before StopGame.
    GameQuitting();
    FlushGame();
    StopGame();
    return 0;
}
