#pragma once
// The engine in an SDL2 window: a portrait window with the canvas mapped onto it (see
// Viewport.h), mouse and touch turned into pointer events in canvas units, typed text for
// the focused input field, the draw list drawn every frame, the Dear ImGui overlay (F1), the
// real font's TextMetrics installed, and PNG screenshots of the current frame. Window focus,
// minimising and closing reach the game through AppHooks.
//
// Interactive runs (Run) take vsync plus a 60 fps cap and hand the real frame time to
// Engine::Frame. Scripted runs call Frame with the script's fixed step and draw every frame
// uncapped. Only this folder includes SDL.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/sdl/AppHooks.h"
#include "engine/sdl/PlaceholderArt.h"

namespace engine {

struct WindowOptions {
    int width = Screen::kReferenceWidth;
    int height = Screen::kReferenceHeight;
    bool scripted = false;  // no vsync, no cap
    std::string title = "Match-3";
    // Called once the display has answered, before the window and its renderer are made
    // (which takes a while): work that needs no window can start beside them.
    std::function<void()> displayFound;
};

class SdlPlatform {
public:
    explicit SdlPlatform(Engine& engine, AppHooks hooks = {});
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // Opens the window; false, with `error` saying why, when no display can be opened.
    bool Open(const WindowOptions& options, std::string& error);

    // One frame: window and input events, Engine::Frame(dt), drawing, present.
    void Frame(float dt);
    // Frames at real time until the window is closed or RequestQuit is called.
    void Run();
    // Runs OnQuit once; Run returns after the current frame.
    void RequestQuit();
    bool QuitRequested() const;

    // Draws the current state and saves it as a PNG; empty when saved, else the reason.
    std::string SaveScreenshot(const std::string& file);

    // A log sink feeding the overlay (after Open); it may outlive the platform.
    LogSink OverlayLogSink() const;
    // A status line shown in the overlay.
    void SetStatus(std::function<std::string()> status);
    // A tool window drawn with Dear ImGui over the game while `active` answers true, whether
    // or not the overlay shows (after Open).
    void AddToolWindow(std::function<bool()> active, std::function<void()> draw);

    // Window pixels of the canvas and geometry batches of the last frame (bench, tests).
    int CanvasPixelWidth() const;
    int CanvasPixelHeight() const;
    int LastBatches() const;
    // Sprites drawn with a label or as missing since the window opened (DrawListRenderer).
    const PlaceholderCounts& PlaceholdersDrawn() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
