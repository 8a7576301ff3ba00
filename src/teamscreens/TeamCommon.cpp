/*
 * Free helpers that the team screens call for overlays, toasts, text, list layout, logos and the
 * team settings rules. Apart from the fixed logo table they keep no state of their own. Overlays
 * are handed back to the caller, who holds the reference and later passes it to DropLoading. The
 * type and level helpers work on plain indexes and steps, so a screen keeps the current value
 * itself.
 */
#include "teamscreens/TeamCommon.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Utf8.h"
#include "teams/TeamManager.h"

namespace teamscreens {

engine::Node* ShowLoading(engine::Node* parent) {
    if (!parent) return nullptr;
    engine::Node* overlay = engine::Engine::Current().Resources().Instantiate(kLoadTeam, parent);
    if (overlay) overlay->SetAsLastSibling();
    return overlay;
}

void DropLoading(engine::NodeRef& overlay) {
    if (engine::Node* n = overlay.Get()) n->Destroy();
    overlay = nullptr;
}

void ToastNetworkFailed() {
    Toast(teams::TeamManager::kNetworkFailedToast);
}

void Toast(const std::string& text) {
    core::UiTools::ShowToast(text);
}

engine::Node* OpenOverlay(const std::string& path) {
    engine::Node* root = core::GameGlobals::UIRoot2.Get();
    engine::Node* n = root ? engine::Engine::Current().Resources().Instantiate(path, root) : nullptr;
    if (!n) core::GameLog::Error(path + " did not open");
    return n;
}

void PlayButton() {
    core::AudioManager::Instance().PlayButton();
}

std::string Trim(std::string_view text) {
    const char* blanks = " \t\r\n";
    const size_t begin = text.find_first_not_of(blanks);
    // Empty or all-blank text ends here, so the length sum below never works with npos.
    if (begin == std::string_view::npos) return {};
    const size_t end = text.find_last_not_of(blanks);
    return std::string(text.substr(begin, end - begin + 1));
}

// Counts code points, not bytes: an accented letter stored as one two-byte code point counts as 1.
int CharCount(std::string_view text) {
    return static_cast<int>(engine::utf8::CodePointCount(text));
}

// Rows of height 100 and 60 with spacing 10 get centres at -50 and -140, and the content becomes
// 180 high, because the spacing after the last row is counted too.
void StackRows(engine::Node* content, float spacing) {
    if (!content) return;
    float y = 0;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        engine::Node* row = content->Child(i);
        // Destroyed rows can still be among the children, so they are skipped like hidden ones and
        // leave no gap.
        if (row->IsDying() || !row->ActiveSelf()) continue;
        row->anchor = {0.5f, 1};
        row->localPosition.y = -(y + row->size.y / 2);
        y += row->size.y + spacing;
    }
    // An empty list still gets a height of 1, not 0.
    content->size.y = std::max(y, 1.f);
    // Shown from the top, also when it is shorter than its view.
    engine::Node* view = content->Parent();
    if (auto* scroll = view ? view->GetComponent<engine::ScrollView>() : nullptr) {
        const float shown = view->RectSize().y;
        content->localPosition.y = -(content->size.y / 2);
        if (content->size.y > shown) scroll->ScrollTo({0.5f, 1});
    }
}

const std::vector<std::string>& LogoNames() {
    static const std::vector<std::string> names = {
        "teamlogo_board_golden",      "teamlogo_pattern_rocket01", "teamlogo_pattern_palm01",
        "teamlogo_pattern_icecone02", "teamlogo_pattern_sun02",    "teamlogo_pattern_star01",
        "teamlogo_pattern_heart01",   "teamlogo_pattern_leaf01",   "teamlogo_pattern_crown01",
        "teamlogo_pattern_wave01",    "teamlogo_pattern_moon01",   "teamlogo_pattern_flower01",
    };
    return names;
}

bool IsLogo(std::string_view name) {
    const auto& names = LogoNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string LogoSprite(std::string_view name) {
    if (!IsLogo(name)) return kDefaultLogo;
    return "teamlogo/" + std::string(name);
}

const char* TeamTypeText(int index) {
    return index == 1 ? "Close" : "Open";
}

// The match is exact: any text other than "Open", an empty one included, gives 1.
int TeamTypeIndex(std::string_view text) {
    return text == "Open" ? 0 : 1;
}

// At level 120, step 1 may rise to 2 because 2 x 50 = 100 is reached; step 2 may not, since it
// needs 150.
std::optional<int> LevelStepUp(int step, int playerLevel) {
    if (playerLevel < (step + 1) * kRequiredLevelStep) return std::nullopt;
    return step + 1;
}

// Uses the same threshold as LevelStepUp, so a refusal at step 2 names level 150.
std::string LevelTipText(int step) {
    return "Reach Level " + std::to_string((step + 1) * kRequiredLevelStep) +
           " to increate Required level limit.";
}

}  // namespace teamscreens
