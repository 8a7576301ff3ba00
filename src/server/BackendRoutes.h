#pragma once
// The backend's routes as a table: method, path under the base path (a regular expression
// whose groups are the path's arguments), handler, and whether the request must carry a
// login token. BackendServer runs each handler inside one transaction: a writing route's on
// the one connection that writes, one at a time; a reading route's on its worker's own
// read-only connection, beside the others and the writer.

#include <cstdint>
#include <string>
#include <vector>

#include "server/BackendStore.h"
#include "server/HttpServer.h"
#include "server/WireRecords.h"

namespace server {

struct RouteCall {
    BackendStore& store;
    const HttpRequest& request;
    int64_t now;     // Unix seconds
    int userId = 0;  // the token's player; 0 for the login
};

struct RouteReply {
    int status = 200;  // the HTTP status; the transaction is kept only below 400
    Json body;
};

using RouteHandler = RouteReply (*)(RouteCall&);

enum class RouteMethod { Get, Post };

enum class RouteAccess { Writes, Reads };

struct Route {
    RouteMethod method;
    const char* path;
    RouteHandler handler;
    bool needsToken = true;
    // A route that reads only runs on a read-only connection, so a fault that would write
    // fails instead of taking the write lock. GETs read; so does the race list, a POST.
    RouteAccess access = method == RouteMethod::Get ? RouteAccess::Reads : RouteAccess::Writes;
};

// Every route, each area's in turn.
std::vector<Route> BackendRoutes();
std::vector<Route> AccountRoutes();
std::vector<Route> TeamRoutes();
std::vector<Route> FeedRoutes();

inline RouteReply Done(Json data = nullptr) {
    return {200, Success(std::move(data))};
}
// A request the server will not carry out: the HTTP status is also the answer's code.
inline RouteReply Refused(int status, const std::string& why) {
    return {status, Envelope(status, why, nullptr)};
}
// A refusal the game reads from a successful answer (a help or a join it may not make):
// HTTP 200 with code 500.
inline RouteReply Declined(const std::string& why) {
    return {200, Envelope(500, why, nullptr)};
}

// The caller's record; the token check has made sure it exists.
UserRow Caller(RouteCall& call);

}  // namespace server
