#include "core/ShowTextCtrl.h"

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
