#pragma once
// A pop-up bubble that explains what a button holds: a frame with an optional text and two
// pointer arrows, the first above the frame (the bubble hangs below what it explains) and the
// second below it (the bubble stands above). A placement shows one arrow at a side of the
// frame and pops the bubble in. The next tap anywhere closes it, also the tap on the button
// that opened it, so a caller that keeps the instance only clears it on that tap.
//
//   auto* tip = Instantiate(path, parent)->GetComponent<ShowTextObj>();
//   tip->ShowText("..."); tip->MiddleDown();

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"

namespace screens {

class ShowTextObj : public engine::Component {
public:
    engine::NodeRef jiantou1;  // above the frame, pointing up
    engine::NodeRef jiantou2;  // below the frame, pointing down
    engine::Ref<engine::Text> m_text;
    bool m_closeOnTouch = true;
    // How far from the frame's centre the arrow sits for the left and right placements.
    float m_arrowOffset = 90;

    void ShowText(const std::string& text);
    void SetPoint(float offset) { m_arrowOffset = offset; }

    void LeftUp(bool popIn);
    void MiddleUp();
    void RightUp();
    void LeftDown();
    // The second arrow at x; the bubble stays as it is.
    void LeftDown(float x);
    void MiddleDown();
    void RightDown();
    void HideJiantou();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

private:
    void Place(bool up, float x, bool popIn);

    uint64_t releasesSeen_ = 0;
};

}  // namespace screens
