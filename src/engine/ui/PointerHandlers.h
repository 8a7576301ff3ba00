#pragma once
// The pointer event and the handler interfaces the EventSystem delivers to. A component
// takes an event by inheriting the interface next to Component:
//
//   class SwallowTouch : public Component, public IPointerClickHandler {
//       void OnPointerClick(PointerEvent&) override {}
//   };
//
// The interfaces form one family and are read together, so they share this header.

#include <string_view>

#include "engine/Math.h"

namespace engine {

class EventSystem;

// Positions are canvas units (origin at the centre, y up).
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;  // where the pointer went down
    Vec2 delta;          // since the previous event of this pointer
    int pointerId = 0;
    bool used = false;              // a handler may mark the event as taken care of
    EventSystem* system = nullptr;  // the dispatching system, valid during the call

    void Use() { used = true; }
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& e) = 0;
};

// Sent to the handler found from the pressed object, wherever the pointer is released.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& e) = 0;
};

// Sent when the pointer is released over the handler it went down on and no drag began.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& e) = 0;
};

// Drags begin once the pointer has moved EventSystem::dragThreshold from its press.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEvent& e) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEvent& e) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEvent& e) = 0;
};

// Editing keys that arrive beside typed text.
enum class EditKey { Backspace, Submit };

// Keyboard input for the focused component (EventSystem::SetFocus).
class ITextInputHandler {
public:
    virtual ~ITextInputHandler() = default;
    virtual void OnTextInput(std::string_view utf8) = 0;
    virtual void OnEditKey(EditKey key) = 0;
    virtual void OnFocusChanged(bool focused) = 0;
};

}  // namespace engine
