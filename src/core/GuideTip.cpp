/*
 * Fills the tip's text, pops its frame in on Awake and destroys the whole panel on a tap.
 */
#include "core/GuideTip.h"

#include "core/UiTools.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Text.h"

namespace core {

void GuideTip::Fields(engine::FieldBinder& b) {
    b("kuangObj", kuangObj);
    b("detailText", detailText);
}

void GuideTip::Awake() {
    if (kuangObj) UiTools::PopIn(kuangObj.Get(), 0, engine::Engine::Current().screen.NarrowScale());
    // Until Awake has run, a tap is ignored.
    m_canClose = true;
}

void GuideTip::SetText(const std::string& text) {
    if (detailText) detailText->text = text;
}

void GuideTip::OnPointerClick(engine::PointerEvent&) {
    if (m_canClose) node().Destroy();
}

}  // namespace core
