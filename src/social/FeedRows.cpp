/*
 * Fills and runs the rows of the team feed, the unread badge and the ask button's countdown. The
 * feed calls InitData on a row with a backend record, and an AskItem is filled again as polls
 * bring newer counts. Clicks send requests through TeamManager; their answers update the player's
 * stored config first and the row second, since the row may be gone by then. In-flight flags stop
 * a second request and keep a poll from undoing what a click has shown. The badge listens for an
 * event, while the countdown recomputes itself from the stored config every second.
 */
#include "social/FeedRows.h"

#include "core/AudioManager.h"
#include "core/Date.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLayout.h"
#include "engine/Tween.h"
#include "engine/ui/UiTween.h"
#include "social/SocialTools.h"
#include "teams/LifeRequests.h"
#include "teams/TeamFeed.h"
#include "teams/TeamGifts.h"
#include "teams/TeamManager.h"
#include "teams/UserConfigStore.h"

namespace social {

using teams::TeamManager;
using teams::UserConfigStore;
namespace MyTeam = teams::MyTeam;

// Chat.

void ChatItem::Fields(engine::FieldBinder& b) {
    b("m_nameText", m_nameText);
    b("m_nameText2", m_nameText2);
    b("m_contentText", m_contentText);
    b("m_timeText", m_timeText);
}

// The row holds two name labels and shows one of them: m_nameText2 for golden pass holders,
// m_nameText for the others. Both get the text, so only their visibility differs.
void ChatItem::InitData(const MyTeam::ChatInfo& chat) {
    for (auto* t : {&m_nameText, &m_nameText2})
        if (*t) (*t)->text = chat.userName;
    if (m_contentText) m_contentText->text = chat.descn;
    if (m_timeText) m_timeText->text = chat.time;
    const bool gold = chat.isGoldenPass == 1;
    if (m_nameText) m_nameText->node().SetActive(!gold);
    if (m_nameText2) m_nameText2->node().SetActive(gold);
    if (m_contentText) {
        // Long messages take more lines, wrapped as they are drawn; the row grows with them.
        const float width = m_contentText->node().size.x > 0 ? m_contentText->node().size.x : 400;
        // The line count must use the same width and font size the text is drawn with, or the row
        // would be too short or too tall for its message. Three lines at size 20 take 60 times
        // kLineHeight, and the row adds its padding of 110 to that. The feed stacks its rows after
        // this has set their height.
        const int lines =
            engine::LineCount(m_contentText->Runs(), m_contentText->fontSize, width);
        const float textHeight = lines * m_contentText->fontSize * engine::kLineHeight;
        m_contentText->node().size.y = textHeight;
        node().size.y = textHeight + kRowPadding;
    }
}

// Life requests.

void AskItem::Fields(engine::FieldBinder& b) {
    b("m_helpBtn", m_helpBtn);
    b("m_nameText", m_nameText);
    b("m_nameText2", m_nameText2);
    b("m_helpText", m_helpText);
    b("m_barImage", m_barImage);
    b("barWidth", barWidth);
}

void AskItem::Start() {
    engine::Ref<AskItem> self(this);
    if (m_helpBtn)
        m_helpBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnClickHelp();
        });
}

// The label shows the count as it is, while the bar is clamped to its full width. With 5 helps to
// a request and a bar of 332, 3 helps read "3/5" and fill 199.2. At 0 the bar is hidden.
void AskItem::ShowHelps(int helps) {
    if (m_helpText)
        m_helpText->text =
            std::to_string(helps) + "/" + std::to_string(teams::LifeRules::kHelpsPerRequest);
    if (m_barImage) {
        const float f = std::clamp(helps, 0, teams::LifeRules::kHelpsPerRequest) /
                        static_cast<float>(teams::LifeRules::kHelpsPerRequest);
        m_barImage->node().size = {barWidth * f, kBarHeight};
        m_barImage->node().SetActive(helps > 0);
    }
}

// Runs for a new row and again on a refresh, so it must not disturb a help that is under way.
void AskItem::InitData(const MyTeam::LivesInfo& lives) {
    requestId = lives.id;
    // While the player's own help is out, the count on show stays; OnHelpSent adds to it once the
    // answer is in.
    if (!helping_) shownHelps = lives.helpCount;
    for (auto* t : {&m_nameText, &m_nameText2})
        if (*t) (*t)->text = lives.userName;
    const bool gold = lives.isGoldenPass == 1;
    if (m_nameText) m_nameText->node().SetActive(!gold);
    if (m_nameText2) m_nameText2->node().SetActive(gold);
    ShowHelps(shownHelps);

    UserConfigStore& store = UserConfigStore::Instance();
    teams::UserConfig& profile = store.GetConfig();
    if (!profile.helpList) profile.helpList.emplace();
    // Only ever disables the button here. Turning it back on is left to OnHelpFailed, so a refresh
    // can't reopen a request that was already helped.
    if (m_helpBtn && (store.HasHelped(requestId) || helping_)) m_helpBtn->interactable = false;

    own_ = lives.userId == profile.userInfo.id;
    if (own_) {
        // The backend counts more helps than are stored here, so their list is fetched first. With
        // 3 counted and 2 stored the row fetches; with 5 counted and 5 stored it goes on to
        // Finish. Deleting the request before its helps are stored would skip the fetch that
        // brings them in.
        if (lives.helpCount > store.CountHelpsFor(requestId)) {
            // One fetch at a time: a poll arriving meanwhile waits for its answer.
            if (fetching_) return;
            fetching_ = true;
            engine::Ref<AskItem> self(this);
            TeamManager::Instance().GetLivesHelps(requestId, [self](const std::string& a) {
                if (self.Alive()) self->OnHelpsList(a);
            });
        } else if (lives.helpCount >= teams::LifeRules::kHelpsPerRequest) {
            Finish();
        }
    } else if (lives.helpCount >= teams::LifeRules::kHelpsPerRequest) {
        // A team-mate's full request is just hidden; deleting it is left to its owner's game.
        node().SetActive(false);
    }
}

// Both InitData and OnHelpsList can end up here for the same request, so deleted_ lets one delete
// go out from this row.
void AskItem::Finish() {
    node().SetActive(false);
    if (deleted_) return;
    deleted_ = true;
    TeamManager::Instance().DeleteLives(requestId);
    core::GameLog::Log("已经获得5个体力，删除体力请求!");
}

void AskItem::OnHelpsList(const std::string& text) {
    // Cleared before the answer is read, so after an unreadable one the next refresh can fetch
    // again.
    fetching_ = false;
    auto answer = teams::ReadAnswer(text, "life request helps");
    if (!answer) return;
    auto helps = teams::ReadRows<MyTeam::HelpInfo>(answer->data, "life request helps");
    if (!helps) return;
    UserConfigStore& store = UserConfigStore::Instance();
    // The helps are stored and saved before the event goes out, so listeners that read the config
    // find the new ones in it.
    teams::StoreHelps(store.GetConfig(), *helps);
    store.Save();
    core::EventCenter::Instance().Dispatch(core::events::OnUpdateFreeLivesNum, {});
    if (static_cast<int>(helps->size()) >= teams::LifeRules::kHelpsPerRequest) Finish();
}

// Two guards cover the two stages: helping_ holds while the request is out, HasHelped once the
// help is on record.
void AskItem::OnClickHelp() {
    // A double tap, or a poll refilling the row meanwhile, sends no second help.
    if (helping_ || UserConfigStore::Instance().HasHelped(requestId)) return;
    core::AudioManager::Instance().PlaySound("button");
    helping_ = true;
    if (m_helpBtn) m_helpBtn->interactable = false;
    engine::Ref<AskItem> self(this);
    // Copied by value, since the answer may arrive after this row is destroyed and its members are
    // gone.
    const int id = requestId;
    TeamManager::Instance().SetLivesHelp(
        id,
        [self, id](const std::string& a) {
            // The help is the player's whether or not the row is still there.
            const bool rewarded = teams::TakeHelpAnswer(id, a);
            if (self.Alive()) {
                self->helping_ = false;
                // Without a reward the row shows no new help and no coins, and the button stays
                // disabled.
                if (rewarded) self->OnHelpSent(a);
            }
        },
        [self] {
            if (self.Alive()) self->OnHelpFailed();
        });
}

void AskItem::OnHelpSent(const std::string&) {
    if (m_helpBtn) m_helpBtn->interactable = false;
    // The stored total of helps given goes up only when this answer arrives. The callback uses the
    // store and not the row, so it needs no check that the row is alive.
    TeamManager::Instance().UpdateUserHelps(1, [](const std::string&) {
        UserConfigStore& store = UserConfigStore::Instance();
        store.GetUserInfo().helps += 1;
        store.Save();
    });
    shownHelps += 1;
    ShowHelps(shownHelps);
    FlyHelpCoins();
}

// With an image the coin fades in from 0 to 0.1 s, moves until 1.1 s and shrinks to 0.8 from 0.6 s
// on, both ending together. The landing effect and the counter's update follow at 1.1 s, the fade
// out ends at 1.2 s and the coin is destroyed at 1.5 s. Without an image the fades drop out and
// the move starts at 0.
void AskItem::FlyHelpCoins() {
    // Shown only: the coins were added with the backend's answer. The counter reads them again
    // as the coin lands.
    engine::Node* root = core::GameGlobals::UIRoot.Get();
    engine::Node* coin =
        root ? engine::Engine::Current().Resources().Instantiate("game_prefabs/coin", root) : nullptr;
    if (!coin) return;
    coin->SetWorldPosition(m_helpBtn ? m_helpBtn->node().WorldPosition() : node().WorldPosition());
    auto* image = coin->GetComponent<engine::Image>();
    if (image) image->color.a = 0;
    auto seq = engine::tween::NewSequence(coin);
    if (image) seq.Append(engine::tween::Fade(image, 1, 0.1f));
    const float start = image ? 0.1f : 0.f;
    seq.Append(engine::tween::Move(coin, core::GameGlobals::CoinFlyTarget, 1)
                   .SetEase(engine::Ease::InBack))
        .Insert(start + 0.5f, engine::tween::Scale(coin, 0.8f, 0.5f))
        .AppendCallback([] {
            CollectEffectAt(core::GameGlobals::CoinFlyTarget);
            core::EventCenter::Instance().Dispatch(core::events::ChangeCoin);
        });
    if (image) seq.Append(engine::tween::Fade(image, 0, 0.1f));
    seq.AppendInterval(0.3f);
    engine::NodeRef ref(coin);
    // The node is reached through a reference, since it may already have been destroyed along with
    // its parent.
    seq.OnComplete([ref] {
        if (ref) ref->Destroy();
    });
}

// Undoes what OnClickHelp set, so the player can try again.
void AskItem::OnHelpFailed() {
    helping_ = false;
    if (m_helpBtn) m_helpBtn->interactable = true;
    if (TeamManager::NetworkFailedToast) TeamManager::NetworkFailedToast();
}

// Shared gifts.

void OrderItem::Fields(engine::FieldBinder& b) {
    b("claimBtn", claimBtn);
    b("nameText", nameText);
    b("goldObj", goldObj);
    b("giftObj", giftObj);
}

// Keeps its own copy of the gift, because Start and the click handler read it later.
void OrderItem::InitData(const MyTeam::OrderInfo& gift) {
    order = gift;
    if (nameText) nameText->text = gift.userName;
    if (teams::GiftClaimed(order)) ShowClaimed();
}

void OrderItem::Start() {
    engine::Ref<OrderItem> self(this);
    if (claimBtn)
        claimBtn->onClick.AddListener([self] {
            if (self.Alive()) self->OnClickClaim();
        });
    UserConfigStore& store = UserConfigStore::Instance();
    if (!store.GetConfig().orderList) store.GetConfig().orderList.emplace();
    // Checked here as well as in InitData, so a gift already claimed shows as such once the row
    // starts.
    if (teams::GiftClaimed(order)) ShowClaimed();
}

// Hides the button together with its holder when it has one. If the button sits directly on the
// row, its parent is the row itself, and hiding that would take the whole line away.
void OrderItem::ShowClaimed() {
    if (claimBtn) {
        claimBtn->interactable = false;
        if (engine::Node* holder = claimBtn->node().Parent();
            holder && holder != &node())
            holder->SetActive(false);
        else
            claimBtn->node().SetActive(false);
    }
    if (goldObj) goldObj->SetActive(true);
}

void OrderItem::OnClickClaim() {
    if (claiming_ || teams::GiftClaimed(order)) return;
    claiming_ = true;
    if (claimBtn) claimBtn->interactable = false;
    engine::Ref<OrderItem> self(this);
    const int id = order.id;
    // The three callbacks are granted, refused and failed to connect. The first two end as
    // claimed; only the last gives the button back for another try.
    TeamManager::Instance().ClaimOrder(
        id,
        [self](const MyTeam::OrderClaim& claim) {
            // Granted and saved whether or not the line is still there.
            teams::GrantGift(claim);
            if (!self.Alive()) return;
            self->claiming_ = false;
            core::AudioManager::Instance().PlaySound("reward2");
            self->ShowClaimed();
            const teams::GiftLook* look = teams::GiftOf(claim.remark);
            self->FlyLabel(look ? look->label : "");
        },
        [self, id](const teams::Answer& answer) {
            // Claimed before (on any device), or bought before the player joined: nothing
            // to claim, and nothing is granted.
            core::GameLog::Log("gift " + std::to_string(id) + " not claimed: " + answer.msg);
            teams::MarkGiftClaimed(id);
            if (!self.Alive()) return;
            self->claiming_ = false;
            self->ShowClaimed();
        },
        [self] {
            if (!self.Alive()) return;
            self->claiming_ = false;
            if (self->claimBtn) self->claimBtn->interactable = true;
            if (TeamManager::NetworkFailedToast) TeamManager::NetworkFailedToast();
        });
}

// The label hangs on UIRoot2 and not on the row, so it isn't hidden or destroyed with it. It
// starts where the gift is and is removed after 1.2 seconds.
void OrderItem::FlyLabel(const std::string& text) {
    engine::Node* root = core::GameGlobals::UIRoot2.Get();
    if (text.empty() || !root || !giftObj) return;
    engine::Node* label = root->CreateChild("GiftLabel");
    label->size = {200, 60};
    label->SetWorldPosition(giftObj->WorldPosition());
    auto* t = label->AddComponent<engine::Text>();
    t->text = text;
    t->fontSize = 40;
    t->color = engine::Color{1, 0.85f, 0.2f, 1};
    engine::NodeRef ref(label);
    engine::Engine::Current().scheduler.After(label, 1.2, [ref] {
        if (engine::Node* n = ref.Get()) n->Destroy();
    });
}

// The unread badge.

void TeamMessageTip::Fields(engine::FieldBinder& b) {
    b("m_text", m_text);
}

void TeamMessageTip::Start() {
    core::EventCenter::Instance().AddListener(core::events::team_message_tip, this,
                                              &TeamMessageTip::OnMessageCount);
}

// The listener is registered with this object's own pointer, so it must go before the object does.
void TeamMessageTip::OnDestroy() {
    core::EventCenter::Instance().RemoveListener(core::events::team_message_tip, this,
                                                 &TeamMessageTip::OnMessageCount);
}

// The payload must be exactly an int; another type counts as 0. The badge hides by shrinking to
// zero scale, which leaves the node active, and a count of 3 brings it back with "3".
void TeamMessageTip::OnMessageCount(const std::any& count) {
    const int* n = std::any_cast<int>(&count);
    const int c = n ? *n : 0;
    node().localScale = c != 0 ? engine::Vec3::One() : engine::Vec3{0, 0, 1};
    if (m_text) m_text->text = c != 0 ? std::to_string(c) : "";
}

// The ask button's cooldown.

void LivesTimeMgr::Fields(engine::FieldBinder& b) {
    b("m_timeText", m_timeText);
    b("requestBtn", requestBtn);
    b("sprites", sprites);
}

// The time left is worked out from the clock and the stored config on each call, not counted down,
// so late or missed ticks cause no drift.
bool LivesTimeMgr::Show() {
    const teams::UserConfig& profile = UserConfigStore::Instance().GetConfig();
    remainSeconds = teams::CooldownLeft(core::Date::Now(), profile);
    if (remainSeconds <= 0) {
        if (requestBtn && !sprites.empty()) requestBtn->sprite = sprites[0];
        node().SetActive(false);
        return false;
    }
    if (m_timeText) m_timeText->text = teams::CountdownText(remainSeconds);
    return true;
}

void LivesTimeMgr::Init() {
    // Init runs again after each new request, so the old tick is dropped first to keep a single
    // one running. The node is switched on next because Show hides it when a cooldown ends.
    tick_.Cancel();
    node().SetActive(true);
    if (!Show()) return;
    if (requestBtn && sprites.size() > 1) requestBtn->sprite = sprites[1];
    // The tick lives on the view above: this node hides itself when the cooldown ends.
    engine::Object* owner = node().Parent() ? static_cast<engine::Object*>(node().Parent())
                                            : static_cast<engine::Object*>(this);
    engine::Ref<LivesTimeMgr> self(this);
    tick_ = engine::Engine::Current().scheduler.Every(owner, 1, [self] {
        if (self.Alive()) self->UpdateCountdown();
    });
}

void LivesTimeMgr::UpdateCountdown() {
    if (!Show()) tick_.Cancel();
}

}  // namespace social
