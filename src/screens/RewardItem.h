#pragma once
// One granted good on a reward screen: its icon with "x" and the count, a timed good with its
// duration ("45m", "2h") on the timed look, or a chest. The look is a plain rule
// (RewardItem::LookOf) the component applies.

#include <string>
#include <vector>

#include "core/RewardStep.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace screens {

class RewardItem : public engine::Component {
public:
    static constexpr int kMaxBoxKind = 6;

    engine::Ref<engine::Image> m_iconImage;
    engine::Ref<engine::Text> m_numText;
    engine::NodeRef m_unlimitObj;                      // the timed look, shown by default
    std::vector<std::string> m_coinBgSp, m_coinBgSp2;  // 0 goods, 1 coins

    // What a step looks like.
    struct Look {
        std::string icon;
        bool timed = false;  // m_unlimitObj stays shown
        std::string text;
        engine::Vec2 textBox;   // {0, 0}: as the template has it
        size_t background = 0;  // index into m_coinBgSp and m_coinBgSp2
    };
    static Look LookOf(const core::RewardStep& step);
    // Below an hour the minutes and "m", otherwise whole hours and "h".
    static std::string FormatMinutes(int minutes);

    void InitStep(const core::RewardStep& step);
    void InitBox(int kind);
    void InitCoin(int n);
    void NoStreamer() {}

    void Fields(engine::FieldBinder& b) override;

private:
    void SetBackgrounds(size_t i, bool shown);
};

}  // namespace screens
