#pragma once
// Places the active children left to right; see LinearLayout.

#include "engine/ui/LinearLayout.h"

namespace engine {

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(false) {}
};

}  // namespace engine
