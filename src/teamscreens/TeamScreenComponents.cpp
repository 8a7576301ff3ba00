/*
 * Registers the team screens' components under string names and gives MainControl the function
 * that builds the team page in a slot. RegisterTeamComponents must run before anything looks up
 * these names or calls that hook.
 */
#include "teamscreens/TeamScreenComponents.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "screens/MainControl.h"
#include "teamscreens/ChangeName.h"
#include "teamscreens/TeamControl.h"
#include "teamscreens/TeamCreate.h"
#include "teamscreens/TeamInfo.h"
#include "teamscreens/TeamLists.h"

namespace teamscreens {

namespace {

// The map's page slot holds a stand-in panel until the page is built in it.
void CreateTeamPage(engine::Node* slot) {
    for (size_t i = 0; i < slot->ChildCount(); ++i)
        if (slot->Child(i)->Name() == "panel") slot->Child(i)->SetActive(false);
    engine::Engine::Current().Resources().Instantiate(TeamControl::kPage, slot);
}

}  // namespace

void RegisterTeamComponents(engine::ComponentRegistry& r) {
    r.Register<TeamControl>("TeamControl");
    r.Register<TeamTopBar>("TeamTopBar");
    r.Register<TeamListItem>("TeamListItem");
    r.Register<TeamJoinView>("TeamJoinView");
    r.Register<TeamSearchView>("TeamSearchView");
    r.Register<TeamCreateView>("TeamCreateView");
    r.Register<TeamEdit>("TeamEdit");
    r.Register<ChooseLogo>("ChooseLogo");
    r.Register<CheckInput>("CheckInput");
    r.Register<TeamInfo>("TeamInfo");
    r.Register<UserItem>("UserItem");
    // Their shared base TeamBubble is not registered: its OnClickView is pure virtual, so no
    // instance of it can be created.
    r.Register<KickOutView>("KickOutView");
    r.Register<ViewTeam>("ViewTeam");
    r.Register<KickLayer>("KickLayer");
    r.Register<LevelTeam>("LevelTeam");
    r.Register<TeamBanner>("TeamBanner");
    r.Register<ChangeName>("ChangeName");
    screens::MainControl::CreateTeamPage = CreateTeamPage;
}

}  // namespace teamscreens
