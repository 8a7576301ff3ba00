/*
 * Turns the JSON season table into typed levels, cached on first use, and applies the pass's rules
 * to the season record in SaveManager. Points wait in getExp until ApplyExperience moves them into
 * passExp, passLv and, past the last level, pigCoin; ClaimReward then checks its rows against
 * passLv. When the month changes, CheckSeason books pigCoin into pigPayout, which PayOutPiggyBank
 * later empties. ApplyExperience changes the record it is given without requesting a save, so that
 * is left to its caller.
 */
#include "core/GloryRules.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/GameConfig.h"
#include "core/GameLog.h"
#include "core/GameServices.h"
#include "core/LifeMgr.h"
#include "core/SaveManager.h"
#include "core/TeamsLink.h"
#include "core/UIPopManager.h"

namespace core::glory {

namespace {

// `read` is kept apart from `table` so that a failed load is remembered too: it is logged once and
// not tried again at each call.
struct CachedTable {
    std::optional<SeasonTable> table;
    bool read = false;
};

CachedTable& Cache() {
    static CachedTable cache;
    return cache;
}

bool IsWhole(const nlohmann::json& v) {
    return v.is_number_integer() || v.is_number_unsigned();
}

// The fault is worded as the tail of a sentence the caller begins, as in "level 3's gold reward
// has no goods". Goods are appended to `out`, which must come in empty.
std::optional<std::string> ParseReward(const nlohmann::json& node, PassReward& out) {
    if (!node.is_array() || node.size() != 2 || !IsWhole(node[0]) || !node[1].is_array())
        return "is not [chest kind, [[type, num], ...]]";
    out.chestKind = node[0].get<int>();
    if (node[1].empty()) return "has no goods";
    for (const auto& pair : node[1]) {
        if (!pair.is_array() || pair.size() != 2 || !IsWhole(pair[0]) || !IsWhole(pair[1]))
            return "has a good that is not [type, num]";
        const int type = pair[0].get<int>();
        // Checked before the cast: 1 to 10 pass, while 11 (limitDbBook) is refused along with
        // unknown numbers.
        if (type < static_cast<int>(ItemType::Rocket) || type > static_cast<int>(ItemType::limitDbReward))
            return "has an unknown kind of good " + std::to_string(type);
        const int num = pair[1].get<int>();
        if (num == 0) return "has a good of count 0";
        out.goods.emplace_back(static_cast<ItemType>(type), num);
    }
    return std::nullopt;
}

// Creates an absent list, so it is for writing only; IsClaimed reads an absent list as nothing
// claimed.
std::vector<int>& ClaimList(GloryData& g, bool gold) {
    auto& list = gold ? g.passGoldClaimList : g.passFreeClaimList;
    if (!list) list.emplace();
    return *list;
}

}  // namespace

std::optional<std::string> ParseSeasonTable(const nlohmann::json& root, SeasonTable& out) {
    out.levels.clear();
    if (!root.is_array() || root.empty() || !root[0].is_array()) return "is not an array of levels";
    const nlohmann::json& levels = root[0];
    // The exact count is what lets NeedOf and ClaimReward index the levels after checking only
    // against kLevels.
    if (levels.size() != static_cast<size_t>(kLevels))
        return "has " + std::to_string(levels.size()) + " levels, not " + std::to_string(kLevels);
    for (size_t i = 0; i < levels.size(); ++i) {
        const nlohmann::json& entry = levels[i];
        const std::string where = "level " + std::to_string(i + 1);
        if (!entry.is_array() || entry.size() < 4 || !IsWhole(entry[1]))
            return where + " is not [n, need, gold, free]";
        PassLevel level;
        level.need = entry[1].get<int>();
        // A need above 0 makes each turn of the level-up loop in ApplyExperience use up points.
        if (level.need <= 0) return where + " needs no experience";
        if (auto fault = ParseReward(entry[2], level.gold)) return where + "'s gold reward " + *fault;
        if (auto fault = ParseReward(entry[3], level.free)) return where + "'s free reward " + *fault;
        out.levels.push_back(std::move(level));
    }
    return std::nullopt;
}

// The pointer leads into the cache and stays good until ForgetTable() clears it.
const SeasonTable* Table() {
    CachedTable& cached = Cache();
    if (!cached.read) {
        cached.read = true;
        std::string error;
        auto json = GameServices::LoadJson(kSeasonTable, &error);
        SeasonTable table;
        std::optional<std::string> fault = json ? ParseSeasonTable(*json, table) : error;
        if (fault)
            GameLog::Error(std::string(kSeasonTable) + ": " + *fault + "; the season pass has no table");
        else
            cached.table = std::move(table);
    }
    return cached.table ? &*cached.table : nullptr;
}

void ForgetTable() {
    Cache() = {};
}

int NeedOf(const GloryData& g) {
    const SeasonTable* table = Table();
    // passLv counts completed levels, so levels[passLv] is the one being worked on: at passLv 0
    // that is the first entry, whose rewards are claimed as row 1.
    if (!table || g.passLv >= kLevels || g.passLv < 0) return kPiggyNeed;
    return table->levels[static_cast<size_t>(g.passLv)].need;
}

Season CheckSeason(Date now) {
    SaveManager& save = SaveManager::Instance();
    GloryData& g = save.GetGloryData();
    const engine::DateTime local = now.ToLocal();
    if (g.passLv > kLevels) {
        GameLog::Warning("glory pass: level " + std::to_string(g.passLv) + " is past the last; kept at " +
                         std::to_string(kLevels));
        g.passLv = kLevels;
    }
    if (g.startMonth == 0) {
        GameLog::Log("glory pass first open!");
        g.isStart = true;
        g.startMonth = local.month;
        g.startYear = local.year;
        save.RequestSave();
        LifeMgr::UpdateMaxLife();
        return Season::First;
    }
    // Saves from before the year was kept: a season of this month is this year's.
    if (g.startYear == 0 && g.startMonth == local.month) {
        g.startYear = local.year;
        save.RequestSave();
    }
    // Month and year must both match: a season of last May opened this May is over, not running.
    if (g.startMonth == local.month && g.startYear == local.year) {
        LifeMgr::UpdateMaxLife();
        return Season::Running;
    }
    GameLog::Log("glory pass finish!");
    // Taken before the reset, while the old season's flag and coins are still there. Without the
    // gold pass nothing is owed. It is then added to pigPayout, not assigned, so a debt still held
    // there is not overwritten.
    const int owed = g.buyGoldPass ? g.pigCoin : 0;
    save.ResetGloryData();
    g.pigPayout += owed;
    g.startMonth = local.month;
    g.startYear = local.year;
    save.RequestSave();
    LifeMgr::UpdateMaxLife();
    return Season::Finished;
}

void CheckSeasonAtStart(int level, Date now) {
    GloryData& g = SaveManager::Instance().GetGloryData();
    if (level < GameConfig::Instance().OpenGloryPass || g.startMonth == 0) return;
    // CheckSeason runs first and may itself raise pigPayout; the single condition queues one
    // pop-up even when both halves hold.
    if (CheckSeason(now) == Season::Finished || g.pigPayout > 0)
        UIPopManager::Instance().AddPopList(UIPopManager::PopupKind::GloryPassFinish);
}

ExpStep ApplyExperience(GloryData& g) {
    ExpStep step;
    // NeedOf indexes the table with passLv, so the range is settled before it is asked.
    g.passLv = std::clamp(g.passLv, 0, kLevels);
    if (g.getExp <= 0) return step;
    int need = NeedOf(g);
    if (g.passLv < kLevels) {
        if (g.passExp + g.getExp < need) {
            g.passExp += g.getExp;
            g.getExp = 0;
            step.filled = true;
            return step;
        }
        // Level-ups, each carrying the rest over, until the rest is short of the next need
        // or the last level is reached; what is left then waits for the piggy bank.
        while (g.passLv < kLevels && g.passExp + g.getExp >= need) {
            // With 3 points in the level, 20 pending and needs of 10, 8 and 12: 23 - 10 leaves 13,
            // 13 - 8 leaves 5, and 5 is short of 12. That gives two level-ups, passExp 5 and
            // getExp 0.
            g.getExp = g.passExp + g.getExp - need;
            g.passExp = 0;
            ++g.passLv;
            ++step.levelsUp;
            need = NeedOf(g);
        }
        if (g.passLv < kLevels) {
            g.passExp = g.getExp;
            g.getExp = 0;
        }
        return step;
    }
    // One step per call, the rest kept pending. From passExp 4 and getExp 27, 21 is left: 100
    // coins are added, passExp is 0 and getExp 21, enough for another step at the next call. Only
    // a rest below 10 moves into passExp.
    if (g.passExp + g.getExp >= kPiggyNeed) {
        g.getExp = g.passExp + g.getExp - kPiggyNeed;
        g.passExp = 0;
        g.pigCoin += kPiggyCoins;
        if (g.getExp < kPiggyNeed) {
            g.passExp = g.getExp;
            g.getExp = 0;
        }
        step.piggy = true;
    } else {
        g.passExp += g.getExp;
        g.getExp = 0;
        step.filled = true;
    }
    return step;
}

bool IsClaimed(const GloryData& g, int row, bool gold) {
    const auto& list = gold ? g.passGoldClaimList : g.passFreeClaimList;
    return list && std::find(list->begin(), list->end(), row) != list->end();
}

Claim ClaimReward(int row, bool gold, std::vector<RewardStep>* granted) {
    SaveManager& save = SaveManager::Instance();
    GloryData& g = save.GetGloryData();
    const SeasonTable* table = Table();
    std::vector<RewardStep> goods;
    // Row 0 needs no table, so it can be claimed even when the table is unusable. A gold claim of
    // row 0 falls through to NoReward.
    if (row == 0 && !gold) {
        goods = FirstFreeReward();
    } else if (row >= 1 && row <= kLevels && table) {
        const PassLevel& level = table->levels[static_cast<size_t>(row - 1)];
        goods = (gold ? level.gold : level.free).goods;
    } else {
        GameLog::Warning("glory pass: no " + std::string(gold ? "gold" : "free") + " reward in row " +
                         std::to_string(row));
        return Claim::NoReward;
    }
    if (IsClaimed(g, row, gold)) return Claim::AlreadyClaimed;
    // Row 0 passes at passLv 0, and row 1 needs one completed level.
    if (row > g.passLv) return Claim::NotReached;
    if (gold && !g.buyGoldPass) return Claim::NeedsGoldPass;
    // The cell and its goods in one save.
    ClaimList(g, gold).push_back(row);
    save.GrantRewards(goods);
    // Moved out only after GrantRewards has used the goods; on any other result `granted` is left
    // untouched.
    if (granted) *granted = std::move(goods);
    return Claim::Granted;
}

bool GrantGoldPass() {
    SaveManager& save = SaveManager::Instance();
    GloryData& g = save.GetGloryData();
    if (g.buyGoldPass) return false;
    g.buyGoldPass = true;
    save.RequestSave();
    LifeMgr::UpdateMaxLife();
    return true;
}

bool ConfirmGoldPass() {
    // A repeated confirmation stops here, so the backend is not told twice and no second gift
    // order is made.
    if (!GrantGoldPass()) return false;
    if (TeamsLink::UpdateGoldenPass) TeamsLink::UpdateGoldenPass(1);
    // The TeamsLink hooks may be unset, so each is tested before its call; team id 0 means no
    // team.
    if (TeamsLink::UserTeamId && TeamsLink::UserTeamId() != 0 && TeamsLink::CreateGiftOrder)
        TeamsLink::CreateGiftOrder("glory_pass");
    return true;
}

int PayOutPiggyBank() {
    SaveManager& save = SaveManager::Instance();
    GloryData& g = save.GetGloryData();
    const int coins = g.pigPayout;
    if (coins <= 0) return 0;
    // Cleared before the coins are added, so a second call finds nothing owed and answers 0.
    g.pigPayout = 0;
    save.AddCoin(coins);
    save.RequestSave();
    GameLog::Log("glory pass: the piggy bank paid " + std::to_string(coins) + " coins");
    return coins;
}

}  // namespace core::glory
