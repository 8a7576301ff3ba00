#pragma once
// The map scene's stand-in until the real map lands: the current level, a play button that
// opens the level start screen, the lives bar and, in a corner, the button that opens the
// screens demo. It provides the scene's UI roots, and tells the player with a toast when the
// level they opened was refused and brought them back.

#include <string>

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

    // A refused level goes back to the map, whose start shows the toast.
    static void InstallLevelRefusedToast();
    static std::string RefusedToastText(int level);

protected:
    void Awake() override;
    void Start() override;
};
