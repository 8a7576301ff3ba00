/*
 * Lets screens take turns: a window added to a non-empty list is hidden, and each removal
 * activates whichever window is then at the head.
 */
#include "core/UIWindowQueue.h"

#include <algorithm>

#include "core/EventCenter.h"
#include "core/EventNames.h"
#include "core/GameLog.h"
#include "core/PopCondition.h"
#include "core/UIInterface.h"
#include "engine/Node.h"

namespace core {

void UIWindowQueue::AddWindow(UIInterface* window) {
    if (!m_windows.empty()) window->node().SetActive(false);
    GameLog::Log("AddUIList Count" + std::to_string(m_windows.size()));
    m_windows.push_back(window);
}

void UIWindowQueue::AddWindowFirst(UIInterface* window) {
    if (!m_windows.empty()) window->node().SetActive(false);
    m_windows.insert(m_windows.begin(), window);
}

void UIWindowQueue::RemoveWindow(UIInterface* window) {
    auto it = std::find(m_windows.begin(), m_windows.end(), window);
    if (it != m_windows.end()) {
        GameLog::Log("RemoveUIList Count " + std::to_string(m_windows.size()));
        m_windows.erase(it);
    }
    if (!m_windows.empty()) {
        // A head whose ref is empty is passed over; nothing is shown then, but the event below
        // still goes out.
        if (UIInterface* head = m_windows.front().Get()) head->node().SetActive(true);
    }
    // Raised last, so a handler that queues a window finds the closed one already gone.
    EventCenter::Instance().Dispatch(events::ui_pop_event, PopCondition::keep);
}

}  // namespace core
