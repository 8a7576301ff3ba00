/*
 * Holds the event's progress as a plain record whose Fields() list ties each JSON name to its
 * member, with a rule where a value must not be negative. The level and the score carry that rule,
 * while curScore is listed without one.
 */
#pragma once
// The collection event's saved state.

#include <tuple>

#include "core/Date.h"
#include "core/RecordJson.h"

namespace core {

enum class BookTaskType : int { book = 0, drone = 1 };

// Bounds for the saved theme number: 0 and 1 have an enumerator, 2 has none, so a new theme has to
// raise max as well.
template <>
struct EnumRange<BookTaskType> {
    static constexpr int min = 0, max = 1;
};

struct BookData {
    Date endDate;   // end of the current event
    int level = 0;  // reward step reached
    int score = 0;
    int curScore = 0;
    bool isOpen = false;
    bool compeled = false;
    BookTaskType taskType = BookTaskType::book;  // the event's theme

    static constexpr auto Fields() {
        return std::tuple{Field("endDate", &BookData::endDate),
                          Field("level", &BookData::level, kNotNegative<int>),
                          Field("score", &BookData::score, kNotNegative<int>),
                          Field("curScore", &BookData::curScore),
                          Field("isOpen", &BookData::isOpen),
                          Field("compeled", &BookData::compeled),
                          Field("taskType", &BookData::taskType)};
    }
};

}  // namespace core
