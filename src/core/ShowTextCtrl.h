#pragma once
// The detail label of the tip "guide/ShowText"; on a screen narrower than 9:16 the label's
// parent is scaled down with the screen.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

namespace core {

class ShowTextCtrl : public engine::Component {
public:
    engine::Ref<engine::Text> detailText;

    void SetText(const std::string& text);

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

}  // namespace core
