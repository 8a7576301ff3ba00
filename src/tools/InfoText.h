#pragma once
// The debug console: an on-screen log window drawn with the immediate-mode GUI over every
// scene. It keeps the lines the logger sends as "DEBUG_ADD_LOG", sorted into log, warning and
// error lists, and shows all of them or one list, with buttons to collapse the window, clear
// the lists and change the font size. Its collapsed state is the stored setting "DEBUG_INFO".
// This is the console's state and behaviour; the window build draws it (tools/gui).

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace tools {

// The look the console takes from the resource "ConsoleSkin".
struct ConsoleArea {
    float x = 0, y = 0, width = 0, height = 0;
};

struct ConsoleSkin {
    int labelFontSize = 16;
    float toggleHeight = 60;
    float gridHeight = 40;
    engine::Vec2 buttonSize{150, 80};
    float scrollbarWidth = 50;
};

class InfoText {
public:
    static constexpr const char* kSkin = "ConsoleSkin";
    static constexpr const char* kInfoKey = "DEBUG_INFO";
    static constexpr const char* kViewKey = "DEBUG_VIEW";
    static constexpr int kMinFont = 8, kMaxFont = 30;
    static constexpr float kCollapsedWidth = 260;
    static inline const std::array<std::string, 4> kFilterNames = {"显示全部", "只显示Log",
                                                                   "只显示Warning", "只显示Error"};

    static InfoText& Show();
    static InfoText* Instance();
    static void Destroy();

    ~InfoText();
    InfoText(const InfoText&) = delete;
    InfoText& operator=(const InfoText&) = delete;

    void OnDebugLog(const std::string& line);

    // Drawing decisions, shared by the GUI and the tests.
    bool Collapsed() const;
    std::string ToggleText() const;
    void PressToggle();
    // The area at the top right of a screen of this size: x, y, width, height.
    ConsoleArea Area(int screenWidth, int screenHeight) const;
    void Clear();
    std::string FontUpText() const;
    std::string FontDownText() const;
    void FontUp();
    void FontDown();
    const std::vector<std::string>& Shown() const;
    // The vertical scroll the shown list starts at this frame, within 0 to `maxScroll`: the
    // bottom when the all-lines view has a new line, else the stored position. Clears newLine.
    float ScrollStart(float maxScroll);
    // The position the GUI ended at, kept for the next frame (within 0 to `maxScroll`).
    void KeepScroll(float y, float maxScroll);

    std::vector<std::string> allLines, logLines, warningLines, errorLines;
    int filterIndex = 0;
    engine::Vec2 scrollPos{0, 1};
    bool newLine = false;
    ConsoleSkin skin;

private:
    InfoText();
};

// The skin of a "ConsoleSkin" text; unset or out-of-range values keep their defaults.
ConsoleSkin ReadConsoleSkin(const std::string& text);

}  // namespace tools
