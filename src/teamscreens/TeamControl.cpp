/*
 * Runs the team page: a tab bar that creates and switches three panels, and the page itself, which
 * decides what to show. Start stops at the "work soon" view below the unlock level; otherwise it
 * requests the user info under a loading overlay. The answer is merged into the stored profile and
 * saved, then leads to the player's team view or, without a team, to the create tab. A failed
 * request or unreadable answer leads to the connection-lost view. Other code reaches the live page
 * through Instance, which is null while none is registered.
 */
#include "teamscreens/TeamControl.h"

#include "core/AudioManager.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTween.h"
#include "teams/TeamManager.h"
#include "teams/UserConfigStore.h"
#include "teamscreens/TeamCommon.h"

namespace teamscreens {

using core::GameGlobals;
namespace tw = engine::tween;

namespace {

// The one slot behind TeamControl::Instance, filled in Awake and emptied in OnDestroy.
engine::Ref<TeamControl>& Live() {
    static engine::Ref<TeamControl> live;
    return live;
}

// Sprite 0 is the selected look and sprite 1 the other. A list too short for the wanted index
// leaves the image as it is.
void SetSprite(engine::Button* btn, const std::vector<std::string>& sprites, bool selected) {
    if (!btn) return;
    const size_t i = selected ? 0 : 1;
    if (i >= sprites.size()) return;
    if (auto* image = btn->node().GetComponent<engine::Image>()) image->sprite = sprites[i];
}

}  // namespace

// The tab bar.

void TeamTopBar::Fields(engine::FieldBinder& b) {
    b("m_joinBtn", m_joinBtn);
    b("m_createBtn", m_createBtn);
    b("m_searchBtn", m_searchBtn);
    b("m_joinSprites", m_joinSprites);
    b("m_createSprites", m_createSprites);
    b("m_searchSprites", m_searchSprites);
}

void TeamTopBar::Awake() {
    engine::Ref<TeamTopBar> self(this);
    // One wiring routine for the three tabs. The listener tests the Ref first, so a click after
    // the bar is gone calls nothing.
    auto bind = [self](engine::Ref<engine::Button>& btn, void (TeamTopBar::*fn)()) {
        if (btn)
            btn->onClick.AddListener([self, fn] {
                if (self.Alive()) (self.Get()->*fn)();
            });
    };
    bind(m_joinBtn, &TeamTopBar::ShowJoinPanel);
    bind(m_createBtn, &TeamTopBar::ShowCreatePanel);
    bind(m_searchBtn, &TeamTopBar::ShowSearchPanel);
}

// Opens the bar from code and so stays silent; the tap handlers below play the button sound before
// they select.
void TeamTopBar::Show() {
    node().SetActive(true);
    Select(Join);
}

void TeamTopBar::ShowCreate() {
    node().SetActive(true);
    Select(Create);
}

// Panels are deactivated, not destroyed, so the next Select can show the same ones again.
void TeamTopBar::Hide() {
    node().SetActive(false);
    for (auto& panel : panels_)
        if (panel) panel->SetActive(false);
}

void TeamTopBar::ShowJoinPanel() {
    core::AudioManager::Instance().PlayButton();
    Select(Join);
}

void TeamTopBar::ShowCreatePanel() {
    core::AudioManager::Instance().PlayButton();
    Select(Create);
}

void TeamTopBar::ShowSearchPanel() {
    core::AudioManager::Instance().PlayButton();
    Select(Search);
}

void TeamTopBar::Select(Tab tab) {
    SetSprite(m_joinBtn.Get(), m_joinSprites, tab == Join);
    SetSprite(m_createBtn.Get(), m_createSprites, tab == Create);
    SetSprite(m_searchBtn.Get(), m_searchSprites, tab == Search);
    // The order has to follow the Tab values: one index picks the path and the panel slot and is
    // compared with the tab.
    static const char* const paths[] = {kJoinPanel, kCreatePanel, kSearchPanel};
    for (int i = 0; i < 3; ++i) {
        if (i != tab) {
            if (panels_[i]) panels_[i]->SetActive(false);
            continue;
        }
        // A panel is created the first time its tab is chosen, beside the bar under the same
        // parent. If it does not open, the slot stays empty and the next selection of that tab
        // tries again.
        if (!panels_[i]) {
            engine::Node* parent = node().Parent();
            panels_[i] = parent ? engine::Engine::Current().Resources().Instantiate(paths[i], parent)
                                : nullptr;
            if (!panels_[i]) {
                core::GameLog::Error(std::string(paths[i]) + " did not open");
                continue;
            }
        }
        panels_[i]->SetActive(true);
    }
    selected_ = tab;
}

// The page.

TeamControl* TeamControl::Instance() {
    return Live().Get();
}

void TeamControl::Fields(engine::FieldBinder& b) {
    b("m_topBar", m_topBar);
    b("m_workSoon", m_workSoon);
    b("m_connectionLost", m_connectionLost);
    b("m_coinBar", m_coinBar);
    b("m_titleObj", m_titleObj);
    b("m_viewRoot", m_viewRoot);
}

void TeamControl::Awake() {
    Live() = this;
    // Without a bound view root, the team view is placed under the page's own node.
    if (!m_viewRoot) m_viewRoot = &node();
}

void TeamControl::OnDestroy() {
    // Clears the slot only if it still holds this page, so a newer page that has already
    // registered stays reachable.
    if (Live().Get() == this) Live() = nullptr;
}

void TeamControl::Start() {
    if (m_connectionLost) m_connectionLost->SetActive(false);
    if (m_coinBar) m_coinBar->SetActive(false);
    if (m_titleObj) m_titleObj->SetActive(true);
    if (GameGlobals::CurrentLevel < kUnlockLevel) {
        if (m_workSoon) m_workSoon->SetActive(true);
        if (m_topBar) m_topBar->Hide();
        return;
    }
    if (m_workSoon) m_workSoon->SetActive(false);
    if (m_topBar) m_topBar->Hide();

    // The backend shows the paid season-pass track's owners apart: keep it told.
    const bool bought = core::SaveManager::Instance().GetGloryData().buyGoldPass;
    const int flag = teams::UserConfigStore::Instance().GetUserInfo().isGoldenPass;
    // Sends only on a difference: bought with a saved flag of 0 sends 1, not bought with a flag of
    // 1 sends 0, and matching values send nothing.
    if (bought && flag == 0) teams::TeamManager::Instance().UpdateGoldenPass(1);
    if (!bought && flag == 1) teams::TeamManager::Instance().UpdateGoldenPass(0);

    // Shown before the request goes out, so whichever callback runs finds the overlay in
    // loadingObj and can drop it.
    loadingObj = ShowLoading(&node());
    engine::Ref<TeamControl> self(this);
    teams::TeamManager::Instance().GetUserInfo(
        [self](const std::string& answer) {
            if (self.Alive()) self->OnUserInfo(answer);
        },
        [self] {
            if (self.Alive()) self->OnConnectionLost();
        });
}

void TeamControl::OnUserInfo(const std::string& answer) {
    DropLoading(loadingObj);
    // The player may have entered a level while the request was out; the answer is then discarded
    // without touching the profile or opening a view.
    if (GameGlobals::InLevelScene) return;
    auto info = ReadData<teams::MyTeam::UserInfo>(answer, "user info");
    if (!info) return OnConnectionLost();

    auto& store = teams::UserConfigStore::Instance();
    teams::UserConfig& profile = store.GetConfig();
    teams::MyTeam::UserInfo& user = profile.userInfo;
    // Only these membership fields come from the answer. Name, country and the pass flag keep
    // their local values, and the level is taken from the wallet save.
    user.id = info->id;
    user.teamId = info->teamId;
    user.isLeader = info->isLeader;
    user.joinTeamTime = info->joinTeamTime;
    user.helps = info->helps;
    user.level = core::SaveManager::Instance().GetWalletData().curLevel;
    if (user.teamId == 0) {
        // Removed from the team while away (kicked, or the team closed).
        profile.teamName.clear();
        profile.teamLogo.clear();
    }

    // Runs once per profile: the flag set here reaches the file with the Save below, together with
    // the generated name.
    if (!profile.firstLogin) {
        profile.firstLogin = true;
        user.name = "user" + std::to_string(engine::Engine::Current().random.Range(100000, 9999999));
        teams::MyTeam::UpdateUserInfo body;
        body.name = user.name;
        body.country = user.country;
        body.isGoldenPass = user.isGoldenPass;
        auto& client = teams::TeamManager::Instance();
        client.UpdateUserInfo(body);
        // A current level above LevelLimit is not reported.
        if (GameGlobals::CurrentLevel <= GameGlobals::LevelLimit)
            client.UpdateLevel(GameGlobals::CurrentLevel);
    }
    store.Save();

    if (user.teamId != 0)
        ShowMyTeamView();
    else if (m_topBar)
        m_topBar->ShowCreate();
}

void TeamControl::OnConnectionLost() {
    DropLoading(loadingObj);
    if (m_topBar) m_topBar->Hide();
    if (m_connectionLost) m_connectionLost->SetActive(true);
}

void TeamControl::ShowMyTeamView() {
    if (m_topBar) m_topBar->Hide();
    // The old view goes first, so reopening does not leave two team views on top of each other.
    if (engine::Node* old = myTeamView.Get()) old->Destroy();
    myTeamView = engine::Engine::Current().Resources().Instantiate(kMyTeamView, m_viewRoot.Get());
    if (!myTeamView) core::GameLog::Error(std::string(kMyTeamView) + " did not open");
}

// Leaving the team view ends on the join tab, whereas a login without a team opens the create tab.
void TeamControl::DestroyTeamView() {
    if (engine::Node* view = myTeamView.Get()) view->Destroy();
    myTeamView = nullptr;
    ShowJoinView();
}

void TeamControl::ShowCreateView() {
    if (m_topBar) m_topBar->ShowCreate();
}

void TeamControl::ShowJoinView() {
    if (m_topBar) m_topBar->Show();
}

void TeamControl::ShowCoinBar() {
    // Requests are counted so that several users can overlap: after two calls here, the first
    // ShowTitle leaves the coin bar up and the second brings the title back.
    ++coinBarCount_;
    if (m_coinBar) m_coinBar->SetActive(true);
    if (m_titleObj) m_titleObj->SetActive(false);
}

void TeamControl::ShowTitle() {
    // A ShowTitle without a matching ShowCoinBar is ignored, which keeps the count from going
    // below zero.
    if (coinBarCount_ <= 0) return;
    if (--coinBarCount_ > 0) return;
    if (m_coinBar) m_coinBar->SetActive(false);
    if (m_titleObj) m_titleObj->SetActive(true);
}

void TeamControl::ShowTip(const std::string& text, engine::Vec3 position) {
    // While one tip is rising, further calls are dropped, not queued.
    if (tipRising_) return;
    engine::Node* root = GameGlobals::UIRoot2.Get();
    engine::Node* tip = root ? engine::Engine::Current().Resources().Instantiate(kShowTip, root)
                             : nullptr;
    if (!tip) return;
    tipRising_ = true;
    if (auto* label = tip->GetComponentInChildren<engine::Text>(true)) label->text = text;
    tw::Manager().KillTarget(tip);
    tip->localPosition = position;
    auto* image = tip->GetComponent<engine::Image>();
    if (image) image->SetAlpha(1);
    core::UiTools::PopInScaled(tip, 0.5f, 1.0f, 0.2f);
    engine::Ref<TeamControl> self(this);
    engine::NodeRef tipRef = tip;
    // Two sequences run side by side. This one ends its rise after 0.2 + 0.8 = 1 second and lets
    // the next tip in; the fade starts at that moment and removes the node at 1.5 seconds, so a
    // new tip can appear while the old one fades.
    auto rise = tw::NewSequence(tip);
    rise.AppendInterval(0.2f)
        .Append(tw::LocalMoveY(tip, position.y + 40, 0.8f))
        .AppendCallback([self] {
            if (self.Alive()) self->tipRising_ = false;
        });
    // The rising mark clears also when the tip goes early (a scene change).
    rise.OnKill([self] {
        if (self.Alive()) self->tipRising_ = false;
    });
    auto fade = tw::NewSequence(tip);
    fade.AppendInterval(1.0f);
    // Without an image there is nothing to fade, but the same half second passes, so the node's
    // lifetime does not change.
    if (image) fade.Append(engine::tween::Fade(image, 0, 0.5f));
    else fade.AppendInterval(0.5f);
    // Holds a NodeRef, not the raw pointer, because the tip may already be gone when this runs.
    fade.AppendCallback([tipRef] {
        if (engine::Node* n = tipRef.Get()) n->Destroy();
    });
}

}  // namespace teamscreens
