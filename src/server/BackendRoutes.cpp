/*
 * Joins the account, team and feed route tables into one, in that order, and fetches the calling
 * player's record for handlers.
 */
#include "server/BackendRoutes.h"

#include <stdexcept>

namespace server {

std::vector<Route> BackendRoutes() {
    std::vector<Route> all = AccountRoutes();
    for (auto&& more : {TeamRoutes(), FeedRoutes()})
        all.insert(all.end(), more.begin(), more.end());
    return all;
}

UserRow Caller(RouteCall& call) {
    auto user = call.store.User(call.userId);
    // Serve catches this, rolls back and answers 500.
    if (!user) throw std::runtime_error("token of a player who is not stored");
    return *user;
}

}  // namespace server
