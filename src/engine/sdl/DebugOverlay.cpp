/*
 * Draws a Dear ImGui debug window with frame timings, a status text and a coloured log, plus extra
 * panels and tool windows supplied as callbacks. Timings arrive through RecordFrame and log lines
 * through the function Sink returns; both go into bounded queues that Draw reads. HandleEvent
 * feeds SDL input to ImGui and reports whether ImGui claims it. Tool windows can show while the
 * main window is hidden, so input and drawing both check ToolsActive as well as visible_.
 */
#include "engine/sdl/DebugOverlay.h"

#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>

#include <algorithm>

#include "engine/ui/RichText.h"

namespace engine {

namespace {

ImVec4 LevelColor(LogLevel l) {
    switch (l) {
        case LogLevel::Info:
            return {0.85f, 0.85f, 0.85f, 1};
        case LogLevel::Warning:
            return {1, 0.85f, 0.2f, 1};
        case LogLevel::Error:
            return {1, 0.35f, 0.3f, 1};
    }
    return {1, 1, 1, 1};
}

// Takes a copy because nth_element reorders it. An even count gives the upper middle value: of 1,
// 2, 3, 4 it returns 3.
float Median(std::vector<float> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

}  // namespace

DebugOverlay::DebugOverlay(SDL_Window* window, SDL_Renderer* renderer) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini beside the game
    ImGui::StyleColorsDark();
    ready_ = ImGui_ImplSDL2_InitForSDLRenderer(window) && ImGui_ImplSDLRenderer_Init(renderer);
}

DebugOverlay::~DebugOverlay() {
    // The backends detach from the current context, so they must shut down before it is destroyed.
    if (ready_) {
        ImGui_ImplSDLRenderer_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    ImGui::DestroyContext();
}

bool DebugOverlay::HandleEvent(const SDL_Event& event) {
    // Checked before the visibility test, so the key also works while hidden; repeats are ignored
    // so that holding it toggles once.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F1 && !event.key.repeat) {
        Toggle();
        return true;
    }
    if ((!visible_ && !ToolsActive()) || !ready_) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            return io.WantCaptureMouse;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
            return io.WantCaptureKeyboard;
        default:
            return false;
    }
}

LogSink DebugOverlay::Sink() const {
    // Captures lines_ and not the overlay; the text is copied because a string_view does not own
    // its characters.
    return [lines = lines_](LogLevel level, std::string_view line) {
        std::lock_guard lock(lines->mutex);
        lines->lines.emplace_back(level, std::string(line));
        while (lines->lines.size() > kMaxLines)
            lines->lines.pop_front();
    };
}

void DebugOverlay::RecordFrame(float frameSeconds, float workSeconds) {
    frames_.push_back(frameSeconds);
    work_.push_back(workSeconds);
    // Both queues grow and shrink together, so one size check bounds both.
    while (frames_.size() > kFrameHistory) {
        frames_.pop_front();
        work_.pop_front();
    }
}

bool DebugOverlay::ToolsActive() const {
    for (const auto& w : toolWindows)
        if (w.active && w.active()) return true;
    return false;
}

void DebugOverlay::Draw() {
    const bool tools = ToolsActive();
    if ((!visible_ && !tools) || !ready_) return;
    ImGui_ImplSDLRenderer_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    for (auto& w : toolWindows)
        if (w.active && w.active() && w.draw) w.draw();
    if (!visible_) {
        ImGui::Render();
        ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
        return;
    }

    ImGui::SetNextWindowPos({8, 8}, ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize({520, 360}, ImGuiCond_FirstUseEver);
    // Begin returns false when the window is collapsed, yet End must still be called.
    if (ImGui::Begin("Debug (F1)")) {
        std::vector<float> frames(frames_.begin(), frames_.end());
        std::vector<float> work(work_.begin(), work_.end());
        float worst = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
        ImGui::Text("frame %.2f ms (median), %.2f ms (worst of %zu); work %.2f ms (median)",
                    Median(frames) * 1000, worst * 1000, frames.size(), Median(work) * 1000);
        // The plot's scale tops out at 1/20 s, so a 25 ms frame reaches half height.
        if (!frames.empty())
            ImGui::PlotLines("##frames", frames.data(), static_cast<int>(frames.size()), 0, nullptr,
                             0, 1.f / 20, {0, 40});
        if (status) ImGui::TextUnformatted(status().c_str());
        ImGui::Separator();
        ImGui::BeginChild("log");
        {
            // Held for the whole walk, as a sink may add or drop lines meanwhile.
            std::lock_guard lock(lines_->mutex);
            for (const auto& [level, text] : lines_->lines) {
                // Lines may carry the game's colour tags; each run keeps its colour.
                ImVec4 base = LevelColor(level);
                bool first = true;
                for (const TextRun& run : ParseRichText(text, {base.x, base.y, base.z, 1})) {
                    if (!first) ImGui::SameLine(0, 0);
                    first = false;
                    // The "%s" keeps percent signs in a log line from being read as formats.
                    ImGui::TextColored({run.color.r, run.color.g, run.color.b, 1}, "%s",
                                       run.text.c_str());
                }
            }
        }
        // Follows new lines only when already at the bottom, so scrolling back is not undone.
        if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
        ImGui::EndChild();
    }
    ImGui::End();
    for (auto& panel : panels)
        if (panel) panel();

    ImGui::Render();
    ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
