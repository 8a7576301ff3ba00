#pragma once
// The tutorial overlay ("guide/GuideMaskPanel"): a darkened panel with holes over the cells
// a step shows, a text frame, an animated hand that shows the move and an arrow at a goal or
// a tool. It also keeps what a step lifted above its mask and puts it back when it closes.
// The level controller drives it step by step (Tutorial.h).

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/ui/PointerHandlers.h"
#include "level/LiftedNodes.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace level {

class GuideCtrl : public engine::Component, public engine::IPointerClickHandler {
public:
    // Template fields.
    engine::Ref<engine::Image> m_panel;  // full-screen; catches taps while its flag is on
    engine::NodeRef m_maskRoot;          // parent of the holes
    std::string m_ceil;                  // template of one hole
    engine::NodeRef m_kuangBg;           // the text frame
    engine::Ref<engine::Text> m_contentText;
    engine::NodeRef m_handObj;     // Image and SkeletonAnim with "left", "down", "right", "click"
    engine::NodeRef m_jiantouObj;  // the arrow, drawn pointing up
    bool m_showTap = false;        // a tap on the overlay closes it
    std::function<void()> m_closeAction;
    std::function<void()> m_holeAction;  // a tap on a tappable hole

    // A step's text and what closing it by a tap runs.
    void SetTxt(const std::string& text, std::function<void()> action);
    // Whether a tap closes the step; the frame pops in at `position`.
    void Show(bool showTap, engine::Vec3 position);
    // A hole over the cell-sized rect at `position` (overlay units); every hole goes at once.
    void AddCeil(engine::Vec3 position);
    // No text frame; the mask swallows taps, and a tap on a hole of AddCeilRectAndClick runs
    // `action` and closes the overlay.
    void ShowNoFrame(std::function<void()> action);
    // A tappable hole of `size` centred at `position` (units of the holes' parent, as AddCeil).
    engine::Node* AddCeilRectAndClick(engine::Vec3 position, engine::Vec2 size);
    void ClearMask();
    // The hand at a cell's centre, playing the direction's loop (GuideDirection's values);
    // Up or an unknown direction shows it without moving it.
    void SetHandPos(engine::Vec3 position, int direction);
    // The arrow at a world position instead of the hand, above its siblings.
    void SetJiantou(engine::Vec3 world);
    void SetJiantouRotation(engine::Vec3 degrees);
    void SetPanelRaycastTarget(bool on);
    // Hand and arrow away, before the next step.
    void HidePointers();

    // Lifted above the mask until the overlay hides or closes.
    void Lift(engine::Node* node, engine::Node* above) { lifted_.Lift(node, above); }
    void RestoreLifted() { lifted_.RestoreAll(); }
    bool HoldsLifted(const engine::Node* node) const { return lifted_.Holds(node); }
    // The step's end when the controller closes it: holes gone, lifted objects back, hidden.
    void Hide();
    // What a tap on the overlay does while m_showTap is set: the close action, then the
    // overlay is destroyed at the end of the frame.
    void CloseByTap();
    // What a tap on a tappable hole does: its action, then the overlay goes.
    void CloseByHole();
    bool Shown() const;
    int HoleCount() const;

    void Fields(engine::FieldBinder& b) override;
    void OnPointerClick(engine::PointerEvent& e) override;

protected:
    void Awake() override;

private:
    void RebuildShade();

    LiftedNodes lifted_;
};

}  // namespace level
