#pragma once
// The first scene: logo and loading bar fitted to the screen; the bar fills for two seconds
// and the next scene loads.

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

// The loading bar: its width follows the loaded fraction.
class LoadBarCtrl : public engine::Component {
public:
    // Sets the width at once to fraction x 48 units.
    void SetPercent(float p);
    // Grows the width to fraction x 597 units over `seconds`.
    void FillPercent(float p, float seconds);
    float Fraction() const { return fraction_; }

protected:
    void Awake() override;

private:
    float height_ = 0;
    float fraction_ = 0;
};

class StartScene : public engine::Component {
public:
    engine::NodeRef m_bg, m_logo, m_loading;
    engine::Ref<LoadBarCtrl> m_loadBar;
    float m_scale = 1;

    // The scene loaded after the bar has filled.
    static const char* NextScene();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;

private:
    engine::Routine EnterMainAsync();
};
