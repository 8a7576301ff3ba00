#pragma once
// Binds an enumeration field of a UI component and refuses a number outside the enum, so a
// template can never smuggle an unnamed value into a table lookup or a renderer's switch.

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/FieldBinder.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {

template <class E>
void BindEnum(FieldBinder& b, const Component& owner, std::string_view name, E& value, int count) {
    int i = static_cast<int>(value);
    b.Field(name, i);
    if (i >= 0 && i < count) {
        value = static_cast<E>(i);
        return;
    }
    std::string where = owner.GetNode() ? owner.GetNode()->Path() : std::string("?");
    LogError(where + ": " + owner.TypeName() + "." + std::string(name) + " = " + std::to_string(i) +
             " is not one of 0.." + std::to_string(count - 1) + ", kept " +
             std::to_string(static_cast<int>(value)));
}

}  // namespace engine
