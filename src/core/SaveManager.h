#pragma once
// Owns the player's SaveData: loads it from "/GameConfig.save" in the data folder on first
// use and keeps it in memory for the run. Callers change the records in place and then call
// RequestSave(); the requests of 0.1 s are gathered into one write. The app calls Flush()
// when it loses focus, pauses or quits, so that a pending write is never lost.
//
// The file is written atomically with a kept backup (engine::SaveFile); a damaged file is
// set aside and the backup read. Values read are checked, and a bad one is repaired to its
// default with a log line.

#include <optional>
#include <vector>

#include "core/Booster.h"
#include "core/ItemType.h"
#include "core/RewardConfig.h"
#include "core/RewardStep.h"
#include "core/SaveData.h"
#include "core/Singleton.h"
#include "engine/Scheduler.h"

namespace core {

class SaveManager : public Singleton<SaveManager> {
public:
    static constexpr const char* kFileName = "/GameConfig.save";
    static constexpr double kSaveDelay = 0.1;

    SaveManager() = default;
    ~SaveManager();

    // The records; each loads the save first when none is loaded.
    WalletData& GetWalletData() { return Data().walletData; }
    SingleData& GetSingleData() { return Data().singleData; }
    GameProgress& GetGameProgress() { return Data().gameProgress; }
    // Creates an empty record when the save has none.
    BookData& GetBookData();
    GloryData& GetGloryData() { return Data().gloryData; }

    // Reads the file into memory; a first launch, or a file and backup that are both
    // unreadable, start a new save that exists in memory only until the first write.
    void Load();
    // Replaces the save in memory by a new one; writes nothing.
    void CreateDefault();
    // Logs "goto SaveGameData!" and writes 0.1 s of game time later, once for any number of
    // requests in between.
    void RequestSave();
    // Writes now; false, logged, when the write failed (the next request tries again).
    bool WriteSave();
    // Writes a pending request at once.
    void Flush();
    bool SavePending() const { return pending_; }

    // Coins (n may be negative); no save, no event.
    void AddCoin(int n);
    // The record of a kind. Coin, limitLife and limitDbBook have none of their own and read
    // as the Rocket record.
    Booster& GetBooster(ItemType kind);
    // Counts of Rocket to Dice; other kinds are ignored. A count never drops below 0. No save.
    void AddBooster(ItemType kind, int n);
    // Takes n unless the booster is unlimited now. No save.
    void UseBooster(ItemType kind, int n);
    // Extends the running unlimited period, or starts one now. No save.
    void AddUnlimitedBooster(ItemType kind, int seconds);
    // Grants each step in order, then requests one save.
    void GrantRewards(const std::vector<RewardStep>& steps);
    // Grants a reward row: its coins, its lives (one adds one, more fill to the maximum), its
    // steps, its unlimited lives and remove-ads flag, then requests one save.
    void GrantReward(const RewardConfig& row);
    // A new season of the pass; keeps startMonth and isStart. No save.
    void ResetGloryData();

private:
    SaveData& Data();
    void GrantStep(const RewardStep& step);

    std::optional<SaveData> save_;
    bool pending_ = false;
    engine::TaskHandle write_;
};

}  // namespace core
