#pragma once
// The panel of the armed in-level tool: it darkens the goal bar and shows the tool's icon,
// title, name and description, with a highlight over the armed button. A tap on the panel
// closes it ("HidePanel"); the dice's shuffle button applies the dice ("BoostClick" at (0, 0)).

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace level {

class ToolPanel : public engine::Component {
public:
    engine::NodeRef m_toolLight;
    engine::Ref<engine::Image> m_icon, m_title;
    std::vector<std::string> m_iconSps, m_titleSps;  // by tool index
    engine::Ref<engine::Text> m_nameText, m_detailText;
    engine::Ref<engine::Button> shuffleBtn;

    void SetLightPos(engine::Vec3 world);
    // The tool's pictures and its row of the booster table; the shuffle button only for the dice.
    void SetTitle(int tool);

    void OnClickEvent();
    void OnShuffleEvent();

    // The dice's panel is lifted over the tutorial's overlay: where it goes back to.
    void RememberHome();
    void ReturnHome();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;

private:
    engine::NodeRef homeParent_;
    int homeIndex_ = -1;
    engine::Vec3 homePosition_{};
};

}  // namespace level
