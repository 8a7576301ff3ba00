/*
 * Applies the rules of the collection event and the apple chests to the save, and works out the
 * texts and bar fills their screens show. Ladder tables are read through a cache that also
 * remembers failures, and are checked before use. BankWonLevel ties the parts together: it picks
 * the round's table, lets AddPoints move the progress, grants the filled steps, leaves the pending
 * flights for display and requests a save if anything changed. The remaining functions work from
 * their arguments alone, apart from the cache behind the table lookups.
 */
#include "core/EventRules.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "core/ConfigTables.h"
#include "core/GameConfig.h"
#include "core/GameGlobals.h"
#include "core/GameLog.h"
#include "core/SaveManager.h"

namespace core::events {

namespace {

constexpr int64_t kDay = 86400;
constexpr int64_t kHour = 3600;

// `read` with an empty `table` means the table was tried and refused, which differs from a path
// never asked for.
struct CachedTable {
    std::optional<BookConfigs> table;
    bool read = false;
};

std::map<std::string, CachedTable, std::less<>>& Cache() {
    static std::map<std::string, CachedTable, std::less<>> cache;
    return cache;
}

// Relies on the valid kinds lying between these two enumerators; a kind numbered outside them
// makes its whole table refused.
bool KnownKind(ItemType type) {
    const int t = static_cast<int>(type);
    return t >= static_cast<int>(ItemType::Rocket) && t <= static_cast<int>(ItemType::limitDbBook);
}

}  // namespace

// Answers the first fault found, with steps counted from 0, or nullopt for a usable table.
std::optional<std::string> TableFault(const BookConfigs& table, size_t minSteps, bool needsUsed) {
    if (table.list.size() < minSteps)
        return std::to_string(table.list.size()) + " steps, at least " + std::to_string(minSteps) +
               " needed";
    for (size_t i = 0; i < table.list.size(); ++i) {
        const BookStep& step = table.list[i];
        if (needsUsed && step.needs <= 0)
            return "step " + std::to_string(i) + ": needs " + std::to_string(step.needs) +
                   " (must be above 0)";
        if (step.list.empty()) return "step " + std::to_string(i) + ": no reward";
        for (const RewardStep& r : step.list)
            if (!KnownKind(r.type))
                return "step " + std::to_string(i) + ": unknown good " +
                       std::to_string(static_cast<int>(r.type));
    }
    return std::nullopt;
}

const BookConfigs* Table(const std::string& path) {
    CachedTable& cached = Cache()[path];
    if (!cached.read) {
        // Set before the read, so a bad table is logged once and later calls answer null without
        // reading again.
        cached.read = true;
        ConfigError error;
        cached.table = ConfigTables::Read<BookConfigs>(path, &error);
        if (!cached.table) {
            GameLog::Error(error.Message());
        } else {
            // The chest table needs four steps, and its `needs` go unchecked because the chest
            // thresholds are fixed in code.
            const bool carnie = path == kCarnieConfigs;
            if (auto fault = TableFault(*cached.table, carnie ? 4 : 1, !carnie)) {
                GameLog::Error(path + ": " + *fault + "; the table is not used");
                cached.table.reset();
            }
        }
    }
    // Points into the cache: map entries don't move when others are added, so it holds until
    // ForgetTables.
    return cached.table ? &*cached.table : nullptr;
}

void ForgetTables() {
    Cache().clear();
}

const BookConfigs* RoundTable(BookTaskType theme) {
    return Table(theme == BookTaskType::drone ? kDroneConfigs : kBookConfigs);
}

Round ScheduleRound(Date now) {
    const engine::DateTime t = now.ToLocal();
    const int d = t.weekday;
    const bool book = (d == 1 && t.hour >= 12) || (d >= 2 && d <= 4) || (d == 5 && t.hour <= 11);
    // Whole days to the end day. The hour term below may be negative: Wednesday 15:00 gives 2 days
    // minus 3 hours, which is Friday noon; Sunday gives 1, Friday afternoon 3.
    int x = 0;
    if (book)
        x = 5 - d;
    else
        x = d >= 5 ? 8 - d : 1 - d;
    const int64_t ahead =
        x * kDay + (12 - t.hour) * kHour - static_cast<int64_t>(t.minute) * 60 - t.second;
    return {book ? BookTaskType::book : BookTaskType::drone, now.AddSeconds(ahead)};
}

std::string CountdownText(int64_t remaining) {
    char text[32];
    // Strictly above, so exactly one day reads "24h 0m" and exactly one hour "60:00".
    if (remaining > kDay)
        std::snprintf(text, sizeof text, "%lldd %lldh", static_cast<long long>(remaining / kDay),
                      static_cast<long long>(remaining % kDay / kHour));
    else if (remaining > kHour)
        std::snprintf(text, sizeof text, "%lldh %lldm", static_cast<long long>(remaining / kHour),
                      static_cast<long long>(remaining % kHour / 60));
    else {
        const int64_t r = std::max<int64_t>(remaining, 0);
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(r / 60),
                      static_cast<long long>(r % 60));
    }
    return text;
}

// With needs 10 and 20, score 4 and 30 points: 34 fills step 0 and leaves 24, which fills step 1
// and leaves 4. If that was the last step, the 4 are dropped and the score stays 0.
std::vector<int> AddPoints(BookData& book, const BookConfigs& table, int points) {
    std::vector<int> filled;
    if (points <= 0) return filled;
    const int steps = static_cast<int>(table.list.size());
    int left = points;
    while (left > 0 && book.level < steps) {
        const int needs = std::max(1, table.list[static_cast<size_t>(book.level)].needs);
        const int total = book.score + left;
        if (total < needs) {
            book.score = total;
            break;
        }
        left = total - needs;
        book.score = 0;
        filled.push_back(book.level);
        ++book.level;
    }
    return filled;
}

// Starts again from 0 at each chest: 4 apples give 0.8, 5 give 0, 8 give 0.3.
float CarnieSegmentFill(int p) {
    if (p < 5) return static_cast<float>(p) / 5;
    if (p < 15) return static_cast<float>(p - 5) / 10;
    return std::min(1.f, static_cast<float>(p - 15) / 15);
}

// Runs on across the chests instead: 10 apples are halfway through the second third, about 0.5.
float CarnieBarFill(int p) {
    if (p < 5) return static_cast<float>(p) / 5 * 0.333f;
    if (p < 15) return static_cast<float>(p - 5) / 10 * 0.333f + 0.333f;
    return std::min(1.f, static_cast<float>(p - 15) / 15 * 0.333f + 0.666f);
}

int CarnieTarget(int p) {
    return p < 5 ? 5 : p < 15 ? 15 : 30;
}

bool CarnieCounts(const GameProgress& p) {
    return p.carnie_open && p.carnie_reward_index < 3;
}

std::string WrapText(const std::string& text, size_t width) {
    std::string out;
    size_t line = 0;  // visible characters on the current line
    size_t i = 0;
    while (i < text.size()) {
        size_t end = text.find(' ', i);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(i, end - i);
        size_t visible = 0;
        bool inTag = false;
        for (char ch : word) {
            if (ch == '<') inTag = true;
            // Bytes of the form 10xxxxxx continue a UTF-8 character, so a multi-byte letter counts
            // once.
            if (!inTag && (static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++visible;
            if (ch == '>') inTag = false;
        }
        // The 1 is the joining space: at width 5, "ab" and "cde" would take 6, so "cde" moves
        // down. A word wider than the line is never split.
        if (line > 0 && line + 1 + visible > width) {
            out += '\n';
            line = 0;
        } else if (line > 0) {
            out += ' ';
            ++line;
        }
        out += word;
        line += visible;
        i = end + 1;
    }
    return out;
}

void BankWonLevel(Date now) {
    auto& save = SaveManager::Instance();
    bool changed = false;

    const int points = GameGlobals::BookPointsEarned;
    BookData& book = save.GetBookData();
    // Cleared first, so a win that earns nothing doesn't replay the flight of an earlier one.
    PendingBookFlight.reset();
    PendingAppleFlight = 0;
    if (points > 0 && GameGlobals::BookActive && book.isOpen && now <= book.endDate) {
        if (const BookConfigs* table = RoundTable(book.taskType)) {
            // Taken before AddPoints changes level and score, since the flight starts from the old
            // progress.
            const BookFlight flight{book.level, book.score, points};
            // The step's goods are the player's before any pop-up shows them.
            for (int step : AddPoints(book, *table, points))
                save.GrantRewards(table->list[static_cast<size_t>(step)].list);
            // The ladder is complete, so collecting is switched off.
            if (book.level >= static_cast<int>(table->list.size())) GameGlobals::BookActive = false;
            PendingBookFlight = flight;
            changed = true;
            GameLog::Log("collection points banked: " + std::to_string(points) + ", step " +
                         std::to_string(book.level) + ", score " + std::to_string(book.score));
        }
    }

    GameProgress& progress = save.GetGameProgress();
    const int weekday = now.ToLocal().weekday;
    // Weekdays count from Sunday as 0, so apples are earned from Sunday to Tuesday.
    if (weekday <= 2 && CarnieCounts(progress)) {
        progress.carnie_progress_lv += kApplesPerWin;
        PendingAppleFlight = kApplesPerWin;
        changed = true;
    }
    if (changed) save.RequestSave();
}

}  // namespace core::events
