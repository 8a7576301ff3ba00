/*
 * Keeps the state of an on-screen log console in one object that is created on demand and asked
 * again for every frame drawn. Construction subscribes it to the logger's event and reads the
 * skin, and destruction unsubscribes, so lines are collected only while it exists. A line goes
 * into the full list and, by its marker letter, into at most one of three narrower lists; the
 * filter index picks the list handed out. The collapsed state is in the stored settings, so it
 * outlasts Destroy and the next Show.
 */
#include "tools/InfoText.h"

#include <algorithm>
#include <any>
#include <climits>

#include <nlohmann/json.hpp>

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameLog.h"
#include "engine/Engine.h"

namespace tools {

namespace {

std::unique_ptr<InfoText>& Slot() {
    static std::unique_ptr<InfoText> console;
    return console;
}

engine::Prefs& Settings() {
    return engine::Engine::Current().prefs;
}

}  // namespace

ConsoleSkin ReadConsoleSkin(const std::string& text) {
    ConsoleSkin skin;
    // With exceptions turned off, a text that does not parse gives a discarded value, which fails
    // the object test below like a list or a number would.
    const auto j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) {
        core::GameLog::Warning("ConsoleSkin is not a JSON record; the console keeps its own look");
        return skin;
    }
    // Both bounds are allowed values. A missing key is silent, while a wrong type or range is
    // logged; either way `out` keeps its default.
    auto number = [&](const char* key, float lo, float hi, float& out) {
        auto it = j.find(key);
        if (it == j.end()) return;
        if (!it->is_number() || it->get<double>() < lo || it->get<double>() > hi) {
            core::GameLog::Warning(std::string("ConsoleSkin: ") + key + " is not a number of " +
                                   std::to_string(static_cast<int>(lo)) + " to " +
                                   std::to_string(static_cast<int>(hi)));
            return;
        }
        out = it->get<float>();
    };
    // The helper writes floats, so the whole-number size takes a detour and loses its fraction:
    // 16.7 becomes 16.
    float font = static_cast<float>(skin.labelFontSize);
    number("labelFontSize", InfoText::kMinFont, InfoText::kMaxFont, font);
    skin.labelFontSize = static_cast<int>(font);
    number("toggleHeight", 10, 400, skin.toggleHeight);
    number("gridHeight", 10, 400, skin.gridHeight);
    number("buttonWidth", 10, 800, skin.buttonSize.x);
    number("buttonHeight", 10, 400, skin.buttonSize.y);
    number("scrollbarWidth", 4, 200, skin.scrollbarWidth);
    return skin;
}

InfoText& InfoText::Show() {
    if (!Slot()) Slot().reset(new InfoText());
    return *Slot();
}

InfoText* InfoText::Instance() {
    return Slot().get();
}

void InfoText::Destroy() {
    Slot().reset();
}

InfoText::InfoText() {
    core::EventCenter::Instance().AddListener(
        core::events::DEBUG_ADD_LOG, this, "console", [this](const std::any& arg) {
            if (auto* line = std::any_cast<std::string>(&arg)) OnDebugLog(*line);
        });
    if (auto text = engine::Engine::Current().Resources().LoadText(kSkin))
        skin = ReadConsoleSkin(*text);
    // Without a stored value the console starts collapsed, since 1 means collapsed.
    if (!Settings().Has(kInfoKey)) Settings().SetInt(kInfoKey, 1);
    if (!Settings().Has(kViewKey)) Settings().SetInt(kViewKey, 1);
}

InfoText::~InfoText() {
    core::EventCenter::Instance().RemoveListener(core::events::DEBUG_ADD_LOG, this, "console");
}

// The kind is read from one letter at a fixed position: 'L' at index 1, 'W' at 15, 'E' at 12,
// tested in that order. The length test in `at` lets short lines through without reading past
// their end.
void InfoText::OnDebugLog(const std::string& line) {
    allLines.push_back(line);
    auto at = [&](size_t i, char c) { return line.size() > i && line[i] == c; };
    if (at(1, 'L'))
        logLines.push_back(line);
    else if (at(15, 'W'))
        warningLines.push_back(line);
    else if (at(12, 'E'))
        errorLines.push_back(line);
    else
        core::GameLog::Error("无法添加log信息: " + line);
    newLine = true;
}

bool InfoText::Collapsed() const {
    return Settings().GetInt(kInfoKey, 1) == 1;
}

std::string InfoText::ToggleText() const {
    return Collapsed() ? "显示Log" : "隐藏Log";
}

void InfoText::PressToggle() {
    Settings().SetInt(kInfoKey, Collapsed() ? 0 : 1);
}

// On a 1080 x 1920 screen the collapsed area is 260 wide from x = 820, at full height; the open
// one is 1080 x 960 from x = 0.
ConsoleArea InfoText::Area(int screenWidth, int screenHeight) const {
    ConsoleArea a;
    if (Settings().GetInt(kInfoKey, 1) != 0) {
        a.width = kCollapsedWidth;
        a.height = static_cast<float>(screenHeight);
    } else {
        a.width = static_cast<float>(screenWidth);
        a.height = static_cast<float>(screenHeight / 2);
    }
    a.x = static_cast<float>(screenWidth) - a.width;
    a.y = 0;
    return a;
}

// The scroll position stays as it was; the next ScrollStart clamps it to the shorter list.
void InfoText::Clear() {
    allLines.clear();
    logLines.clear();
    warningLines.clear();
    errorLines.clear();
}

std::string InfoText::FontUpText() const {
    return "增加Log字体:" + std::to_string(skin.labelFontSize);
}

std::string InfoText::FontDownText() const {
    return "减小Log字体:" + std::to_string(skin.labelFontSize);
}

void InfoText::FontUp() {
    if (skin.labelFontSize < kMaxFont) ++skin.labelFontSize;
}

void InfoText::FontDown() {
    if (skin.labelFontSize > kMinFont) --skin.labelFontSize;
}

const std::vector<std::string>& InfoText::Shown() const {
    switch (filterIndex) {
        case 1:
            return logLines;
        case 2:
            return warningLines;
        case 3:
            return errorLines;
        default:
            return allLines;
    }
}

// newLine is used up only in the all-lines view, so a line that arrives under another filter still
// moves the view to the bottom on return. A negative maximum counts as 0, because std::clamp needs
// its bounds in order.
float InfoText::ScrollStart(float maxScroll) {
    maxScroll = std::max(0.f, maxScroll);
    if (filterIndex == 0 && newLine) {
        // The bottom of the list, where the GUI allows it, not a position past its end.
        scrollPos.y = maxScroll;
        newLine = false;
    }
    scrollPos.y = std::clamp(scrollPos.y, 0.f, maxScroll);
    return scrollPos.y;
}

void InfoText::KeepScroll(float y, float maxScroll) {
    scrollPos.y = std::clamp(y, 0.f, std::max(0.f, maxScroll));
}

}  // namespace tools
