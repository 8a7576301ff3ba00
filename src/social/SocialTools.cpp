/*
 * Lays out and creates list rows, and passes tips, loading overlays and team pop-ups on to the
 * team page through the function slots of PageHooks. InstallPageHooks fills the slots with lambdas
 * that look up the page or overlay at each call, so they hold no pointer to it. ShowTeamTip and
 * ShowLoading test their slot first; a caller that uses another slot directly must do the same,
 * since calling an empty std::function throws.
 */
#include "social/SocialTools.h"

#include <algorithm>

#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "teamscreens/TeamCommon.h"
#include "teamscreens/TeamControl.h"
#include "teamscreens/TeamInfo.h"

namespace social {

void StackRows(engine::Node* content, float spacing, float padding) {
    if (!content) return;
    float height = padding;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        engine::Node* row = content->Child(i);
        // Inactive and dying rows take no space. The second loop must skip the same rows, or the
        // height and the positions no longer agree.
        if (!row->ActiveSelf() || row->IsDying()) continue;
        height += row->size.y + spacing;
    }
    // Two rows of 100 with the defaults: 12 + 112 + 112 = 236, less the last spacing, plus the
    // bottom padding, gives 236. The clamp matters when no row counts and the spacing exceeds both
    // paddings.
    height = std::max(height - spacing + padding, 0.f);
    content->size.y = height;
    // Positions count from the content's middle, with y upwards. In the same example top starts at
    // 106, so the rows are centred at 56 and -56.
    float top = height / 2 - padding;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        engine::Node* row = content->Child(i);
        if (!row->ActiveSelf() || row->IsDying()) continue;
        row->anchor = {0.5f, 0.5f};
        row->localPosition = {0, top - row->size.y / 2, 0};
        top -= row->size.y + spacing;
    }
}

engine::Node* AddRow(const std::string& path, engine::Node* content) {
    if (!content) return nullptr;
    engine::Node* row = engine::Engine::Current().Resources().Instantiate(path, content);
    if (!row) core::GameLog::Error("team view: the row " + path + " could not be made");
    return row;
}

std::string LogoSprite(const std::string& name) {
    // Only the names of the logo table become a sprite.
    return teamscreens::IsLogo(name) ? teamscreens::LogoSprite(name) : std::string();
}

void InstallPageHooks() {
    PageHooks.showLoading = [](engine::Node* over) {
        return engine::NodeRef(teamscreens::ShowLoading(over));
    };
    PageHooks.showTip = [](const std::string& text) {
        if (auto* page = teamscreens::TeamControl::Instance())
            page->ShowTip(text, {0, -100, 0});
        else
            core::UiTools::ShowTip(text);
    };
    PageHooks.openMyTeamInfo = [] {
        engine::Node* info = teamscreens::OpenOverlay(teamscreens::kTeamInfo);
        if (auto* view = info ? info->GetComponent<teamscreens::TeamInfo>() : nullptr)
            view->InitMyTeamInfo();
    };
    // A ranking row's team: its bubble hangs below the row in the upper part of the list and
    // stands above it lower down; its button opens the team's info.
    PageHooks.showTeamBubble = [](engine::Node* row, int teamId, bool up) {
        // A row without a real team (id 0 or below) opens nothing, so no empty overlay is left on
        // screen.
        if (!row || teamId <= 0) return;
        engine::Node* bubble = teamscreens::OpenOverlay(teamscreens::ViewTeam::kPath);
        auto* view = bubble ? bubble->GetComponent<teamscreens::ViewTeam>() : nullptr;
        if (!view) return;
        bubble->SetWorldPosition(row->WorldPosition());
        if (up)
            view->ShowUp(teamId);
        else
            view->ShowDown(teamId);
    };
    PageHooks.teamLeft = [](bool removed) {
        auto* page = teamscreens::TeamControl::Instance();
        if (!page) return;
        if (removed)
            page->ShowCreateView();
        else
            page->DestroyTeamView();
    };
}

void ShowTeamTip(const std::string& text) {
    if (PageHooks.showTip) return PageHooks.showTip(text);
    core::UiTools::ShowTip(text);
}

engine::NodeRef ShowLoading(engine::Node* parent) {
    if (!parent || !PageHooks.showLoading) return {};
    return PageHooks.showLoading(parent);
}

void CollectEffectAt(engine::Vec3 world) {
    engine::Node* root = core::GameGlobals::UIRoot.Get();
    engine::Node* fx =
        root ? engine::Engine::Current().Resources().Instantiate("game_prefabs/CoinCollect", root)
             : nullptr;
    if (fx) fx->SetWorldPosition(world);
}

}  // namespace social
