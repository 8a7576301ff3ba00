#pragma once
// What the core asks of the events subsystem, which builds on the core and so can't be called
// from here: the events library replaces these hooks when it is linked into the app. Until
// then the stand-ins below answer.

#include <functional>

namespace core {

struct EventsLink {
    EventsLink() = delete;

    // BalloonRaceManager::GetBalloonRaceData().isOpen: the player joined this week's race, so
    // the race start screen is not offered. Stand-in: not joined.
    static bool StandInRaceIsOpen() { return false; }
    static inline std::function<bool()> RaceIsOpen = StandInRaceIsOpen;

    // The map's race check: the race file's isAppear := appear, and on a race day (appear) of a
    // week key other than its start_day the week is stored and the race reset
    // (BalloonRaceManager); true then, so that the map queues the race pop-up. Stand-in: no race
    // file, never a new week.
    static bool StandInRaceWeekCheck(int /*weekKey*/, bool /*appear*/) { return false; }
    static inline std::function<bool(int, bool)> RaceWeekCheck = StandInRaceWeekCheck;

    // Puts the stand-ins back (tests that replaced a hook).
    static void UseStandIns() {
        RaceIsOpen = StandInRaceIsOpen;
        RaceWeekCheck = StandInRaceWeekCheck;
    }
};

}  // namespace core
