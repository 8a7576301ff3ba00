#pragma once
// Screens that must not be shown on top of each other wait here, hidden, for their turn. The
// head of the list is the visible window; when it goes away the next one is shown (and pops
// in), and the pop-up queue is told that a window closed ("ui_pop_event" with `keep`), so it
// can show its next pop-up. A screen takes part by carrying UIInterface.

#include <vector>

#include "core/Singleton.h"
#include "engine/Object.h"

namespace core {

class UIInterface;

class UIWindowQueue : public Singleton<UIWindowQueue> {
public:
    // At the tail; hidden unless the list was empty.
    void AddWindow(UIInterface* window);
    // At the head, hidden unless the list was empty; the visible window stays visible and
    // this one is shown next.
    void AddWindowFirst(UIInterface* window);
    // Takes the window out, shows the new head and raises "ui_pop_event" with `keep`, also
    // when the window was not in the list.
    void RemoveWindow(UIInterface* window);
    // Forgets every window; none is shown or hidden.
    void Clear() { m_windows.clear(); }

    const std::vector<engine::Ref<UIInterface>>& Windows() const { return m_windows; }

private:
    std::vector<engine::Ref<UIInterface>> m_windows;
};

}  // namespace core
