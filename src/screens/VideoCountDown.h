#pragma once
// The countdown to the shop's next free-coin video, "mm:ss", from the video save's
// `shopCoinData` (the last video's time and the cool-down). While it runs the map's shop tab
// shows no free-video dot ("RefreshDot" false); when it ends the dot comes back ("RefreshDot"
// true) and the end action runs. A countdown begun with nothing left does nothing at all.

#include <cstdint>
#include <functional>
#include <string>

#include "core/Date.h"
#include "engine/Component.h"
#include "engine/ui/Text.h"

namespace screens {

class VideoCountDown : public engine::Component {
public:
    engine::Ref<engine::Text> m_timeText;

    // Reads the start and the cool-down from the save; starts the tick when time is left.
    void TimeBegin(std::function<void()> endAction);
    void Tick();
    bool Running() const { return running_; }
    int64_t SecondsLeft() const { return left_; }

    // "{0:D2}:{1:D2}" of the minutes and seconds.
    static std::string Format(int64_t seconds);

    void Fields(engine::FieldBinder& b) override;

private:
    int64_t Left() const;

    int64_t left_ = 0;
    core::Date start_;
    int duration_ = 0;
    bool running_ = false;
    std::function<void()> endAction_;
};

}  // namespace screens
