/*
 * Shows the life limit and closes on either button.
 */
#include "screens/FullLives.h"

#include "core/LifeMgr.h"
#include "engine/FieldBinder.h"

namespace screens {

void FullLives::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_closeBtn", m_closeBtn);
    b("m_okBtn", m_okBtn);
    b("m_numText", m_numText);
}

void FullLives::Start() {
    engine::Ref<FullLives> self(this);
    // Loops over pointers to the two members, so each button is tested and bound in place.
    for (auto* btn : {&m_closeBtn, &m_okBtn})
        if (*btn)
            (*btn)->onClick.AddListener([self] {
                if (self.Alive()) self->OnCloseEvent();
            });
    if (m_numText) m_numText->text = std::to_string(core::LifeMgr::Max_Life);
}

}  // namespace screens
