#pragma once
// A curtain window over a rectangle of cells: it opens once enough units of its goal type
// have been brought to its lock. The board build creates it from its configuration text;
// the view's leaves, chains and lock are laid out by the obstacle views built on it.

#include <string>

#include "engine/Component.h"
#include "engine/Node.h"

namespace level {

class CurtainWindow : public engine::Component {
public:
    int m_targetType = 0;  // 0 to 4 red, yellow, blue, green, pink; 50 bottles
    int m_num = 0;         // units shown on the lock, lowered when a unit lands
    int m_curNum = 0;      // units still wanted, lowered when a unit is taken
    bool m_closed = false;
    engine::NodeRef m_lockObj;  // where the units fly to

    // "colour:count:width:height"; nothing unless the text has exactly four fields.
    virtual void Init(const std::string& text);
    // One unit has landed on the lock.
    virtual void SetTarget() {}

    void Fields(engine::FieldBinder& b) override;
};

}  // namespace level
