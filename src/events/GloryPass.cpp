/*
 * Runs the season pass: its screen of free and gold rows, the purchase of the gold pass, the help
 * page and the piggy bank's pay-out. They share one record, the GloryData held by SaveManager.
 * GloryStart opens GloryPass, which applies the waiting experience, builds its cells from the
 * result and then animates from the old state to the new one. A purchase goes from BuyPassLayer
 * through BuyPassCompleted to BuyPassReward, which announces BuyGloryPass; the pass screen
 * refreshes on that event. The screen hidden beneath is handed along that chain and shown again at
 * its end.
 */
#include "events/GloryPass.h"

#include <algorithm>
#include <cstdio>

#include "core/AudioManager.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/EventRules.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/LifeMgr.h"
#include "core/LivesManager.h"
#include "core/RewardConfig.h"
#include "core/SaveManager.h"
#include "core/UiTools.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/UiTween.h"
#include "events/RewardIcon.h"
#include "platform/Store.h"
#include "screens/ShowBoxes.h"

namespace events {

namespace {

engine::Engine& E() {
    return engine::Engine::Current();
}

// A reference to the live save data, not a copy: writes through it change the player's state at
// once, and RequestSave has to follow for them to be stored.
core::GloryData& Glory() {
    return core::SaveManager::Instance().GetGloryData();
}

void SetActive(const engine::NodeRef& n, bool on) {
    if (n) n->SetActive(on);
}

// 30 of 40 gives 0.75, and 50 of 40 is held at 1. A need of zero or less gives an empty bar
// instead of a division by zero.
float Fraction(int exp, int need) {
    return need > 0 ? std::clamp(static_cast<float>(exp) / static_cast<float>(need), 0.f, 1.f) : 0.f;
}

// Two decimals and a dollar sign whatever the locale of the player: 3.5 becomes "$3.50". The same
// text is shown on the offer and passed to the store.
std::string PriceText(float price) {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", static_cast<double>(price));
    return text;
}

}  // namespace

// ---- one cell ----

void PassItem::Fields(engine::FieldBinder& b) {
    b("btnClaim", btnClaim);
    b("objLock", objLock);
    b("spGou", spGou);
    b("m_icon", m_icon);
    b("m_count", m_count);
    b("isGold", isGold);
}

void PassItem::Start() {
    // The listeners hold a Ref and test it, so a click that arrives after the cell is gone does
    // nothing.
    if (btnClaim)
        btnClaim->onClick.AddListener([self = engine::Ref<PassItem>(this)] {
            if (self.Alive()) self->OnClaim();
        });
    if (auto* cell = node().GetComponent<engine::Button>())
        cell->onClick.AddListener([self = engine::Ref<PassItem>(this)] {
            if (self.Alive()) self->ShowTip();
        });
}

// A chest wins over its goods, and kinds above 6 share the last picture: kind 8 gives
// "Reward/box_6_small". Without a chest only the first good is pictured, and a reward with neither
// gets the star.
std::string PassItem::IconOf(const core::glory::PassReward& reward) {
    if (reward.chestKind > 0) return "Reward/box_" + std::to_string(std::min(reward.chestKind, 6)) + "_small";
    if (reward.goods.empty()) return "ui/star";
    return core::UiTools::FormatNumber("Reward/tool{0}", static_cast<int>(reward.goods.front().type));
}

std::string PassItem::CountOf(const core::glory::PassReward& reward) {
    if (reward.chestKind > 0 || reward.goods.empty()) return "";
    const core::RewardStep& s = reward.goods.front();
    // A num of zero or less is not a count here: it goes to TimeText, while positive numbers go to
    // CountText together with the good's type.
    return s.num <= 0 ? RewardIcon::TimeText(s.num) : RewardIcon::CountText(static_cast<int>(s.type), s.num);
}

// A null reward marks a cell with no level behind it. The free one then shows FirstFreeReward; the
// gold one stands for the pass itself, with a star and "Gold", and its empty rewards keep ShowTip
// from opening a bubble. The goods are copied, so the cell doesn't hold on to the pointer.
void PassItem::Init(const core::glory::PassReward* reward, int r, bool gold) {
    row = r;
    isGold = gold;
    core::glory::PassReward shown;
    if (reward) {
        shown = *reward;
    } else if (!gold) {
        shown.goods = core::glory::FirstFreeReward();
    }
    rewards = shown.goods;
    chestKind_ = shown.chestKind;
    if (m_icon) m_icon->sprite = reward || !gold ? IconOf(shown) : "ui/star";
    if (m_count) m_count->text = reward || !gold ? CountOf(shown) : "Gold";
    Refresh();
}

// Works out the whole look from the save data each time, so it can be called after any change to
// the level, the claims or the purchase.
void PassItem::Refresh() {
    const core::GloryData& g = Glory();
    const bool locked = isGold && !g.buyGoldPass;
    // Row 0's gold cell is the gold pass itself: claimed once it is bought.
    const bool claimed = isGold && row == 0 ? g.buyGoldPass : core::glory::IsClaimed(g, row, isGold);
    // With passLv 3, an unclaimed free cell in row 3 can be claimed and one in row 4 can't; a gold
    // cell also needs the pass bought. Row 0's gold cell never gets a claim button, because it has
    // no goods to hand out.
    const bool claimable = !locked && !claimed && row <= g.passLv && !(isGold && row == 0);
    SetActive(objLock, locked);
    SetActive(spGou, claimed);
    if (btnClaim) btnClaim->node().SetActive(claimable);
    // The claim button takes the count's place.
    if (m_count) m_count->node().SetActive(!claimable);
}

void PassItem::OnClaim() {
    std::vector<core::RewardStep> goods;
    // ClaimReward decides and fills goods; the button's visibility is no proof that the claim is
    // granted. Refresh runs before the result is checked, so a refused claim also brings the cell
    // back in line with the save data.
    const core::glory::Claim result = core::glory::ClaimReward(row, isGold, &goods);
    Refresh();
    if (result != core::glory::Claim::Granted) {
        core::GameLog::Warning("glory pass: the claim of row " + std::to_string(row) + " was refused");
        return;
    }
    core::AudioManager::Instance().PlaySound("coin_collect", 0, false);
    if (spGou) core::UiTools::PopIn(spGou.Get(), 0, 1);
    // The goods granted pop out of the cell.
    const int n = static_cast<int>(goods.size());
    for (int i = 0; i < n; ++i) {
        engine::Node* icon = node().CreateChild("rewardGet");
        icon->size = {56, 56};
        auto* image = icon->AddComponent<engine::Image>();
        image->sprite =
            core::UiTools::FormatNumber("Reward/tool{0}", static_cast<int>(goods[static_cast<size_t>(i)].type));
        image->raycastTarget = false;
        // Centres the icons over the cell, 60 apart: one icon sits at x 0, two at -30 and 30,
        // three at -60, 0 and 60. They pop in 0.1 seconds after one another.
        icon->localPosition = {(static_cast<float>(i) - static_cast<float>(n - 1) / 2) * 60, 80, 0};
        core::UiTools::PopIn(icon, 0.1f * static_cast<float>(i), 0.8f);
        engine::NodeRef ref(icon);
        // The icon is held by a NodeRef because it may be gone before the 1.2 seconds are over.
        E().scheduler.After(this, 1.2, [ref] {
            if (ref) ref->Destroy();
        });
    }
}

void PassItem::ShowTip() {
    // The tip is a toggle: a tap while the bubble is up removes it and opens nothing.
    if (tip_) {
        tip_->Destroy();
        tip_ = {};
        return;
    }
    if (rewards.empty()) return;
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    // A chest or more than one good needs the list, a single good only a text. Five goods still
    // use the ordinary box; six take showBoxes2.
    const bool list = rewards.size() > 1 || chestKind_ > 0;
    // The bubble becomes a sibling of the cell, so the cell's localPosition can be used for it
    // directly further down.
    engine::Node* parent = node().Parent();
    engine::Node* bubble = E().Resources().Instantiate(
        list ? (rewards.size() > 5 ? "UI/glorypass/showBoxes2" : screens::ShowBoxes::kPath)
             : "UI/glorypass/showTextObj",
        parent ? parent : &node());
    if (!bubble) return;
    auto* tip = bubble->GetComponent<screens::ShowTextObj>();
    // rewards is passed on with chest kind 0, because CountOf returns an empty text for a chest.
    if (auto* boxes = list ? bubble->GetComponent<screens::ShowBoxes>() : nullptr)
        boxes->SetReward(rewards);
    else if (tip)
        tip->ShowText(CountOf({0, rewards}));
    const engine::Vec3 at = node().localPosition;
    // Cells below world height -1 get the bubble 120 above them, the others 120 below, which keeps
    // it away from the screen's lower edge.
    const bool low = node().WorldPosition().y < -1;
    bubble->localPosition = {at.x, at.y + (low ? 120.f : -120.f), at.z};
    if (tip) {
        if (low)
            tip->MiddleDown();
        else
            tip->MiddleUp();
    }
    tip_ = bubble;
}

// ---- the pass screen ----

void GloryPass::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("scrollRect", scrollRect);
    b("itemPanel", itemPanel);
    b("textLv", textLv);
    b("textExp", textExp);
    b("text_day", text_day);
    b("m_pigText", m_pigText);
    b("imgExpBar", imgExpBar);
    b("m_pigBar", m_pigBar);
    b("pigRewardPanel", pigRewardPanel);
    b("m_goldBtn", m_goldBtn);
    b("m_infoBtn", m_infoBtn);
    b("m_goldText", m_goldText);
}

// Counts the days left in the local month after today: 28 June gives "2 days". On the last day no
// full day remains, so the text turns into a countdown to midnight: at 22:30:00 that is 86400 -
// 81000 = 5400 seconds.
std::string GloryPass::DaysLeftText(core::Date now) {
    const engine::DateTime t = now.ToLocal();
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
    // The clamp keeps the table index within 0 to 11. February has 29 days in 2000 and 2024 but 28
    // in 1900.
    const int inMonth = t.month == 2 && leap ? 29 : kDays[std::clamp(t.month, 1, 12) - 1];
    const int days = inMonth - t.day;
    if (days > 0) return std::to_string(days) + (days == 1 ? " day" : " days");
    return core::events::CountdownText(86400 - (t.hour * 3600 + t.minute * 60 + t.second));
}

void GloryPass::Start() {
    core::EventCenter::Instance().AddListener(core::events::BuyGloryPass, this,
                                              &GloryPass::OnGoldPassBought);
    if (m_goldBtn)
        m_goldBtn->onClick.AddListener([self = engine::Ref<GloryPass>(this)] {
            if (self.Alive()) self->OnActiveGoldPass();
        });
    if (m_infoBtn)
        m_infoBtn->onClick.AddListener([self = engine::Ref<GloryPass>(this)] {
            if (self.Alive()) self->OnInfoEvent();
        });
    core::GloryData& g = Glory();
    // This has to be a copy taken before ApplyExperience: g refers to the live data, and the
    // header and the animation need the state from before the new experience.
    const core::GloryData before = g;
    step = core::glory::ApplyExperience(g);
    if (step.levelsUp > 0 || step.piggy || step.filled) core::SaveManager::Instance().RequestSave();
    // The rows come after ApplyExperience because the cells read the level from the save data,
    // while the header still starts from the old values.
    BuildRows();
    ShowHeader(before.passLv, before.passExp, core::glory::NeedOf(before));
    if (text_day) {
        text_day->text = DaysLeftText(core::Date::Now());
        tick_ = E().scheduler.Every(this, 1, [this] {
            if (text_day) text_day->text = DaysLeftText(core::Date::Now());
        });
    }
    // The list opens at the current level.
    if (scrollRect && itemPanel) {
        const float view = scrollRect->node().RectSize().y;
        const float range = itemPanel->size.y - view;
        // A list that fits the view has nothing to scroll, and the division below needs a range
        // above zero.
        if (range > 0) {
            // Puts the row before the current level at the top, so the current one is second in
            // view. ScrollTo takes 1 for the top and 0 for the bottom: a top that is a quarter of
            // the range gives 0.75.
            const float top = static_cast<float>(std::max(0, g.passLv - 1)) * kRowHeight;
            scrollRect->ScrollTo({0, 1 - std::clamp(top / range, 0.f, 1.f)});
        }
    }
    // The routine goes on after Start has returned, so it gets its own Ref and its own copy of
    // before.
    E().scheduler.Start(this, PlayExperience(engine::Ref<GloryPass>(this), before));
}

void GloryPass::OnDestroy() {
    core::EventCenter::Instance().RemoveListener(core::events::BuyGloryPass, this,
                                                 &GloryPass::OnGoldPassBought);
    BaseUI::OnDestroy();
}

void GloryPass::BuildRows() {
    engine::Node* content = itemPanel.Get();
    const core::glory::SeasonTable* table = core::glory::Table();
    if (!content) return;
    // Row 0 exists even without a season table; the levels' rows are added only when there is one.
    const int rows = 1 + (table ? core::glory::kLevels : 0);
    content->size.y = static_cast<float>(rows) * kRowHeight;
    // Both lists are filled with nulls first, so a row that can't be built or lacks a cell leaves
    // an entry that RefreshCells skips.
    freeCells.assign(static_cast<size_t>(rows), nullptr);
    goldCells.assign(static_cast<size_t>(rows), nullptr);
    for (int r = 0; r < rows; ++r) {
        engine::Node* rowNode = E().Resources().Instantiate(kRowPath, content);
        if (!rowNode) return;
        // Positions count from the content's centre, row 0 on top. With four rows of height h, row
        // 0 lies at 1.5h and row 3 at -1.5h.
        rowNode->localPosition = {0, content->size.y / 2 - (static_cast<float>(r) + 0.5f) * kRowHeight, 0};
        // Row r shows levels[r - 1]. Row 0 has no level, and the null pointer chooses the special
        // cells in PassItem::Init.
        const core::glory::PassLevel* level =
            r > 0 && table ? &table->levels[static_cast<size_t>(r - 1)] : nullptr;
        if (engine::Node* n = rowNode->Find("gold"); auto* cell = n ? n->GetComponent<PassItem>() : nullptr) {
            cell->Init(level ? &level->gold : nullptr, r, true);
            goldCells[static_cast<size_t>(r)] = cell;
        }
        if (engine::Node* n = rowNode->Find("free"); auto* cell = n ? n->GetComponent<PassItem>() : nullptr) {
            cell->Init(level ? &level->free : nullptr, r, false);
            freeCells[static_cast<size_t>(r)] = cell;
        }
        if (engine::Node* label = rowNode->Find("bar/Text"))
            if (auto* text = label->GetComponent<engine::Text>()) text->text = r == 0 ? "" : std::to_string(r);
        if (engine::Node* fill = rowNode->Find("bar/fill"))
            if (auto* image = fill->GetComponent<engine::Image>())
                image->fillAmount = r <= Glory().passLv ? 1.f : 0.f;
    }
}

// Level, experience and need are parameters so that PlayExperience can show states in between; the
// piggy bank and the gold button come from the save data. The text names the level being worked
// on: 4 completed levels show "5", and at kLevels it shows "Max" and the piggy bank appears.
void GloryPass::ShowHeader(int level, int exp, int need) {
    const bool piggy = level >= core::glory::kLevels;
    if (textLv) textLv->text = piggy ? "Max" : std::to_string(level + 1);
    if (textExp) textExp->text = std::to_string(exp) + "/" + std::to_string(need);
    if (imgExpBar) imgExpBar->fillAmount = Fraction(exp, need);
    const core::GloryData& g = Glory();
    SetActive(pigRewardPanel, piggy);
    if (m_pigText) m_pigText->text = std::to_string(g.pigCoin) + "/" + std::to_string(core::glory::kPiggyShown);
    if (m_pigBar) m_pigBar->fillAmount = Fraction(g.pigCoin, core::glory::kPiggyShown);
    if (m_goldBtn) m_goldBtn->interactable = !g.buyGoldPass;
    if (m_goldText) m_goldText->text = g.buyGoldPass ? "Gold pass active" : "Get the gold pass";
}

// The screen may be closed during any wait, so self is tested again after each co_await before it
// is used. From passLv 2 with two levels gained, the bar fills twice and the text goes to "4" and
// then "5".
engine::Routine GloryPass::PlayExperience(engine::Ref<GloryPass> self, core::GloryData before) {
    co_await engine::Wait{0.5};
    if (!self) co_return;
    const core::GloryData now = Glory();
    int level = before.passLv;
    // Each level completed fills the bar, then the next level starts empty.
    for (int i = 0; i < self->step.levelsUp && self; ++i) {
        if (self->imgExpBar) engine::tween::FillAmount(self->imgExpBar.Get(), 1, 0.6f);
        co_await engine::Wait{0.7};
        if (!self) co_return;
        ++level;
        // NeedOf works on a whole GloryData, so a copy with the level in between gives that
        // level's need rather than the final one.
        core::GloryData shown = now;
        shown.passLv = level;
        self->ShowHeader(level, 0, core::glory::NeedOf(shown));
        if (self->textLv) core::UiTools::PopIn(&self->textLv->node(), 0, 1);
        co_await engine::Wait{0.3};
        if (!self) co_return;
    }
    if (self->step.piggy) {
        if (self->imgExpBar) engine::tween::FillAmount(self->imgExpBar.Get(), 1, 0.6f);
        co_await engine::Wait{0.7};
        if (!self) co_return;
        if (self->pigRewardPanel) core::UiTools::PopIn(self->pigRewardPanel.Get(), 0, 1);
    }
    const int need = core::glory::NeedOf(now);
    // ShowHeader sets the bar to its final value, so the start of the last animation must be set
    // after it. If step.filled is set, 10 to 30 of 40 runs from 0.25 to 0.75; otherwise the bar
    // grows from empty.
    self->ShowHeader(now.passLv, now.passExp, need);
    if (self->imgExpBar) {
        self->imgExpBar->fillAmount = self->step.filled ? Fraction(before.passExp, need) : 0;
        engine::tween::FillAmount(self->imgExpBar.Get(), Fraction(now.passExp, need), 0.6f);
    }
    self->RefreshCells();
}

void GloryPass::RefreshCells() {
    for (auto* cells : {&freeCells, &goldCells})
        for (PassItem* cell : *cells)
            if (cell) cell->Refresh();
    // The child index serves as the row number here, so the content's children must stay in the
    // order in which BuildRows made them.
    if (itemPanel)
        for (size_t r = 0; r < itemPanel->ChildCount(); ++r)
            if (engine::Node* fill = itemPanel->Child(r)->Find("bar/fill"))
                if (auto* image = fill->GetComponent<engine::Image>())
                    image->fillAmount = static_cast<int>(r) <= Glory().passLv ? 1.f : 0.f;
}

void GloryPass::OnActiveGoldPass() {
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    if (Glory().buyGoldPass) return;
    core::BaseUI::OpenOver(kBuyPath, &node());
}

void GloryPass::OnInfoEvent() {
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    // The help page hides this screen and shows it again when it goes.
    core::BaseUI::OpenOver(kGuidePath, &node());
}

void GloryPass::OnGoldPassBought(const std::any&) {
    // The offer hid this screen, so it has to be shown again before its cells can be seen popping.
    node().SetActive(true);
    const core::GloryData& g = Glory();
    ShowHeader(g.passLv, g.passExp, core::glory::NeedOf(g));
    RefreshCells();
    // Must follow RefreshCells, which switches the claim buttons on or off. Only the first rows
    // pop, to draw the eye: row 0 has no claim button, so rows 1 to 3 can pop, after 0.2, 0.4 and
    // 0.6 seconds.
    for (size_t r = 0; r < goldCells.size() && r < 4; ++r)
        if (goldCells[r] && goldCells[r]->btnClaim && goldCells[r]->btnClaim->node().ActiveSelf())
            core::UiTools::PopIn(&goldCells[r]->btnClaim->node(), 0.2f * static_cast<float>(r), 1);
}

// ---- start and finish pop-ups ----

void GloryStart::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_okBtn", m_okBtn);
    b("m_finish", m_finish);
}

void GloryStart::Start() {
    BaseUI::Start();
    if (m_okBtn)
        m_okBtn->onClick.AddListener([self = engine::Ref<GloryStart>(this)] {
            if (!self.Alive()) return;
            // One class serves both pop-ups: the m_finish flag from the template decides whether
            // the button ends a season or opens the pass.
            if (self->m_finish)
                self->OnOkFinshEvent();
            else
                self->OnOkShowGloryUI();
        });
}

void GloryStart::OnOkShowGloryUI() {
    OnCloseEvent();
    core::GloryData& g = Glory();
    // A new season: nothing of it may be lost by the reset (a level won before the tap).
    if (g.passLv == 0 && g.passExp == 0 && !g.buyGoldPass) {
        // getExp is experience not yet applied to the level. It is put back after the reset, and
        // GloryPass applies it when it opens. g is still used here, so ResetGloryData has to
        // change the same object in place.
        const int pending = g.getExp;
        core::SaveManager::Instance().ResetGloryData();
        g.getExp = pending;
    }
    core::SaveManager::Instance().RequestSave();
    if (engine::Node* root = core::GameGlobals::UIRoot.Get())
        E().Resources().Instantiate(GloryPass::kPath, root);
}

void GloryStart::OnOkFinshEvent() {
    OnCloseEvent();
    // The season was reset when its end was found; only the piggy bank's coins may be owed.
    if (Glory().pigPayout > 0)
        if (engine::Node* root = core::GameGlobals::UIRoot.Get()) E().Resources().Instantiate(kPigPath, root);
}

// ---- the gold pass's offer ----

void BuyPassLayer::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_payBtn", m_payBtn);
    b("m_priceText", m_priceText);
}

void BuyPassLayer::Start() {
    BaseUI::Start();
    if (m_priceText) m_priceText->text = PriceText(core::glory::kGoldPassPrice);
    if (m_payBtn)
        m_payBtn->onClick.AddListener([self = engine::Ref<BuyPassLayer>(this)] {
            if (self.Alive()) self->OnPay();
        });
}

void BuyPassLayer::OnPay() {
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    platform::Store& store = platform::Store::Current();
    // A second tap while the store is busy, or a tap once the pass is owned, starts no purchase.
    if (Glory().buyGoldPass || store.Busy()) return;
    // The answer can come after the screen is closed. The Ref guards only the step that needs the
    // screen; granting and finishing the purchase go ahead without it.
    engine::Ref<BuyPassLayer> self(this);
    store.Buy(core::glory::kGoldPassProduct, PriceText(core::glory::kGoldPassPrice),
              [self](const platform::PurchaseAnswer& answer) {
                  switch (answer.result) {
                      case platform::PurchaseResult::Confirmed:
                          // Granted and saved first; the store forgets the purchase only then.
                          core::glory::ConfirmGoldPass();
                          platform::Store::Current().FinishPurchase(answer.purchase.token);
                          if (self.Alive()) self->BuyGoods();
                          break;
                      // Neither a cancelled nor a failed purchase grants anything or calls
                      // FinishPurchase. The offer stays open, so the player can try again.
                      case platform::PurchaseResult::Cancelled:
                          core::GameLog::Log("glory pass: the purchase was cancelled");
                          core::UiTools::ShowToast(kCancelledToast);
                          break;
                      case platform::PurchaseResult::Failed:
                          core::GameLog::Warning("glory pass: the purchase failed: " + answer.error);
                          core::UiTools::ShowToast(kFailedToast);
                          break;
                  }
              });
}

void BuyPassLayer::BuyGoods() {
    engine::Node* root = core::GameGlobals::UIRoot2.Get();
    engine::Node* n = root ? E().Resources().Instantiate(kCompletedPath, root) : nullptr;
    if (auto* done = n ? n->GetComponent<core::BaseUI>() : nullptr) {
        // The hidden screen is handed to the next pop-up and cleared here, so that only one of the
        // two is responsible for bringing it back. If the pop-up can't be built, preObj stays with
        // this screen.
        done->preObj = preObj;
        preObj = {};
    }
    node().Destroy();
    core::EventCenter::Instance().Dispatch(core::events::RefreshBtn, 2);
}

void BuyPassCompleted::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_okBtn", m_okBtn);
}

void BuyPassCompleted::Start() {
    BaseUI::Start();
    if (m_okBtn)
        m_okBtn->onClick.AddListener([self = engine::Ref<BuyPassCompleted>(this)] {
            if (self.Alive()) self->OnOk();
        });
}

void BuyPassCompleted::OnOk() {
    core::AudioManager::Instance().PlaySoundAndVibrate("button");
    // The pass screen and the continue screen under the offer act on the announcement; any
    // other screen hidden under it (the shop) comes back with it.
    engine::NodeRef hidden = preObj;
    preObj = {};
    node().Destroy();
    engine::Node* root = core::GameGlobals::UIRoot.Get();
    engine::Node* n = root ? E().Resources().Instantiate(kRewardPath, root) : nullptr;
    if (auto* reward = n ? n->GetComponent<BuyPassReward>() : nullptr) {
        reward->below = hidden;
        return;
    }
    // Without the animation the purchase is still announced and the lives still filled.
    core::GameLog::Warning(std::string("glory pass: no unlock animation at ") + kRewardPath);
    if (n) n->Destroy();
    // The cap is updated first, because the next line adds as many lives as Max_Life then says.
    core::LifeMgr::UpdateMaxLife();
    core::LivesManager::Instance().AddLives(core::LifeMgr::Max_Life);
    core::SaveManager::Instance().RequestSave();
    core::EventCenter::Instance().Dispatch(core::events::BuyGloryPass, std::any{});
    if (hidden && !hidden->IsDying() && !hidden->ActiveSelf()) hidden->SetActive(true);
}

// ---- the help page ----

void GloryGuide::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_liziObj1", m_liziObj1);
    b("m_liziObj2", m_liziObj2);
}

void GloryGuide::Start() {
    BaseUI::Start();
    // Taps are locked until the timer at the end of Start sets this flag.
    isPointer = false;
    SetActive(m_liziObj1, false);
    SetActive(m_liziObj2, false);
    engine::Node* page = bg ? bg.Get() : &node();
    for (const PopStep& step : kPops) {
        engine::Node* child = page->Find(step.child);
        if (!child) {
            core::GameLog::Warning(std::string("glory guide: no child ") + step.child);
            continue;
        }
        child->SetActive(true);
        child->localScale = {0, 0, 1};
        auto seq = engine::tween::NewSequence(child);
        // Each picture waits for its delay, grows past its size to 1.1 and settles at 1. A sparkle
        // therefore appears delay + 2 * kPopTime after the start, once its picture is at rest.
        seq.AppendInterval(step.delay)
            .Append(engine::tween::Scale(child, engine::Vec3{1.1f, 1.1f, 1}, kPopTime))
            .Append(engine::tween::Scale(child, engine::Vec3{1, 1, 1}, kPopTime));
        const std::string name = step.child;
        engine::NodeRef sparkle = name == "image3" ? m_liziObj1 : name == "image4" ? m_liziObj2 : engine::NodeRef{};
        if (sparkle) seq.AppendCallback([sparkle] { SetActive(sparkle, true); });
    }
    // The panel takes a tap anywhere on it as a close too, under the same lock.
    if (bg)
        if (auto* button = bg->GetComponent<engine::Button>())
            button->onClick.AddListener([self = engine::Ref<GloryGuide>(this)] {
                if (self.Alive() && self->isPointer) self->OnCloseEvent();
            });
    E().scheduler.After(this, kTapLock, [this] { isPointer = true; });
}

// ---- the gold pass's unlock animation ----

void BuyPassReward::Fields(engine::FieldBinder& b) {
    b("liziObj1", liziObj1);
    b("passObj", passObj);
    b("activeObj", activeObj);
    b("panelObj", panelObj);
    b("tapObj", tapObj);
    b("showText", showText);
}

void BuyPassReward::Start() {
    // Everything is hidden first, so that Reveal can pop the parts in one by one.
    for (const engine::NodeRef* n : {&passObj, &activeObj, &tapObj, &showText}) SetActive(*n, false);
    if (panelObj)
        for (size_t i = 0; i < panelObj->ChildCount(); ++i) panelObj->Child(i)->SetActive(false);
    if (auto* button = node().GetComponent<engine::Button>())
        button->onClick.AddListener([self = engine::Ref<BuyPassReward>(this)] {
            if (self.Alive()) self->OnTap();
        });
    E().scheduler.Start(this, Reveal(engine::Ref<BuyPassReward>(this)));
}

// The pass pops at 0.2 seconds, activeObj at 0.3, the three items at 0.4, 0.5 and 0.6, the text at
// 0.8 and the tap hint at 1.1. Taps count from 1.2, when tapState becomes 1. The pop helper may
// capture self by reference because the parameter lives in the coroutine's frame.
engine::Routine BuyPassReward::Reveal(engine::Ref<BuyPassReward> self) {
    auto pop = [&self](const engine::NodeRef& n) {
        if (n) core::UiTools::PopIn(n.Get(), 0, 1);
    };
    co_await engine::Wait{0.2};
    if (!self.Alive()) co_return;
    pop(self->passObj);
    co_await engine::Wait{0.1};
    if (!self.Alive()) co_return;
    pop(self->activeObj);
    for (size_t i = 0; i < 3; ++i) {
        co_await engine::Wait{0.1};
        if (!self.Alive()) co_return;
        engine::Node* item = self->panelObj ? self->panelObj->Child(i) : nullptr;
        // A missing item has already used up its 0.1 seconds, so the timing of the rest doesn't
        // change.
        if (!item) continue;
        core::UiTools::PopIn(item, 0, 1);
        if (engine::Node* first = item->Child(0)) first->SetActive(true);
    }
    co_await engine::Wait{0.2};
    if (!self.Alive()) co_return;
    pop(self->showText);
    co_await engine::Wait{0.3};
    if (!self.Alive()) co_return;
    pop(self->tapObj);
    co_await engine::Wait{0.1};
    if (!self.Alive()) co_return;
    self->tapState = 1;
}

namespace {

// The lives cap of the gold pass, and the lives filled up to it.
void FillLivesToTheNewCap() {
    core::LifeMgr::UpdateMaxLife();
    core::LivesManager::Instance().AddLives(core::LifeMgr::Max_Life);
    core::SaveManager::Instance().RequestSave();
}

}  // namespace

void BuyPassReward::OnTap() {
    // 0 means still revealing, 1 ready and 2 taken, so the lives and the announcement come from a
    // single tap.
    if (tapState != 1) return;
    tapState = 2;
    core::AudioManager::Instance().PlayButton();
    engine::Node* root = core::GameGlobals::UIRoot.Get();
    // Only the first two items fly, the first to the tab and the second, the heart, to the lives
    // display. The rest goes with the pop-up.
    engine::Node* items[2] = {panelObj ? panelObj->Child(0) : nullptr, panelObj ? panelObj->Child(1) : nullptr};
    const engine::Vec3 targets[2] = {core::GameGlobals::TabFlyTarget, core::GameGlobals::LifeFlyTarget};
    bool heartFlies = false;
    for (int i = 0; i < 2; ++i) {
        engine::Node* item = items[i];
        if (!item || !root) continue;
        // The item moves to the root because the pop-up is destroyed below, before the flight
        // ends. Its world position is read before the change of parent and set again after it, so
        // it doesn't jump.
        const engine::Vec3 at = item->WorldPosition();
        item->SetParent(root);
        item->SetWorldPosition(at);
        if (engine::Node* first = item->Child(0)) first->SetActive(false);
        auto move = engine::tween::Move(item, targets[i], kFlyTime).SetEase(engine::Ease::InBack);
        if (i == 1) {
            heartFlies = true;
            // The lives rise only when the heart arrives, not at the tap.
            move.OnComplete(FillLivesToTheNewCap);
        }
        engine::NodeRef ref(item);
        // Shrinking to 0.6 starts half a second into the sequence and overlaps the flight; the
        // item is destroyed when both are done.
        engine::tween::NewSequence(item)
            .Append(std::move(move))
            .Insert(0.5f, engine::tween::Scale(item, engine::Vec3{0.6f, 0.6f, 1}, 0.5f))
            .OnComplete([ref] {
                if (ref) ref->Destroy();
            });
    }
    // Nothing to fly (no heart on the page): the lives are filled at once.
    if (!heartFlies) FillLivesToTheNewCap();
    // Announced once the flight is nearly over; the pop-up itself goes now.
    engine::NodeRef hidden = below;
    // The task has no owner and captures a copy of the hidden screen's reference, since this
    // pop-up is gone by the time it runs. The event goes first: a listener such as
    // OnGoldPassBought may show its screen itself, and then ActiveSelf skips the second call.
    E().scheduler.After(nullptr, kAnnounceDelay, [hidden] {
        core::EventCenter::Instance().Dispatch(core::events::BuyGloryPass, std::any{});
        if (hidden && !hidden->IsDying() && !hidden->ActiveSelf()) hidden->SetActive(true);
    });
    node().Destroy();
}

// ---- the piggy bank's pay-out ----

void PigReward::Fields(engine::FieldBinder& b) {
    b("m_continueObj", m_continueObj);
    b("m_coinBg", m_coinBg);
    b("m_coinText", m_coinText);
}

void PigReward::Start() {
    SetActive(m_coinBg, false);
    if (m_continueObj) core::UiTools::PopIn(m_continueObj.Get(), 0.4f, 1);
    if (auto* button = node().GetComponent<engine::Button>())
        button->onClick.AddListener([self = engine::Ref<PigReward>(this)] {
            if (self.Alive()) self->OnTap();
        });
}

void PigReward::OnTap() {
    if (tapState == 0) {
        core::AudioManager::Instance().PlayButton();
        tapState = 1;
        // Paid and saved at the first tap: closing the app now keeps the coins.
        const int coins = core::glory::PayOutPiggyBank();
        // WinCoins carries the amount from the first tap to the second, which reports it after the
        // node is destroyed.
        core::GameGlobals::WinCoins = coins;
        if (m_coinBg) core::UiTools::PopIn(m_coinBg.Get(), 0.2f, 1);
        if (m_coinText)
            E().scheduler.Start(this, core::UiTools::CountUp(m_coinText, "{0}", 0, coins));
    } else if (tapState == 1) {
        core::AudioManager::Instance().PlayButton();
        tapState = 2;
        node().Destroy();
        core::RewardConfig shown;
        shown.coin = core::GameGlobals::WinCoins;
        // The event only passes on the amount; the coins were paid at the first tap.
        core::EventCenter::Instance().Dispatch(core::events::OnGetReward, shown);
    }
}

void RegisterGloryComponents(engine::ComponentRegistry& r) {
    r.Register<PassItem>("PassItem");
    r.Register<GloryPass>("GloryPass");
    r.Register<GloryStart>("GloryStart");
    r.Register<BuyPassLayer>("BuyPassLayer");
    r.Register<BuyPassCompleted>("BuyPassCompleted");
    r.Register<GloryGuide>("GloryGuide");
    r.Register<BuyPassReward>("BuyPassReward");
    r.Register<PigReward>("PigReward");
}

}  // namespace events
