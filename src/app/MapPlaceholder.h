#pragma once
// The map scene's stand-in until the real map lands: the current level, a play button and, in
// a corner, the button that opens the screens demo. It provides the scene's UI roots.

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class MapPlaceholder : public engine::Component {
public:
    engine::Ref<engine::Text> m_title;
    engine::Ref<engine::Button> m_playBtn;
    engine::Ref<engine::Button> m_demoBtn;

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
    void Start() override;
};
