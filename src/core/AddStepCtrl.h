#pragma once
// The extra-moves badge of the continue offer: its image shows one of its pictures.

#include <string>
#include <vector>

#include "engine/Component.h"

namespace core {

class AddStepCtrl : public engine::Component {
public:
    // Sprite names by index.
    std::vector<std::string> addStepSps;

    // An index without a picture is logged and leaves the badge as it is.
    void SetStep(int index);

    void Fields(engine::FieldBinder& b) override;
};

}  // namespace core
