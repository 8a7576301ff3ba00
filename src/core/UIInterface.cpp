/*
 * Queues its screen at start unless SetFirst has already done so, and takes it out on destruction.
 */
#include "core/UIInterface.h"

#include "core/UIWindowQueue.h"

namespace core {

void UIInterface::SetFirst() {
    UIWindowQueue::Instance().AddWindowFirst(this);
    m_isFirst = true;
}

void UIInterface::Start() {
    if (!m_isFirst) UIWindowQueue::Instance().AddWindow(this);
}

void UIInterface::OnDestroy() {
    UIWindowQueue::Instance().RemoveWindow(this);
}

}  // namespace core
