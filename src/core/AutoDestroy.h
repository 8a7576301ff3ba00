#pragma once
// Destroys its object `time` seconds after it starts (effects, toasts). With a time of 0 or
// less the object stays. Code that adds it sets `time` right after adding.

#include "engine/Component.h"

namespace core {

class AutoDestroy : public engine::Component {
public:
    float time = -1;

    void DestroyObject();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

}  // namespace core
