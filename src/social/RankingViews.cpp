/*
 * Shows the player and team rankings as lists of rows behind two tabs. The tab bar creates a panel
 * when its tab is first chosen, keeps it, and switches between the two by activating one and
 * hiding the other. Becoming active makes a panel empty its list and send its request; the answer,
 * arriving later, is parsed into records and turned into rows. The rows share their rank display,
 * own look and team tap through a common base.
 */
#include "social/RankingViews.h"

#include "core/AudioManager.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "social/SocialTools.h"
#include "teams/Rankings.h"
#include "teams/TeamManager.h"
#include "teams/UserConfigStore.h"

namespace social {

using teams::TeamManager;
using teams::UserConfigStore;
namespace MyTeam = teams::MyTeam;

namespace {
// Channels are written on the 0 to 255 scale and divided down to the engine's 0 to 1, so 131
// becomes about 0.51.
const engine::Color kOwnText{131 / 255.f, 43 / 255.f, 0, 1};
const engine::Color kOwnCapacity{141 / 255.f, 74 / 255.f, 0, 1};
constexpr float kNoTeamShift = 20;
}  // namespace

// Rows.

void RankRow::Fields(engine::FieldBinder& b) {
    b("m_rankImage", m_rankImage);
    b("m_bgImage", m_bgImage);
    b("m_rankText", m_rankText);
    b("m_scoreText", m_scoreText);
    b("m_teamText", m_teamText);
    b("text1", text1);
    b("m_logoImage", m_logoImage);
    b("m_button", m_button);
    b("randSprs", randSprs);
    b("m_ownbgSpr", m_ownbgSpr);
}

void RankRow::Start() {
    // The row itself is the button and its background.
    if (!m_button) m_button = node().GetComponent<engine::Button>();
    // The same fallback stands in MarkOwn, and the one for the button in PlayerItem::Init, because
    // those can run on a new row before its Start.
    if (!m_bgImage) m_bgImage = node().GetComponent<engine::Image>();
    engine::Ref<RankRow> self(this);
    if (m_button)
        m_button->onClick.AddListener([self] {
            if (self.Alive()) self->OnClickTeam();
        });
}

// A negative medal means a plain place: the image is hidden and the text shown. Otherwise the
// medal is an index into randSprs, so 1 picks "ui/medal_2"; an index past the list keeps the
// sprite already set.
void RankRow::ShowRank(int index) {
    const teams::RankLook look = teams::RankOf(index);
    if (m_rankImage) {
        m_rankImage->node().SetActive(look.medal >= 0);
        if (look.medal >= 0 && look.medal < static_cast<int>(randSprs.size()))
            m_rankImage->sprite = randSprs[look.medal];
    }
    if (m_rankText) {
        m_rankText->node().SetActive(look.medal < 0);
        m_rankText->text = look.text;
    }
}

void RankRow::MarkOwn() {
    own_ = true;
    if (!m_bgImage) m_bgImage = node().GetComponent<engine::Image>();
    if (m_bgImage) m_bgImage->sprite = m_ownbgSpr;
    if (text1) text1->color = kOwnText;
}

void RankRow::OnClickTeam() {
    // Zero stands for no team, so there is no bubble to open.
    if (teamId_ == 0) return;
    core::AudioManager::Instance().PlayButton();
    // The bubble opens above a row in the upper part of the screen, below one lower down.
    if (PageHooks.showTeamBubble)
        PageHooks.showTeamBubble(&node(), teamId_, node().WorldPosition().y > -2);
}

void PlayerItem::Fields(engine::FieldBinder& b) {
    RankRow::Fields(b);
    b("m_nameText", m_nameText);
    b("m_nameText2", m_nameText2);
}

// Meant for a freshly made row: the branch without a team switches parts off and moves the names
// relative to where they are, and nothing here undoes that.
void PlayerItem::Init(int index, const MyTeam::PlayerInfo& info) {
    playerInfo = info;
    teamId_ = info.teamId;
    // Both name texts are filled, but only one is shown: m_nameText2 for holders of the golden
    // pass, m_nameText for the others.
    for (auto* t : {&m_nameText, &m_nameText2})
        if (*t) (*t)->text = info.name;
    if (m_scoreText) m_scoreText->text = std::to_string(info.level);
    const bool gold = info.isGoldenPass == 1;
    if (m_nameText) m_nameText->node().SetActive(!gold);
    if (m_nameText2) m_nameText2->node().SetActive(gold);
    if (info.teamId != 0) {
        if (m_teamText) m_teamText->text = info.teamName;
        const std::string logo = LogoSprite(info.teamImage);
        if (m_logoImage && !logo.empty()) m_logoImage->sprite = logo;
    } else {
        if (!m_button) m_button = node().GetComponent<engine::Button>();
        if (m_button) m_button->interactable = false;
        if (m_teamText) m_teamText->node().SetActive(false);
        if (m_logoImage) m_logoImage->node().SetActive(false);
        // With the team line hidden, the name moves down into its space; a local y of 30 becomes
        // 10.
        for (auto* t : {&m_nameText, &m_nameText2})
            if (*t) (*t)->node().localPosition.y -= kNoTeamShift;
    }
    ShowRank(index);
}

// Only the plain name is recoloured; the golden-pass name keeps its own colour.
void PlayerItem::SetOwner() {
    MarkOwn();
    if (m_nameText) m_nameText->color = kOwnText;
}

void BoardTeamItem::Fields(engine::FieldBinder& b) {
    RankRow::Fields(b);
    b("m_capacityText", m_capacityText);
}

void BoardTeamItem::Init(int index, const MyTeam::TeamData& team) {
    teamData = team;
    teamId_ = team.id;
    const std::string logo = LogoSprite(team.image);
    // An empty sprite name leaves the logo the row was created with.
    if (m_logoImage && !logo.empty()) m_logoImage->sprite = logo;
    if (m_teamText) m_teamText->text = team.teamName;
    if (m_capacityText) m_capacityText->text = std::to_string(team.capacity) + "/50";
    if (m_scoreText) m_scoreText->text = std::to_string(team.score);
    ShowRank(index);
}

void BoardTeamItem::SetOwner() {
    MarkOwn();
    if (m_teamText) m_teamText->color = kOwnText;
    if (m_capacityText) m_capacityText->color = kOwnCapacity;
}

// Panels.

void RankingPanel::Fields(engine::FieldBinder& b) {
    b("m_scrollRect", m_scrollRect);
    b("m_content", m_content);
}

// Destroyed rows can still be among the children for a while, so dying ones are left out. Right
// after a refill, 50 old and 50 new children count as 50.
size_t RankingPanel::RowCount() const {
    engine::Node* content = m_content.Get();
    size_t n = 0;
    if (content)
        for (size_t i = 0; i < content->ChildCount(); ++i)
            n += !content->Child(i)->IsDying();
    return n;
}

void RankingPanel::Clear() {
    if (engine::Node* content = m_content.Get())
        for (size_t i = 0; i < content->ChildCount(); ++i)
            content->Child(i)->Destroy();
}

void RankingPanel::Start() {
    // Set before the first Refresh; from here on OnEnable does the fetching, so the first showing
    // sends one request, not two.
    started_ = true;
    Refresh();
}

void RankingPanel::OnEnable() {
    // The first showing waits for Start; every later one fetches the list anew.
    if (started_) Refresh();
}

// The old rows go before the request is sent, so the list stays empty until the answer comes.
void RankingPanel::Refresh() {
    if (m_scrollRect) m_scrollRect->ScrollTo({0, 1});
    Clear();
    Request();
}

void PlayersPanel::Request() {
    core::GameLog::Log("请求排行榜");
    // A new request may start while an earlier one is still out; dropping the old indicator keeps
    // just one on screen.
    if (engine::Node* old = loadingObj.Get()) old->Destroy();
    loadingObj = ShowLoading(node().Parent());
    engine::Ref<PlayersPanel> self(this);
    TeamManager::Instance().GetUserListRequest(teams::kRankedPlayers, [self](const std::string& a) {
        if (self.Alive()) self->OnPlayerList(a);
    });
}

void PlayersPanel::OnPlayerList(const std::string& text) {
    // Done ahead of every check, so the indicator also goes when the answer is unusable or a level
    // has begun.
    if (engine::Node* l = loadingObj.Get()) l->Destroy();
    if (core::GameGlobals::InLevelScene) return;
    auto answer = teams::ReadAnswer(text, "player ranking");
    if (!answer) return;
    core::GameLog::Log("msg: " + answer->msg);
    if (answer->msg != "success") return;
    auto rows = teams::ReadRows<MyTeam::PlayerInfo>(answer->data, "player ranking");
    if (!rows) return;
    // Refresh has cleared the list already, but two requests may both be answered; without this
    // the second answer would add its rows below the first.
    Clear();
    const int me = UserConfigStore::Instance().GetUserInfo().id;
    for (size_t i = 0; i < rows->size(); ++i) {
        engine::Node* row = AddRow(PlayerItem::kPath, m_content.Get());
        if (!row) return;
        auto* item = row->GetComponent<PlayerItem>();
        if (!item) continue;
        item->Init(static_cast<int>(i), (*rows)[i]);
        // An id of 0 means the player has none yet and must not match a record that also carries
        // 0.
        if (me != 0 && (*rows)[i].id == me) item->SetOwner();
    }
    StackRows(m_content.Get(), 8);
    if (m_scrollRect) m_scrollRect->ScrollTo({0, 1});
}

void TeamsPanel::Request() {
    engine::Ref<TeamsPanel> self(this);
    TeamManager::Instance().GetTeamListRequest(
        [self](const std::string& a) {
            if (self.Alive()) self->OnTeamList(a);
        },
        teams::kRankedTeams, "");
}

void TeamsPanel::OnTeamList(const std::string& text) {
    auto answer = teams::ReadAnswer(text, "team ranking");
    if (!answer) return;
    auto rows = teams::ReadRows<MyTeam::TeamData>(answer->data, "team ranking");
    if (!rows) return;
    Clear();
    const int myTeam = UserConfigStore::Instance().GetUserInfo().teamId;
    for (size_t i = 0; i < rows->size(); ++i) {
        engine::Node* row = AddRow(BoardTeamItem::kPath, m_content.Get());
        if (!row) return;
        auto* item = row->GetComponent<BoardTeamItem>();
        if (!item) continue;
        item->Init(static_cast<int>(i), (*rows)[i]);
        // A player without a team has team id 0, so no row is marked.
        if (myTeam != 0 && (*rows)[i].id == myTeam) item->SetOwner();
    }
    StackRows(m_content.Get(), 8);
    if (m_scrollRect) m_scrollRect->ScrollTo({0, 1});
}

// The tab bar.

void BoardTopBg::Fields(engine::FieldBinder& b) {
    b("m_playerBtn", m_playerBtn);
    b("m_teamsBtn", m_teamsBtn);
    b("m_workSoon", m_workSoon);
    b("m_tabs", m_tabs);
    b("m_panelRoot", m_panelRoot);
    b("m_playerSprites", m_playerSprites);
    b("m_teamsSprites", m_teamsSprites);
}

void BoardTopBg::Start() {
    Show();
}

// The gate level itself is still closed: with a gate of 22, level 22 shows the coming-soon panel
// and 23 the tabs.
void BoardTopBg::Show() {
    const bool open = core::GameGlobals::CurrentLevel > teams::kRankingGateLevel;
    if (m_workSoon) m_workSoon->SetActive(!open);
    if (m_tabs) m_tabs->SetActive(open);
    if (!open) return;
    engine::Ref<BoardTopBg> self(this);
    // Show can be called again; the count check keeps a second listener, and so a double switch
    // per tap, from being added.
    if (m_playerBtn && m_playerBtn->onClick.Count() == 0)
        m_playerBtn->onClick.AddListener([self] {
            if (self.Alive()) self->ShowPlayers();
        });
    if (m_teamsBtn && m_teamsBtn->onClick.Count() == 0)
        m_teamsBtn->onClick.AddListener([self] {
            if (self.Alive()) self->ShowTeams();
        });
    ShowPlayers();
}

// Returns the existing panel, or creates it and stores it in the caller's reference. The result is
// null if it could not be made.
engine::Node* BoardTopBg::Panel(engine::NodeRef& panel, const char* path) {
    if (engine::Node* n = panel.Get()) return n;
    engine::Node* parent = m_panelRoot ? m_panelRoot.Get() : node().Parent();
    panel = AddRow(path, parent);
    return panel.Get();
}

// In both sprite lists entry 0 is the chosen look and entry 1 the other. With players true, the
// player tab gets "ui/btn_green" and the teams tab "ui/btn_blue".
void BoardTopBg::Select(bool players) {
    core::AudioManager::Instance().PlayButton();
    if (m_playerBtn && m_playerSprites.size() > 1)
        if (auto* img = m_playerBtn->node().GetComponent<engine::Image>())
            img->sprite = m_playerSprites[players ? 0 : 1];
    if (m_teamsBtn && m_teamsSprites.size() > 1)
        if (auto* img = m_teamsBtn->node().GetComponent<engine::Image>())
            img->sprite = m_teamsSprites[players ? 1 : 0];
    engine::Node* shown = players ? Panel(playersPanel, PlayersPanel::kPath)
                                  : Panel(teamsPanel, TeamsPanel::kPath);
    // Read straight from the reference, not through Panel, so a list that was never opened is not
    // created just to be hidden.
    engine::Node* other = (players ? teamsPanel : playersPanel).Get();
    if (other) other->SetActive(false);
    if (shown) shown->SetActive(true);
}

void BoardTopBg::ShowPlayers() {
    Select(true);
}

void BoardTopBg::ShowTeams() {
    Select(false);
}

}  // namespace social
