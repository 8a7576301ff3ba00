#pragma once
// The play button of the level-start screen's stand-in: it takes the player into the level
// scene through the loading overlay, as the level-start screen does once it is built.

#include "engine/Component.h"

namespace core {

class EnterLevelButton : public engine::Component {
protected:
    void Awake() override;

private:
    bool entering_ = false;
};

}  // namespace core
