/*
 * Binds the outline's colour to the field name effectColor.
 */
#include "platform/TextOutline.h"

#include "engine/FieldBinder.h"

namespace platform {

void TextOutline::Fields(engine::FieldBinder& b) {
    b("effectColor", effectColor);
}

}  // namespace platform
