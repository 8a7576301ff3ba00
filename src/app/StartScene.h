#pragma once
// The first scene: the logo and the loading bar fitted to the screen while analytics, the
// SDKs, the pop-up queue and the backend login start, the country is checked once per
// install and the network's date tells whether the player comes back after days away;
// then the map, or the first level for a new player. Until the player has accepted the
// privacy notice it shows over the bar, and the next scene waits for it.

#include <string>

#include "core/Date.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

// The loading bar: its width follows the loaded fraction.
class LoadBarCtrl : public engine::Component {
public:
    // The bar grows rightwards from the left edge its template places it at.
    // Sets the width at once to fraction x 48 units.
    void SetPercent(float p);
    // Grows the width to fraction x 597 units over `seconds`.
    void FillPercent(float p, float seconds);
    float Fraction() const { return fraction_; }

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    float height_ = 0;
    float fraction_ = 0;
    float left_ = 0;
};

class StartScene : public engine::Component {
public:
    engine::NodeRef m_bg, m_logo, m_loading;
    engine::Ref<LoadBarCtrl> m_loadBar;
    float m_scale = 1;

    // Stored setting: the page whose Date header gives the network's date.
    static constexpr const char* kDatePageKey = "date_url";

    void Fields(engine::FieldBinder& b) override;

    void OnCountryChecked();
    void CheckWelcomeBack();
    // Whether the attribution SDK was started in this launch.
    bool AttributionStarted() const { return attributionStarted_; }

    // The app's focus and quit while this scene is loaded (no other scene has them): losing
    // the focus or quitting ends the analytics session ("close_app"), gaining the focus
    // starts a new one.
    void OnApplicationFocus(bool focused);
    void OnApplicationQuit();
    // The controller of the loaded start scene; null while another scene is loaded.
    static StartScene* Loaded();

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine Init();
    void StartServices();
    engine::Routine EnterMainAsync();
    void FetchNetworkDate(const std::string& url);
    void ShowPrivacyNotice();

    bool attributionStarted_ = false;
    engine::NodeRef notice_;
};
