#pragma once
// The map's right column: the season pass's progress circle (from GameConfig::OpenGloryPass;
// a season runs for a calendar month) that fills with the experience of won levels. The map
// controller adds its feature buttons below it.

#include <any>

#include "core/CircleProgress.h"
#include "engine/Component.h"

namespace screens {

class RightPanel : public engine::Component {
public:
    engine::Ref<core::CircleProgress> m_circleProgress;  // its parent is the pass button

    void InitCircle();
    void AddProgress(const std::any& = {});

    int CurrentExp() const { return current_; }
    int Need() const { return need_; }

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int current_ = 0;
    int need_ = 10;
};

}  // namespace screens
