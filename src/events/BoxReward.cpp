/*
 * Runs a chest pop-up from its dressing to its end. SetReward must come before the first tap,
 * since it stores the callback, the goods and the flight target that the two routines read later.
 * OnPointerClick then steps through the stages: the first tap starts OpenRoutine, the second
 * FlyOutRoutine. tapLocked keeps the stages apart, and icons_ hands the laid-out goods from one
 * routine to the other. Big() picks animation names, scales and timings for the two kinds of
 * pop-up.
 */
#include "events/BoxReward.h"

#include <algorithm>
#include <array>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "screens/RewardItem.h"

namespace events {

namespace {

namespace tw = engine::tween;

engine::Engine& E() {
    return engine::Engine::Current();
}

struct Layout {
    // The x step, the y and the first x of the row of two (i 0 and 1), then the places of
    // the icons from index 2 on.
    float step = 0, y = 0;
    std::vector<engine::Vec2> rest;
};

// BoxReward's layouts by count; the big chest's stand 20 lower (the row) and has no room
// beyond five.
const std::array<Layout, 9>& Layouts() {
    // The index is the number of goods, so entry 0 is a filler. A row for c goods needs c - 2
    // places in its rest list, because IconPosition reads rest[i - 2] without a further check.
    static const std::array<Layout, 9> table = {{
        {},
        {0, 120, {}},
        {300, 120, {}},
        {320, 120, {{0, 200}}},
        {340, 140, {{0, 240}, {0, 60}}},
        {440, 80, {{0, 110}, {-160, 220}, {160, 220}}},
        {440, 50, {{0, 80}, {-160, 190}, {160, 190}, {0, 240}}},
        {440, 80, {{0, 110}, {-160, 220}, {160, 220}, {-100, -40}, {100, -40}}},
        {440, 80, {{0, 110}, {-160, 220}, {160, 220}, {0, 270}, {-100, -40}, {100, -40}}},
    }};
    return table;
}

}  // namespace

void BoxReward::Fields(engine::FieldBinder& b) {
    b("m_skeleton", m_skeleton);
    b("m_idelPartical", m_idelPartical);
    b("m_idelPartical2", m_idelPartical2);
    b("m_continueText", m_continueText);
    b("m_tilleObj", m_tilleObj);
}

engine::Vec2 BoxReward::IconPosition(bool big, int i, int c) {
    // Counts outside the table, and more than five goods in a big chest, end at the origin; this
    // check also keeps both lookups below in bounds.
    if (c < 1 || c > 8 || i < 0 || i >= c || (big && c > 5)) return {0, 0};
    const Layout& l = Layouts()[static_cast<size_t>(c)];
    const float drop = big ? 20 : 0;
    if (c == 1) return {0, l.y - drop};
    if (i >= 2) {
        // With c = 5 and i = 3 this reads rest[1], which is (-160, 220), or (-160, 200) for a big
        // chest.
        engine::Vec2 p = l.rest[static_cast<size_t>(i - 2)];
        p.y -= drop;
        return p;
    }
    // Centres the pair on x = 0. With c = 2 the step is 300, so the icons stand at -150 and 150,
    // at y 120, or 100 for a big chest.
    return {l.step * static_cast<float>(i) - l.step / 2, l.y - drop};
}

// 0.5625 is 720 / 1280, the shape at which the formula itself gives 1, so the scale doesn't jump
// at the limit. A 1080 x 2400 screen has the ratio 0.45 and gets 1080 * 1280 / (2400 * 720) = 0.8.
// A height of zero or less gives 1 and avoids the division.
float BoxReward::ScreenScaleFor(float width, float height) {
    if (height <= 0 || width / height >= 0.5625f) return 1;
    return width * 1280 / (height * 720);
}

void BoxReward::Awake() {
    const auto& screen = E().screen;
    // SetReward and both routines multiply their scales by this factor, so it has to be set before
    // they run.
    screenScale = ScreenScaleFor(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    if (screenScale == 1) return;
    for (engine::Node* n : {m_tilleObj.Get(), m_continueText ? &m_continueText->node() : nullptr,
                            m_idelPartical.Get()})
        if (n) n->localScale = {screenScale, screenScale, 1};
    if (m_idelPartical2) m_idelPartical2->localScale = {1.5f * screenScale, 1.5f * screenScale, 1};
}

void BoxReward::ShowChestLook(bool open) {
    if (!m_skeleton) return;
    engine::Node* chest = m_skeleton->node().Find("chest");
    auto* image = chest ? chest->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    static constexpr const char* kClosed[] = {"ui/chest_0", "ui/chest_1", "ui/chest_2"};
    static constexpr const char* kOpen[] = {"ui/chest_open_0", "ui/chest_open_1", "ui/chest_open_2"};
    // Kinds 1 to 3 map to art 0 to 2, and the clamp sends a kind of 0 or less to the first. Big
    // chests share the last art whatever their kind.
    const size_t art = static_cast<size_t>(std::clamp(Big() ? 2 : curStep.boxKind - 1, 0, 2));
    image->sprite = open ? kOpen[art] : kClosed[art];
}

void BoxReward::SetReward(std::function<void()> close, const core::BookStep& step,
                          engine::Vec3 target) {
    onClose = std::move(close);
    curStep = step;
    startBtnPos = target;
    if (m_tilleObj) m_tilleObj->SetActive(true);
    if (m_continueText) core::UiTools::PopIn(&m_continueText->node(), 0.2f, 1);
    if (Big()) {
        // Big kinds start at 4, so kind 4 plays "idle1" here and "open1" in OpenRoutine.
        variant_ = step.boxKind - 3;
        if (m_skeleton) {
            m_skeleton->node().localScale = {0.33f * screenScale, 0.33f * screenScale, 1};
            m_skeleton->SetAnimation(0, "idle" + std::to_string(variant_), true);
        }
    } else {
        // Kind 1 keeps the skeleton already in place. Kind 2 takes the first path and kind 3 the
        // second. The old chest goes only once its replacement exists, so a failed load leaves the
        // pop-up with a chest to show.
        if (step.boxKind > 1 && m_skeleton) {
            engine::Node* old = &m_skeleton->node();
            const engine::Vec3 at = old->WorldPosition();
            static constexpr const char* kChests[] = {"UI/boxreward/boxAnim2",
                                                      "UI/boxreward/boxAnim3"};
            engine::Node* chest = E().Resources().Instantiate(
                kChests[std::min(step.boxKind, 3) - 2], &node());
            if (chest) {
                chest->SetWorldPosition(at);
                old->Destroy();
                m_skeleton = chest->GetComponent<engine::SkeletonAnim>();
            }
        }
        if (m_skeleton) {
            m_skeleton->node().localScale = {0.4f * screenScale, 0.4f * screenScale, 1};
            m_skeleton->SetAnimation(0, "Lev1Idle", true);
        }
    }
    // Comes after the swap above, so that the closed picture lands on the chest that stays.
    ShowChestLook(false);
}

void BoxReward::OnPointerClick(engine::PointerEvent&) {
    if (tapLocked) return;
    // Locks before a routine starts, so a quick double tap can't start two. OpenRoutine unlocks at
    // its end; FlyOutRoutine doesn't, as the pop-up is destroyed after it.
    tapLocked = true;
    if (!opened) {
        opened = true;
        E().scheduler.Start(this, OpenRoutine());
    } else {
        E().scheduler.Start(this, FlyOutRoutine());
    }
}

engine::Routine BoxReward::OpenRoutine() {
    if (m_skeleton)
        m_skeleton->SetAnimation(0, Big() ? "open" + std::to_string(variant_) : "Lev1IOpen", false);
    if (m_continueText) tw::Scale(&m_continueText->node(), 0.f, 0.2f);
    // Gives the opening animation time to play before the picture changes and the goods appear.
    co_await engine::Wait{Big() ? 1.0 : 0.5};
    ShowChestLook(true);
    auto& audio = core::AudioManager::Instance();
    audio.PlaySound("chest_open");
    // The icons hang on the UI root, or on the pop-up's parent if there is none, not on the pop-up
    // itself. They therefore don't shrink or vanish with it, and FlyOutRoutine has to destroy each
    // one.
    engine::Node* root = core::GameGlobals::UIRoot.Get();
    if (!root) root = node().Parent();
    const int c = static_cast<int>(curStep.list.size());
    for (int i = 0; i < c; ++i) {
        const core::RewardStep& r = curStep.list[static_cast<size_t>(i)];
        engine::Node* icon = E().Resources().Instantiate("Reward/rewardItem", root);
        if (!icon) break;
        icon->localPosition = {0, 0, 0};
        if (auto* item = icon->GetComponent<screens::RewardItem>()) {
            item->InitStep(r);
            if (r.num == 1) item->NoStreamer();
        }
        const engine::Vec2 to = IconPosition(Big(), i, c);
        const float delay = 0.05f * static_cast<float>(i);
        tw::LocalMove(icon, {to.x, to.y, 0}, 0.2f).SetDelay(delay);
        core::UiTools::PopIn(icon, delay, 0.85f * screenScale);
        icons_.emplace_back(icon);
    }
    if (engine::Node* fx = E().Resources().Instantiate("UI/boxreward/BoxOpen", root))
        fx->localPosition = {0, Big() ? -150.f : -200.f, 0};
    if (m_idelPartical && !Big()) m_idelPartical->SetActive(true);
    // The last icon's move ends 0.05 * c + 0.15 seconds after the loop, so this leaves 0.15 to
    // spare. With four goods that is 0.35 against a wait of 0.5.
    co_await engine::Wait{0.05 * c + 0.3};
    if (m_continueText) {
        m_continueText->text = "Tap to claim";
        tw::Scale(&m_continueText->node(), screenScale, 0.2f);
    }
    tapLocked = false;
}

engine::Routine BoxReward::FlyOutRoutine() {
    if (auto* image = node().GetComponent<engine::Image>())
        engine::tween::Float(
            this, [image] { return image->color.a; }, [image](float a) { image->color.a = a; }, 0.f,
            0.2f);
    for (engine::Node* n : {m_tilleObj.Get(), m_continueText ? &m_continueText->node() : nullptr,
                            m_skeleton ? &m_skeleton->node() : nullptr})
        if (n) tw::Scale(n, 0.f, 0.2f);
    for (engine::NodeRef* p : {&m_idelPartical, &m_idelPartical2})
        if (*p) (*p)->SetActive(false);
    engine::Node* root = core::GameGlobals::UIRoot.Get();
    if (!root) root = node().Parent();
    const engine::Vec3 target = startBtnPos;
    for (size_t i = 0; i < icons_.size(); ++i) {
        engine::Node* icon = icons_[i].Get();
        if (icon) {
            // The completion callback holds node references and copies, nothing of the pop-up, and
            // checks each node before it uses it, as either may be gone when the icon lands.
            engine::NodeRef keep(icon);
            engine::NodeRef under(root);
            tw::Move(icon, target, 0.8f)
                .SetEase(engine::Ease::InBack, 0.9f)
                .OnComplete([keep, under, i, target] {
                    if (engine::Node* n = keep.Get()) n->Destroy();
                    // The first icon's landing alone sends the event, so a chest with several
                    // goods sends it once. Icons 0, 3 and 6 also show the landing effect.
                    if (i == 0)
                        core::EventCenter::Instance().Dispatch(core::events::StartButtonAction);
                    if (i % 3 == 0 && under)
                        if (engine::Node* fx = E().Resources().Instantiate("UI/book/RewardIn",
                                                                           under.Get()))
                            fx->SetWorldPosition(target);
                });
        }
        co_await engine::Wait{0.05};
    }
    icons_.clear();
    // A flight takes 0.8 seconds and the loop has waited 0.05 after the last start, so the
    // callback comes 0.05 seconds after the last landing for a big chest and 0.25 for the others.
    co_await engine::Wait{Big() ? 0.8 : 1.0};
    // Runs before Destroy, while the pop-up and the callback it holds still exist.
    if (onClose) onClose();
    node().Destroy();
}

}  // namespace events
