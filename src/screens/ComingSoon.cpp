#include "screens/ComingSoon.h"

#include "engine/FieldBinder.h"

namespace screens {

void ComingSoon::Fields(engine::FieldBinder& b) {
    BaseUI::Fields(b);
    b("m_closeBtn", m_closeBtn);
    b("m_okBtn", m_okBtn);
}

void ComingSoon::Start() {
    for (auto* btn : {&m_closeBtn, &m_okBtn})
        if (*btn)
            (*btn)->onClick.AddListener([self = engine::Ref<ComingSoon>(this)] {
                if (self.Alive()) self->OnCloseEvent();
            });
}

}  // namespace screens
