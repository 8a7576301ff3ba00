#pragma once
// The part of the give-up warning that tells what giving up loses: the collection points of
// this level (GameGlobals::BookPointsEarned, books or drones by the running round) and the
// win-streak gift of the stage reached (SingleData.winCount). It fills itself when the warning
// shows; with neither to lose it shows neither.

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace screens {

class LoseBooks : public engine::Component {
public:
    engine::NodeRef m_bookObj, m_giftObj;
    engine::Ref<engine::Image> m_bookImage, m_giftImage;
    engine::Ref<engine::Text> m_bookNumText, m_detailText;
    std::string m_droneSprite;
    std::vector<std::string> m_giftSprites;

    // What the warning shows for p points and streak stage w: the two items and the detail
    // text (none: the panel's own text stays).
    struct Shown {
        bool book = false, gift = false;
        std::optional<std::string> detail;
    };
    static Shown ShownFor(int points, int streak, bool drone);

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

}  // namespace screens
