#pragma once
// When the pop-up queue is asked to show something: the argument of "ui_pop_event".

#include "core/RecordJson.h"

namespace core {

enum class PopCondition : int { keep = 0, login = 1, game_back = 2, game_win = 3 };

template <>
struct EnumRange<PopCondition> {
    static constexpr int min = 0, max = 3;
};

}  // namespace core
