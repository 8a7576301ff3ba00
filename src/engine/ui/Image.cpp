/*
 * Binds the image's fields by name; the enums go through BindEnum, so an out-of-range number is
 * logged and the former value stays.
 */
#include "engine/ui/Image.h"

#include "engine/FieldBinder.h"
#include "engine/ui/EnumField.h"

namespace engine {

void Image::Fields(FieldBinder& b) {
    b("sprite", sprite);
    b("color", color);
    b("fillAmount", fillAmount);
    BindEnum(b, *this, "fillMethod", fillMethod, kFillMethodCount);
    b("fillOrigin", fillOrigin);
    b("raycastTarget", raycastTarget);
    b("grey", grey);
    b("preserveAspect", preserveAspect);
    BindEnum(b, *this, "blend", blend, kBlendCount);
}

}  // namespace engine
