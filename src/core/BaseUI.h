#pragma once
// The base of every pop-up screen. The screen's root carries a full-screen backdrop image and,
// as its direct child "bg", the panel with the content. The panel pops in whenever the
// screen becomes active (also when it is shown again), and pops out and fades when the
// screen closes, after which the screen destroys itself. A tap on the backdrop outside the
// panel closes the screen when `isPointer` is on; the panel swallows taps on itself.
//
// A screen opened over another can hand control back: the opener hides itself and stores
// itself in the new screen's `preObj`, which is shown again, with its own pop-in, the moment
// the new screen goes, however it goes (closed, or destroyed at once by its own code); only a
// scene being torn down leaves it hidden. OpenOver does all of it in one call.
//
// Panels are scaled down on screens narrower than 9:16. Templates set `enableUiAni` and
// `isPointer`, and list the buttons that close the screen in "m_closeBtns".

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/PointerHandlers.h"

namespace core {

class BaseUI : public engine::Component, public engine::IPointerClickHandler {
public:
    engine::NodeRef preObj;
    float scale = 1;
    engine::NodeRef bg;
    bool enableUiAni = true;
    bool isPointer = true;
    bool isClosing = false;
    // Buttons bound to OnCloseEvent.
    std::vector<engine::NodeRef> m_closeBtns;

    static constexpr float kShowTime = 0.1f;
    static constexpr float kHideTime = 0.1f;
    static constexpr float kBackdropFade = 0.2f;

    // The pop-in: activates the target at 0.9 x scale, then after the delay 1.05 x scale and
    // back to scale, 0.1 s each.
    void ShowUiAni(engine::Node* target, float delay, float scale);
    // The pop-out, ending with the screen destroyed; at once, without it, when an opener
    // is waiting.
    void HideUiAni(engine::Node* target, float delay, float scale);
    // Closes the screen once: the button sound, then the pop-out or the destruction.
    virtual void OnCloseEvent();

    // Builds the screen at `path` beside `below` (under the same parent), hides `below` and
    // makes it the new screen's preObj. Null, with a log line, when the template is missing
    // or is no screen; `below` then stays shown.
    static BaseUI* OpenOver(const std::string& path, engine::Node* below);

    void Fields(engine::FieldBinder& b) override;
    void OnPointerClick(engine::PointerEvent& e) override;

protected:
    // Creation: finds the panel, lets it swallow taps and fade, and fits it to the screen.
    void Awake() override;
    // Becoming active: the pop-in.
    void OnEnable() override;
    // Going: the screen below comes back.
    void OnDestroy() override;

    // Shows the opener and destroys this screen.
    void HandBack();
};

}  // namespace core
