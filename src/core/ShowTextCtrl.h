#pragma once
// The detail label of the tip "guide/ShowText".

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
};

}  // namespace core
