/*
 * Fills the purchase dialog and passes the player's choice on. Both buttons and the removal of the
 * node lead to End, which reports at most once through the callback given to Begin.
 */
#include "platform/StoreDialog.h"

#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace platform {

void StoreDialog::Fields(engine::FieldBinder& b) {
    b("m_productText", m_productText);
    b("m_priceText", m_priceText);
    b("m_confirmBtn", m_confirmBtn);
    b("m_cancelBtn", m_cancelBtn);
}

void StoreDialog::Awake() {
    // As the game's own panels: smaller on screens narrower than 9:16, so it stays whole.
    const float s = engine::Engine::Current().screen.NarrowScale();
    if (engine::Node* panel = node().Find("bg")) panel->localScale = {s, s, 1};
    if (m_confirmBtn) m_confirmBtn->onClick.AddListener([this] { End(true); });
    if (m_cancelBtn) m_cancelBtn->onClick.AddListener([this] { End(false); });
}

void StoreDialog::Begin(const std::string& productId, const std::string& priceText,
                        std::function<void(bool)> finished) {
    finished_ = std::move(finished);
    if (m_productText) m_productText->text = productId;
    if (m_priceText) m_priceText->text = priceText;
}

void StoreDialog::End(bool confirmed) {
    if (ended_) return;
    // Set before Destroy, so that the OnDestroy this causes does not report a second answer, a
    // cancel after a confirm.
    ended_ = true;
    node().Destroy();
    auto finished = std::move(finished_);
    if (finished) finished(confirmed);
}

void StoreDialog::OnDestroy() {
    engine::Scene* scene = node().GetScene();
    // While the scene unloads the callback is not run, so nothing is reported into a game that is
    // being torn down.
    if (ended_ || (scene && scene->IsUnloading())) return;
    End(false);
}

}  // namespace platform
