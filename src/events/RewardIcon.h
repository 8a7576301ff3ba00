#pragma once
// One reward on an event screen: the good's icon "Reward/tool<type>" and its count ("x3"; the
// bare number for coins), a timed good's time ("45m", "2h"), or a chest "Reward/box_<k>_small".

#include <string>

#include "engine/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace events {

class RewardIcon : public engine::Component {
public:
    engine::Ref<engine::Image> m_iconImage;
    engine::Ref<engine::Text> m_numText;

    static std::string CountText(int type, int num);
    static std::string TimeText(int num);

    void InitTool(int type, int num);
    void InitUnlimit(int type, int num);
    void InitBox(int kind);

    void Fields(engine::FieldBinder& b) override;
};

}  // namespace events
