/*
 * Clamps the length to 0 to 60,000 ms before narrowing, so 90,000 becomes 60,000.
 */
#include "core/PlatformLink.h"

#include <algorithm>

#include "engine/Engine.h"

namespace core {

void PlatformLink::StandInVibrate(int64_t milliseconds) {
    auto ms = std::clamp<int64_t>(milliseconds, 0, 60'000);
    engine::Engine::Current().audio->Vibrate(static_cast<int>(ms));
}

}  // namespace core
