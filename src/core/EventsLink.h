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

    // Puts the stand-ins back (tests that replaced a hook).
    static void UseStandIns() { RaceIsOpen = StandInRaceIsOpen; }
};

}  // namespace core
