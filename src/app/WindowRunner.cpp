#include "app/WindowRunner.h"

#include <any>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/GameScriptHost.h"
#include "app/ScriptRunner.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "engine/Log.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlPlatform.h"
#include "tools/gui/ToolWindows.h"

namespace {

// Steps run between frames; the window's close button ends the script like "quit".
void RunWindowScript(engine::SdlPlatform& platform, GameScriptHost& host, std::istream& in) {
    for (std::string line; !platform.QuitRequested() && std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        StepResult r;
        try {
            r = RunStep(host, line);
        } catch (const std::exception& e) {
            r.answer = nlohmann::json{{"error", std::string("step failed: ") + e.what()}}.dump();
        }
        if (!r.answer.empty()) std::cout << r.answer << std::endl;
        if (r.quit) break;
    }
}

// Seconds since this process started, from the kernel's record of its start (in clock ticks,
// so to a hundredth of a second); negative when it can't be read.
double SecondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The fields after the command name, which is in parentheses and may hold spaces; the
    // start time is the 22nd field, the 20th after the name (the 2nd).
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(text.substr(close + 1));
    std::string field;
    for (int i = 0; i < 19 && fields >> field;)
        ++i;
    unsigned long long ticks = 0;
    if (!(fields >> ticks)) return -1;
    const long hz = sysconf(_SC_CLK_TCK);
    timespec now{};
    if (hz <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 -
           static_cast<double>(ticks) / static_cast<double>(hz);
}

}  // namespace

int RunWindow(engine::Engine& e, const AppOptions& options, std::istream* script) {
    engine::AppHooks hooks;
    // What waits to be saved is written whenever the app may be killed next.
    hooks.OnPause = [](bool paused) {
        if (paused) FlushGame();
    };
    hooks.OnFocus = [](bool focused) {
        GameFocusChanged(focused);
        if (!focused) FlushGame();
    };
    hooks.OnQuit = [] {
        GameQuitting();
        FlushGame();
    };
    engine::SdlPlatform platform(e, hooks);

    engine::WindowOptions window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.scripted = script != nullptr;
    // The backend opens its database while the window and its renderer are made.
    window.displayFound = [&e] { PrepareGame(e); };
    std::string error;
    if (!platform.Open(window, error)) {
        std::fprintf(stderr, "match3: %s; run without a window with --headless\n", error.c_str());
        return 2;
    }
    // The overlay shows the game's log lines as its debug console gets them.
    auto& center = core::EventCenter::Instance();
    center.AddListener(core::events::DEBUG_ADD_LOG, &platform, "overlay",
                       [sink = platform.OverlayLogSink()](const std::any& line) {
                           if (auto* text = std::any_cast<std::string>(&line))
                               sink(engine::LogLevel::Info, *text);
                       });
    // The level editor's controls and the debug console.
    tools::gui::LoadFonts(static_cast<float>(options.windowWidth) / 720.f);
    for (auto& tool : tools::gui::ToolWindows())
        platform.AddToolWindow(std::move(tool.active), std::move(tool.draw));
    auto audio = std::make_unique<engine::SdlAudio>(e.Resources());
    auto* sound = audio.get();
    e.audio = std::move(audio);
    platform.SetStatus([sound] {
        return std::string(sound->HasDevice() ? "sound on" : "no audio device") +
               ", vibrations: " + std::to_string(sound->Vibrations());
    });

    StartGame(e, options);
    if (options.firstFrame) {
        platform.Frame(engine::Engine::kStep);
        const double since = SecondsSinceProcessStart();
        if (since < 0)
            std::printf("first frame shown (the process's start time can't be read)\n");
        else
            std::printf("first frame shown %.0f ms after the start\n", since * 1000);
        std::fflush(stdout);
        platform.RequestQuit();
    } else if (!script) {
        platform.Run();
    } else {
        GameScriptHost host(e, MakeGameProbes(e));
        host.frame = [&platform](float dt) { platform.Frame(dt); };
        host.screenshot = [&platform](const std::string& file) {
            return platform.SaveScreenshot(file);
        };
        host.drawn = [&platform] {
            const auto& p = platform.PlaceholdersDrawn();
            return nlohmann::json{{"labelled", p.labelled},
                                  {"missing", p.missing},
                                  {"missing_names", p.missingNames}};
        };
        RunWindowScript(platform, host, *script);
        platform.RequestQuit();
    }
    // The mixer and the overlay go before the window does.
    center.RemoveListener(core::events::DEBUG_ADD_LOG, &platform, "overlay");
    e.audio = std::make_unique<engine::SilentAudio>();
    return 0;
}

extern "C" __attribute__((visibility("default"))) int match3_run_window(
    engine::Engine* engine, const AppOptions* options, std::istream* script) {
    return RunWindow(*engine, *options, script);
}
