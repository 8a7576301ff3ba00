#pragma once
// The small tip panel of "guide/GuidePanel" that toasts show: its frame pops in when the
// panel is created, and a tap on the panel closes it.

#include <string>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Text;
}

namespace core {

class GuideTip : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::NodeRef kuangObj;  // the frame
    engine::Ref<engine::Text> detailText;
    bool m_canClose = false;

    void SetText(const std::string& text);

    void Fields(engine::FieldBinder& b) override;
    void OnPointerClick(engine::PointerEvent& e) override;

protected:
    void Awake() override;
};

}  // namespace core
