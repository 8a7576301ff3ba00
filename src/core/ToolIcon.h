#pragma once
// An icon that rolls through booster pictures: for ever while it is shown (with `rolling`
// on from its template, or started by code), or a given number of times over the first
// three pictures, ending on the one the caller chose. Starting a roll ends the one before;
// hiding the icon ends it too.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

namespace engine {
class Image;
}

namespace core {

class ToolIcon : public engine::Component {
public:
    engine::Ref<engine::Image> image;
    std::vector<std::string> iconSprs;
    bool rolling = false;

    void StartRollImage();
    // Ends on iconSprs[(count - 1) mod 3].
    void StartRollIndex(int count);

    void Fields(engine::FieldBinder& b) override;

protected:
    void OnEnable() override;
    void OnDisable() override { roll_.Cancel(); }

private:
    engine::Routine RollForever();
    engine::Routine RollTimes(int count);
    void Roll(engine::Routine routine);

    engine::TaskHandle roll_;
};

}  // namespace core
