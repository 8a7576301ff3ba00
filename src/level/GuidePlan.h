#pragma once
// Which kind of tutorial step a level shows at each step index: the first level teaches a
// swap and then its goal, the levels that unlock a tool first offer that tool for free, and
// every other level with a tutorial shows board steps only.

namespace level {

enum class GuideStepKind { Nothing, Board, Goal, Tool };

struct GuideStepPlan {
    GuideStepKind kind = GuideStepKind::Nothing;
    int tool = -1;  // 0 to 3 for a tool step

    friend bool operator==(const GuideStepPlan&, const GuideStepPlan&) = default;
};

GuideStepPlan GuideStepFor(int level, int step);

}  // namespace level
