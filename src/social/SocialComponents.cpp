/*
 * Ties each component class to the string key the registry knows it by, then fills PageHooks in
 * the same call, which readies the team page's services for these views.
 */
#include "social/SocialComponents.h"

#include "engine/ComponentRegistry.h"
#include "social/FeedRows.h"
#include "social/FeedView.h"
#include "social/FreeLives.h"
#include "social/RankingViews.h"
#include "social/SocialTools.h"

namespace social {

void RegisterSocialComponents(engine::ComponentRegistry& r) {
    r.Register<MyTeamView>("MyTeamView");
    r.Register<ChatItem>("ChatItem");
    r.Register<AskItem>("AskItem");
    r.Register<OrderItem>("OrderItem");
    r.Register<TeamMessageTip>("TeamMessageTip");
    r.Register<LivesTimeMgr>("LivesTimeMgr");
    r.Register<FreeLives>("FreeLives");
    r.Register<LiveItem>("LiveItem");
    r.Register<PlayerItem>("PlayerItem");
    r.Register<BoardTeamItem>("BoardTeamItem");
    r.Register<PlayersPanel>("PlayersPanel");
    r.Register<TeamsPanel>("TeamsPanel");
    r.Register<BoardTopBg>("BoardTopBg");
    // Until this runs the hooks are empty: ShowTeamTip uses the game's own tip and ShowLoading
    // returns an empty reference.
    InstallPageHooks();
}

}  // namespace social
