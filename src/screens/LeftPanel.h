#pragma once
// The map's left column: the daily-reward button (above the daily level, with a red dot until
// today's reward is claimed) and the free-coin video button (from GameConfig::FreeCoinLevel,
// five videos a calendar day). The map controller adds its feature buttons below them.

#include <any>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace screens {

class LeftPanel : public engine::Component {
public:
    engine::Ref<engine::Button> m_freeCoinBtn;
    engine::Ref<engine::Button> m_dailyBtn;  // child "dot": the red dot
    engine::Ref<engine::Text> freeCountText;

    static constexpr int kFreeVideosPerDay = 5;
    // Both columns sit this much higher while the collection panel above them is locked.
    static constexpr float kRaise = 120;

    void InitFreeCoinButton();
    void InitDailyButton();
    void OnClickShowVideoLayer();
    void OnClickShowDailyLayer();
    void OnMainVideo(const std::any& = {});
    void OnDailyHot(const std::any& = {});

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace screens
