#pragma once
// The lives widget of the map: it runs the lives clocks (RunLivesClock) when it starts and
// every second while it is shown, and shows the count, "Full" or the time to the next life,
// and while unlimited lives run, their time left. Its static maximum is what the lives code
// reads: 5 at launch, raised to 8 by a widget that starts once the season pass's gold track
// is bought, and never lowered again during the run.

#include <any>
#include <string>

#include "core/LivesClock.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

namespace engine {
class Text;
}

namespace core {

class LifeMgr : public engine::Component {
public:
    static inline int Max_Life = 5;

    engine::Ref<engine::Text> m_lifeNum;   // the lives counted
    engine::Ref<engine::Text> m_lifeTime;  // "Full", or the time to the next life
    engine::NodeRef m_unlimited;           // shown only while unlimited lives run
    engine::Ref<engine::Text> m_unlimitedTime;

    void Fields(engine::FieldBinder& b) override;

    // One run of the clocks, then the labels.
    void Tick();
    void OnUpdateLife(const std::any&);

    // "Full", "mm:ss" to the next life, and "hh:mm:ss" of unlimited lives left.
    static std::string CountedText(const LivesClockState& state);
    static std::string UnlimitedText(const LivesClockState& state);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { tick_.Cancel(); }
    void OnDestroy() override;

private:
    void StartTicking();

    bool started_ = false;
    engine::TaskHandle tick_;
};

}  // namespace core
