#pragma once
// A pop-up row of PopUIConfigs. Kept for the table's shape; no code reads its fields.

#include <string>
#include <tuple>

#include "core/PopCondition.h"
#include "core/RecordJson.h"

namespace core {

struct PopUIData {
    using PopCondition = core::PopCondition;

    std::string name;
    PopCondition condistion = PopCondition::keep;
    int order = 0;
    int important = 0;

    static constexpr auto Fields() {
        return std::tuple{
            Field("name", &PopUIData::name), Field("condistion", &PopUIData::condistion),
            Field("order", &PopUIData::order), Field("important", &PopUIData::important)};
    }
};

}  // namespace core
