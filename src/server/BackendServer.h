#pragma once
// The game's backend: HTTP with JSON bodies under the base path "/social_app", a token
// header on every request but the login, and a SQLite file behind it. The program
// match3-server runs one; the app can embed one on the loopback. Requests are read by one
// network thread and served by a pool of workers, each request in one transaction: reads
// side by side on read-only connections, writes one at a time. Routes, answers and limits
// are listed in docs/BACKEND.md.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "server/HttpServer.h"

namespace server {

struct BackendOptions {
    std::string dbPath;  // a file, or ":memory:" for a database that ends with the server
    std::string host = "127.0.0.1";
    // Unix seconds; the system clock when empty. Tests set the time the server sees.
    std::function<int64_t()> clock;
    // The country the geo-IP stand-in answers ("GET /geoip": {"countryCode": ...}).
    std::string country = "US";
    // Workers serving complete requests that read, side by side; those that write have one
    // worker of their own. Slow or idle clients hold none of them: they wait in the network
    // thread, up to 4096 connections, until their request is whole.
    int workers = 16;
    // A request must arrive whole within this from its first byte (else 408 and the
    // connection closes); a kept-alive connection may wait this long for its next request.
    std::chrono::milliseconds requestDeadline{10000};
    std::chrono::milliseconds idleTimeout{5000};
};

class BackendServer {
public:
    static constexpr const char* kBasePath = "/social_app";
    // Stand-ins of two public services the game asks at start-up: a geo-IP lookup and a web
    // page whose Date header gives the current date.
    static constexpr const char* kGeoIpPath = "/geoip";
    static constexpr const char* kDatePath = "/date";

    explicit BackendServer(BackendOptions options);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Opens the database and listens; port 0 picks a free one. False, after a log line,
    // when the database or the port cannot be had.
    bool Start(int port = 0);
    // Waits for the requests being served; a stopped server can start again.
    void Stop();
    bool Running() const;
    int Port() const;

    // Serves one request in the calling thread as a worker would, without the network (the
    // fuzz targets feed request bodies through it). Opens an in-memory or file database on
    // first use when the server is not started; a 503 answer when it cannot. Not to be
    // called while the server is running.
    HttpResponse Answer(HttpRequest request);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace server
