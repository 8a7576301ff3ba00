#pragma once
// The full-lives notice "UI/layer/FullLives": the lives are full, and how many that is
// (LifeMgr::Max_Life). The map's lives bar opens it when the lives are full and no team-mate's
// life waits to be claimed; either button closes it.

#include "core/BaseUI.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace screens {

class FullLives : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/FullLives";

    engine::Ref<engine::Button> m_closeBtn, m_okBtn;
    engine::Ref<engine::Text> m_numText;  // optional

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

}  // namespace screens
