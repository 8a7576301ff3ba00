#pragma once
// Places the active children top to bottom; see LinearLayout.

#include "engine/ui/LinearLayout.h"

namespace engine {

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(true) {}
};

}  // namespace engine
