#pragma once
// The one place that changes the player's lives: whether a level may start, taking a life,
// giving lives back, filling them up, and periods of unlimited lives. Its state is the save's:
// WalletData.energy, SingleData.lastTime (the refill clock) and SingleData's unlimited
// period. The maximum is LifeMgr::Max_Life. Nothing here saves; callers request the save.

#include "core/Singleton.h"

namespace core {

class LivesManager : public Singleton<LivesManager> {
public:
    // Unlimited lives are open until the lives clock closes them (LivesClock.h).
    bool IsUnlimited();
    // Not unlimited and no life left: the more-lives screen opens instead of the level.
    bool HasNoLives();
    // Unlimited, or at the maximum or above.
    bool IsFull();

    // Nothing while unlimited. Taking from a full count starts the refill clock now.
    // Dispatches "OnUpdateLife".
    void UseLives(int n);
    // Nothing while unlimited; otherwise up to the maximum, and never lowers lives that are
    // already above it. Dispatches "OnUpdateLife".
    void AddLives(int n);
    // Fills up to the maximum when not full, with "OnUpdateLife".
    void FillLives();
    // Extends a running period; when none runs (closed, or run out and not yet closed) a new
    // one starts now. No event. A grant of no time (0 or less) opens nothing.
    void AddUnlimitedLives(int seconds);
    void EndUnlimitedLives();
};

}  // namespace core
