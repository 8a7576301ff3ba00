/*
 * Shows a team with its member rows and carries out joining, leaving and kicking, along with the
 * banner of the player's own team. TeamInfo asks for the team record and the member list side by
 * side and fills itself as each answer comes. A leader's press on a row leads through the
 * KickOutView bubble to KickLayer, whose event closes the info. LevelTeam confirms a leave and,
 * once it has succeeded, runs the action it was given, which closes the info or goes on to join
 * the next team. All of them share the profile in UserConfigStore, which is saved before a view
 * that reads it is opened.
 */
#include "teamscreens/TeamInfo.h"

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/UiTools.h"
#include "engine/ui/Screen.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "teams/TeamManager.h"
#include "teams/UserConfigStore.h"
#include "teamscreens/TeamCommon.h"
#include "teamscreens/TeamControl.h"
#include "teamscreens/TeamCreate.h"

namespace teamscreens {

using core::GameGlobals;
namespace tw = engine::tween;

namespace {

// Hooks a button to its view through a Ref, so a press after the view is gone has no effect.
// Buttons that are not bound are skipped.
template <class T, class F>
void BindTo(T* self, engine::Ref<engine::Button>& btn, F fn) {
    if (!btn) return;
    engine::Ref<T> ref(self);
    btn->onClick.AddListener([ref, fn] {
        if (ref.Alive()) fn(*ref.Get());
    });
}

void SetShown(engine::Ref<engine::Button>& btn, bool on) {
    if (btn) btn->node().SetActive(on);
}

teams::UserConfig& Profile() {
    return teams::UserConfigStore::Instance().GetConfig();
}

// A row higher on the screen than this (canvas units from the centre) gets its bubble below.
constexpr float kBubbleFlipY = -200;
// How far a bubble is moved from the row it was opened on, up or down, so that it does not cover
// it.
constexpr float kBubbleOffset = 96;

}  // namespace

// A member row.

void UserItem::Fields(engine::FieldBinder& b) {
    b("m_nameText", m_nameText);
    b("m_nameText2", m_nameText2);
    b("m_levelText", m_levelText);
    b("helpText", helpText);
    b("text1", text1);
    b("text2", text2);
    b("m_rankText", m_rankText);
    b("m_leader", m_leader);
    b("m_rankImage", m_rankImage);
    b("m_bgImage", m_bgImage);
    b("m_helpbgImage", m_helpbgImage);
    b("randSprs", randSprs);
    b("m_ownbgSpr", m_ownbgSpr);
    b("m_ownhelpbgSpr", m_ownhelpbgSpr);
}

// The row's background doubles as its button. It stays disabled until SetSetAction supplies an
// action, so ordinary rows do not react to a press.
void UserItem::Awake() {
    auto* button = m_bgImage ? m_bgImage->node().GetComponent<engine::Button>() : nullptr;
    if (button) {
        button->interactable = false;
        engine::Ref<UserItem> self(this);
        button->onClick.AddListener([self] {
            if (self.Alive() && self->action_) self->action_();
        });
    }
}

// Uses `index`, so InitData has to have run by then. Row 0 starts at once and row 3 after 0.15;
// each then slides from x 600 to 0. The first child is moved, while the row's own node keeps its
// place in the list.
void UserItem::Start() {
    // Rows slide in one after the other.
    engine::Node* first = node().Child(0);
    if (!first) return;
    first->SetActive(false);
    // The callback runs later, when the row may already be gone, so it looks the node up again
    // through the reference.
    engine::NodeRef ref = first;
    auto seq = tw::NewSequence(first);
    seq.AppendInterval(index * 0.05f).AppendCallback([ref] {
        if (engine::Node* n = ref.Get()) {
            n->localPosition.x = 600;
            n->SetActive(true);
            tw::LocalMoveX(n, 0, 0.1f);
        }
    });
}

// Fills the row from one member; `i` is the position in the list, counted from 0. Call it once per
// row, because the leader's name is shifted relative to where it stands.
void UserItem::InitData(int i, const std::string& name, int level, int leader, int goldenPass,
                        int helps) {
    index = i;
    isLeader = leader == 1;
    if (m_nameText) m_nameText->text = name;
    if (m_nameText2) m_nameText2->text = name;
    if (m_levelText) m_levelText->text = std::to_string(level);
    if (helpText) helpText->text = std::to_string(helps);
    // The name goes into two labels of which one is visible: the second for a golden pass holder,
    // the first for everybody else.
    const bool golden = goldenPass == 1;
    if (m_nameText) m_nameText->node().SetActive(!golden);
    if (m_nameText2) m_nameText2->node().SetActive(golden);
    if (m_leader) m_leader->SetActive(isLeader);
    // Both labels are raised by 15, whichever is visible, to go with the leader mark.
    if (isLeader) {
        if (m_nameText) m_nameText->node().localPosition.y += 15;
        if (m_nameText2) m_nameText2->node().localPosition.y += 15;
    }
    // The first three places show a medal if a sprite exists for them, the others a number: i = 2
    // takes the third sprite, i = 3 shows "4". With only two sprites, i = 2 would fall back to
    // "3".
    const bool medal = i >= 0 && i < 3 && static_cast<size_t>(i) < randSprs.size();
    if (m_rankImage) {
        m_rankImage->node().SetActive(medal);
        if (medal) m_rankImage->sprite = randSprs[static_cast<size_t>(i)];
    }
    if (m_rankText) {
        m_rankText->node().SetActive(!medal);
        m_rankText->text = std::to_string(i + 1);
    }
}

// Marks the row of the player. A sprite that was not set leaves the normal background in place, so
// only the text colours change then.
void UserItem::SetOwner() {
    isOwner = true;
    if (m_bgImage && !m_ownbgSpr.empty()) m_bgImage->sprite = m_ownbgSpr;
    if (m_helpbgImage && !m_ownhelpbgSpr.empty()) m_helpbgImage->sprite = m_ownhelpbgSpr;
    const engine::Color own{131 / 255.f, 43 / 255.f, 0, 1};
    for (auto* t : {m_nameText.Get(), text1.Get(), text2.Get()})
        if (t) t->color = own;
    if (helpText) helpText->color = engine::Color{141 / 255.f, 74 / 255.f, 0, 1};
}

// Stores the action and enables the button only if there is one; an empty function disables the
// row again.
void UserItem::SetSetAction(std::function<void()> action) {
    action_ = std::move(action);
    if (auto* button = m_bgImage ? m_bgImage->node().GetComponent<engine::Button>() : nullptr)
        button->interactable = static_cast<bool>(action_);
}

// The team info.

void TeamInfo::Fields(engine::FieldBinder& b) {
    b("m_content", m_content);
    b("m_scrollRect", m_scrollRect);
    b("m_closeBtn", m_closeBtn);
    b("m_levelBtn", m_levelBtn);
    b("m_JoinBtn", m_JoinBtn);
    b("m_EditBtn", m_EditBtn);
    b("m_teamNameText", m_teamNameText);
    b("m_teamDescriptText", m_teamDescriptText);
    b("m_requireLvText", m_requireLvText);
    b("m_capacityText", m_capacityText);
    b("m_scoreText", m_scoreText);
    b("m_typeText", m_typeText);
    b("weekhelpText", weekhelpText);
    b("m_logoImage", m_logoImage);
}

// Wires the buttons, fits the layout to narrow screens and puts up the loading sign before a
// request is made. The sign also keeps Join from acting until the member list has answered.
void TeamInfo::Awake() {
    BindTo(this, m_closeBtn, [](TeamInfo& v) {
        core::AudioManager::Instance().PlaySound("button");
        v.Close();
    });
    BindTo(this, m_levelBtn, [](TeamInfo& v) { v.OnClickLeave(); });
    BindTo(this, m_JoinBtn, [](TeamInfo& v) { v.OnClickJoin(); });
    BindTo(this, m_EditBtn, [](TeamInfo& v) { v.OnClickEdit(); });

    const engine::Screen& screen = engine::Engine::Current().screen;
    const float w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
    // 0.5625 is 720 / 1280, the shape the layout is made for. On a narrower screen the parts
    // shrink by the ratio: 1080 x 2400 gives f = 0.8. The height is tested first to avoid a
    // division by zero.
    if (h > 0 && w / h < 0.5625f) {
        const float f = w * 1280 / (h * 720);
        for (engine::Node* n : {node().Find("titlebg"), node().Find("infoBg"), m_scrollRect.Get()})
            if (n) n->localScale = {f, f, 1};
        // Moves the shrunken list up to make up for the lost height; with f = 0.8 that is 0.2 *
        // 386 = 77.2.
        if (m_scrollRect) m_scrollRect->localPosition.y += (1 - f) * 386;
    }
    loadingObj = ShowLoading(&node());

    auto& center = core::EventCenter::Instance();
    center.AddListener(core::events::ChangeTeamLogo, this, &TeamInfo::OnChangeTeamLogo);
    center.AddListener(core::events::KickOutEvent, this, &TeamInfo::OnKickOut);
}

// Takes off exactly the two listeners added in Awake, so the event center does not call into a
// destroyed view.
void TeamInfo::OnDestroy() {
    auto& center = core::EventCenter::Instance();
    center.RemoveListener(core::events::ChangeTeamLogo, this, &TeamInfo::OnChangeTeamLogo);
    center.RemoveListener(core::events::KickOutEvent, this, &TeamInfo::OnKickOut);
}

void TeamInfo::Close() {
    node().Destroy();
}

// Needs `teamId` to be set. The two answers may come in either order, so neither handler relies on
// the other. The loading sign belongs to the member list: its answer or failure removes it, while
// the team record's handlers leave it alone.
void TeamInfo::Request() {
    engine::Ref<TeamInfo> self(this);
    auto& client = teams::TeamManager::Instance();
    client.GetTeamInfo(
        teamId,
        [self](const std::string& answer) {
            if (self.Alive()) self->OnTeamInfo(answer);
        },
        [self] {
            if (self.Alive()) self->OnTeamInfoFailed();
        });
    client.GetTeamUserList(
        teamId,
        [self](const std::string& answer) {
            if (self.Alive()) self->OnTeamUsers(answer);
        },
        [self] {
            if (!self.Alive()) return;
            DropLoading(self->loadingObj);
            ToastNetworkFailed();
        });
}

// For the player's own team: Leave stays, Join goes. Edit depends on the cached leader flag here,
// and OnTeamUsers shows it again if the list names the player as leader.
void TeamInfo::InitMyTeamInfo() {
    SetShown(m_JoinBtn, false);
    teamId = Profile().userInfo.teamId;
    Request();
    if (Profile().userInfo.isLeader != 1) SetShown(m_EditBtn, false);
}

// Opened with an id from elsewhere, which may still be the player's own team. Then Leave stays,
// otherwise Join does. A teamId of 0 in the profile means no team, so it never counts as a match.
void TeamInfo::InitOtherTeamInfo(int id) {
    teamId = id;
    Request();
    const int own = Profile().userInfo.teamId;
    if (own != 0 && own == id) {
        SetShown(m_EditBtn, false);
        SetShown(m_JoinBtn, false);
    } else {
        SetShown(m_levelBtn, false);
        SetShown(m_EditBtn, false);
    }
}

void TeamInfo::HideButtons() {
    SetShown(m_levelBtn, false);
    SetShown(m_JoinBtn, false);
    SetShown(m_EditBtn, false);
}

// Keeps the record for Join, Edit and Leave and shows it. Until it has come, Join and Edit do
// nothing.
void TeamInfo::OnTeamInfo(const std::string& answer) {
    auto team = ReadData<teams::MyTeam::TeamData>(answer, "team info");
    if (!team) {
        // No such team (gone), or an answer that can't be read: nothing to join or leave.
        core::GameLog::Log("team info: no team " + std::to_string(teamId));
        HideButtons();
        return;
    }
    m_teamData = *team;
    if (m_teamNameText) {
        m_teamNameText->text = team->teamName;
        // Without a description the name moves down by 20 into the free space. The shift is
        // relative, so it would add up if the record were shown twice.
        if (team->teamDescribe.empty()) m_teamNameText->node().localPosition.y -= 20;
    }
    if (m_teamDescriptText) m_teamDescriptText->text = team->teamDescribe;
    if (m_capacityText)
        m_capacityText->text = std::to_string(team->capacity) + "/" + std::to_string(kTeamCapacity);
    if (m_requireLvText) m_requireLvText->text = std::to_string(team->requiredLevel);
    if (m_scoreText) m_scoreText->text = std::to_string(team->score);
    if (m_typeText) m_typeText->text = team->teamType;
    // An unknown logo name leaves the image as it was.
    if (m_logoImage && IsLogo(team->image)) m_logoImage->sprite = LogoSprite(team->image);
    // For the player's own team the answer is newer than the cached name and logo, so the profile
    // is brought up to date, also for the banner.
    if (team->id == Profile().userInfo.teamId) {
        auto& store = teams::UserConfigStore::Instance();
        store.GetConfig().teamName = team->teamName;
        store.GetConfig().teamLogo = team->image;
        store.Save();
    }
}

void TeamInfo::OnTeamInfoFailed() {
    HideButtons();
}

// Builds a row per member in the order of the answer, which is also the rank shown. An answer that
// can't be read still removes the loading sign but leaves the list empty.
void TeamInfo::OnTeamUsers(const std::string& answer) {
    DropLoading(loadingObj);
    auto members = ReadDataRows<teams::MyTeam::UserInfo>(answer, "team members");
    if (!members) return;
    auto& store = teams::UserConfigStore::Instance();
    // A reference into the store, not a copy: setting the leader flag through it changes the
    // profile that is saved.
    teams::MyTeam::UserInfo& me = store.GetUserInfo();
    auto& resources = engine::Engine::Current().Resources();
    int sum = 0;
    for (size_t i = 0; i < members->size(); ++i) {
        const auto& member = (*members)[i];
        engine::Node* row = m_content ? resources.Instantiate(UserItem::kPath, m_content.Get())
                                      : nullptr;
        auto* item = row ? row->GetComponent<UserItem>() : nullptr;
        // Added before the row is checked, so the week's total counts a member even if no row
        // could be made. Helps of 3, 5 and 0 show as 8.
        sum += member.helps;
        if (!item) continue;
        row->SetActive(true);
        item->InitData(static_cast<int>(i), member.name, member.level, member.isLeader,
                       member.isGoldenPass, member.helps);
        // The player's own row gets its colours but no action, so leaders can't pick themselves
        // for a kick.
        if (member.id == me.id) {
            item->SetOwner();
            if (member.isLeader == 1) {
                // The list is the authority on who leads: if it names the player, Edit appears
                // even where the cached flag had hidden it, and the flag is corrected and saved.
                SetShown(m_EditBtn, Profile().userInfo.teamId == teamId);
                me.isLeader = 1;
                store.Save();
            }
        } else if (me.isLeader == 1 && me.teamId == teamId) {
            engine::Ref<TeamInfo> self(this);
            engine::Ref<UserItem> rowRef(item);
            // The id and name are copied because the member list is gone by the time a row is
            // pressed.
            const int id = member.id;
            const std::string name = member.name;
            item->SetSetAction([self, rowRef, id, name] {
                if (self.Alive() && rowRef.Alive()) self->OnMemberClick(rowRef.Get(), id, name);
            });
        }
    }
    StackRows(m_content.Get(), 8);
    if (weekhelpText) weekhelpText->text = std::to_string(sum);
}

// Collects the rows from the content's children in display order and passes over children that are
// not member rows. The pointers are valid only as long as the rows are.
std::vector<UserItem*> TeamInfo::Rows() const {
    std::vector<UserItem*> rows;
    if (!m_content) return rows;
    for (size_t i = 0; i < m_content->ChildCount(); ++i)
        if (auto* item = m_content->Child(i)->GetComponent<UserItem>()) rows.push_back(item);
    return rows;
}

// Refuses with the first reason that applies: level, closed team, full team. With a required level
// of 150, a player at 149 is refused and one at 150 passes. Only then does the player's present
// team matter.
void TeamInfo::OnClickJoin() {
    core::AudioManager::Instance().PlaySound("button");
    if (!m_teamData || loadingObj) return;
    const auto& team = *m_teamData;
    if (GameGlobals::CurrentLevel < team.requiredLevel) return Toast("No enough Level!");
    if (team.teamType == "Close") return Toast("The team is close!");
    // `capacity` is the number of members the team has now, compared here with the fixed limit.
    if (team.capacity >= kTeamCapacity) return Toast("Team capacity is full.");
    const teams::UserConfig& profile = Profile();
    // A member of another team has to leave it first. The confirmation gets the join as its
    // action, and that runs only after the leave has succeeded; closing the confirmation changes
    // nothing.
    if (profile.userInfo.teamId != 0 && profile.userInfo.teamId != team.id) {
        engine::Node* confirm = OpenOverlay(kLevelTeam);
        if (auto* leave = confirm ? confirm->GetComponent<LevelTeam>() : nullptr) {
            leave->InitName(profile.teamName, team.teamName, profile.teamLogo, team.image);
            engine::Ref<TeamInfo> self(this);
            leave->SetAction([self] {
                if (self.Alive()) self->JoinTeam();
            });
        }
        return;
    }
    SendJoin();
}

// The second half of a change of team. The buttons are hidden because the old team has already
// been left and the join goes out without another press.
void TeamInfo::JoinTeam() {
    HideButtons();
    SendJoin();
}

// JoinTeam comes here without the loading check of OnClickJoin, so an older sign is dropped first
// and no more than one is up.
void TeamInfo::SendJoin() {
    teams::MyTeam::JoinTeamInfo body;
    body.teamId = teamId;
    DropLoading(loadingObj);
    loadingObj = ShowLoading(&node());
    engine::Ref<TeamInfo> self(this);
    teams::TeamManager::Instance().UserJoinTeam(
        body,
        [self](const std::string& answer) {
            if (self.Alive()) self->OnJoined(answer);
        },
        [self] {
            if (self.Alive()) self->OnJoinFailed();
        });
}

// Counts as joined only if the message is "success" and the data holds a readable user. Anything
// else is logged, removes the loading sign and leaves the profile as it was.
void TeamInfo::OnJoined(const std::string& text) {
    auto answer = teams::ReadAnswer(text, "join team");
    auto user = answer && answer->msg == "success" && !answer->data.is_null()
                    ? teams::ReadRecord<teams::MyTeam::UserInfo>(answer->data, "join team")
                    : std::nullopt;
    if (!user) {
        core::GameLog::Log("join team refused: " + (answer ? answer->msg : std::string("?")));
        DropLoading(loadingObj);
        return;
    }
    // Turns the map to page 3, the team page, where the team view is shown at the end.
    core::EventCenter::Instance().Dispatch(core::events::RefreshBtn, 3);
    auto& store = teams::UserConfigStore::Instance();
    teams::UserConfig& profile = store.GetConfig();
    // The team id is the one that was asked for; only the join time is taken from the answer.
    // Someone who has just joined is not the leader.
    profile.userInfo.teamId = teamId;
    profile.userInfo.isLeader = 0;
    profile.userInfo.joinTeamTime = user->joinTeamTime;
    if (m_teamData) {
        profile.teamName = m_teamData->teamName;
        profile.teamLogo = m_teamData->image;
    }
    // Saved before ShowMyTeamView, because the banner of that view reads the team id, name and
    // logo from the profile.
    store.Save();
    Close();
    if (TeamControl* page = TeamControl::Instance()) page->ShowMyTeamView();
}

void TeamInfo::OnJoinFailed() {
    DropLoading(loadingObj);
    ToastNetworkFailed();
}

// Only opens the confirmation; the request is sent by LevelTeam. If the team record has not come
// yet, the cached name and logo stand in for it.
void TeamInfo::OnClickLeave() {
    core::AudioManager::Instance().PlaySound("button");
    engine::Node* confirm = OpenOverlay(kQuitTeam);
    auto* leave = confirm ? confirm->GetComponent<LevelTeam>() : nullptr;
    if (!leave) return;
    const teams::UserConfig& profile = Profile();
    leave->InitName(m_teamData ? m_teamData->teamName : profile.teamName, "",
                    m_teamData ? m_teamData->image : profile.teamLogo, "");
    engine::Ref<TeamInfo> self(this);
    // Runs after a successful leave and closes this info, which would otherwise go on showing a
    // team the player is no longer in.
    leave->SetAction([self] {
        if (self.Alive()) self->Close();
    });
}

// Without a loaded record there is nothing to edit, so the press is ignored. The editor keeps its
// own copy.
void TeamInfo::OnClickEdit() {
    if (!m_teamData) return;
    engine::Node* editor = OpenOverlay(kTeamEdit);
    if (auto* edit = editor ? editor->GetComponent<TeamEdit>() : nullptr) edit->InitData(*m_teamData);
}

// Opens the kick bubble at the pressed row. The bubble is placed by world position first, and only
// then is its local y read, since that is the value in canvas units that the flip line is measured
// in.
void TeamInfo::OnMemberClick(UserItem* row, int userId, const std::string& name) {
    core::AudioManager::Instance().PlayButton();
    core::GameLog::Log("member pressed: " + std::to_string(userId));
    engine::Node* bubble = OpenOverlay(kKickTeam);
    auto* view = bubble ? bubble->GetComponent<KickOutView>() : nullptr;
    if (!view) return;
    const engine::Vec3 at = row->node().WorldPosition();
    bubble->SetWorldPosition(at);
    const float y = bubble->localPosition.y;
    // "Up" names the part of the bubble that is switched on, not the direction it moves: a row at
    // y 100 calls ShowUp and gets the bubble below it, a row at y -300 calls ShowDown and gets it
    // above.
    if (y > kBubbleFlipY)
        view->ShowUp(userId, name);
    else
        view->ShowDown(userId, name);
}

// Also updates the kept record, so an editor opened again from here starts with the new logo. A
// payload that is not a std::string is ignored.
void TeamInfo::OnChangeTeamLogo(const std::any& logo) {
    if (const std::string* name = std::any_cast<std::string>(&logo)) {
        if (m_logoImage) m_logoImage->sprite = LogoSprite(*name);
        if (m_teamData) m_teamData->image = IsLogo(*name) ? *name : std::string();
    }
}

// The rows still include the member who was removed, so the info closes; opening it again asks for
// a new list.
void TeamInfo::OnKickOut(const std::any&) {
    Close();
}

// The bubbles.

void TeamBubble::Fields(engine::FieldBinder& b) {
    b("m_upObj", m_upObj);
    b("m_downObj", m_downObj);
    b("m_viewBtn", m_viewBtn);
}

void TeamBubble::Awake() {
    // The release that opened the bubble has been counted: only a later one closes it.
    releasesSeen_ = engine::Engine::Current().events.Releases();
    // The bubble has no close button and is closed from Update, so it has to ask for updates.
    SetWantsUpdate(true);
    BindTo(this, m_viewBtn, [](TeamBubble& v) { v.OnClickView(); });
}

// Shifts the bubble relative to where it stands, so position it first and call this once. A bubble
// at y 100 ends at 4 with `up`, one at y -300 ends at -204 without.
void TeamBubble::Place(bool up) {
    node().localPosition.y += up ? -kBubbleOffset : kBubbleOffset;
    if (m_upObj) m_upObj->SetActive(up);
    if (m_downObj) m_downObj->SetActive(!up);
    core::UiTools::PopInDelayed(&node(), 0, 1);
}

// Closes the bubble as soon as the count of releases differs from the one seen in Awake, wherever
// the release happened. `open_` is cleared so that the node is destroyed only once.
void TeamBubble::Update(float) {
    if (!open_) return;
    if (engine::Engine::Current().events.Releases() == releasesSeen_) return;
    open_ = false;
    node().Destroy();
}

void KickOutView::ShowUp(int id, const std::string& name) {
    userId = id;
    userName = name;
    Place(true);
}

void KickOutView::ShowDown(int id, const std::string& name) {
    userId = id;
    userName = name;
    Place(false);
}

// The confirmation keeps its own id and puts the name into its text, so it does not need the
// bubble, which closes by itself.
void KickOutView::OnClickView() {
    core::AudioManager::Instance().PlaySound("button");
    engine::Node* confirm = OpenOverlay(kKickLayer);
    if (auto* kick = confirm ? confirm->GetComponent<KickLayer>() : nullptr)
        kick->InitKickUserId(userId, userName);
}

void ViewTeam::ShowUp(int id) {
    teamId = id;
    Place(true);
}

void ViewTeam::ShowDown(int id) {
    teamId = id;
    Place(false);
}

// Opens the info for the stored team. InitOtherTeamInfo also copes with the id being the player's
// own team.
void ViewTeam::OnClickView() {
    core::AudioManager::Instance().PlaySound("button");
    engine::Node* info = OpenOverlay(kTeamInfo);
    if (auto* view = info ? info->GetComponent<TeamInfo>() : nullptr) view->InitOtherTeamInfo(teamId);
}

// The kick confirmation.

void KickLayer::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_closeBtn", m_closeBtn);
    b("m_yesBtn", m_yesBtn);
    b("m_noBtn", m_noBtn);
    b("m_teamNameText1", m_teamNameText1);
}

void KickLayer::Awake() {
    BaseUI::Awake();
    BindTo(this, m_closeBtn, [](KickLayer& v) { v.OnCloseEvent(); });
    BindTo(this, m_noBtn, [](KickLayer& v) { v.OnCloseEvent(); });
    BindTo(this, m_yesBtn, [](KickLayer& v) { v.OnClickKick(); });
}

// Has to be called before the player can confirm, as it supplies the id that the kick is sent
// with.
void KickLayer::InitKickUserId(int id, const std::string& name) {
    userId = id;
    if (m_teamNameText1)
        m_teamNameText1->text = "Are you sure           you want to kick out " + name + "?";
}

// Does nothing while a kick is under way or the layer is already closing, so one confirmation
// sends one request.
void KickLayer::OnClickKick() {
    core::AudioManager::Instance().PlayButton();
    if (loadingObj || isClosing) return;
    loadingObj = ShowLoading(&node());
    engine::Ref<KickLayer> self(this);
    teams::TeamManager::Instance().KickOut(
        userId,
        [self](const std::string& answer) {
            if (self.Alive()) self->OnKicked(answer);
        },
        [self] {
            if (self.Alive()) self->OnKickFailed();
        });
}

// The event makes an open TeamInfo close itself; after that the layer goes too.
void KickLayer::OnKicked(const std::string&) {
    DropLoading(loadingObj);
    core::EventCenter::Instance().Dispatch(core::events::KickOutEvent);
    node().Destroy();
}

// The layer stays open and the loading sign is gone, so the player can try again or close it.
void KickLayer::OnKickFailed() {
    DropLoading(loadingObj);
    ToastNetworkFailed();
}

// The leave confirmation.

void LevelTeam::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_closeBtn", m_closeBtn);
    b("m_yesBtn", m_yesBtn);
    b("m_noBtn", m_noBtn);
    b("m_teamNameText1", m_teamNameText1);
    b("m_teamNameText2", m_teamNameText2);
    b("m_logoImage1", m_logoImage1);
    b("m_logoImage2", m_logoImage2);
}

void LevelTeam::Awake() {
    BaseUI::Awake();
    BindTo(this, m_closeBtn, [](LevelTeam& v) { v.OnCloseEvent(); });
    BindTo(this, m_noBtn, [](LevelTeam& v) { v.OnCloseEvent(); });
    BindTo(this, m_yesBtn, [](LevelTeam& v) { v.OnClickLeave(); });
}

// Takes both names first, then both logos. When the player leaves without joining another team,
// the joined side is passed empty. An unknown logo name leaves its image unchanged.
void LevelTeam::InitName(const std::string& leftName, const std::string& joinedName,
                         const std::string& leftLogo, const std::string& joinedLogo) {
    if (m_teamNameText1) m_teamNameText1->text = leftName;
    if (m_teamNameText2) m_teamNameText2->text = joinedName;
    if (m_logoImage1 && IsLogo(leftLogo)) m_logoImage1->sprite = LogoSprite(leftLogo);
    if (m_logoImage2 && IsLogo(joinedLogo)) m_logoImage2->sprite = LogoSprite(joinedLogo);
}

// Sends the leave once. The action is not touched here, so a failed request leaves it in place for
// another try.
void LevelTeam::OnClickLeave() {
    core::AudioManager::Instance().PlayButton();
    if (loadingObj || isClosing) return;
    loadingObj = ShowLoading(&node());
    engine::Ref<LevelTeam> self(this);
    teams::TeamManager::Instance().LeaveTeam(
        [self](const std::string&) {
            if (self.Alive()) self->OnLeft();
        },
        [self] {
            if (self.Alive()) self->OnLeaveFailed();
        });
}

// Clears the team from the profile and saves before anything else runs, so the page and the
// action, which may start the next join, already find a player without a team.
void LevelTeam::OnLeft() {
    auto& store = teams::UserConfigStore::Instance();
    teams::UserConfig& profile = store.GetConfig();
    profile.userInfo.teamId = 0;
    profile.userInfo.isLeader = 0;
    profile.userInfo.helps = 0;
    profile.teamName.clear();
    profile.teamLogo.clear();
    store.Save();
    // The action is moved out first because it is a member of this object, which is destroyed on
    // the next line. From there on only the local copy is used.
    auto action = std::move(action_);
    node().Destroy();
    if (TeamControl* page = TeamControl::Instance()) page->DestroyTeamView();
    if (action) action();
}

void LevelTeam::OnLeaveFailed() {
    DropLoading(loadingObj);
    ToastNetworkFailed();
}

// The team view's banner.

void TeamBanner::Fields(engine::FieldBinder& b) {
    b("m_teamNameText", m_teamNameText);
    b("m_logoImage", m_logoImage);
    b("m_infoBtn", m_infoBtn);
}

void TeamBanner::Awake() {
    BindTo(this, m_infoBtn, [](TeamBanner& v) { v.OnClickInfo(); });
    core::EventCenter::Instance().AddListener(core::events::ChangeTeamLogo, this,
                                              &TeamBanner::OnChangeTeamLogo);
}

void TeamBanner::OnDestroy() {
    core::EventCenter::Instance().RemoveListener(core::events::ChangeTeamLogo, this,
                                                 &TeamBanner::OnChangeTeamLogo);
}

// Shows the cached name and logo at once and asks for the current record meanwhile. If the request
// fails or the answer can't be read, the cached values stay without a notice.
void TeamBanner::Start() {
    const teams::UserConfig& profile = Profile();
    if (m_teamNameText) m_teamNameText->text = profile.teamName;
    if (m_logoImage) m_logoImage->sprite = LogoSprite(profile.teamLogo);
    engine::Ref<TeamBanner> self(this);
    teams::TeamManager::Instance().GetTeamInfo(
        profile.userInfo.teamId,
        [self](const std::string& answer) {
            if (!self.Alive()) return;
            auto team = ReadData<teams::MyTeam::TeamData>(answer, "own team");
            if (!team) return;
            auto& store = teams::UserConfigStore::Instance();
            // The newer values go into the profile as well as on the screen, so the next banner
            // starts with them.
            store.GetConfig().teamName = team->teamName;
            store.GetConfig().teamLogo = team->image;
            store.Save();
            if (self->m_teamNameText) self->m_teamNameText->text = team->teamName;
            if (self->m_logoImage) self->m_logoImage->sprite = LogoSprite(team->image);
        },
        {});
}

void TeamBanner::OnClickInfo() {
    core::AudioManager::Instance().PlaySound("button");
    engine::Node* info = OpenOverlay(kTeamInfo);
    if (auto* view = info ? info->GetComponent<TeamInfo>() : nullptr) view->InitMyTeamInfo();
}

// Follows a logo change from the editor without a new request; a payload of another type is
// ignored.
void TeamBanner::OnChangeTeamLogo(const std::any& logo) {
    if (const std::string* name = std::any_cast<std::string>(&logo))
        if (m_logoImage) m_logoImage->sprite = LogoSprite(*name);
}

}  // namespace teamscreens
