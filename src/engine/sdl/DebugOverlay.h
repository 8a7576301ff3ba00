#pragma once
// The developer overlay drawn with Dear ImGui over the game: the latest log lines and the
// frame time. F1 shows and hides it; while shown, it takes the mouse and keys it is used for.
// Tools add their own windows through `panels`, drawn inside the overlay's ImGui frame.
// Internal to the window build.

#include <SDL.h>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"

namespace engine {

class DebugOverlay {
public:
    DebugOverlay(SDL_Window* window, SDL_Renderer* renderer);
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    bool Visible() const { return visible_; }
    void Toggle() { visible_ = !visible_; }

    // True when the overlay took the event and the game should not see it.
    bool HandleEvent(const SDL_Event& event);
    // A sink that keeps log lines for the overlay; any thread may call it, and it stays
    // safe to call after the overlay is gone.
    LogSink Sink() const;
    // One frame's real time and the time its update and drawing took.
    void RecordFrame(float frameSeconds, float workSeconds);
    // Drawn last, over the game, when visible.
    void Draw();

    std::vector<std::function<void()>> panels;
    // Tool windows drawn whether or not the overlay shows (the level editor's controls, the
    // debug console): `active` says whether the window shows this frame, `draw` draws it.
    struct ToolWindow {
        std::function<bool()> active;
        std::function<void()> draw;
    };
    std::vector<ToolWindow> toolWindows;
    // A status line the app fills in (sound, vibrations).
    std::function<std::string()> status;

    static constexpr size_t kMaxLines = 500;
    static constexpr size_t kFrameHistory = 240;

private:
    bool ToolsActive() const;
    struct Lines {
        std::mutex mutex;
        std::deque<std::pair<LogLevel, std::string>> lines;
    };
    bool visible_ = false;
    bool ready_ = false;
    std::shared_ptr<Lines> lines_ = std::make_shared<Lines>();
    std::deque<float> frames_, work_;
};

}  // namespace engine
