#pragma once
// The pop-up rows table. No code loads it.

#include <tuple>
#include <vector>

#include "core/PopUIData.h"
#include "core/RecordJson.h"

namespace core {

struct PopUIConfigs {
    std::vector<PopUIData> list;

    static constexpr auto Fields() { return std::tuple{Field("list", &PopUIConfigs::list)}; }
};

}  // namespace core
