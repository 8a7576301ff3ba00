#include "core/SaveManager.h"

#include <string>

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/LivesManager.h"
#include "core/RecordFile.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace core {

namespace {

// The booster record of each item type; null where the kind has none of its own.
constexpr Booster WalletData::*kRecords[] = {
    nullptr,                          // 0
    &WalletData::tool_bring_1,        // Rocket
    &WalletData::tool_bring_2,        // TNT
    &WalletData::tool_bring_3,        // Lightball
    &WalletData::tool_game_1,         // Hammer
    &WalletData::tool_game_2,         // Glove
    &WalletData::tool_game_3,         // Cannon
    &WalletData::tool_game_4,         // Dice
    nullptr,                          // Coin
    nullptr,                          // limitLife
    &WalletData::tool_double_reward,  // limitDbReward
    nullptr,                          // limitDbBook
};

Booster WalletData::*RecordOf(ItemType kind) {
    auto i = static_cast<size_t>(kind);
    return i < std::size(kRecords) ? kRecords[i] : nullptr;
}

bool IsCounted(ItemType kind) {
    return kind >= ItemType::Rocket && kind <= ItemType::Dice;
}

void LogIgnored(const char* what, ItemType kind, int n, const char* why) {
    engine::LogWarning(std::string(what) + ": item type " + std::to_string(static_cast<int>(kind)) +
                       " " + why + "; " + std::to_string(n) + " ignored");
}
constexpr const char* kNoRecord = "has no booster record of its own";

}  // namespace

SaveManager::~SaveManager() {
    write_.Cancel();
}

SaveData& SaveManager::Data() {
    if (!save_) Load();
    return *save_;
}

BookData& SaveManager::GetBookData() {
    SaveData& data = Data();
    if (!data.bookData) data.bookData.emplace();
    return *data.bookData;
}

void SaveManager::Load() {
    if (auto data = ReadRecordFile<SaveData>(kFileName))
        save_ = std::move(*data);
    else
        CreateDefault();
}

void SaveManager::CreateDefault() {
    save_.emplace();
}

void SaveManager::RequestSave() {
    engine::LogInfo("goto SaveGameData!");
    if (pending_) return;
    pending_ = true;
    // Game time: not tied to a scene, so it survives scene loads.
    if (engine::Engine::HasCurrent())
        write_ =
            engine::Engine::Current().scheduler.After(nullptr, kSaveDelay, [this] { WriteSave(); });
    else
        WriteSave();
}

bool SaveManager::WriteSave() {
    pending_ = false;
    write_.Cancel();
    // A failed write keeps the state in memory; the next request tries again.
    return WriteRecordFile(kFileName, Data());
}

void SaveManager::Flush() {
    if (pending_) WriteSave();
}

void SaveManager::AddCoin(int n) {
    GetWalletData().coin += n;
}

Booster& SaveManager::GetBooster(ItemType kind) {
    Booster WalletData::*record = RecordOf(kind);
    return GetWalletData().*(record ? record : &WalletData::tool_bring_1);
}

void SaveManager::AddBooster(ItemType kind, int n) {
    if (!IsCounted(kind)) {
        LogIgnored("AddBooster", kind, n, "is not counted");
        return;
    }
    // A save with a negative count is refused whole when it is read back.
    Booster& b = GetBooster(kind);
    if (b.num + n < 0) {
        LogIgnored("AddBooster", kind, n, ("owns only " + std::to_string(b.num)).c_str());
        b.num = 0;
        return;
    }
    b.num += n;
}

void SaveManager::UseBooster(ItemType kind, int n) {
    if (!RecordOf(kind)) {
        LogIgnored("UseBooster", kind, n, kNoRecord);
        return;
    }
    // The flag alone stays set after a period ends; what counts is whether one runs now.
    if (!GetBooster(kind).IsUnlimitedAt(Date::Now())) AddBooster(kind, -n);
}

void SaveManager::AddUnlimitedBooster(ItemType kind, int seconds) {
    if (!RecordOf(kind)) {
        LogIgnored("AddUnlimitedBooster", kind, seconds, kNoRecord);
        return;
    }
    Booster& b = GetBooster(kind);
    Date now = Date::Now();
    if (b.IsUnlimitedAt(now)) {
        b.continueCount += seconds;
        return;
    }
    b.isUnlimit = true;
    b.unlimitTime = now;
    b.continueCount = seconds;
}

void SaveManager::GrantStep(const RewardStep& step) {
    switch (step.type) {
        case ItemType::limitLife:
            LivesManager::Instance().AddUnlimitedLives(step.num * -60);
            break;
        case ItemType::Coin:
            AddCoin(step.num);
            EventCenter::Instance().Dispatch(events::ChangeCoin);
            break;
        default:
            if (step.num <= 0)
                AddUnlimitedBooster(step.type, step.num * -60);
            else
                AddBooster(step.type, step.num);
            break;
    }
}

void SaveManager::GrantRewards(const std::vector<RewardStep>& steps) {
    for (const RewardStep& step : steps)
        GrantStep(step);
    RequestSave();
}

void SaveManager::GrantReward(const RewardConfig& row) {
    if (row.coin > 0) AddCoin(row.coin);
    // The lives before any unlimited lives of the row: while unlimited lives run, lives added
    // are turned away, and the row's would be gone when the period ends. One life adds one,
    // more fill the lives to the maximum.
    if (row.lives == 1)
        LivesManager::Instance().AddLives(1);
    else if (row.lives > 1)
        LivesManager::Instance().FillLives();
    for (const RewardStep& step : row.list)
        GrantStep(step);
    if (row.unlimitLife > 0) LivesManager::Instance().AddUnlimitedLives(row.unlimitLife * 60);
    if (row.isRemoveAd) GetWalletData().removeAds = true;
    RequestSave();
}

void SaveManager::ResetGloryData() {
    GloryData& g = GetGloryData();
    g.passLv = g.passExp = g.getExp = g.pigCoin = 0;
    g.buyGoldPass = false;
    if (g.passFreeClaimList) g.passFreeClaimList->clear();
    if (g.passGoldClaimList) g.passGoldClaimList->clear();
}

}  // namespace core
