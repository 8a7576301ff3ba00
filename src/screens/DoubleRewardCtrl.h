#pragma once
// The double-reward badge: while the wallet's tool_double_reward runs an unlimited period,
// the badge shows how long it still runs ("3h 5m" above an hour, "mm:ss" from one hour down,
// so one hour exactly reads 60:00). Otherwise, and from the second the period ends, the badge
// and its timer are hidden; on a hard level an optional other picture (m_otherBg) takes its
// place, on a normal one an optional holder (shengziObj) goes too. The period's end is marked
// on the record (written with the next save). The widget checks once a second while it lives.

#include <cstdint>
#include <string>

#include "core/Booster.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/ui/Text.h"

namespace screens {

class DoubleRewardCtrl : public engine::Component {
public:
    engine::Ref<engine::Text> m_timeText;
    engine::NodeRef m_paiObj;     // the badge
    engine::NodeRef m_timeBg;     // the timer's background
    engine::NodeRef shengziObj;   // optional
    engine::NodeRef m_otherBg;    // optional

    int64_t secondsLeft = 0;
    int difficulty = 0;

    // The timer's text for `seconds` left (at least 1).
    static std::string TimeText(int64_t seconds);

    void Tick();
    // The badge and its timer are on screen.
    bool Showing() const;

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;

private:
    core::Booster& Record() const;
    void Expire();

    engine::TaskHandle tick_;
};

}  // namespace screens
