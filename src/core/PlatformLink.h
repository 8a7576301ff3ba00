#pragma once
// What the core asks of the platform services, which build on the core: the platform library
// replaces these hooks when it is linked into the app. Until then the stand-ins answer.

#include <cstdint>
#include <functional>

namespace core {

struct PlatformLink {
    PlatformLink() = delete;

    // AnalyticsService::UpdateUserState: sends the player's state (coins, level, team).
    static void Nothing() {}
    static inline std::function<void()> UpdateUserState = Nothing;

    // SdkBridge::Vibrate: the phone vibrates for that long. Stand-in: the engine's audio.
    static void StandInVibrate(int64_t milliseconds);
    static inline std::function<void(int64_t)> Vibrate = StandInVibrate;

    // Puts the stand-ins back (tests that replaced a hook).
    static void UseStandIns() {
        UpdateUserState = Nothing;
        Vibrate = StandInVibrate;
    }
};

}  // namespace core
