/*
 * Grants the welcome row chosen by GameGlobals::WelcomeBackTier once, then plays a timed display
 * of what was granted. Control runs from Start through Init, which checks the row, to GetReward,
 * which pays and saves, and on to ShowGiftRoutine, which fills the slots with ShowCell and
 * releases the claim button last. Granting and showing walk the row separately but skip steps by
 * the same StepFault test and the same slot limit, so the two must be changed together. A tier
 * without a row closes the screen before anything is given.
 */
#include "screens/WelcomeGift.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/BundleCache.h"
#include "core/ConfigTables.h"
#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/LivesManager.h"
#include "core/SaveManager.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "platform/AnalyticsService.h"
#include "screens/RewardItem.h"

namespace screens {

namespace {

using core::ItemType;

constexpr float kCellY = 50;
constexpr double kSparkleSeconds = 1;

engine::Engine& E() {
    return engine::Engine::Current();
}

// A range test over the enum's numeric values, so the boosters must stay contiguous between Rocket
// and Dice; a type inserted between them counts as a booster here.
bool IsBooster(ItemType type) {
    const int t = static_cast<int>(type);
    return t >= static_cast<int>(ItemType::Rocket) && t <= static_cast<int>(ItemType::Dice);
}

}  // namespace

void WelcomeGift::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("btn_claim", btn_claim);
    b("obj_list", obj_list);
    b("text_day", text_day);
}

std::optional<std::string> WelcomeGift::StepFault(const core::RewardStep& step) {
    const int type = static_cast<int>(step.type);
    if (!IsBooster(step.type))
        return "type " + std::to_string(type) +
               " is no booster (coins and unlimited lives are the row's own fields)";
    // A positive num is a count of pieces and a negative one a time in minutes, which leaves 0
    // with no meaning.
    if (step.num == 0) return "a booster of type " + std::to_string(type) + " with 0 gives nothing";
    return std::nullopt;
}

std::optional<std::string> WelcomeGift::RowFault(const core::RewardConfig& row) {
    // The size is tested first, so an eight-step row reports its length even if one of its steps
    // is bad too. The result only feeds the log: GetReward still gives the steps that fit.
    if (row.list.size() > kStepSlots)
        return std::to_string(row.list.size()) + " steps, the screen shows " +
               std::to_string(kStepSlots);
    for (const core::RewardStep& step : row.list)
        if (auto fault = StepFault(step)) return fault;
    return std::nullopt;
}

void WelcomeGift::Start() {
    if (btn_claim) {
        btn_claim->onClick.AddListener([self = engine::Ref<WelcomeGift>(this)] {
            if (self.Alive()) self->OnCloseEvent();
        });
        // Hidden by a zero x and y scale and deaf to taps until ShowGiftRoutine has shown the
        // goods and turns it back on.
        btn_claim->interactable = false;
        btn_claim->node().localScale = {0, 0, 1};
    }
    Init();
}

void WelcomeGift::Init() {
    const int tier = core::GameGlobals::WelcomeBackTier;
    const core::ShopConfigs* table = core::ConfigTables::Shop(core::ConfigTables::kWelcomeConfigs);
    // A missing table counts as 0 rows, so the range check below also covers it and the table can
    // be dereferenced further down.
    const int rows = table ? static_cast<int>(table->configs.size()) : 0;
    if (tier < 0 || tier >= rows) {
        core::GameLog::Error("WelcomeGift: no row " + std::to_string(tier) + " in " +
                             core::ConfigTables::kWelcomeConfigs + " (" + std::to_string(rows) +
                             " rows); nothing is given and the screen closes");
        node().Destroy();
        return;
    }
    if (text_day) {
        engine::Node* label = text_day->node().Parent();
        // The day label's parent is shown in debug mode only. If that parent is the screen's own
        // background it is left alone, since hiding it would hide what lies on it.
        if (label && label != bg.Get()) label->SetActive(core::GameGlobals::DebugMode);
        text_day->text = std::to_string(core::GameGlobals::DaysAway) + " day";
    }
    platform::AnalyticsService::Instance().OnAwardBack(tier);
    GetReward(table->configs[static_cast<size_t>(tier)]);
}

void WelcomeGift::GetReward(const core::RewardConfig& row) {
    // The flag is set before anything is paid, so a second call neither grants nor shows the row
    // again.
    if (granted_) return;
    granted_ = true;
    if (auto fault = RowFault(row))
        core::GameLog::Error(std::string(core::ConfigTables::kWelcomeConfigs) + ": row '" +
                             row.title + "': " + *fault + "; what cannot be shown is left out");
    auto& save = core::SaveManager::Instance();
    save.AddCoin(row.coin);
    // A row without unlimited lives asks for 0 seconds, which opens no period.
    core::LivesManager::Instance().AddUnlimitedLives(row.unlimitLife * 60);
    size_t given = 0;
    for (const core::RewardStep& step : row.list) {
        // Faulty steps take no slot: with a bad second step, the third one is given as number two.
        // Once seven are given the rest are dropped.
        if (StepFault(step) || given == kStepSlots) continue;
        ++given;
        // Zero has been ruled out by StepFault, so this branch means a time: num -30 becomes 30 *
        // 60 = 1800 seconds.
        if (step.num <= 0)
            save.AddUnlimitedBooster(step.type, -step.num * 60);
        else
            save.AddBooster(step.type, step.num);
    }
    save.RequestSave();
    // On disk before the first good shows: leaving at any moment keeps them.
    save.Flush();
    core::EventCenter::Instance().Dispatch(core::events::ChangeCoin);
    StartShowGift(row);
}

void WelcomeGift::StartShowGift(const core::RewardConfig& row) {
    E().scheduler.Start(this, ShowGiftRoutine(row));
}

// The row is taken by value because the coroutine outlives the call that starts it; a reference
// could dangle after the first wait.
engine::Routine WelcomeGift::ShowGiftRoutine(core::RewardConfig row) {
    co_await engine::Wait{0.2};
    size_t slot = 0;
    for (const core::RewardStep& step : row.list) {
        if (StepFault(step) || slot == kStepSlots) continue;
        // Cells follow each other by 0.15 s: slot 0 at once, slot 6 after 0.9 s, which is the
        // length of the wait after the loop.
        ShowCell(slot, step, 0.15f * static_cast<float>(slot));
        ++slot;
    }
    co_await engine::Wait{0.9};
    if (row.coin > 0) {
        ShowCell(kCoinSlot, {ItemType::Coin, row.coin}, 0.15f);
        co_await engine::Wait{0.15};
    }
    if (row.unlimitLife > 0) {
        // The minutes are negated to follow the steps' convention that a negative num is a time.
        ShowCell(kLivesSlot, {ItemType::limitLife, -row.unlimitLife}, 0.15f);
        co_await engine::Wait{0.3};
    }
    if (btn_claim) {
        btn_claim->interactable = true;
        core::UiTools::PopIn(&btn_claim->node(), 0.2f, 1);
    }
}

void WelcomeGift::ShowCell(size_t slot, const core::RewardStep& step, float delay) {
    engine::Node* holder = obj_list ? obj_list->Child(slot) : nullptr;
    if (!holder) {
        core::GameLog::Warning("WelcomeGift: no slot " + std::to_string(slot) +
                               " to show a good in");
        return;
    }
    engine::Node* cell = E().Resources().Instantiate(kCellPath, holder);
    if (!cell) return;
    if (auto* item = cell->GetComponent<RewardItem>()) item->InitStep(step);
    cell->localPosition = {0, kCellY, 0};
    core::UiTools::PopIn(cell, delay, kCellScale);
    // The holder may be gone when the delay ends, so the callback keeps a reference it can test,
    // not the raw pointer.
    engine::NodeRef at(holder);
    E().scheduler.After(this, delay, [at] {
        if (!at) return;
        core::AudioManager::Instance().PlaySoundAndVibrate("glory3", 0, false);
        const core::AssetBundle* effects = core::BundleCache::Instance().GetBundle("effect");
        engine::Node* fx = effects ? effects->Instantiate("ComposeEff_6", at.Get()) : nullptr;
        if (!fx) return;
        fx->localPosition = {0, kCellY, 0};
        engine::NodeRef ref(fx);
        // The sparkle is removed one second after it appears; the reference is tested because it
        // may have been destroyed earlier with its slot.
        E().scheduler.After(fx, kSparkleSeconds, [ref] {
            if (ref) ref->Destroy();
        });
    });
}

}  // namespace screens
