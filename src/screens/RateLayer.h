#pragma once
// The rating prompt "UI/layer/RateLayer", queued by the map on its levels (MapRules.h
// RateDue). "Love it" stores "rate" = 1, after which the prompt is never queued again, and
// opens the game's page in the store; "Not really" thanks the player and stores nothing, so
// the prompt comes again at its next level; closing it stores nothing either.

#include "core/BaseUI.h"
#include "engine/ui/Button.h"

namespace screens {

class RateLayer : public core::BaseUI {
public:
    static constexpr const char* kPath = "UI/layer/RateLayer";
    static constexpr const char* kRateKey = "rate";
    static constexpr const char* kThanks = "Thank you for your advice!";

    engine::Ref<engine::Button> m_badBtn, m_goodBtn, m_closeBtn;

    void OnBadClick();
    void OnGoodClick();

    void Fields(engine::FieldBinder& b) override;

protected:
    void Start() override;
};

}  // namespace screens
