/*
 * Runs the team page: its header, the feed of chats, life requests and gifts, and the player's own
 * posts. Start asks for the team's record; once that is read, OnTeamInfo polls at once and then at
 * a fixed interval. List answers go into feed_, and RefreshFeed turns the changes Merge reports
 * into rows, which are kept by id in one map per kind. The player's own chat or request gets its
 * row as soon as the backend has saved it, without waiting for a poll. Leave ends the polling and
 * closes the page when the team is gone or the player is out of it.
 */
#include "social/FeedView.h"

#include "core/AudioManager.h"
#include "core/Date.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "social/FeedRows.h"
#include "social/SocialTools.h"
#include "teams/LifeRequests.h"
#include "teams/TeamManager.h"
#include "teams/UserConfigStore.h"

namespace social {

using teams::FeedKind;
using teams::TeamManager;
using teams::UserConfigStore;
namespace MyTeam = teams::MyTeam;

namespace {

// For "  hi " the first kept character is at 2 and the last at 3, so 2 characters are taken from
// 2. A text of blanks alone has no first one and gives an empty string.
std::string Trimmed(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

}  // namespace

void MyTeamView::Fields(engine::FieldBinder& b) {
    b("m_infoBtn", m_infoBtn);
    b("m_messageBtn", m_messageBtn);
    b("m_requestBtn", m_requestBtn);
    b("m_teamNameText", m_teamNameText);
    b("m_logoImage", m_logoImage);
    b("scrollRect", scrollRect);
    b("m_content", m_content);
    b("m_chatInput", m_chatInput);
    b("m_livesTimeMgr", m_livesTimeMgr);
}

void MyTeamView::FitList() {
    // The list keeps its top edge and reaches down to the input bar, however tall the page.
    engine::Node* list = scrollRect ? &scrollRect->node() : nullptr;
    engine::Node* bar = m_chatInput ? m_chatInput->node().Parent() : nullptr;
    // The sums below measure the list from the page's top and the bar from its bottom, so they
    // hold only for these two anchors.
    if (!list || !bar || list->anchor.y != 1 || bar->anchor.y != 0) return;
    constexpr float kGap = 10;
    const float top = -list->localPosition.y - list->size.y / 2;
    const float bottom = bar->localPosition.y + bar->size.y / 2 + kGap;
    // On a page 1000 high, a list at y -300 and 400 high has its top at 100. A bar at y 50 and 80
    // high takes 50 + 40 + 10 = 100 from below. That leaves a height of 800, centred at y -500.
    const float height = node().RectSize().y - top - bottom;
    // With too little room left, the layout stays as it was.
    if (height < 200) return;
    list->size.y = height;
    list->localPosition.y = -(top + height / 2);
}

void MyTeamView::Start() {
    engine::Ref<MyTeamView> self(this);
    // The handler holds a reference and not the bare pointer, so a click that comes after the page
    // is destroyed does nothing.
    auto wire = [&](engine::Ref<engine::Button>& btn, void (MyTeamView::*fn)()) {
        if (btn)
            btn->onClick.AddListener([self, fn] {
                if (self.Alive()) (self.Get()->*fn)();
            });
    };
    wire(m_infoBtn, &MyTeamView::OnClickInfo);
    wire(m_messageBtn, &MyTeamView::OnClickMessage);
    wire(m_requestBtn, &MyTeamView::OnClickRequestLives);
    FitList();

    const teams::UserConfig& profile = UserConfigStore::Instance().GetConfig();
    teamId_ = profile.userInfo.teamId;
    core::GameLog::Log("team feed: team " + std::to_string(teamId_));
    core::EventCenter::Instance().AddListener(core::events::ChangeTeamLogo, this,
                                              &MyTeamView::OnChangeTeamLogo);
    // Comes before the team check, so the countdown is set up even when the player has no team.
    if (m_livesTimeMgr) m_livesTimeMgr->Init();
    if (teamId_ == 0) return;
    // The stored logo and name fill the header until the team's record arrives and replaces them.
    ShowLogo(profile.teamLogo);
    if (m_teamNameText) m_teamNameText->text = profile.teamName;
    loadingObj_ = ShowLoading(&node());
    TeamManager::Instance().GetTeamInfo(
        teamId_,
        [self](const std::string& a) {
            if (self.Alive()) self->OnTeamInfo(a);
        },
        [self] {
            if (self.Alive()) self->DropLoading();
        });
}

void MyTeamView::OnDestroy() {
    poll_.Cancel();
    core::EventCenter::Instance().RemoveListener(core::events::ChangeTeamLogo, this,
                                                 &MyTeamView::OnChangeTeamLogo);
}

// The reference is emptied as well, so a second call finds nothing to destroy. Several answers may
// end the same loading sign.
void MyTeamView::DropLoading() {
    if (engine::Node* n = loadingObj_.Get()) n->Destroy();
    loadingObj_ = {};
}

void MyTeamView::ShowLogo(const std::string& name) {
    const std::string sprite = LogoSprite(name);
    // A name without a sprite keeps the logo already on show.
    if (m_logoImage && !sprite.empty()) m_logoImage->sprite = sprite;
}

void MyTeamView::OnChangeTeamLogo(const std::any& logo) {
    if (const std::string* name = std::any_cast<std::string>(&logo)) ShowLogo(*name);
}

// The poll stops and feed_ is marked first, so answers still on their way can't bring the player's
// team back or leave twice. The profile is saved without a team before the hook runs, so whatever
// it opens reads the new state. The flag passed on tells a player taken out of the team (true)
// from a team that no longer exists (false).
void MyTeamView::Leave(bool removed) {
    poll_.Cancel();
    feed_.removed = true;
    UserConfigStore& store = UserConfigStore::Instance();
    teams::UserConfig& profile = store.GetConfig();
    profile.userInfo.teamId = 0;
    profile.userInfo.isLeader = 0;
    store.Save();
    // A count of 0 hides the unread badge, which would otherwise keep its last number.
    core::EventCenter::Instance().Dispatch(core::events::team_message_tip, 0);
    node().Destroy();
    if (PageHooks.teamLeft) PageHooks.teamLeft(removed);
}

void MyTeamView::OnTeamInfo(const std::string& text) {
    if (text == "error" || core::GameGlobals::InLevelScene) return;
    auto answer = teams::ReadAnswer(text, "team info");
    if (!answer) return;
    // An answer that reads well but holds no data means the team no longer exists. An unreadable
    // one proves nothing, so it returned above without leaving.
    if (answer->data.is_null() || answer->data.empty()) {
        core::GameLog::Log("team feed: team " + std::to_string(teamId_) + " is gone");
        DropLoading();
        return Leave(false);
    }
    auto team = teams::ReadRecord<MyTeam::TeamData>(answer->data, "team info");
    if (!team) return;
    if (m_teamNameText) {
        m_teamNameText->text = team->teamName;
        if (team->teamName.size() > 12) m_teamNameText->fontSize = 16;
    }
    ShowLogo(team->image);
    UserConfigStore& store = UserConfigStore::Instance();
    // Kept in the config so that the next Start can show them before its own answer arrives.
    store.GetConfig().teamName = team->teamName;
    store.GetConfig().teamLogo = team->image;
    store.Save();
    // The first round goes out now, because the timer's first one comes only after kPollSeconds.
    PollTeamFeed();
    poll_ = engine::Engine::Current().scheduler.Every(this, kPollSeconds, [this] { PollTeamFeed(); });
}

// The four requests are independent and their answers may come in any order, so each handler
// merges on its own and relies on none of the others.
void MyTeamView::PollTeamFeed() {
    engine::Ref<MyTeamView> self(this);
    auto& client = TeamManager::Instance();
    client.GetUserInfo(
        [self](const std::string& a) {
            if (self.Alive()) self->OnUserInfo(a);
        },
        {});
    client.GetTeamChatList(teamId_, [self](const std::string& a) {
        if (self.Alive()) self->OnChatList(a);
    });
    client.GetTeamLivesList(teamId_, [self](const std::string& a) {
        if (self.Alive()) self->OnLivesList(a);
    });
    client.GetTeamOrderList(teamId_, [self](const std::string& a) {
        if (self.Alive()) self->OnOrderList(a);
    });
}

void MyTeamView::OnUserInfo(const std::string& text) {
    if (text == "error" || core::GameGlobals::InLevelScene || feed_.removed) return;
    auto answer = teams::ReadAnswer(text, "user info");
    if (!answer) return;
    auto user = teams::ReadRecord<MyTeam::UserInfo>(answer->data, "user info");
    if (!user) return;
    // Any team counts as still being a member; only a team id of 0 leads to Leave.
    if (user->teamId != 0) {
        // The join time decides which gifts show; the backend's is the one that counts.
        UserConfigStore::Instance().GetUserInfo().joinTeamTime = user->joinTeamTime;
        return;
    }
    core::GameLog::Log("team feed: the player is no longer in team " + std::to_string(teamId_));
    Leave(true);
}

void MyTeamView::OnChatList(const std::string& text) {
    if (core::GameGlobals::InLevelScene) return;
    feed_.TakeChatList(text);
    RefreshFeed();
    // The loading sign goes with the first chat answer, after the rows are in place; the other two
    // lists don't remove it.
    DropLoading();
}

void MyTeamView::OnLivesList(const std::string& text) {
    feed_.TakeLivesList(text);
    RefreshFeed();
}

void MyTeamView::OnOrderList(const std::string& text) {
    feed_.TakeOrderList(text);
    RefreshFeed();
}

// Gives null both for an id without a row and for a row whose node was destroyed.
engine::Node* MyTeamView::LineOf(FeedKind kind, int id) const {
    const auto& lines = kind == FeedKind::Chat    ? chatItemById_
                        : kind == FeedKind::Lives ? askItemById_
                                                  : orderItemById_;
    auto it = lines.find(id);
    return it == lines.end() ? nullptr : it->second.Get();
}

// The record must be in feed_ before this is called, since at() throws on an unknown id. That is
// why the handlers for the player's own posts add to feed_ first. A row enters its map only once
// its node exists, so the maps hold no empty entries from here.
void MyTeamView::MakeLine(const teams::FeedLine& line) {
    engine::Node* content = m_content.Get();
    const int me = UserConfigStore::Instance().GetUserInfo().id;
    switch (line.kind) {
    case FeedKind::Chat: {
        const MyTeam::ChatInfo& chat = feed_.chatById.at(line.id);
        engine::Node* row = AddRow(chat.userId == me ? kOwnChat : kChat, content);
        if (!row) return;
        if (auto* item = row->GetComponent<ChatItem>()) item->InitData(chat);
        chatItemById_[line.id] = row;
        break;
    }
    case FeedKind::Lives: {
        const MyTeam::LivesInfo& lives = feed_.livesById.at(line.id);
        engine::Node* row = AddRow(lives.userId == me ? kOwnAsk : kAsk, content);
        if (!row) return;
        if (auto* item = row->GetComponent<AskItem>()) item->InitData(lives);
        askItemById_[line.id] = row;
        break;
    }
    case FeedKind::Order: {
        const MyTeam::OrderInfo& order = feed_.orderById.at(line.id);
        const teams::GiftLook* look = teams::GiftOf(order.remark);
        // The gift's remark picks the row to build. A remark without a look gets no row and is
        // skipped.
        engine::Node* row = look ? AddRow(look->line, content) : nullptr;
        if (!row) return;
        if (auto* item = row->GetComponent<OrderItem>()) item->InitData(order);
        orderItemById_[line.id] = row;
        break;
    }
    }
}

// The entry is erased even when the node is already gone, so the map doesn't gather dead
// references.
void MyTeamView::RemoveLine(std::map<int, engine::NodeRef>& lines, int id) {
    auto it = lines.find(id);
    if (it == lines.end()) return;
    if (engine::Node* n = it->second.Get()) n->Destroy();
    lines.erase(it);
}

// New rows are made before the refreshes and removals, and the rows are stacked only after all of
// them, so the positions are worked out once from the final set. When Merge reports no change, the
// rows, the badge and the scroll position stay untouched.
void MyTeamView::RefreshFeed() {
    auto change = feed_.Merge(UserConfigStore::Instance().GetConfig());
    if (!change) return;
    for (const teams::FeedLine& line : change->added)
        MakeLine(line);
    for (int id : change->refreshedLives)
        if (engine::Node* row = LineOf(FeedKind::Lives, id))
            if (auto* item = row->GetComponent<AskItem>()) item->InitData(feed_.latestLives[id]);
    for (int id : change->goneChats)
        RemoveLine(chatItemById_, id);
    for (int id : change->goneLives)
        RemoveLine(askItemById_, id);
    StackRows(m_content.Get());
    core::EventCenter::Instance().Dispatch(core::events::team_message_tip, change->unread);
    // Scrolls only when something new came in, so an ordinary poll doesn't pull a player away from
    // older messages.
    if (change->broughtNew) ScrollToBottom();
}

void MyTeamView::ScrollToBottom() {
    // Stacked again because the callers outside RefreshFeed have just added a row that has no
    // place yet.
    StackRows(m_content.Get());
    if (scrollRect) scrollRect->ScrollTo({0, 0});
}

void MyTeamView::OnClickMessage() {
    if (sendingChat_ || !m_chatInput) return;
    const std::string text = m_chatInput->GetText();
    // Trimming only decides whether there is anything to send; the text goes out as typed, blanks
    // included.
    if (Trimmed(text).empty()) return;
    core::AudioManager::Instance().PlaySound("button");
    const teams::UserConfig& profile = UserConfigStore::Instance().GetConfig();
    // Kept as a member, because OnChatSaved builds the row from it and compares it with the input.
    // sendingChat_ keeps a second message from overwriting it before then.
    sending_ = {};
    sending_.teamId = teamId_;
    sending_.userId = profile.userInfo.id;
    sending_.userName = profile.userInfo.name;
    sending_.isGoldenPass = profile.userInfo.isGoldenPass;
    sending_.descn = text;
    sendingChat_ = true;
    if (m_messageBtn) m_messageBtn->interactable = false;
    engine::Ref<MyTeamView> self(this);
    TeamManager::Instance().SaveChatInfo(
        sending_,
        [self](const std::string& a) {
            if (self.Alive()) self->OnChatSaved(a);
        },
        [self] {
            if (self.Alive()) self->OnChatFailed();
        });
}

void MyTeamView::OnChatSaved(const std::string& text) {
    sendingChat_ = false;
    if (m_messageBtn) m_messageBtn->interactable = true;
    auto answer = teams::ReadAnswer(text, "chat send");
    auto saved = answer ? teams::ReadRecord<MyTeam::ChatInfo>(answer->data, "chat send")
                        : std::nullopt;
    // An answer without a usable record or with id 0 counts as not sent, so the text stays in the
    // input.
    if (!saved || saved->id == 0) return OnChatFailed();
    // Sent: the typed text goes, unless the player has typed on meanwhile.
    if (m_chatInput && m_chatInput->GetText() == sending_.descn) m_chatInput->SetText("");
    // The backend supplies the id and the time; the rest is what was sent.
    MyTeam::ChatInfo chat = sending_;
    chat.id = saved->id;
    chat.time = saved->time;
    // When feed_ doesn't take the message as new, no row is made, which keeps one row to an id.
    if (!feed_.AddOwnChat(chat)) return;
    MakeLine({FeedKind::Chat, chat.id});
    ScrollToBottom();
}

void MyTeamView::OnChatFailed() {
    // The message is not lost: it stays in the input, and the button is back.
    sendingChat_ = false;
    if (m_messageBtn) m_messageBtn->interactable = true;
    core::GameLog::Log("team feed: the chat message was not sent; it stays in the input");
    if (TeamManager::NetworkFailedToast) TeamManager::NetworkFailedToast();
}

void MyTeamView::OnClickRequestLives() {
    if (asking_) return;
    core::AudioManager::Instance().PlaySound("button");
    UserConfigStore& store = UserConfigStore::Instance();
    const teams::UserConfig& profile = store.GetConfig();
    // A refusal from the local rules shows its tip and sends nothing. The backend still has its
    // own say below.
    if (auto refusal = teams::AskRefusal(core::Date::Now(), profile, store.CountUnusedHelps()))
        return ShowTeamTip(*refusal);
    MyTeam::LivesInfo lives;
    lives.teamId = teamId_;
    lives.userId = profile.userInfo.id;
    lives.isGoldenPass = profile.userInfo.isGoldenPass;
    // Set only after the checks, so a refused tap doesn't block the next one. All three callbacks
    // clear it.
    asking_ = true;
    loadingObj_ = ShowLoading(&node());
    engine::Ref<MyTeamView> self(this);
    TeamManager::Instance().SaveLivesInfo(
        lives,
        [self](const std::string& a) {
            if (self.Alive()) self->OnLivesSaved(a);
        },
        [self] {
            if (self.Alive()) self->OnRequestFailed();
        },
        [self](const teams::Answer&) {
            // Asked within four hours on another device: the backend's rule holds.
            if (!self.Alive()) return;
            self->asking_ = false;
            self->DropLoading();
            ShowTeamTip(teams::LifeRules::kWaitTip);
        });
}

void MyTeamView::OnLivesSaved(const std::string& text) {
    asking_ = false;
    DropLoading();
    auto answer = teams::ReadAnswer(text, "life request");
    auto saved = answer ? teams::ReadRecord<MyTeam::LivesInfo>(answer->data, "life request")
                        : std::nullopt;
    if (!saved) return;
    const teams::UserConfig& profile = UserConfigStore::Instance().GetConfig();
    // The name was not part of the request, so it is filled in from the profile for the row.
    saved->userName = profile.userInfo.name;
    saved->isGoldenPass = profile.userInfo.isGoldenPass;
    if (feed_.AddOwnLives(*saved)) {
        MakeLine({FeedKind::Lives, saved->id});
        ScrollToBottom();
    }
    UserConfigStore& store = UserConfigStore::Instance();
    // The cooldown is worked out from the config, so the time must be stored before Init, or the
    // countdown would find nothing new to show.
    store.GetConfig().requestLivesTime = core::Date::Now();
    store.Save();
    if (m_livesTimeMgr) m_livesTimeMgr->Init();
}

// The request time is left as it was, so a failed request starts no cooldown.
void MyTeamView::OnRequestFailed() {
    asking_ = false;
    DropLoading();
    if (TeamManager::NetworkFailedToast) TeamManager::NetworkFailedToast();
}

void MyTeamView::OnClickInfo() {
    core::AudioManager::Instance().PlaySound("button");
    if (PageHooks.openMyTeamInfo) PageHooks.openMyTeamInfo();
}

}  // namespace social
