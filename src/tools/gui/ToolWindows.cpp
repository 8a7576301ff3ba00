/*
 * Draws the level editor and the log console as Dear ImGui windows and loads the fonts for them.
 * ToolWindows hands out pairs of a visibility test and a drawing function, to be called inside an
 * ImGui frame. The windows are rebuilt from EditerScene and InfoText each time: widgets write
 * straight into their fields or call their functions, and apart from one static number nothing is
 * kept here. A change made by one widget is therefore already seen by the widgets drawn after it.
 */
#include "tools/gui/ToolWindows.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "tools/EditerScene.h"
#include "tools/InfoText.h"

namespace tools::gui {

namespace {

// A combo over a list of names; true when the choice changed.
bool Combo(const char* label, int& current, const std::vector<std::string>& names) {
    bool changed = false;
    // An index outside the list shows an empty preview instead of reading past the end. The lists
    // can change length while an index is kept, so this can happen.
    const char* shown = current >= 0 && current < static_cast<int>(names.size())
                            ? names[static_cast<size_t>(current)].c_str()
                            : "";
    if (ImGui::BeginCombo(label, shown)) {
        for (int i = 0; i < static_cast<int>(names.size()); ++i) {
            const bool selected = i == current;
            // ImGui hides what follows "##" but uses it for the widget's id, so two entries with
            // the same name stay separate. Picking the entry that is already current also returns
            // true, and the caller's handler then runs again.
            if (ImGui::Selectable((names[static_cast<size_t>(i)] + "##" + std::to_string(i)).c_str(),
                                  selected)) {
                current = i;
                changed = true;
            }
        }
        ImGui::EndCombo();
    }
    return changed;
}

// Both ends are included and the direction follows from them: (9, 1) gives "9" down to "1", (0, 3)
// gives "0" up to "3", and equal ends give one entry.
std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> out;
    for (int i = from; from <= to ? i <= to : i >= to; i += from <= to ? 1 : -1)
        out.push_back(std::to_string(i));
    return out;
}

void DrawEditor() {
    EditerScene* ed = EditerScene::editer;
    if (!ed) return;
    EditorState& s = ed->state;
    const Catalogue& c = ed->catalogue;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // The editor takes the lower 40 percent of the screen: at a height of 1000 it starts at 600
    // and is 400 high.
    const float top = screen.y * 0.6f;
    ImGui::SetNextWindowPos({0, top});
    ImGui::SetNextWindowSize({screen.x, screen.y - top});
    ImGui::Begin("Level editor", nullptr,
                 ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse);
    const float half = screen.x * 0.22f;

    // Board size and activation.
    ImGui::SetNextItemWidth(half * 0.5f);
    // The state holds the position in the list, not the size. The list runs downwards, so 0 stands
    // for a width of 9 and 2 for 7; in the next one 0 stands for a height of 11.
    Combo("width", s.dropMapRow, Numbers(9, 1));
    ImGui::SameLine();
    ImGui::SetNextItemWidth(half * 0.5f);
    Combo("height", s.dropMapCol, Numbers(11, 1));
    ImGui::SameLine();
    if (ImGui::Button("New board")) ed->JihuoGround();
    ImGui::SameLine();
    if (ImGui::Button("Count")) ed->ShowElementNum();

    // Level file.
    ImGui::SetNextItemWidth(half * 0.6f);
    ImGui::InputText("level", &ed->inputLevel);
    ImGui::SameLine();
    if (ImGui::Button("Save")) ed->OnSaveEvent();
    ImGui::SameLine();
    if (ImGui::Button("Open")) ed->OnOpenEvent();
    ImGui::SameLine();
    if (ImGui::Button("<")) ed->OnPreOpen();
    ImGui::SameLine();
    if (ImGui::Button(">")) ed->OnNextOpen();
    ImGui::SameLine();
    if (ImGui::Button("Test play")) ed->OnTestLevel();
    ImGui::SetNextItemWidth(half * 0.4f);
    Combo("streak", s.dropStreak, Numbers(0, 3));
    ImGui::SameLine();
    if (ImGui::Button("Reload catalogue")) ed->LoadConfigs();

    // Palette: board codes, layers, markers.
    ImGui::TextUnformatted("Board:");
    const char* codes[] = {"cell", "gap", "spawn", "closed"};
    // Board codes run from 0 down to -3 and their negative is the label's index, so -2 is "spawn".
    // A button lights up only while the board layer is chosen as well, because curBoardCode alone
    // does not tell what the brush is.
    for (int code = 0; code >= -3; --code) {
        ImGui::SameLine();
        if (ImGui::RadioButton(codes[-code], s.curLayer == BORAD && s.curBoardCode == code))
            SeletBorad(s, code);
    }
    ImGui::SameLine();
    ImGui::Checkbox("delete", &s.deleteMode);
    const char* layers[] = {"pieces", "obstacles", "floors", "big", "covers",
                            "cages", "bubbles", "grass", "ice"};
    ImGui::TextUnformatted("Layer:");
    // BOX to ICE have to be the run 1 to 9, as layer - 1 picks one of nine labels. Layer 6,
    // "cages", skips SameLine and so begins the second row.
    for (int layer = BOX; layer <= ICE; ++layer) {
        if (layer != 6) ImGui::SameLine();
        if (ImGui::RadioButton(layers[layer - 1], s.curLayer == layer)) SeletObjType(s, c, layer);
    }
    ImGui::TextUnformatted("Marks:");
    for (int t = 0; t < 3; ++t) {
        ImGui::SameLine();
        const std::string name = "tp " + std::to_string(t);
        if (ImGui::RadioButton(name.c_str(), s.curLayer == TP && s.curTpType == t)) TpClick(s, t);
    }
    ImGui::SameLine();
    // Static, so the typed number lasts from frame to frame. It reaches the editor only through a
    // click on the radio button; after changing it, that has to be clicked again.
    static int setupKind = 1;
    ImGui::SetNextItemWidth(half * 0.5f);
    ImGui::InputInt("##setup", &setupKind);
    ImGui::SameLine();
    if (ImGui::RadioButton("spawn rule", s.curLayer == SETUP)) SetupClick(s, setupKind);
    const char* specials[] = {"row", "col", "tnt", "ball", "prop"};
    ImGui::TextUnformatted("Specials:");
    for (int n = 0; n < 5; ++n) {
        ImGui::SameLine();
        if (ImGui::SmallButton(specials[n])) SeletSpecailType(s, c, n);
    }

    // The object dropdowns.
    if (s.dropLayer > 0) {
        // Combo writes into these copies, and the OnDrop functions bring the choice into the
        // state. All three are read before any handler runs, so after a new kind the type and
        // level shown are still the old indices for this frame, looked up in lists made from the
        // new state.
        int kind = s.kindOption, type = s.typeOption, level = s.levelOption;
        ImGui::SetNextItemWidth(half);
        if (Combo("kind", kind, KindOptions(s, c))) OnDropKind(s, c, kind);
        ImGui::SameLine();
        ImGui::SetNextItemWidth(half);
        if (Combo("type", type, TypeOptions(s, c))) OnDropType(s, c, type);
        ImGui::SameLine();
        ImGui::SetNextItemWidth(half * 0.7f);
        // The level file's input above is already labelled "level"; the hidden suffix gives this
        // one its own id.
        if (Combo("level##obj", level, LevelOptions(s, c))) OnDropLevel(s, c, level);
    }
    ImGui::SetNextItemWidth(half * 1.5f);
    ImGui::InputText("specified", &s.specifiedInput);
    ImGui::SameLine();
    if (ImGui::Button("OK")) OnOkEvent(s);
    ImGui::SameLine();
    ImGui::Text("brush: %s %s", s.brush.c_str(), s.brushLabel.c_str());

    // The level's numbers.
    ImGui::SetNextItemWidth(half * 0.5f);
    ImGui::InputText("moves", &s.moveInput);
    ImGui::SameLine();
    // A copy again, so that the change goes through OnDropDifficulty. The list starts at 0, which
    // makes index and difficulty the same number.
    int difficulty = s.curDifficulty;
    ImGui::SetNextItemWidth(half * 0.5f);
    if (Combo("difficulty", difficulty, Numbers(0, 2))) OnDropDifficulty(s, difficulty);
    for (int i = 0; i < kGoalSlots; ++i) {
        // Each row uses the same labels, and the pushed number keeps their ids apart. The creator
        // boxes below do the same from 100 on. Odd rows continue the line, which puts two goals
        // side by side.
        ImGui::PushID(i);
        if (i % 2) ImGui::SameLine();
        ImGui::SetNextItemWidth(half);
        Combo("##goal", s.targetDrop[static_cast<size_t>(i)], c.targetNames);
        ImGui::SameLine();
        ImGui::SetNextItemWidth(half * 0.4f);
        ImGui::InputText("goal", &s.targetInput[static_cast<size_t>(i)]);
        ImGui::PopID();
    }
    ImGui::TextUnformatted("Creators:");
    for (int k = 0; k < kCreatorInputs; ++k) {
        ImGui::SameLine();
        ImGui::PushID(100 + k);
        ImGui::SetNextItemWidth(screen.x * 0.04f);
        ImGui::InputText("##creator", &s.creatorInputs[static_cast<size_t>(k)]);
        // Keys count from 1: the first box belongs to key 1.
        if (ImGui::IsItemHovered()) ImGui::SetTooltip("key %d", k + 1);
        ImGui::PopID();
    }
    if (!ed->showTargetText.empty()) ImGui::TextUnformatted(ed->showTargetText.c_str());

    // The yes/no dialog.
    if (ed->dialog.open) {
        ImGui::OpenPopup("editor dialog");
        ImGui::SetNextWindowPos({screen.x / 2, top - 80}, ImGuiCond_Always, {0.5f, 0.5f});
    }
    if (ImGui::BeginPopupModal("editor dialog", nullptr, ImGuiWindowFlags_AlwaysAutoResize)) {
        ImGui::TextUnformatted(ed->dialog.text.c_str());
        // A dialog with a `yes` action is a question and gets two buttons; one without it is a
        // message with a single OK, which still goes through DialogYes. The value is taken before
        // DialogYes can run, so the No button matches the dialog this frame began with.
        const bool choice = static_cast<bool>(ed->dialog.yes);
        if (ImGui::Button(choice ? "Yes" : "OK")) {
            ed->DialogYes();
            ImGui::CloseCurrentPopup();
        }
        if (choice) {
            ImGui::SameLine();
            if (ImGui::Button("No")) {
                ed->DialogNo();
                ImGui::CloseCurrentPopup();
            }
        }
        if (!ed->dialog.open) ImGui::CloseCurrentPopup();
        ImGui::EndPopup();
    }
    // ImGui wants one End for each Begin, whatever Begin returned.
    ImGui::End();
}

void DrawConsole() {
    InfoText* console = InfoText::Instance();
    if (!console) return;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const ConsoleArea area = console->Area(static_cast<int>(screen.x), static_cast<int>(screen.y));
    ImGui::SetNextWindowPos({area.x, area.y});
    // A height of 0 lets ImGui fit the window to its content, so when collapsed just the button
    // remains, without a background.
    ImGui::SetNextWindowSize({area.width, console->Collapsed() ? 0.f : area.height});
    ImGui::SetNextWindowBgAlpha(console->Collapsed() ? 0.f : 0.85f);
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoScrollbar;
    if (console->Collapsed()) flags |= ImGuiWindowFlags_AlwaysAutoResize;
    ImGui::Begin("##console", nullptr, flags);
    const ConsoleSkin& skin = console->skin;
    if (ImGui::Button(console->ToggleText().c_str(), {area.width - 16, skin.toggleHeight}))
        console->PressToggle();
    // Asked again rather than remembered, so a press on the button above shows or hides the rest
    // in this same frame.
    if (!console->Collapsed()) {
        // Four equal tabs share the width less 40 for the spaces: 260 each when the area is 1080
        // wide.
        for (int i = 0; i < 4; ++i) {
            if (i) ImGui::SameLine();
            if (ImGui::Selectable(InfoText::kFilterNames[static_cast<size_t>(i)].c_str(),
                                  console->filterIndex == i, 0,
                                  {(area.width - 40) / 4, skin.gridHeight}))
                console->filterIndex = i;
        }
        if (ImGui::Button("清除Log", {skin.buttonSize.x, skin.buttonSize.y})) console->Clear();
        ImGui::SameLine();
        if (ImGui::Button(console->FontUpText().c_str(), {skin.buttonSize.x, skin.buttonSize.y}))
            console->FontUp();
        ImGui::SameLine();
        if (ImGui::Button(console->FontDownText().c_str(), {skin.buttonSize.x, skin.buttonSize.y}))
            console->FontDown();
        // The wide scrollbar belongs to the all-lines view alone. The pop below repeats this test,
        // so filterIndex must not change in between, or ImGui's style stack loses its balance; the
        // tabs that set it are drawn earlier.
        if (console->filterIndex == 0)
            ImGui::PushStyleVar(ImGuiStyleVar_ScrollbarSize, skin.scrollbarWidth);
        ImGui::BeginChild("lines", {0, 0}, true, ImGuiWindowFlags_AlwaysVerticalScrollbar |
                                                     ImGuiWindowFlags_HorizontalScrollbar);
        // The scale applies to the current window, so it has to follow BeginChild and leaves the
        // buttons alone. It is relative to the 14 of LoadFonts: size 16 draws at about 1.14 times
        // the loaded font.
        ImGui::SetWindowFontScale(static_cast<float>(skin.labelFontSize) / 14.f);
        for (const std::string& line : console->Shown())
            ImGui::TextUnformatted(line.c_str());
        // Scrolling stays within what the list allows; a new line shows the bottom.
        const float maxY = ImGui::GetScrollMaxY();
        const float wanted = console->ScrollStart(maxY);
        if (wanted != ImGui::GetScrollY()) ImGui::SetScrollY(wanted);
        console->KeepScroll(ImGui::GetScrollY(), maxY);
        ImGui::EndChild();
        if (console->filterIndex == 0) ImGui::PopStyleVar();
    }
    ImGui::End();
}

}  // namespace

// Needs an ImGui context and does nothing without one. If the Latin font is not installed, no font
// is added, the Chinese one included, and ImGui is left with its built-in font.
void LoadFonts(float scale) {
    if (!ImGui::GetCurrentContext()) return;
    constexpr const char* kLatin = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    constexpr const char* kChinese = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    if (!std::filesystem::exists(kLatin)) return;
    ImGuiIO& io = ImGui::GetIO();
    // A scale below 1 counts as 1: 0.5 gives 14, 2 gives 28.
    const float size = 14.f * std::max(1.f, scale);
    io.Fonts->AddFontFromFileTTF(kLatin, size);
    if (std::filesystem::exists(kChinese)) {
        ImFontConfig merge;
        // Merging puts these glyphs into the font added just before, so the Latin one must come
        // first. One font then serves mixed texts such as the console's labels.
        merge.MergeMode = true;
        io.Fonts->AddFontFromFileTTF(kChinese, size, &merge,
                                     io.Fonts->GetGlyphRangesChineseSimplifiedCommon());
    }
}

// The tests look at the instances when they are called, so a console created later by
// InfoText::Show appears without a new list.
std::vector<ToolWindow> ToolWindows() {
    return {
        {[] { return EditerScene::editer != nullptr; }, DrawEditor},
        {[] { return InfoText::Instance() != nullptr; }, DrawConsole},
    };
}

}  // namespace tools::gui
