#pragma once
// The tools' windows drawn with Dear ImGui over the game: the level editor's controls while
// the editor scene runs, and the debug console while it exists. Each is an "active" test and
// a drawing call, for the window's tool-window list. Window build only.

#include <functional>
#include <vector>

namespace tools::gui {

struct ToolWindow {
    std::function<bool()> active;
    std::function<void()> draw;
};

std::vector<ToolWindow> ToolWindows();

// The GUI's fonts at `scale` times their size for a 720-wide window: DejaVu Sans, with the
// Chinese of the tools' texts from WenQuanYi Micro Hei where it is installed. Call once the GUI
// exists and before its first frame.
void LoadFonts(float scale);

}  // namespace tools::gui
