/*
 * Runs the engine inside an SDL window: Open builds the window, renderer and drawing helpers, and
 * Frame then polls events, advances the engine, draws and presents. Events pass through the
 * overlay first, and what it leaves becomes pointer, text, key, pause or quit calls. Run repeats
 * Frame under the pacer until the quit flag is set, and only waits for events while paused. The
 * state sits in one Impl, whose helpers exist only after Open has succeeded and are torn down in a
 * fixed order, as they share the renderer and the text cache.
 */
#include "engine/sdl/SdlPlatform.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "engine/sdl/DebugOverlay.h"
#include "engine/sdl/DrawListRenderer.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/SdlTextMetrics.h"
#include "engine/sdl/SpriteTextures.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/Viewport.h"
#include "engine/ui/DrawList.h"

namespace engine {

namespace {

// Fingers are numbered from 1, so the mouse never shares a pointer id with a touch.
constexpr int kMousePointer = 0;

// The counter's zero point is arbitrary, so only differences between two readings mean anything.
double Seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

struct SdlPlatform::Impl {
    Engine& engine;
    AppHooks hooks;
    bool scripted = false;
    bool videoStarted = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // These stay empty until Open reaches them, so methods that may be called earlier test them
    // first.
    std::optional<TextCache> text;
    std::optional<SpriteTextures> sprites;
    std::optional<DrawListRenderer> drawer;
    std::optional<SdlTextMetrics> metrics;
    std::optional<DebugOverlay> overlay;
    std::vector<DrawItem> items;
    Viewport viewport;
    float pointScale = 1;  // renderer pixels per window point (high-DPI screens)
    // Left button state as last seen here; motion without it is ignored, so hovering sends nothing
    // to the game.
    bool mouseDown = false;
    // Pointer ids of the fingers now on the screen, by SDL's own finger id.
    std::map<SDL_FingerID, int> fingers;
    // Only counts up: if finger 1 lifts while 2 stays down, the next touch is 3, so an id is not
    // reused for a different touch.
    int nextFinger = 1;
    // Mirrors whether SDL text input is on, so Frame switches it only on a change.
    bool textInput = false;
    bool paused = false;
    bool quit = false;
    FramePacer pacer;
    float lastFrame = 0;

    Impl(Engine& e, AppHooks h) : engine(e), hooks(std::move(h)) {}

    void UpdateViewport();
    void HandleEvent(const SDL_Event& ev);
    void HandleWindowEvent(const SDL_WindowEvent& ev);
    void Pointer(int id, Vec2 canvas, Uint32 type);
    void SetPaused(bool on);
    void Draw();
    void Quit();
};

// Recomputes the canvas placement and the mouse scale from the current sizes, and passes the
// canvas size to the engine. It needs both window and renderer.
void SdlPlatform::Impl::UpdateViewport() {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    if (SDL_GetRendererOutputSize(renderer, &ow, &oh) < 0) {
        // Without an output size, assume one pixel per window point.
        ow = ww;
        oh = wh;
    }
    // A window 540 points wide with 1080 output pixels gives 2, so a mouse at x = 100 is at pixel
    // 200. The horizontal ratio serves both axes.
    pointScale = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.f;
    viewport = FitViewport(ow, oh);
    engine.screen.SetSize(viewport.w, viewport.h);
}

void SdlPlatform::Impl::SetPaused(bool on) {
    // One change can arrive as several events, such as restored and shown; the hook hears only
    // real changes.
    if (paused == on) return;
    paused = on;
    // Drops the time spent paused: the first frame afterwards gets the nominal 1/60 s.
    pacer.Reset();
    if (hooks.OnPause) hooks.OnPause(on);
}

void SdlPlatform::Impl::Quit() {
    if (quit) return;
    // Set before the hook runs, so a hook that requests quitting again returns at once instead of
    // recursing.
    quit = true;
    if (hooks.OnQuit) hooks.OnQuit();
    std::fflush(stdout);
    std::fflush(stderr);
}

void SdlPlatform::Impl::Pointer(int id, Vec2 canvas, Uint32 type) {
    EventSystem& events = engine.events;
    // Mouse and finger events share this path. Any type that is neither a press nor a release
    // counts as a move, and is passed on only while that pointer is pressed.
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN)
        events.PointerDown(id, canvas);
    else if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP)
        events.PointerUp(id, canvas);
    else if (events.IsPressed(id))
        events.PointerMove(id, canvas);
}

void SdlPlatform::Impl::HandleWindowEvent(const SDL_WindowEvent& ev) {
    switch (ev.event) {
        // SDL sends this for size changes by the user and by the program alike, so no other resize
        // event is needed.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateViewport();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (hooks.OnFocus) hooks.OnFocus(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            if (hooks.OnFocus) hooks.OnFocus(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // Closing the last window also makes SDL send SDL_QUIT; the guard in Quit absorbs the
            // second request.
            Quit();
            break;
        default:
            break;
    }
}

void SdlPlatform::Impl::HandleEvent(const SDL_Event& ev) {
    // An event the overlay claims goes no further, so input meant for its windows does not also
    // reach the game.
    if (overlay && overlay->HandleEvent(ev)) return;
    switch (ev.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            Quit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(ev.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; SDL's mouse copies of them are dropped.
            if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
            mouseDown = ev.type == SDL_MOUSEBUTTONDOWN;
            Pointer(kMousePointer,
                    WindowToCanvas(viewport, {ev.button.x * pointScale, ev.button.y * pointScale}),
                    ev.type);
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
            Pointer(kMousePointer,
                    WindowToCanvas(viewport, {ev.motion.x * pointScale, ev.motion.y * pointScale}),
                    ev.type);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            auto it = fingers.find(ev.tfinger.fingerId);
            if (it == fingers.end()) {
                // A move or release of a finger whose press was not recorded has no pointer to
                // belong to and is dropped.
                if (ev.type != SDL_FINGERDOWN) break;
                it = fingers.emplace(ev.tfinger.fingerId, nextFinger++).first;
            }
            int ow = 1, oh = 1;
            // Finger positions are fractions of the window from 0 to 1, so they are scaled by the
            // output size and not by pointScale.
            SDL_GetRendererOutputSize(renderer, &ow, &oh);
            Pointer(it->second, TouchToCanvas(viewport, ow, oh, {ev.tfinger.x, ev.tfinger.y}),
                    ev.type);
            // Erased last, because the release above still reads the pointer id through the
            // iterator.
            if (ev.type == SDL_FINGERUP) fingers.erase(it);
            break;
        }
        case SDL_TEXTINPUT:
            engine.events.TextInput(ev.text.text);
            break;
        case SDL_KEYDOWN:
            // Backspace and Enter produce no text event, so they are taken from key presses. SDL
            // repeats key-down events while a key is held, so holding Backspace keeps deleting.
            if (ev.key.keysym.sym == SDLK_BACKSPACE) engine.events.KeyInput(EditKey::Backspace);
            if (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER)
                engine.events.KeyInput(EditKey::Submit);
            break;
        default:
            break;
    }
}

// Renders the scenes into the back buffer without presenting, which lets Frame and SaveScreenshot
// share it. The clear comes first, so areas outside the canvas are black and not left over from an
// earlier frame.
void SdlPlatform::Impl::Draw() {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    BuildDrawList(engine.scenes, items);
    drawer->Draw(items, viewport, engine.Sprites());
}

SdlPlatform::SdlPlatform(Engine& engine, AppHooks hooks)
    : impl_(std::make_unique<Impl>(engine, std::move(hooks))) {}

SdlPlatform::~SdlPlatform() {
    Impl& m = *impl_;
    // The global pointer leads into this object, so it is withdrawn before the metrics go, but
    // only if nobody else has installed their own since.
    if (m.metrics && &TextMetrics::Current() == &*m.metrics) TextMetrics::SetCurrent(nullptr);
    // Users go before what they use: the drawer was built on the sprites and text, and everything
    // that draws must be gone before the renderer is destroyed.
    m.overlay.reset();
    m.drawer.reset();
    m.sprites.reset();
    m.metrics.reset();
    m.text.reset();
    if (m.renderer) SDL_DestroyRenderer(m.renderer);
    if (m.window) SDL_DestroyWindow(m.window);
    // Starting SDL_ttf may have failed or never been reached, hence the check.
    if (TTF_WasInit()) TTF_Quit();
    IMG_Quit();
    if (m.videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A failed Open leaves whatever it had already made in Impl, and the destructor releases it.
bool SdlPlatform::Open(const WindowOptions& options, std::string& error) {
    Impl& m = *impl_;
    m.scripted = options.scripted;
    // Mouse presses are pointer events already; SDL must not copy them as touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Must be set before the renderer is created, as SDL reads the vsync hint at that moment.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, options.scripted ? "0" : "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Without a display SDL would pick its offscreen driver and draw where no one sees it;
    // that driver is used only when asked for by name.
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
#if defined(__linux__) && !defined(__ANDROID__)
    if (!asked && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        error = "no display (DISPLAY and WAYLAND_DISPLAY are not set)";
        return false;
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) < 0) {
        error = std::string("no display (") + SDL_GetError() + ")";
        return false;
    }
    m.videoStarted = true;
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // Catches the case where display variables are set but nothing answers, and SDL falls back to
    // a driver that shows nothing.
    if (!asked && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        error = "no display (SDL found only its " + driver + " video driver)";
        return false;
    }
    // Creating the window or renderer can still fail after this, so the callback does not promise
    // that Open returns true.
    if (options.displayFound) options.displayFound();

    int w = options.width, h = options.height;
    SDL_Rect usable;
    // If the bounds can't be read, the requested size stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) FitWindowSize(w, h, usable.w, usable.h);
    m.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
    if (!m.window) {
        error = std::string("can't open a window (") + SDL_GetError() + ")";
        return false;
    }
    m.renderer = SDL_CreateRenderer(m.window, -1, 0);
    // A machine without a usable accelerated driver still gets a picture, only slower.
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
    if (!m.renderer) {
        error = std::string("can't draw in the window (") + SDL_GetError() + ")";
        return false;
    }
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
    // Not fatal: the failure is logged and the window still opens.
    if (TTF_Init() < 0) LogError(std::string("SDL_ttf failed to start: ") + TTF_GetError());
    IMG_Init(IMG_INIT_PNG);

    // The text cache comes first because the sprites, drawer and metrics are all handed a
    // reference to it.
    m.text.emplace(m.renderer, kGameFontFile);
    m.sprites.emplace(m.renderer, *m.text);
    m.drawer.emplace(m.renderer, *m.sprites, *m.text);
    m.metrics.emplace(*m.text);
    TextMetrics::SetCurrent(&*m.metrics);
    m.overlay.emplace(m.window, m.renderer);
    // SDL may switch text input on by itself when video starts; this brings it in line with
    // textInput being false.
    SDL_StopTextInput();
    // Gives the engine its screen size before the first frame runs.
    m.UpdateViewport();
    return true;
}

void SdlPlatform::Frame(float dt) {
    Impl& m = *impl_;
    if (!m.window) return;
    double start = Seconds();
    // Events are drained before the engine advances, so input takes effect in the same frame.
    for (SDL_Event ev; SDL_PollEvent(&ev);)
        m.HandleEvent(ev);
    m.engine.Frame(dt);

    // Typed text flows only while an input field has the focus (the phone's keyboard).
    bool wantText = m.engine.events.Focused() != nullptr;
    if (wantText != m.textInput) {
        m.textInput = wantText;
        if (wantText)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    }

    m.Draw();
    // The measured time covers events, engine and drawing, but not the overlay's own drawing or
    // the present, which may wait for vsync.
    m.overlay->RecordFrame(dt, static_cast<float>(Seconds() - start));
    m.overlay->Draw();
    SDL_RenderPresent(m.renderer);
    m.sprites->EndFrame();
    m.text->EndFrame();
}

void SdlPlatform::Run() {
    Impl& m = *impl_;
    while (m.window && !m.quit) {
        if (m.paused) {
            // A minimised app runs no frames, as on a phone in the background.
            SDL_Event ev;
            // Waiting with a timeout keeps the processor idle, yet the loop still looks at the
            // quit flag about ten times a second. An event that ends the pause lets the next round
            // run a frame.
            if (SDL_WaitEventTimeout(&ev, 100)) m.HandleEvent(ev);
            continue;
        }
        float dt = m.pacer.BeginFrame(Seconds());
        Frame(dt);
        // Scripted runs skip the sleep, so frames follow each other as fast as they can be drawn.
        if (m.scripted) continue;
        // The clock is read again after the present, so time spent waiting for vsync shortens the
        // sleep: a 10 ms frame leaves about 6.7 ms, which is cut to a delay of 6.
        double sleep = m.pacer.SleepAfterFrame(Seconds());
        if (sleep > 0.001) SDL_Delay(static_cast<Uint32>(sleep * 1000));
    }
}

void SdlPlatform::RequestQuit() {
    impl_->Quit();
}

bool SdlPlatform::QuitRequested() const {
    return impl_->quit;
}

std::string SdlPlatform::SaveScreenshot(const std::string& file) {
    Impl& m = *impl_;
    if (!m.renderer) return "no window is open";
    // Drawn anew without advancing the engine, and read before any present, because SDL does not
    // keep the back buffer's contents after one.
    m.Draw();
    if (m.overlay) m.overlay->Draw();  // the tool windows belong to the picture
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(m.renderer, &w, &h) < 0) return SDL_GetError();
    // The surface has the same pixel format as the read below, so the pixels land in it directly.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return std::string("screenshot: ") + SDL_GetError();
    std::string result;
    if (SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, s->pixels, s->pitch) < 0)
        result = std::string("can't read the frame: ") + SDL_GetError();
    else if (IMG_SavePNG(s, file.c_str()) < 0)
        result = "can't save " + file + ": " + IMG_GetError();
    // Reached whether reading or saving failed or both worked, so the surface is freed each time.
    SDL_FreeSurface(s);
    return result;
}

LogSink SdlPlatform::OverlayLogSink() const {
    // Before Open there is no overlay to feed, and the caller gets an empty sink.
    return impl_->overlay ? impl_->overlay->Sink() : LogSink{};
}

void SdlPlatform::AddToolWindow(std::function<bool()> active, std::function<void()> draw) {
    // Called before Open, this drops the tool window without a message.
    if (impl_->overlay) impl_->overlay->toolWindows.push_back({std::move(active), std::move(draw)});
}

void SdlPlatform::SetStatus(std::function<std::string()> status) {
    if (impl_->overlay) impl_->overlay->status = std::move(status);
}

int SdlPlatform::CanvasPixelWidth() const {
    return impl_->viewport.w;
}
int SdlPlatform::CanvasPixelHeight() const {
    return impl_->viewport.h;
}
const PlaceholderCounts& SdlPlatform::PlaceholdersDrawn() const {
    // Static because a reference is returned, which must stay valid after the call when no drawer
    // exists yet.
    static const PlaceholderCounts none;
    return impl_->drawer ? impl_->drawer->PlaceholdersDrawn() : none;
}

int SdlPlatform::LastBatches() const {
    return impl_->drawer ? impl_->drawer->Batches() : 0;
}

}  // namespace engine
