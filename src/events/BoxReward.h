#pragma once
// The chest pop-ups: BoxReward ("UI/boxreward/boxreward1", chests 1 to 3) and BoxReward2
// ("UI/boxreward/boxreward2", big chests above 3). Display only: the caller has granted the
// step's goods before it opens one. The first tap opens the chest and lays its goods out,
// the second flies them to the target point; then the close callback runs and the pop-up
// goes. Taps while it animates do nothing.

#include <functional>
#include <vector>

#include "core/EventRules.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"
#include "engine/SkeletonAnim.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"

namespace events {

class BoxReward : public engine::Component, public engine::IPointerClickHandler {
public:
    static constexpr const char* kPath = "UI/boxreward/boxreward1";
    static constexpr const char* kPath2 = "UI/boxreward/boxreward2";
    // The pop-up for a chest kind.
    static const char* PathFor(int boxKind) { return boxKind > 3 ? kPath2 : kPath; }

    engine::Ref<engine::SkeletonAnim> m_skeleton;
    engine::NodeRef m_idelPartical, m_idelPartical2;
    engine::Ref<engine::Text> m_continueText;
    engine::NodeRef m_tilleObj;

    std::function<void()> onClose;
    core::BookStep curStep;
    engine::Vec3 startBtnPos{};
    float screenScale = 1;
    bool opened = false;
    bool tapLocked = false;

    // Where reward i of c lies after the opening (every icon at the origin beyond the table).
    static engine::Vec2 IconPosition(bool big, int i, int c);
    // The narrow-screen factor: 1 from 9:16 on, smaller on narrower screens.
    static float ScreenScaleFor(float width, float height);

    void SetReward(std::function<void()> close, const core::BookStep& step, engine::Vec3 target);

    void OnPointerClick(engine::PointerEvent& e) override;
    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
    virtual bool Big() const { return false; }

private:
    engine::Routine OpenRoutine();
    engine::Routine FlyOutRoutine();
    void ShowChestLook(bool open);

    std::vector<engine::NodeRef> icons_;
    int variant_ = 0;
};

class BoxReward2 : public BoxReward {
protected:
    bool Big() const override { return true; }
};

}  // namespace events
