/*
 * Registers the component types of the events under the names the templates use and gives the
 * map's MainControl two hooks. One hook builds and shows the collection panel in the map's slot;
 * the other plays the flight of points that core::events holds in PendingBookFlight. The hooks are
 * plain function pointers or wrappers set once at registration, so the map reaches the panel
 * without including its class.
 */
#include "events/EventComponents.h"

#include "core/GameGlobals.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "events/BalloonRaceUI.h"
#include "events/OfferViews.h"
#include "events/BookIcon.h"
#include "events/BookLayer.h"
#include "events/BookPanel.h"
#include "events/BoxReward.h"
#include "events/Carnie.h"
#include "events/GloryPass.h"
#include "events/RewardIcon.h"
#include "screens/MainControl.h"

namespace events {

namespace {

// The map's way back from a won level: the collection panel flies the banked points in.
BookPanel* PanelIn(engine::Node* slot) {
    engine::Node* panel = slot ? slot->Child(0) : nullptr;
    return panel && panel->ActiveInHierarchy() ? panel->GetComponent<BookPanel>() : nullptr;
}

// The map's slot for the panel, hidden in the scene: the panel is built in it and shows.
void CreateBookPanel(engine::Node* slot) {
    // An occupied slot is only shown again, so a repeated call builds no second panel. If the
    // template can't be built, the slot stays hidden.
    if (slot->ChildCount() == 0 &&
        !engine::Engine::Current().Resources().Instantiate(BookPanel::kPath, slot))
        return;
    slot->SetActive(true);
}

void PlayBookPoints(engine::Node* slot, std::function<void()> done) {
    BookPanel* panel = PanelIn(slot);
    const auto flight = core::events::PendingBookFlight;
    // With no visible panel or no banked flight, the pending points are dropped and done runs at
    // once, so a caller waiting on it still goes on.
    if (!panel || !flight) {
        core::events::PendingBookFlight.reset();
        if (done) done();
        return;
    }
    panel->SetStartBtnPos(core::GameGlobals::StartButtonPos);
    panel->SetEndAction(std::move(done));
    panel->SetScore(flight->points);
}

}  // namespace

void RegisterEventComponents(engine::ComponentRegistry& r) {
    r.Register<RewardIcon>("RewardIcon");
    r.Register<BoxReward>("BoxReward");
    r.Register<BoxReward2>("BoxReward2");
    r.Register<BookPanel>("BookPanel");
    r.Register<BookBeginLayer>("BookBeginLayer");
    r.Register<BookReward>("BookReward");
    r.Register<BookLayer>("BookLayer");
    r.Register<BookIcon>("BookIcon");
    r.Register<BookItem>("BookItem");
    r.Register<CaarnieRewardBtn>("CaarnieRewardBtn");
    r.Register<CarnieReward>("CarnieReward");
    RegisterRaceComponents(r);
    RegisterOfferComponents(r);
    RegisterGloryComponents(r);
    screens::MainControl::PlayBookPoints = PlayBookPoints;
    screens::MainControl::CreateBookPanel = CreateBookPanel;
}

}  // namespace events
