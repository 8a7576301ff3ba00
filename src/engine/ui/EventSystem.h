#pragma once
// Turns raw pointer and keyboard input into UI events. One system serves the open scene and
// the persistent scene, the persistent one on top.
//
// A press is hit-tested front to back in draw order (a node's children above it, later
// siblings above earlier ones): the hit is the front-most active Image or Text that is a
// raycast target and contains the point, unless a CanvasGroup with blocksRaycasts off or a
// RectMask that does not contain the point stands above it. From the hit node each event
// bubbles up to the first node with a handler for it and goes to every enabled handler
// component there; a target with no handler above it still stops the ray, which is how a
// panel swallows presses meant for what lies behind it.
//
// Down goes to the first IPointerDownHandler from the hit; up to the first
// IPointerUpHandler from the pressed hit, wherever the pointer is lifted; a click to the
// first IPointerClickHandler when the pointer is lifted over that same handler and no drag
// began. A drag begins when the pointer has moved `dragThreshold` from its press and goes
// to the first node from the pressed hit with a drag or begin-drag handler.
//
// Handlers may destroy nodes or load scenes while an event is delivered: every target is
// held by a weak handle and checked before each call.

#include <cstdint>
#include <map>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class SceneManager;

class EventSystem {
public:
    explicit EventSystem(SceneManager& scenes);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // Canvas units a press must move before it becomes a drag.
    float dragThreshold = 10;

    // Raw pointer input in canvas units. A second down on a pressed pointer lifts it first.
    void PointerDown(int pointerId, Vec2 position);
    void PointerMove(int pointerId, Vec2 position);
    void PointerUp(int pointerId, Vec2 position);
    bool IsPressed(int pointerId) const { return presses_.count(pointerId) > 0; }
    // Presses lifted so far, wherever they landed: a bubble that closes on the next tap
    // anywhere compares it with the count it saw when it opened.
    uint64_t Releases() const { return releases_; }

    // Keyboard input for the focused component. Submit also ends the editing.
    void TextInput(std::string_view utf8);
    void KeyInput(EditKey key);
    // The component typed text goes to; only ITextInputHandlers take focus (others clear
    // it). The one losing focus hears it first.
    void SetFocus(Component* c);
    Component* Focused() const { return focus_.Get(); }

    // A tap at the centre of `node` through the same path as real input, for scripted runs.
    // Refused, with a warning naming what is in the way, unless the node or one of its
    // descendants is what a press there hits; true when the tap was delivered.
    bool ClickNode(Node* node);
    static constexpr int kClickPointerId = -1;

    // The front-most raycast target at a canvas point, or null.
    Node* HitTest(Vec2 position) const;

private:
    struct Press {
        NodeRef downTarget, upTarget, clickTarget, dragTarget;
        Vec2 pressPosition, lastPosition;
        bool dragging = false;
    };
    PointerEvent MakeEvent(int pointerId, const Press& p, Vec2 position, Vec2 delta);

    SceneManager& scenes_;
    std::map<int, Press> presses_;
    Ref<Component> focus_;
    uint64_t releases_ = 0;
};

}  // namespace engine
