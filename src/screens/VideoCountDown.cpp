/*
 * Measures the remaining cool-down against the clock. TimeBegin takes the start and length from
 * the save, and a one-second tick recomputes the rest through Left, so a late tick cannot make the
 * label drift. Once the time is overrun, Tick stops itself and runs the end action.
 */
#include "screens/VideoCountDown.h"

#include <cstdio>

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/VideoDataManager.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"

namespace screens {

void VideoCountDown::Fields(engine::FieldBinder& b) {
    b("m_timeText", m_timeText);
}

// Minutes are not folded into hours: 3725 seconds gives "62:05", and a negative count gives
// "00:00".
std::string VideoCountDown::Format(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

int64_t VideoCountDown::Left() const {
    return duration_ - core::Date::SecondsBetween(start_, core::Date::Now());
}

void VideoCountDown::TimeBegin(std::function<void()> endAction) {
    endAction_ = std::move(endAction);
    const core::VideoStep& shop = core::VideoDataManager::Instance().GetData().shopCoinData;
    start_ = shop.dateTime;
    duration_ = shop.continueTime;
    left_ = Left();
    if (left_ <= 0) return;
    auto& scheduler = engine::Engine::Current().scheduler;
    scheduler.CancelAll(this);
    running_ = true;
    Tick();
    scheduler.Every(this, 1, [this] { Tick(); });
    core::EventCenter::Instance().Dispatch(core::events::RefreshDot, false);
}

void VideoCountDown::Tick() {
    if (!running_) return;
    left_ = Left();
    // A tick at exactly zero still shows 00:00; the end comes on a later one.
    if (left_ < 0) {
        running_ = false;
        engine::Engine::Current().scheduler.CancelAll(this);
        core::EventCenter::Instance().Dispatch(core::events::RefreshDot, true);
        // Called through a copy because the action may call TimeBegin, which replaces endAction_.
        auto action = endAction_;
        if (action) action();
        return;
    }
    if (m_timeText) m_timeText->text = Format(left_);
}

}  // namespace screens
