/*
 * Connects the two bound buttons to their handlers once at Awake; Init supplies the question and
 * the answer those handlers use later.
 */
#include "core/MessageBox.h"

#include "engine/FieldBinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace core {

void MessageBox::Fields(engine::FieldBinder& b) {
    b("text", text);
    b("m_yesBtn", m_yesBtn);
    b("m_noBtn", m_noBtn);
}

void MessageBox::Awake() {
    // The listeners capture a Ref, not `this`, so a click after the box is gone does nothing.
    engine::Ref<MessageBox> self(this);
    if (m_yesBtn)
        m_yesBtn->onClick.AddListener([self] {
            if (self.Alive()) self->onYesEvent();
        });
    if (m_noBtn)
        m_noBtn->onClick.AddListener([self] {
            if (self.Alive()) self->onNoEvent();
        });
}

void MessageBox::Init(MessageBoxAction callback, const std::string& message) {
    callback_ = std::move(callback);
    if (text) text->text = message;
}

void MessageBox::onYesEvent() {
    if (callback_) callback_();
    node().Destroy();
}

void MessageBox::onNoEvent() {
    node().Destroy();
}

}  // namespace core
