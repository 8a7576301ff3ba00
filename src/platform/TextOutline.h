#pragma once
// The outline effect a label carries: its colour. The social-login button recolours it on
// login; the renderer does not draw outlines yet.

#include "engine/Component.h"
#include "engine/Math.h"

namespace platform {

class TextOutline : public engine::Component {
public:
    engine::Color effectColor{0, 0, 0, 0.5f};

    void Fields(engine::FieldBinder& b) override;
};

}  // namespace platform
