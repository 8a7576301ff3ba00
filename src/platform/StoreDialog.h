#pragma once
// The test store's purchase dialog: what is bought and its price, with Confirm and Cancel, on a
// panel "bg" fitted to narrow screens. The answer is reported once and the dialog removes
// itself; a dialog that goes another way (its canvas removed) counts as cancelled.

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace platform {

class StoreDialog : public engine::Component {
public:
    engine::Ref<engine::Text> m_productText;
    engine::Ref<engine::Text> m_priceText;
    engine::Ref<engine::Button> m_confirmBtn;
    engine::Ref<engine::Button> m_cancelBtn;

    void Begin(const std::string& productId, const std::string& priceText,
               std::function<void(bool confirmed)> finished);

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void End(bool confirmed);

    bool ended_ = false;
    std::function<void(bool)> finished_;
};

}  // namespace platform
