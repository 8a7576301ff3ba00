#pragma once
// What the core asks of the platform services, which build on the core: the platform library
// replaces these hooks when it is linked into the app. Until then they do nothing.

#include <functional>

namespace core {

struct PlatformLink {
    PlatformLink() = delete;

    // AnalyticsService::UpdateUserState: sends the player's state (coins, level, team).
    static void Nothing() {}
    static inline std::function<void()> UpdateUserState = Nothing;

    // Puts the stand-ins back (tests that replaced a hook).
    static void UseStandIns() { UpdateUserState = Nothing; }
};

}  // namespace core
