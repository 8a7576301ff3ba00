#pragma once
// The map scene's stand-in until the real map lands: the current level and a play button.

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class MapPlaceholder : public engine::Component {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Button> m_playBtn;

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};
