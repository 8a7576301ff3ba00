#pragma once
// What the lives code needs of the map's lives widget: the maximum number of lives. It is 5
// at launch; the widget raises it to 8 once the season pass's gold track is bought, and it
// is never lowered again during the run.

namespace core {

struct LifeMgr {
    LifeMgr() = delete;

    static inline int Max_Life = 5;
};

}  // namespace core
