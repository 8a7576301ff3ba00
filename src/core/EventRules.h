#pragma once
// The rules of the map's events as plain functions over the save, so the win screen, the map
// and the events' own screens agree on one model and tests check it without a scene:
//
// - the collection event: rounds of books (Monday noon to Friday noon) and drones (Friday noon
//   to Monday noon), a ladder of steps from "Configs/BookConfigs" / "Configs/DroneConfigs";
// - the apple chests: golden apples from won levels open three chests at 5, 15 and 30;
// - the countdown texts both show.
//
// Points and apples of a won level are banked, and the rewards of the steps they fill
// granted, the moment the level is won (BankWonLevel). The map's flights only show what the
// save already holds, so leaving the map mid-flight, or closing a chest early, loses nothing.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/BookData.h"
#include "core/Date.h"
#include "core/GameProgress.h"
#include "core/RecordJson.h"
#include "core/RewardStep.h"

namespace core {

// One step of a ladder: the points that fill it, what it grants and how it is shown (0 or
// less: a plain reward shown as its first good; 1 to 3: a chest; above 3: a big chest).
struct BookStep {
    int needs = 0;
    std::vector<RewardStep> list;
    int boxKind = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("needs", &BookStep::needs), Field("list", &BookStep::list),
                          Field("boxKind", &BookStep::boxKind)};
    }
};

struct BookConfigs {
    std::vector<BookStep> list;
    int continueDay = 0;

    static constexpr auto Fields() {
        return std::tuple{Field("list", &BookConfigs::list),
                          Field("continueDay", &BookConfigs::continueDay)};
    }
};

namespace events {

inline constexpr const char* kBookConfigs = "Configs/BookConfigs";
inline constexpr const char* kDroneConfigs = "Configs/DroneConfigs";
inline constexpr const char* kCarnieConfigs = "Configs/CarnieConfigs";

// A ladder table, read once and checked: at least one step, every `needs` above 0, every
// good a known kind. A table that fails is logged and answered with null.
const BookConfigs* Table(const std::string& path);
const BookConfigs* RoundTable(BookTaskType theme);
// Forgets the tables read, so the next use reads them again (tests).
void ForgetTables();
// Why a ladder cannot be used (`minSteps` steps at least, `needsUsed`: needs above 0).
std::optional<std::string> TableFault(const BookConfigs& table, size_t minSteps, bool needsUsed);

// ---- collection event ----

struct Round {
    BookTaskType theme = BookTaskType::book;
    Date end;
};
// The round running at `now` (local time): its theme and its end, 12:00:00 of the end day.
Round ScheduleRound(Date now);

// The countdown: "{d}d {h}h" above a day, "{h}h {m}m" above an hour, else "mm:ss" (0 and
// below show "00:00").
std::string CountdownText(int64_t remaining);

// Adds points to the round's progress: each filled step moves `level` on, the surplus carried
// to the next one, until the points run out or the last step is filled. Answers the indices
// of the steps filled, in order. Pure: grants nothing, saves nothing.
std::vector<int> AddPoints(BookData& book, const BookConfigs& table, int points);

// What the map's panel shows after a won level: the progress before the points, and the
// points; the save already holds the progress after them.
struct BookFlight {
    int fromLevel = 0;
    int fromScore = 0;
    int points = 0;
};
inline std::optional<BookFlight> PendingBookFlight;
// The golden apples the last won level brought (the map flies them to the apple chests' button).
inline int PendingAppleFlight = 0;

// ---- apple chests ----

inline constexpr std::array<int, 3> kChestNeeds = {5, 15, 30};
inline constexpr int kApplesPerWin = 1;
// The segment of the button's bar (0..1 inside the current chest's stretch).
float CarnieSegmentFill(int apples);
// The pop-up's bar in three equal thirds, and the apples the next chest needs in all.
float CarnieBarFill(int apples);
int CarnieTarget(int apples);
// Apples count while the event is open and a chest is left.
bool CarnieCounts(const GameProgress& p);

// Breaks a text into lines of at most `width` visible characters at its spaces (colour tags
// count as nothing), for the labels of the events' screens, which draw lines as given.
std::string WrapText(const std::string& text, size_t width);

// ---- the win ----

// Banks what a won level earned: the collection points of GameGlobals::BookPointsEarned into
// the running round (granting every step they fill; the flight is left in PendingBookFlight)
// and one golden apple while the apple chests count. Requests one save. Once per win: the
// points are taken (GameGlobals::BookPointsEarned stays for the screens that show them).
void BankWonLevel(Date now);

}  // namespace events
}  // namespace core
