#pragma once
// The macaroon track piece of one cell: a head, a body or a corner, and the arrow of the
// direction the macaroon leaves the cell in.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"

namespace engine {
class Image;
}

namespace level {

class MacaroonBg : public engine::Component {
public:
    int m_type = 0;  // 2 body, 1 head, any other a corner
    int m_index = 0;
    int m_direction = 0;  // 1 to 4
    engine::Ref<engine::Image> m_texture;
    std::string m_headSp, m_bodySp, m_cornerSp;
    std::vector<engine::NodeRef> m_arrows;  // directions 1 to 4

    virtual void Init(int type, int index);
    virtual void SetDirection(int direction);

    void Fields(engine::FieldBinder& b) override;
};

}  // namespace level
