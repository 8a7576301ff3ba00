#pragma once
// The tutorial of one level, "guide/level<N>": its steps in order. Levels without one have
// no such resource (ConfigTables::Guide).

#include <tuple>
#include <vector>

#include "core/GuideStep.h"
#include "core/RecordJson.h"

namespace core {

struct GuideConfig {
    int level = 0;
    std::vector<GuideStep> stepList;

    static constexpr auto Fields() {
        return std::tuple{Field("level", &GuideConfig::level),
                          Field("stepList", &GuideConfig::stepList)};
    }
};

}  // namespace core
