#pragma once
// A curtain window over a rectangle of cells: it opens once enough units of its goal type
// have been brought to its lock. The board build creates it from its configuration text at
// the top-left corner of its first cell and lays its picture, two leaves and lock over the
// rectangle; the goal collection sends it units and opens it when the lock's count runs out.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"

namespace engine {
class Text;
}

namespace level {

class CurtainWindow : public engine::Component {
public:
    int m_targetType = 0;  // 0 to 4 red, yellow, blue, green, pink; 50 bottles
    int m_num = 0;         // units shown on the lock, lowered when a unit lands
    int m_curNum = 0;      // units still wanted, lowered when a unit is taken
    bool m_closed = false;
    engine::NodeRef m_lockObj;  // where the units fly to
    engine::NodeRef m_bg;
    std::vector<engine::NodeRef> m_leaves;  // left, right
    engine::Ref<engine::Text> m_numText;    // on the lock
    std::vector<std::string> m_lockSps;     // the lock by what it takes: five colours, bottles

    // "WORD:count:width:height"; nothing for a text ParseWindowConfig refuses (the board
    // build refuses such a window before it is made).
    virtual void Init(const std::string& text);
    // One unit has landed on the lock: its count drops and the lock wiggles.
    virtual void SetTarget();

    void Fields(engine::FieldBinder& b) override;

private:
    bool wiggling_ = false;
};

}  // namespace level
