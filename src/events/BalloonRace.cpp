/*
 * Runs a level race between the player and a fixed number of opponents, whose progress is worked
 * out from the clock. The free functions hold the rules and work on data handed to them; the
 * manager keeps one lazily loaded record, writes it to a file and settles the race. A join goes
 * from StartBalloonRaceActivity to one of two reply handlers, and CheckRaceEnd later simulates,
 * judges and grants the reward. WeekCheck settles a finished race before a new week resets it.
 */
#include "events/BalloonRace.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <set>

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/EventRules.h"
#include "core/EventsLink.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/LivesManager.h"
#include "core/RecordFile.h"
#include "core/RewardConfig.h"
#include "core/SaveManager.h"
#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "teams/TeamManager.h"
#include "teams/UserConfigStore.h"

namespace events {

namespace {

engine::Engine& E() {
    return engine::Engine::Current();
}

int64_t NowSeconds() {
    return core::Date::Now().WholeSeconds();
}

constexpr std::array kStandInNames = {"Bella", "Oscar", "Iris",  "Felix", "Maya",  "Jasper",
                                      "Luna",  "Arlo",  "Stella", "Rory", "Daisy", "Kit"};

void Blocker(bool shown) {
    if (engine::Node* panel = core::GameGlobals::TouchPanel.Get()) panel->SetActive(shown);
}

}  // namespace

// ---- rules ----

int PlayerProgress(const BalloonRaceData& d) {
    return d.currLevel - d.startLevel;
}

int OpponentProgress(const BalloonRaceUserInfo& u) {
    return u.level - u.startLevel;
}

// Works from the join time, not from the last call, so calling it often adds nothing extra. At a
// pace of 600 seconds, 3000 seconds after the join make 5 steps, and an opponent that began at
// level 40 stands at 45. A level is only ever raised.
void SimulateOpponents(BalloonRaceData& d, int64_t nowSeconds) {
    if (!d.userLists) return;
    const int64_t elapsed = std::max<int64_t>(0, nowSeconds - d.joinRaceTime);
    for (BalloonRaceUserInfo& u : *d.userLists) {
        const int pace = std::clamp(u.sepTime, kMinSepTime, kMaxSepTime);
        // The cap keeps the step count small enough for the cast to int after a very long absence.
        const int64_t steps = std::min<int64_t>(elapsed / pace, 1'000'000);
        if (OpponentProgress(u) < steps) u.level = u.startLevel + static_cast<int>(steps);
    }
}

// Returns rows, best first: indices into `opponents`, with kPlayerRow for the player. With a goal
// above 5, player progress 3 against opponents at 3, 5 and 1 gives 1, 0, kPlayerRow, 2.
std::vector<int> RaceOrder(const std::vector<BalloonRaceUserInfo>& opponents, int playerProgress) {
    const int n = static_cast<int>(std::min<size_t>(opponents.size(), kRaceOpponents));
    std::vector<int> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back(i);
    rows.push_back(kPlayerRow);
    auto capped = [&](int row) {
        const int p = row == kPlayerRow ? playerProgress
                                        : OpponentProgress(opponents[static_cast<size_t>(row)]);
        // Progress beyond the goal counts as the goal, so finishers tie here and the completion
        // time decides between opponents.
        return std::min(p, kRaceGoal);
    };
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
        const int pa = capped(a), pb = capped(b);
        if (pa != pb) return pa > pb;
        // On a tie the player goes behind the opponent. The second half of the test makes the
        // player compared with itself false, as a sort predicate must.
        if (a == kPlayerRow || b == kPlayerRow) return b == kPlayerRow && a != kPlayerRow;
        return opponents[static_cast<size_t>(a)].completedTime <
               opponents[static_cast<size_t>(b)].completedTime;
    });
    return rows;
}

// Unlike RaceOrder this neither caps progress at the goal nor looks at completion times. The
// player is added last and the sort is stable, so a tie again puts the player behind the
// opponents.
std::vector<int> CompactOrder(const std::vector<BalloonRaceUserInfo>& opponents,
                              int playerProgress) {
    const int n = static_cast<int>(std::min<size_t>(opponents.size(), kRaceOpponents));
    std::vector<int> rows;
    for (int i = 0; i < n; ++i)
        rows.push_back(i);
    rows.push_back(kPlayerRow);
    auto progress = [&](int row) {
        return row == kPlayerRow ? playerProgress
                                 : OpponentProgress(opponents[static_cast<size_t>(row)]);
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](int a, int b) { return progress(a) > progress(b); });
    return rows;
}

// The place is zero-based and equals the number of opponents already at the goal: with two there,
// a finishing player gets 2, the third place. If the opponents fill the reward places first, the
// race is over with no place set.
RaceOutcome Outcome(const BalloonRaceData& d, int playerLevel) {
    RaceOutcome out;
    if (!d.isOpen || !d.userLists || d.userLists->empty()) return out;
    int finished = 0;
    for (const BalloonRaceUserInfo& u : *d.userLists)
        if (OpponentProgress(u) >= kRaceGoal) ++finished;
    // The stored level can lag behind the level being played, so the higher one counts.
    const int progress = std::max(d.currLevel, playerLevel) - d.startLevel;
    if (progress >= kRaceGoal) {
        out.over = true;
        out.playerPlace = finished;
    } else if (finished >= kRaceRewardPlaces) {
        out.over = true;
    }
    return out;
}

const std::vector<std::string>& TeamLogoNames() {
    static const std::vector<std::string> names = {
        kDefaultTeamLogo,          "teamlogo_board_golden",      "teamlogo_pattern_rocket01",
        "teamlogo_pattern_palm01", "teamlogo_pattern_icecone02", "teamlogo_pattern_sun02"};
    return names;
}

// A name outside TeamLogoNames, the empty one included, gives the default logo's path.
std::string TeamLogoSprite(const std::string& teamImage) {
    const auto& names = TeamLogoNames();
    const bool known = std::find(names.begin(), names.end(), teamImage) != names.end();
    return std::string("team/teamlogo/") + (known ? teamImage : kDefaultTeamLogo);
}

BalloonRaceUserInfo StandInOpponent(int slot, int playerLevel, engine::Random& random) {
    BalloonRaceUserInfo u;
    // Slot 2 gets id -1002; ReadOpponents lowers it further if that id is taken.
    u.id = -(1000 + slot);
    // The slot shifts the pick, but two slots can still land on one name. A draw of 20 for slot 1
    // gives 23 % 12 = 11, the last name.
    const size_t name = (static_cast<size_t>(random.Range(0, 1000)) + slot * 3) %
                        kStandInNames.size();
    u.name = std::string(kStandInNames[name]) + std::to_string(random.Range(10, 100));
    u.level = std::max(1, playerLevel + random.Range(-5, 6));
    u.startLevel = u.level;
    u.sepTime = random.Range(kMinSepTime, kMaxSepTime + 1);
    return u;
}

// Gives nullopt only when the reply cannot be read or is not a success. Otherwise the list holds
// exactly kRaceOpponents entries, as LoadGameData demands of a running race.
std::optional<std::vector<BalloonRaceUserInfo>> ReadOpponents(const std::string& reply, int ownId,
                                                              int playerLevel,
                                                              engine::Random& random) {
    const auto answer = teams::ReadAnswer(reply, "race list");
    if (!answer || answer->msg != "success") {
        core::GameLog::Warning("race: the race list was refused: " +
                               (answer ? answer->msg : std::string("no answer")));
        return std::nullopt;
    }
    std::vector<BalloonRaceUserInfo> out;
    // Starting with the player's own id drops the player from the opponents as a duplicate.
    std::set<int> ids = {ownId};
    const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json& list = answer->data.is_array() ? answer->data : empty;
    if (!answer->data.is_array())
        core::GameLog::Warning("race: the race list holds no opponent list");
    for (const nlohmann::json& row : list) {
        if (out.size() >= static_cast<size_t>(kRaceOpponents)) break;
        auto u = teams::ReadRecord<BalloonRaceUserInfo>(row, "race opponent");
        if (!u) continue;
        // The name is tested first, so a nameless record does not use up its id for a later one.
        if (u->name.empty() || !ids.insert(u->id).second) {
            core::GameLog::Warning("race: opponent " + std::to_string(u->id) +
                                   " left out: no name, or an id met before");
            continue;
        }
        // TeamLogoSprite turns unknown names into the default path, so a default path from another
        // name marks an unknown logo. An empty name is left empty without a warning.
        if (!u->teamImage.empty() && TeamLogoSprite(u->teamImage) ==
                                         TeamLogoSprite(kDefaultTeamLogo) &&
            u->teamImage != kDefaultTeamLogo) {
            core::GameLog::Warning("race: unknown team logo of opponent " + std::to_string(u->id) +
                                   "; the default logo shows");
            u->teamImage = kDefaultTeamLogo;
        }
        u->level = std::max(1, u->level);
        // Progress counts from the level held at the join, so each opponent begins at zero.
        u->startLevel = u->level;
        u->sepTime = random.Range(kMinSepTime, kMaxSepTime + 1);
        u->completedTime = 0;
        out.push_back(std::move(*u));
    }
    if (out.size() < static_cast<size_t>(kRaceOpponents)) {
        core::GameLog::Warning("race: the backend sent " + std::to_string(out.size()) +
                               " usable opponents; " +
                               std::to_string(kRaceOpponents - static_cast<int>(out.size())) +
                               " local stand-ins fill the race");
        for (int slot = static_cast<int>(out.size()); slot < kRaceOpponents; ++slot) {
            BalloonRaceUserInfo u = StandInOpponent(slot, playerLevel, random);
            // If the backend already sent -1002, slot 2 becomes -1003, and slot 3 then moves on to
            // -1004.
            while (!ids.insert(u.id).second)
                --u.id;
            out.push_back(std::move(u));
        }
    }
    return out;
}

// The limits sit one second past the round value: 86400 reads "24h 0m" and 3600 reads "60:00",
// while 90061 reads "1d 1h".
std::string RaceCountdownText(int64_t left) {
    if (left <= 0) return "Finish";
    char text[32];
    const long long l = left;
    if (l >= 86401)
        std::snprintf(text, sizeof text, "%lldd %lldh", l / 86400, l % 86400 / 3600);
    else if (l >= 3601)
        std::snprintf(text, sizeof text, "%lldh %lldm", l / 3600, l % 3600 / 60);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", l / 60, l % 60);
    return text;
}

// Weekday 3 at noon gives 4 * 86400 - 43200 = 302400 seconds. Weekday 0 at midnight gives a full
// week, not zero.
int64_t SecondsToSunday(const engine::DateTime& t) {
    return (7 - t.weekday) * 86400LL - (t.hour * 3600 + t.minute * 60 + t.second);
}

// ---- the manager ----

BalloonRaceData& BalloonRaceManager::GetBalloonRaceData() {
    // LoadGameData fills `data_` on both of its paths, so the dereference below holds even without
    // a file.
    if (!data_) LoadGameData();
    return *data_;
}

void BalloonRaceManager::CreateData() {
    data_ = BalloonRaceData{};
}

// The repairs below change only the record in memory; they reach the file with the next SaveData.
void BalloonRaceManager::LoadGameData() {
    auto read = core::ReadRecordFile<BalloonRaceData>(kFileName);
    if (!read) {
        CreateData();
        return;
    }
    data_ = std::move(*read);
    BalloonRaceData& d = *data_;
    const int64_t now = NowSeconds();
    // A join time in the future would hold the elapsed time at zero and keep the opponents from
    // moving.
    if (d.isOpen && (d.joinRaceTime <= 0 || d.joinRaceTime > now)) {
        core::GameLog::Warning("race: " + std::string(kFileName) + ": join time " +
                               std::to_string(d.joinRaceTime) +
                               " is no time of this race; repaired to now");
        d.joinRaceTime = now;
    }
    if (d.isOpen && (!d.userLists || d.userLists->size() != static_cast<size_t>(kRaceOpponents))) {
        // A join that never got its answer, or a list cut short: no race to show.
        core::GameLog::Warning("race: " + std::string(kFileName) +
                               ": a running race without its four opponents; not joined");
        d.isOpen = false;
        if (d.userLists) d.userLists->clear();
    }
    if (d.userLists)
        for (BalloonRaceUserInfo& u : *d.userLists) {
            // Prevents negative progress from a start level above the level: 50 with level 42
            // becomes 42.
            u.startLevel = std::max(0, std::min(u.startLevel, u.level));
        }
}

bool BalloonRaceManager::SaveData() {
    // With nothing loaded there is nothing to write, and the file stays as it is.
    if (!data_) return false;
    if (!core::WriteRecordFile(kFileName, *data_)) {
        core::GameLog::Error("race: " + std::string(kFileName) + " could not be written");
        return false;
    }
    core::GameLog::Log("Activity Data Save Successful!");
    return true;
}

// Opens the race in memory before the opponents are known, and does not save it here. The touch
// panel stays up until the start layer is shown or the join fails.
void BalloonRaceManager::StartBalloonRaceActivity() {
    BalloonRaceData& d = GetBalloonRaceData();
    if (joining_) return;
    if (!d.userLists) d.userLists.emplace();
    d.userLists->clear();
    d.rewardPlace = -1;
    Blocker(true);
    E().prefs.SetInt(kShowBoxKey, 0);
    d.isOpen = true;
    d.startLevel = d.currLevel = core::GameGlobals::CurrentLevel;
    // Set before the request goes out, so that a callback run at once would still find it set and
    // clear it. Until then CheckRaceEnd leaves the half-made race alone.
    joining_ = true;
    // The reply may outlive the manager, so the callbacks go through a handle they check first.
    engine::Ref<BalloonRaceManager> self(this);
    teams::TeamManager::Instance().GetBalloonRaceList(
        [self](const std::string& reply) {
            if (self.Alive()) self->OnBalloonRaceListLoaded(reply);
        },
        [self] {
            if (self.Alive()) self->OnBalloonRaceListFailed();
        });
}

void BalloonRaceManager::OnBalloonRaceListLoaded(const std::string& reply) {
    joining_ = false;
    BalloonRaceData& d = GetBalloonRaceData();
    const int ownId = teams::UserConfigStore::Instance().GetUserInfo().id;
    auto opponents = ReadOpponents(reply, ownId, d.startLevel, E().random);
    if (!opponents) {
        OnBalloonRaceListFailed();
        return;
    }
    d.userLists = std::move(*opponents);
    // The race clock starts with the answer, so time spent waiting gives the opponents no lead.
    d.joinRaceTime = NowSeconds();
    d.isOpen = true;
    SaveData();
    // `isStart` is set when a race ends and cleared by ResetBalloonRace, so a join after a
    // finished race skips the bonus below.
    if (d.isStart) {
        ShowBalloonRaceStartLayer();
        return;
    }
    core::LivesManager::Instance().AddUnlimitedLives(kJoinBonusSeconds);
    core::SaveManager::Instance().RequestSave();
    core::RewardConfig shown;
    // The event carries the bonus as negative minutes: 1800 seconds would be sent as -30.
    shown.list.emplace_back(core::ItemType::limitLife, -kJoinBonusSeconds / 60);
    core::EventCenter::Instance().Dispatch(core::events::OnGetReward, shown);
    E().scheduler.After(this, kFirstJoinDelay, [this] { ShowBalloonRaceStartLayer(); });
}

// Also reached when a reply arrives but is refused. The closed race is not written here.
void BalloonRaceManager::OnBalloonRaceListFailed() {
    joining_ = false;
    core::GameLog::Warning("race: the race list did not come; not joined");
    GetBalloonRaceData().isOpen = false;
    Blocker(false);
    core::UiTools::ShowToast(teams::TeamManager::kNetworkFailedToast);
}

void BalloonRaceManager::UpdateUsersDataAI() {
    SimulateOpponents(GetBalloonRaceData(), NowSeconds());
}

// Saves whatever `rewardPlace` holds, so the caller sets it first. The event goes out last, when
// listeners already find the race closed.
void BalloonRaceManager::SetBalloonRaceOver() {
    core::GameLog::Log("SetBalloonRaceOver 活动结束");
    BalloonRaceData& d = GetBalloonRaceData();
    if (d.userLists) d.userLists->clear();
    d.isOpen = false;
    d.isStart = true;
    SaveData();
    core::EventCenter::Instance().Dispatch(core::events::balloonrace_update_btn);
}

// Clearing `isStart` makes the next join earn the bonus again. `rewardPlace` is left alone, so a
// place not yet claimed survives the reset.
void BalloonRaceManager::ResetBalloonRace() {
    BalloonRaceData& d = GetBalloonRaceData();
    if (d.userLists) d.userLists->clear();
    d.isOpen = false;
    d.isStart = false;
    SaveData();
}

void BalloonRaceManager::ShowBalloonRaceStartLayer() {
    Blocker(false);
    if (engine::Node* root = core::GameGlobals::UIRoot.Get())
        E().Resources().Instantiate(kRaceLayer, root);
}

// The pointer leads into the opponent list and must not be kept past a call that clears or
// replaces it.
BalloonRaceUserInfo* BalloonRaceManager::GetBalloonRaceUserInfo(int id) {
    BalloonRaceData& d = GetBalloonRaceData();
    if (!d.userLists) return nullptr;
    for (BalloonRaceUserInfo& u : *d.userLists)
        if (u.id == id) return &u;
    return nullptr;
}

// Returns true once per race: settling it clears `isOpen`, and later calls stop at the first test.
bool BalloonRaceManager::CheckRaceEnd() {
    BalloonRaceData& d = GetBalloonRaceData();
    if (!d.isOpen || joining_) return false;
    // The opponents are brought up to now first, since those who reached the goal while the game
    // was closed take places ahead of the player.
    SimulateOpponents(d, NowSeconds());
    const RaceOutcome outcome = Outcome(d, core::GameGlobals::CurrentLevel);
    if (!outcome.over) return false;
    d.endedLevel = std::max(d.currLevel, core::GameGlobals::CurrentLevel);
    if (outcome.playerPlace && *outcome.playerPlace < kRaceRewardPlaces) {
        core::GameLog::Log("race: finished in place " + std::to_string(*outcome.playerPlace + 1));
        d.rewardPlace = *outcome.playerPlace;
        // The race file first: the end is recorded before the goods, so they come once.
        SetBalloonRaceOver();
        GrantPlace(*outcome.playerPlace);
    } else {
        core::GameLog::Log("race: over without a reward place");
        d.rewardPlace = -1;
        SetBalloonRaceOver();
    }
    return true;
}

// `place` indexes the table directly, so row 0 is the winner's. The size check covers the places
// CheckRaceEnd passes, which are below kRaceRewardPlaces.
void BalloonRaceManager::GrantPlace(int place) {
    const core::BookConfigs* table = core::events::Table(kRaceConfigs);
    if (!table || table->list.size() < static_cast<size_t>(kRaceRewardPlaces)) {
        core::GameLog::Error(std::string("race: ") + kRaceConfigs +
                             " has no row for the place; nothing granted");
        return;
    }
    auto& save = core::SaveManager::Instance();
    save.GrantRewards(table->list[static_cast<size_t>(place)].list);
    save.Flush();
}

// Grants nothing, as GrantPlace has already done that; it only clears the stored place. A second
// call returns early.
void BalloonRaceManager::ClaimShown() {
    BalloonRaceData& d = GetBalloonRaceData();
    if (d.rewardPlace < 0) return;
    d.rewardPlace = -1;
    SaveData();
    core::EventCenter::Instance().Dispatch(core::events::balloonrace_update_btn);
}

bool BalloonRaceManager::WeekCheck(int weekKey, bool appear) {
    BalloonRaceData& d = GetBalloonRaceData();
    // Must run before the reset below, which empties the opponent list and would lose a finished
    // race with its reward.
    CheckRaceEnd();
    bool changed = d.isAppear != appear;
    d.isAppear = appear;
    bool newWeek = false;
    // The week turns on its first race day: the race is reset and the join pop-up queued then.
    if (appear && d.start_day != weekKey) {
        d.start_day = weekKey;
        ResetBalloonRace();
        newWeek = true;
        // ResetBalloonRace has just saved the whole record, the new key and `isAppear` included,
        // so a second write is not needed.
        changed = false;
    }
    if (changed) SaveData();
    return newWeek;
}

}  // namespace events
