#pragma once
// The coming-soon notice "UI/layer/ComingSoon", opened instead of a level past the last one
// shipped (GameConfig::MaxLevel) by the map's play button and the level start screen. Both
// of its buttons close it, and the screen it was opened over comes back.

#include "core/BaseUI.h"
#include "engine/ui/Button.h"

namespace screens {

class ComingSoon : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/ComingSoon";

    engine::Ref<engine::Button> m_closeBtn, m_okBtn;

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

}  // namespace screens
