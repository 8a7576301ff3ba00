#pragma once
// The lives widget of the map's top bar: the lives, "Full" or the time to the next life, the
// time left of unlimited lives (their look shown in place of the count), and a badge of lives
// received from team-mates. It runs the lives clocks (LivesClock.h) when it starts and every
// second of unscaled time while it is shown, so lives come back only where a player sees them.
//
// Its static maximum is what the lives code reads: 5 at launch, 8 while the season pass's gold
// track is bought (set by the widget when it starts, by the purchase and by the season's end).
// A map mounts the widget as the template UI/widgets/LifeBar.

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
    static constexpr const char* kTemplate = "UI/widgets/LifeBar";
    static constexpr int kBaseMaxLives = 5;
    static constexpr int kGoldPassMaxLives = 8;
    static inline int Max_Life = kBaseMaxLives;
    // Max_Life for the saved season: 8 with the gold pass, else 5. Lives above it are kept.
    static void UpdateMaxLife();

    engine::Ref<engine::Text> timeTxt;  // "Full", the next life's countdown or unlimited time
    engine::Ref<engine::Text> lifeTxt;  // the lives counted
    engine::NodeRef unlimitObj;         // shown instead of lifeTxt while unlimited lives run
    engine::Ref<engine::Text> m_freeLivesNumText;  // optional; its parent is the badge

    void Fields(engine::FieldBinder& b) override;

    // The start's refill after an absence, then the labels.
    void InitLives();
    // One run of the clock, then the labels.
    void Tick();
    void OnUpdateLife(const std::any&);
    void OnUpdateFreeLivesNum(const std::any&);

    // "Full" or "mm:ss" to the next life.
    static std::string CountedText(const LivesClockState& state);
    // Unlimited time left: "hh:mm:ss" above an hour, "mm:ss" up to it (3600 s read 60:00).
    static std::string UnlimitedText(int64_t secondsLeft);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override { tick_.Cancel(); }
    void OnDestroy() override;

private:
    void Show(const LivesClockState& state);
    void StartTicking();

    bool started_ = false;
    engine::TaskHandle tick_;
};

}  // namespace core
