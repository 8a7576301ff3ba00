#pragma once
// A button on the map that opens one screen by its template name under GameGlobals::UIRoot,
// after the button sound: the feature buttons and the side columns' buttons whose screens
// come with their own features.

#include <string>

#include "engine/Component.h"

namespace screens {

class OpenScreenButton : public engine::Component {
public:
    std::string m_screen;

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
};

}  // namespace screens
