/*
 * Looks a level up in a small table and picks the entry for the step; a level outside the table
 * gets a board step at each index from 0 up.
 */
#include "level/GuidePlan.h"

#include <algorithm>
#include <iterator>

namespace level {

namespace {

using K = GuideStepKind;

struct LevelPlan {
    int level;
    GuideStepPlan first, second, later;
};

constexpr GuideStepPlan kBoard{K::Board}, kNothing{K::Nothing};

constexpr LevelPlan kPlans[] = {
    {1, kBoard, {K::Goal}, kBoard},         {8, {K::Tool, 0}, kBoard, kNothing},
    {14, {K::Tool, 1}, kBoard, kNothing},   {17, {K::Tool, 2}, kBoard, kNothing},
    {19, {K::Tool, 3}, kNothing, kNothing},
};

}  // namespace

GuideStepPlan GuideStepFor(int level, int step) {
    if (step < 0) return kNothing;
    const auto* plan = std::find_if(std::begin(kPlans), std::end(kPlans),
                                    [level](const LevelPlan& p) { return p.level == level; });
    if (plan == std::end(kPlans)) return kBoard;
    // Step 2 and later share one entry, so level 8 gives tool 0, then the board, then nothing.
    return step == 0 ? plan->first : step == 1 ? plan->second : plan->later;
}

}  // namespace level
