/*
 * Pays out a finished free-coin video and plays the result on the bar and chests. Start wires the
 * buttons and lets InitProgress paint the screen from freeCoinData.count, from which the open
 * chests, bar width and label are all derived. When the video button reports completion,
 * VideoSuccess grants and saves, then hands the chest, two bar widths and the reward row to the
 * Ending routine, which animates, dispatches the row and destroys the layer. busy_ is set on that
 * path and never cleared, so one layer pays at most once.
 */
#include "screens/VideoLayer.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/BundleCache.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/LivesManager.h"
#include "core/SaveManager.h"
#include "core/UiTools.h"
#include "core/VideoDataManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/SkeletonAnim.h"
#include "engine/Tween.h"
#include "engine/ui/Text.h"
#include "platform/AnalyticsFacade.h"
#include "screens/ShowBoxes.h"

namespace screens {

namespace {

using core::ItemType;

constexpr int kChestMinutes = 15;
constexpr const char* kChestAnim = "UI/boxreward/boxAnim00";
constexpr float kChestAnimScale = 0.13f;
constexpr float kChestAnimBelow = 48;
constexpr float kBubbleAbove = 60;  // from the chest's centre up to the bubble's lower edge
constexpr float kLastBubbleLeft = 120;
constexpr engine::Vec2 kFirstBar{40, 30};

engine::Engine& E() {
    return engine::Engine::Current();
}

engine::Button* ButtonOf(engine::Node* n) {
    return n ? n->GetComponent<engine::Button>() : nullptr;
}

// Switches the tap and the look together; a button without an Image on its own node only loses or
// regains the tap.
void SetOn(engine::Button* button, bool on) {
    if (!button) return;
    button->interactable = on;
    if (auto* image = button->node().GetComponent<engine::Image>()) image->grey = !on;
}

}  // namespace

void VideoLayer::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("img_bar", img_bar);
    b("img_rewards", img_rewards);
    b("img_openlihes", img_openlihes);
    b("spr_rewards", spr_rewards);
    b("btn_rewards", btn_rewards);
    b("m_freeBtn", m_freeBtn);
    b("vec_posbuttons", vec_posbuttons);
    b("m_leftText", m_leftText);
}

// Keyed by the count before the video is deducted: 5 left means the first video of the day and
// chest 0, 3 the third and chest 1, 1 the fifth and chest 2. With 4 or 2 left the video pays coins
// alone.
int VideoLayer::ChestOf(int countBefore) {
    switch (countBefore) {
        case 5:
            return 0;
        case 3:
            return 1;
        case 1:
            return 2;
        default:
            return -1;
    }
}

// The clamp keeps the bar within 0 to 482 units even if the saved count lies outside 0 to 5.
float VideoLayer::BarWidth(int watched) {
    return static_cast<float>(std::clamp(watched, 0, kVideosPerDay)) * kStepWidth;
}

std::vector<core::RewardStep> VideoLayer::ChestSteps(int chest) {
    // A negative num stands for minutes of unlimited use rather than a number of items; GrantVideo
    // relies on that sign when it converts to seconds.
    const int m = -kChestMinutes;
    switch (chest) {
        case 0:
            return {{ItemType::limitLife, m}};
        case 1:
            return {{ItemType::TNT, m}, {ItemType::limitLife, m}};
        case 2:
            return {{ItemType::Rocket, m},
                    {ItemType::TNT, m},
                    {ItemType::Lightball, m},
                    {ItemType::limitLife, m}};
        default:
            return {};
    }
}

// The bubbles read this table while GrantVideo calls ChestSteps directly, so what is previewed and
// what is paid come from one source.
void VideoLayer::InitBoxRewards() {
    for (int c = 0; c < kChests; ++c)
        boxRewards[static_cast<size_t>(c)] = ChestSteps(c);
}

core::RewardConfig VideoLayer::GrantVideo(int countBefore) {
    auto& save = core::SaveManager::Instance();
    save.AddCoin(kCoins);
    core::RewardConfig shown;
    shown.title = "video_free_coin";
    shown.coin = kCoins;
    const int chest = ChestOf(countBefore);
    if (chest < 0) return shown;
    shown.list = ChestSteps(chest);
    for (const core::RewardStep& step : shown.list) {
        // Turns the negative minutes into seconds: -15 becomes 900. Unlimited lives are kept by
        // LivesManager, the boosters by the save, hence the two branches.
        const int seconds = -step.num * 60;
        if (step.type == ItemType::limitLife)
            core::LivesManager::Instance().AddUnlimitedLives(seconds);
        else
            save.AddUnlimitedBooster(step.type, seconds);
    }
    return shown;
}

void VideoLayer::Start() {
    engine::Ref<VideoLayer> self(this);
    if (auto* close = ButtonOf(bg ? bg->Find("closeBtn") : nullptr))
        close->onClick.AddListener([self] {
            if (self.Alive()) self->OnClickClose();
        });
    for (int c = 0; c < kChests; ++c)
        if (auto* chest = ButtonOf(btn_rewards[static_cast<size_t>(c)].Get()))
            chest->onClick.AddListener([self, c] {
                if (self.Alive()) self->OnClickReward(c);
            });
    InitBoxRewards();
    InitProgress();
    if (m_freeBtn)
        m_freeBtn->completeAction.AddListener([self] {
            if (self.Alive()) self->VideoSuccess();
        });
}

// localPosition is the bar's centre, so a change of width alone would grow it both ways. With the
// bar 40 wide at x 0 the left end is -20; at width 96.4 the centre moves to 28.2 and the left end
// stays at -20.
void VideoLayer::SetBar(float width, float height) {
    engine::Node* bar = img_bar ? &img_bar->node() : nullptr;
    if (!bar) return;
    // The bar grows from its left end, where the template puts it.
    const float left = bar->localPosition.x - bar->size.x / 2;
    bar->size = {width, height};
    bar->localPosition.x = left + width / 2;
}

void VideoLayer::InitProgress() {
    const int count = core::VideoDataManager::Instance().GetData().freeCoinData.count;
    for (int c = 0; c < kChests; ++c) {
        const size_t i = static_cast<size_t>(c);
        // Chests open with the 1st, 3rd and 5th video: at 4, 2 and 0 left.
        const bool open = count <= 4 - 2 * c;
        if (btn_rewards[i]) btn_rewards[i]->SetActive(!open);
        if (img_openlihes[i]) img_openlihes[i]->SetActive(open);
        // spr_rewards is a bound list of any length, unlike the fixed chest arrays, so its size is
        // checked before indexing.
        if (img_rewards[i] && i < spr_rewards.size())
            if (auto* image = img_rewards[i]->GetComponent<engine::Image>())
                image->sprite = spr_rewards[i];
    }
    if (img_bar) {
        img_bar->node().SetActive(count <= 4);
        SetBar(BarWidth(kVideosPerDay - count), kBarHeight);
    }
    if (m_leftText)
        if (auto* text = m_leftText->GetComponent<engine::Text>())
            text->text = "Videos left today: " + std::to_string(std::max(count, 0));
    SetOn(m_freeBtn ? ButtonOf(&m_freeBtn->node()) : nullptr, count > 0);
}

void VideoLayer::OnClickReward(int chest) {
    core::AudioManager::Instance().PlayButton();
    // At most one bubble is up. A tap on the chest it belongs to just closes it, and a tap on
    // another chest closes it and goes on to open the new one.
    if (bubble_.Alive()) {
        const bool same = bubbleChest_ == chest;
        bubble_->Destroy();
        bubble_ = {};
        bubbleChest_ = -1;
        if (same) return;
    }
    if (chest < 0 || chest >= kChests) return;
    engine::Node* at = btn_rewards[static_cast<size_t>(chest)].Get();
    engine::Node* parent = bg ? bg.Get() : &node();
    engine::Node* n = E().Resources().Instantiate(ShowBoxes::kPath, parent);
    auto* boxes = n ? n->GetComponent<ShowBoxes>() : nullptr;
    if (!boxes || !at) {
        if (n) n->Destroy();
        return;
    }
    boxes->SetReward(boxRewards[static_cast<size_t>(chest)]);
    // The chest and the bubble may have different parents, so the position goes through world
    // space into the bubble's parent.
    const engine::Vec3 world = at->WorldPosition();
    const engine::Vec2 local = parent->WorldToLocal({world.x, world.y});
    const engine::Node* frame = boxes->m_kuang.Get();
    // The bubble is placed by its centre; adding half the frame's height puts its lower edge
    // kBubbleAbove over the chest, whatever the frame's size.
    const float y = local.y + kBubbleAbove + (frame ? frame->size.y / 2 : 0);
    if (chest == kChests - 1) {
        // The last chest stands at the bar's right end: the bubble leans left of it.
        n->localPosition = {local.x - kLastBubbleLeft, y, 0};
        boxes->SetPoint(kLastBubbleLeft);
        boxes->RightDown();
    } else {
        n->localPosition = {local.x, y, 0};
        boxes->MiddleDown();
    }
    core::UiTools::PopIn(n, 0, 1);
    bubble_ = n;
    bubbleChest_ = chest;
}

void VideoLayer::OnClickClose() {
    // Once a video is being paid out, Ending closes the layer itself; leaving earlier would cut it
    // off before it dispatches the reward row.
    if (busy_) return;
    core::AudioManager::Instance().PlayButton();
    node().Destroy();
}

void VideoLayer::VideoSuccess() {
    if (busy_) return;
    auto& videos = core::VideoDataManager::Instance();
    // A reference into the manager's data, so the lowered count written below is what videos.Save
    // stores.
    core::VideoStep& free = videos.GetData().freeCoinData;
    // Kept apart because the grant, the chest and the bar widths all need the count from before
    // the deduction.
    const int before = free.count;
    if (before <= 0) {
        core::GameLog::Warning("VideoLayer: no free-coin video is left today; nothing granted");
        return;
    }
    busy_ = true;
    SetOn(m_freeBtn ? ButtonOf(&m_freeBtn->node()) : nullptr, false);
    SetOn(ButtonOf(bg ? bg->Find("closeBtn") : nullptr), false);
    platform::AnalyticsFacade::TrackEvent("video_mapFreeCoin", "level",
                                          core::GameGlobals::CurrentLevel);
    core::RewardConfig shown = GrantVideo(before);
    free.count = before - 1;
    // Both saves at once: the video spent without its coins, or the reverse, is never kept.
    core::SaveManager::Instance().RequestSave();
    core::SaveManager::Instance().Flush();
    videos.Save();
    // For the day's first video before is 5, so the bar runs from 0 to 96.4; for the third it runs
    // from 192.8 to 289.2.
    const int watchedBefore = kVideosPerDay - before;
    E().scheduler.Start(this, Ending(ChestOf(before), BarWidth(watchedBefore),
                                     BarWidth(watchedBefore + 1), std::move(shown)));
}

// Works only from its arguments, since the saved count has already moved on by the time it runs.
// It changes no balance: the row it dispatches was granted earlier.
engine::Routine VideoLayer::Ending(int chest, float widthBefore, float widthAfter,
                                   core::RewardConfig shown) {
    if (img_bar) {
        img_bar->node().SetActive(true);
        // On the day's first video there is no width to grow from, so the bar starts as a 40 by 30
        // stub and shrinks to the normal height while it widens.
        if (widthBefore <= 0)
            SetBar(kFirstBar.x, kFirstBar.y);
        else
            SetBar(widthBefore, kBarHeight);
        engine::Ref<VideoLayer> self(this);
        const engine::Vec2 start = img_bar->node().size;
        engine::tween::Vector(
            this,
            [start] {
                return engine::Vec3{start.x, start.y, 0};
            },
            [self](engine::Vec3 v) {
                if (self.Alive()) self->SetBar(v.x, v.y);
            },
            engine::Vec3{widthAfter, kBarHeight, 0}, kBarGrow);
    }
    // The tween runs on its own, so this wait of the same length is what holds the chest back
    // until the bar has arrived.
    co_await engine::Wait{kBarGrow};
    if (chest >= 0) {
        const size_t i = static_cast<size_t>(chest);
        engine::Node* parent = bg ? bg.Get() : &node();
        // Falls back to the chest button's place when no separate position node is bound.
        engine::Node* spot = vec_posbuttons[i] ? vec_posbuttons[i].Get() : btn_rewards[i].Get();
        engine::Vec2 at{};
        if (spot) {
            const engine::Vec3 w = spot->WorldPosition();
            at = parent->WorldToLocal({w.x, w.y});
        }
        if (const core::AssetBundle* effects = core::BundleCache::Instance().GetBundle("effect"))
            if (engine::Node* fx = effects->Instantiate("BaseElementEff", parent)) {
                fx->localPosition = {at.x, at.y, 0};
                fx->localScale = {1.5f, 1.5f, 1};
                engine::NodeRef ref(fx);
                // The effect goes after 1 second, within the 1.367 seconds the chest is given; the
                // reference covers the node having gone earlier.
                E().scheduler.After(this, 1.0, [ref] {
                    if (ref) ref->Destroy();
                });
            }
        if (engine::Node* box = E().Resources().Instantiate(kChestAnim, parent)) {
            box->localPosition = {at.x, at.y - kChestAnimBelow, 0};
            box->localScale = {kChestAnimScale, kChestAnimScale, 1};
            if (auto* anim = box->GetComponent<engine::SkeletonAnim>())
                anim->SetAnimation(0, "open" + std::to_string(chest + 1), false);
        }
        // The closed chest is hidden so that it does not show along with the opening one.
        if (btn_rewards[i]) btn_rewards[i]->SetActive(false);
        co_await engine::Wait{kChestOpen};
    } else {
        co_await engine::Wait{0.1};
    }
    auto& center = core::EventCenter::Instance();
    // Both events go out before Destroy, while this routine and its layer still exist.
    center.Dispatch(core::events::OnGetReward, shown);
    center.Dispatch(core::events::UpdataMainVideo);
    node().Destroy();
}

}  // namespace screens
