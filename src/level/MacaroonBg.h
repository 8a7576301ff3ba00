#pragma once
// The macaroon track piece of one cell: a head, a body or a corner, and the direction the
// macaroon leaves the cell in.

#include "engine/Component.h"

namespace level {

class MacaroonBg : public engine::Component {
public:
    int m_type = 0;  // 2 body, 1 head, any other a corner
    int m_index = 0;
    int m_direction = 0;  // 1 to 4

    virtual void Init(int type, int index);
    virtual void SetDirection(int direction);
};

}  // namespace level
