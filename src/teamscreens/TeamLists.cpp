/*
 * Requests lists of teams and turns the answers into rows, for a panel of teams with room and for
 * a panel searched by name. A request drops the old loading overlay, shows a new one and goes out
 * through TeamManager; its answer or failure handler drops that overlay first. Both panels fill
 * and empty their lists through TeamRows, and a pressed row passes its stored team's id to
 * TeamInfo. The request callbacks hold a Ref and test Alive, because the panel may be gone when
 * the answer comes.
 */
#include "teamscreens/TeamLists.h"

#include "core/AudioManager.h"
#include "core/GameLog.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/UiTween.h"
#include "core/UiTools.h"
#include "teams/TeamManager.h"
#include "teams/UserConfig.h"
#include "teamscreens/TeamCommon.h"
#include "teamscreens/TeamInfo.h"

namespace teamscreens {

namespace tw = engine::tween;

namespace {

// The listener holds a Ref rather than the bare pointer, so a press after the component has gone
// does nothing. A missing button is skipped.
template <class T>
void Bind(T* self, engine::Ref<engine::Button>& btn, void (T::*fn)()) {
    if (!btn) return;
    engine::Ref<T> ref(self);
    btn->onClick.AddListener([ref, fn] {
        if (ref.Alive()) (ref.Get()->*fn)();
    });
}

}  // namespace

// A row.

void TeamListItem::Fields(engine::FieldBinder& b) {
    b("m_nameText", m_nameText);
    b("m_capacityText", m_capacityText);
    b("m_iconImage", m_iconImage);
    b("m_viewBtn", m_viewBtn);
}

void TeamListItem::Awake() {
    Bind(this, m_viewBtn, &TeamListItem::ShowView);
}

void TeamListItem::InitView(const teams::MyTeam::TeamData& data) {
    // The row keeps its own copy because ShowView needs the id later, when the parsed list it came
    // from no longer exists.
    team = data;
    if (m_nameText) m_nameText->text = data.teamName;
    // Here capacity is the current number of members, not the limit: with a kTeamCapacity of 50, a
    // value of 12 reads "12/50".
    if (m_capacityText)
        m_capacityText->text = std::to_string(data.capacity) + "/" + std::to_string(kTeamCapacity);
    // A name the logo table does not hold keeps the row's default icon.
    if (m_iconImage && IsLogo(data.image)) m_iconImage->sprite = LogoSprite(data.image);
}

void TeamListItem::ShowView() {
    core::AudioManager::Instance().PlaySound("button");
    engine::Node* info = OpenOverlay(kTeamInfo);
    // If the overlay did not open or carries no TeamInfo, the press ends here.
    if (auto* view = info ? info->GetComponent<TeamInfo>() : nullptr)
        view->InitOtherTeamInfo(team.id);
}

void TeamRows::Clear(engine::Node* content) {
    if (!content) return;
    // Counting up while destroying works only as long as Destroy leaves the child in the list for
    // the moment; if it removed the child at once, every second row would be skipped.
    for (size_t i = 0; i < content->ChildCount(); ++i)
        content->Child(i)->Destroy();
    StackRows(content);
}

// Returns null when no row could be made, which lets TeamJoinView count the rows that were really
// added.
TeamListItem* TeamRows::Add(engine::Node* content, const teams::MyTeam::TeamData& team) {
    if (!content) return nullptr;
    engine::Node* row = engine::Engine::Current().Resources().Instantiate(TeamListItem::kPath,
                                                                          content);
    auto* item = row ? row->GetComponent<TeamListItem>() : nullptr;
    if (!item) return nullptr;
    row->SetActive(true);
    item->InitView(team);
    StackRows(content);
    return item;
}

std::vector<TeamListItem*> TeamRows::Of(engine::Node* content) {
    std::vector<TeamListItem*> rows;
    if (!content) return rows;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
        engine::Node* row = content->Child(i);
        // Rows destroyed by Clear may still be children of the content, so dying ones must not be
        // counted.
        if (row->IsDying()) continue;
        if (auto* item = row->GetComponent<TeamListItem>()) rows.push_back(item);
    }
    return rows;
}

// The Join panel.

void TeamJoinView::Fields(engine::FieldBinder& b) {
    // m_loadPanel is not bound, since ShowLoading supplies it at run time.
    b("m_content", m_content);
    b("m_emptyText", m_emptyText);
}

void TeamJoinView::Start() {
    started_ = true;
    Refresh();
}

void TeamJoinView::OnEnable() {
    // An enable that comes before Start is ignored, so the first showing sends one request instead
    // of two.
    if (started_) Refresh();
}

void TeamJoinView::Refresh() {
    TeamRows::Clear(m_content.Get());
    if (m_emptyText) m_emptyText->SetActive(false);
    // Dropping first keeps a repeated refresh from losing track of an overlay still held in
    // m_loadPanel.
    DropLoading(m_loadPanel);
    m_loadPanel = ShowLoading(&node());
    engine::Ref<TeamJoinView> self(this);
    teams::TeamManager::Instance().GetLessFiftyRequest(
        [self](const std::string& answer) {
            if (self.Alive()) self->OnRandomTeams(answer);
        },
        [self] {
            if (self.Alive()) self->OnFailed();
        });
}

void TeamJoinView::OnRandomTeams(const std::string& answer) {
    DropLoading(m_loadPanel);
    auto teams = ReadDataRows<teams::MyTeam::TeamData>(answer, "random teams");
    if (!teams) return;
    int listed = 0;
    // Full teams are left out here even if the answer has them. With a limit of 50, teams of 50,
    // 12 and 49 members give two rows, so the empty text stays hidden; an answer that can't be
    // read returns above and leaves it hidden too.
    for (const auto& team : *teams)
        if (team.capacity < kTeamCapacity) listed += TeamRows::Add(m_content.Get(), team) != nullptr;
    if (m_emptyText) m_emptyText->SetActive(listed == 0);
}

void TeamJoinView::OnFailed() {
    DropLoading(m_loadPanel);
    ToastNetworkFailed();
}

// The Search panel.

void TeamSearchView::Fields(engine::FieldBinder& b) {
    b("m_content", m_content);
    b("m_nameInput", m_nameInput);
    b("m_searchBtn", m_searchBtn);
    b("m_showBtn", m_showBtn);
    b("m_xxBtn", m_xxBtn);
    b("m_showHolder", m_showHolder);
    b("m_txtObj", m_txtObj);
    b("m_searchTxt", m_searchTxt);
}

void TeamSearchView::Awake() {
    Bind(this, m_searchBtn, &TeamSearchView::OnClickSearch);
    Bind(this, m_showBtn, &TeamSearchView::OnClickRandom);
    Bind(this, m_xxBtn, &TeamSearchView::OnClickClear);
    if (m_nameInput) m_nameInput->characterLimit = teams::InputLimits::kSearchKeyword;
    if (m_searchTxt) m_searchTxt->SetActive(false);
}

void TeamSearchView::OnClickSearch() {
    core::AudioManager::Instance().PlaySound("button");
    const std::string keyword = Trim(m_nameInput ? m_nameInput->GetText() : std::string());
    // The length is checked after trimming and before anything is cleared: " ab " counts as 2, so
    // only the hint shows, and the rows already listed stay.
    if (CharCount(keyword) < kMinKeyword) return ShowSearchHint();
    TeamRows::Clear(m_content.Get());
    DropLoading(m_loadPanel);
    m_loadPanel = ShowLoading(&node());
    engine::Ref<TeamSearchView> self(this);
    teams::TeamManager::Instance().GetTeamListRequest(
        [self](const std::string& answer) {
            if (self.Alive()) self->OnSearchResult(answer);
        },
        kTeamCapacity, keyword,
        [self] {
            if (self.Alive()) self->OnFailed();
        });
}

void TeamSearchView::OnSearchResult(const std::string& answer) {
    DropLoading(m_loadPanel);
    auto teams = ReadDataRows<teams::MyTeam::TeamData>(answer, "team search");
    // An answer that can't be read is treated as an empty list.
    ShowResults(teams ? *teams : std::vector<teams::MyTeam::TeamData>{});
}

// Doesn't clear the list itself: ShowResults hides the holder of this button, and OnClickClear
// shows it again while emptying the list.
void TeamSearchView::OnClickRandom() {
    core::AudioManager::Instance().PlaySound("button");
    DropLoading(m_loadPanel);
    m_loadPanel = ShowLoading(&node());
    engine::Ref<TeamSearchView> self(this);
    teams::TeamManager::Instance().GetLessFiftyRequest(
        [self](const std::string& answer) {
            if (self.Alive()) self->OnRandomTeams(answer);
        },
        [self] {
            if (self.Alive()) self->OnFailed();
        });
}

void TeamSearchView::OnRandomTeams(const std::string& answer) {
    DropLoading(m_loadPanel);
    auto teams = ReadDataRows<teams::MyTeam::TeamData>(answer, "random teams");
    ShowResults(teams ? *teams : std::vector<teams::MyTeam::TeamData>{});
}

void TeamSearchView::ShowResults(const std::vector<teams::MyTeam::TeamData>& teams) {
    if (m_showHolder) m_showHolder->SetActive(false);
    if (m_txtObj) m_txtObj->SetActive(false);
    for (const auto& team : teams)
        TeamRows::Add(m_content.Get(), team);
}

void TeamSearchView::OnClickClear() {
    if (m_nameInput) m_nameInput->SetText("");
    if (m_showHolder) m_showHolder->SetActive(true);
    if (m_txtObj) m_txtObj->SetActive(true);
    TeamRows::Clear(m_content.Get());
}

void TeamSearchView::OnFailed() {
    DropLoading(m_loadPanel);
    ToastNetworkFailed();
}

void TeamSearchView::ShowSearchHint() {
    engine::Node* hint = m_searchTxt.Get();
    if (!hint) return;
    // Repeated presses restart the hint. The old tweens must stop before position, color and alpha
    // are reset, or they would go on changing them; the reset is needed because a finished run
    // leaves the hint raised and transparent.
    tw::Manager().KillTarget(hint);
    hint->localPosition = {0, -50, 0};
    auto* image = hint->GetComponent<engine::Image>();
    auto* text = hint->GetComponentInChildren<engine::Text>(true);
    if (image) image->color = engine::Color::White();
    if (text) text->SetAlpha(1);
    core::UiTools::PopInScaled(hint, 0.5f, 1.0f, 0.2f);
    // The two sequences run side by side: the rise from -50 to 0 lasts from 0.1 to 1.1 seconds,
    // and the fade starts at 1.3 and ends at 1.7, so the hint rests briefly before it goes.
    auto move = tw::NewSequence(hint);
    move.AppendInterval(0.1f).Append(tw::LocalMoveY(hint, 0, 1.0f));
    auto fade = tw::NewSequence(hint);
    fade.AppendInterval(1.3f);
    if (image) fade.Append(tw::Fade(image, 0, 0.4f));
    if (text) fade.Join(tw::Fade(text, 0, 0.4f));
}

}  // namespace teamscreens
