/*
 * Writes the tip's text through a bound label reference and, once at start, shrinks the label's
 * parent on narrow screens. With no label bound, both do nothing.
 */
#include "core/ShowTextCtrl.h"

#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/ui/Text.h"

namespace core {

void ShowTextCtrl::Fields(engine::FieldBinder& b) {
    b("detailText", detailText);
}

void ShowTextCtrl::SetText(const std::string& text) {
    if (detailText) detailText->text = text;
}

}  // namespace core

namespace core {

void ShowTextCtrl::Start() {
    const auto& screen = engine::Engine::Current().screen;
    if (screen.Aspect() >= engine::Screen::kReferenceAspect || !detailText) return;
    // Scaling the parent takes everything under it along, not the label alone.
    if (engine::Node* parent = detailText->node().Parent())
        parent->localScale = engine::Vec3::All(screen.NarrowScale());
}

}  // namespace core
