/*
 * Answers the game's HTTP requests by matching each against the route table and running its
 * handler inside one database transaction. A request passes from an HttpServer worker to Handle,
 * then to Find for the route and Serve for the token check, the handler and the commit or
 * rollback. Writing routes share one connection under writeMutex, while reading routes use a
 * connection per worker where the database allows it. Start opens the database before it listens,
 * and Stop ends the HTTP workers before it closes the connections they use. Answer takes the same
 * path in process, without a network, while the server is not running.
 */
#include "server/BackendServer.h"

#include <ctime>

#include <nlohmann/json.hpp>

#include <condition_variable>
#include <exception>
#include <mutex>
#include <string_view>
#include <thread>

#include "engine/Log.h"
#include "server/BackendRoutes.h"
#include "server/BackendStore.h"
#include "server/HttpServer.h"
#include "server/Secrets.h"

namespace server {

namespace {

constexpr size_t kMaxBody = 64 * 1024;
constexpr size_t kMaxToken = 128;
// How often the write-ahead log is copied into the database file, beside the requests.
constexpr auto kCheckpointEvery = std::chrono::milliseconds(500);

std::string Dump(const Json& body) {
    // Text from a database edited by hand may not be UTF-8; it must not stop the answer.
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The path as a log line may show it: decoded paths can hold line breaks that would forge
// lines of their own.
std::string Where(const HttpRequest& req) {
    // The path is cut to 200 bytes. The cast matters where char is signed: the bytes of UTF-8
    // letters would be negative there and be replaced as control characters.
    std::string where = req.method + " ";
    for (char c : req.path.substr(0, 200))
        where += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    return where;
}

// RFC 1123, as web servers send it: "Wed, 30 Dec 2026 05:39:10 GMT".
std::string HttpDate(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    // The reentrant form is used because several workers may format a date at once. The text takes
    // 29 characters and its terminator, well within the buffer.
    gmtime_r(&t, &tm);
    char buf[40];
    std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return buf;
}

// Splits at each slash and keeps empty parts: "/a/b" gives "", "a", "b", and "/a/" ends in an
// empty part, so it differs from "/a". The views point into the caller's text, which must outlive
// them.
std::vector<std::string_view> Segments(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t pos = 0;
    while (pos <= path.size()) {
        size_t slash = path.find('/', pos);
        if (slash == std::string_view::npos) slash = path.size();
        parts.push_back(path.substr(pos, slash - pos));
        pos = slash + 1;
    }
    return parts;
}

// A route's path as segments: the pattern "([^/]+)" stands for one segment, an argument.
struct Pattern {
    std::vector<std::string> segments;
    std::vector<bool> argument;

    explicit Pattern(std::string_view path) {
        static constexpr std::string_view kArgument = "([^/]+)";
        // The argument pattern contains a slash itself, so it is replaced by "*" before splitting;
        // otherwise it would be cut in two. "/app/user/info/([^/]+)" becomes "", "app", "user",
        // "info" and one argument.
        std::string marked(path);
        for (size_t at; (at = marked.find(kArgument)) != std::string::npos;)
            marked.replace(at, kArgument.size(), "*");
        for (std::string_view part : Segments(marked)) {
            argument.push_back(part == "*");
            segments.emplace_back(part);
        }
    }

    // Fixed segments must be equal and an argument must not be empty, so "/app/user/info/" does
    // not match the route above. The arguments are written only after the whole path has matched.
    bool Match(const std::vector<std::string_view>& parts, std::vector<std::string>& args) const {
        if (parts.size() != segments.size()) return false;
        for (size_t i = 0; i < parts.size(); ++i)
            if (argument[i] ? parts[i].empty() : parts[i] != segments[i]) return false;
        args.clear();
        for (size_t i = 0; i < parts.size(); ++i)
            if (argument[i]) args.emplace_back(parts[i]);
        return true;
    }
};

}  // namespace

struct BackendServer::Impl {
    BackendOptions options;
    std::unique_ptr<BackendStore> writer;
    std::mutex writeMutex;  // one write transaction at a time: rules check, then write
    std::vector<std::unique_ptr<BackendStore>> readers;  // one per worker, opened on first use
    bool sharedReader = false;  // a database of one connection (":memory:"): reads write-lock
    std::vector<std::pair<Route, Pattern>> routes;
    std::unique_ptr<HttpServer> http;
    int port = 0;
    std::thread checkpoints;
    std::mutex checkpointMutex;
    std::condition_variable checkpointStop;
    // Guarded by checkpointMutex while the checkpoint thread runs.
    bool stopping = false;

    int64_t Now() const {
        // A clock given in the options replaces the system time everywhere here: in token expiry,
        // in the handlers and in the Date answer.
        if (options.clock) return options.clock();
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    BackendStore* Reader(int worker);
    // The route of a request and its arguments; null, with `pathKnown` telling whether the
    // path exists for another method.
    const Route* Find(const HttpRequest& req, std::vector<std::string>* args,
                      bool& pathKnown) const;
    void Handle(int worker, HttpRequest& req, HttpResponse& res);
    RouteReply Serve(const Route& route, int worker, const HttpRequest& req);
};

// Opens a worker's read-only connection on first use; no lock is taken, because each worker has
// its own slot. Null means that the caller must use the writer: either the database has one
// connection, or opening failed, which the next request tries again.
BackendStore* BackendServer::Impl::Reader(int worker) {
    if (sharedReader) return nullptr;
    auto& reader = readers[static_cast<size_t>(worker)];
    if (!reader) reader = BackendStore::OpenReader(options.dbPath);
    return reader.get();
}

RouteReply BackendServer::Impl::Serve(const Route& route, int worker, const HttpRequest& req) {
    const bool writes = route.access == RouteAccess::Writes;
    BackendStore* store = writes ? nullptr : Reader(worker);
    // Locked only if the writer is used, and then held until the function returns, so a rule's
    // check, its write and the commit form one step for other requests.
    std::unique_lock lock(writeMutex, std::defer_lock);
    if (!store) {
        lock.lock();
        store = writer.get();
    }
    // The time is read once, so the token check and the handler agree on it.
    RouteCall call{*store, req, Now()};
    const std::string where = Where(req);
    RouteReply reply;
    // Tells the catch block whether a transaction is open: it stays false if beginning one throws
    // and is cleared after a commit or rollback.
    bool begun = false;
    try {
        if (writes) {
            store->Begin();
        } else {
            store->BeginRead();
        }
        begun = true;
        if (route.needsToken) {
            const std::string token = req.Header("token");
            // A missing or overlong token gives player 0 without a lookup. The store is asked for
            // the token's digest, not its text.
            call.userId = token.empty() || token.size() > kMaxToken
                              ? 0
                              : store->UserForToken(Digest(token), call.now);
        }
        if (route.needsToken && call.userId == 0) {
            reply = Refused(401, "no valid login token");
        } else {
            // A player who has written something has used their login: from then on only
            // their device's secret logs in to the account (AccountRoutes.cpp).
            if (writes && call.userId != 0) store->MarkClaimed(call.userId);
            reply = route.handler(call);
        }
        // The HTTP status decides, not the code in the body: a Declined answer has status 200, so
        // what its handler wrote is kept. The 401 above ends in a rollback.
        if (reply.status < 400) {
            store->Commit();
        } else {
            store->Rollback();
        }
        begun = false;
    } catch (const std::exception& e) {
        if (begun) {
            try {
                store->Rollback();
            } catch (const std::exception&) {
                // The failed statement may have ended the transaction already.
            }
        }
        engine::LogError("backend: " + where + ": " + e.what());
        // The caller gets a fixed text; what went wrong goes to the log alone.
        reply = Refused(500, "server error");
    }
    // The code is tested beside the status so that Declined answers, sent with HTTP 200 and code
    // 500, are logged too.
    const int code = reply.body.value("code", 0);
    if (reply.status >= 400 || code != 200) {
        engine::LogWarning("backend: " + where + " (player " + std::to_string(call.userId) +
                           "): refused " + std::to_string(code) + ": " +
                           reply.body.value("msg", std::string()));
    }
    return reply;
}

const Route* BackendServer::Impl::Find(const HttpRequest& req, std::vector<std::string>* args,
                                       bool& pathKnown) const {
    // Set as soon as a path matches, whatever its method, which lets Handle choose between 405 and
    // 404.
    pathKnown = false;
    const std::string_view base = kBasePath;
    const std::string_view path = req.path;
    if (path.substr(0, base.size()) != base) return nullptr;
    const auto parts = Segments(path.substr(base.size()));
    std::vector<std::string> found;
    for (const auto& [route, pattern] : routes) {
        if (!pattern.Match(parts, found)) continue;
        pathKnown = true;
        // The search goes on after a method mismatch, because a later route may have the same path
        // with the other method.
        if ((route.method == RouteMethod::Get) != (req.method == "GET")) continue;
        if (args) *args = std::move(found);
        // The pointer stays valid because the table is filled in the constructor and not changed
        // afterwards.
        return &route;
    }
    return nullptr;
}

void BackendServer::Impl::Handle(int worker, HttpRequest& req, HttpResponse& res) {
    // This path and the date path are answered ahead of the route table, with no token and no
    // database access.
    if (req.path == kGeoIpPath && req.method == "GET") {
        res.body = nlohmann::json{{"countryCode", options.country}}.dump();
        return;
    }
    if (req.path == kDatePath && req.method == "GET") {
        res.headers.emplace_back("Date", HttpDate(Now()));
        res.contentType = "text/plain";
        return;
    }
    bool pathKnown = false;
    std::vector<std::string> args;
    if (const Route* route = Find(req, &args, pathKnown)) {
        // Entry 0 is the whole path and the arguments start at 1, numbered like the groups of a
        // regular expression; UserById reads its id from 1.
        req.pathArgs.assign(1, req.path);
        req.pathArgs.insert(req.pathArgs.end(), args.begin(), args.end());
        const RouteReply reply = Serve(*route, worker, req);
        res.status = reply.status;
        res.body = Dump(reply.body);
        return;
    }
    const RouteReply reply =
        pathKnown ? Refused(405, "method not allowed") : Refused(404, "no such path");
    engine::LogWarning("backend: " + Where(req) + ": " + std::to_string(reply.status) + " " +
                       reply.body.value("msg", std::string()));
    res.status = reply.status;
    res.body = Dump(reply.body);
}

// Prepares the route patterns once. The database is not opened before Start or the first Answer.
BackendServer::BackendServer(BackendOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    for (const Route& route : BackendRoutes())
        impl_->routes.emplace_back(route, Pattern(route.path));
}

// Stopping first joins the checkpoint thread; destroying a std::thread that is still joinable
// would end the program.
BackendServer::~BackendServer() {
    Stop();
}

bool BackendServer::Start(int port) {
    // Starting a running server changes nothing, even if another port is asked for.
    if (Running()) return true;
    Impl& s = *impl_;
    s.writer = BackendStore::Open(s.options.dbPath);
    if (!s.writer) return false;
    const std::string& path = s.options.dbPath;
    // For these paths, requests all run on the writer under its mutex, and no checkpoint thread is
    // started.
    s.sharedReader = path.empty() || path == ":memory:" || path.rfind("file:", 0) == 0;
    HttpLimits limits;
    limits.maxBody = kMaxBody;
    limits.workers = std::max(1, s.options.workers);
    limits.writeWorkers = 1;  // writes take turns on one connection anyway
    limits.requestDeadline = s.options.requestDeadline;
    limits.idleTimeout = s.options.idleTimeout;
    s.readers.clear();
    // One slot for each worker of both groups: 4 readers and 1 writer need 5. They stay null until
    // Reader fills them.
    s.readers.resize(static_cast<size_t>(limits.workers + limits.writeWorkers));
    s.http = std::make_unique<HttpServer>(
        limits,
        [&s](int worker, HttpRequest& req, HttpResponse& res) { s.Handle(worker, req, res); },
        [](int status, const std::string& why, HttpResponse& res) {
            res.body = Dump(Envelope(status, why, nullptr));
        },
        [&s](const HttpRequest& req) {
            bool pathKnown = false;
            const Route* route = s.Find(req, nullptr, pathKnown);
            // Group 1 is the single write worker. Everything else goes to group 0, unknown paths
            // included, so reads do not queue behind writes.
            return route && route->access == RouteAccess::Writes ? 1 : 0;
        });
    const std::string& host = s.options.host;
    s.port = s.http->Bind(host, port);
    // Undone completely, so that Running stays false and Start can be tried again.
    if (s.port <= 0) {
        s.http.reset();
        s.writer.reset();
        s.port = 0;
        return false;
    }
    if (!s.sharedReader) {
        // The thread gets a connection of its own, so copying the log does not hold writeMutex.
        // The writer gives up its checkpoints only if that connection opened; otherwise it keeps
        // making them.
        if (auto checkpointer = BackendStore::Open(path)) {
            s.writer->LeaveCheckpoints();
            s.stopping = false;
            s.checkpoints =
                std::thread([&s, c = std::shared_ptr<BackendStore>(std::move(checkpointer))] {
                    std::unique_lock lock(s.checkpointMutex);
                    // Returns false after each 500 ms without a stop, which runs a checkpoint, and
                    // true as soon as stopping is set, which ends the loop.
                    while (!s.checkpointStop.wait_for(lock, kCheckpointEvery,
                                                      [&s] { return s.stopping; }))
                        c->Checkpoint();
                });
        }
    }
    // Requests are let in last, when the reader slots and the checkpoint thread are in place.
    s.http->Start();
    engine::LogInfo("backend: listening on http://" + host + ":" + std::to_string(s.port) +
                    kBasePath + ", database " + s.options.dbPath + ", " +
                    std::to_string(limits.workers) + " workers");
    return true;
}

void BackendServer::Stop() {
    Impl& s = *impl_;
    if (!s.http) return;
    // The HTTP workers come first because their handlers use the connections released below.
    s.http->Stop();
    s.http.reset();
    if (s.checkpoints.joinable()) {
        {
            // Set under the mutex so that the change cannot fall between the thread's test and its
            // wait, where the notification would be missed.
            std::lock_guard lock(s.checkpointMutex);
            s.stopping = true;
        }
        s.checkpointStop.notify_all();
        s.checkpoints.join();
    }
    // Closed only after the checkpoint thread has been joined.
    s.readers.clear();
    s.writer.reset();
    s.port = 0;
}

HttpResponse BackendServer::Answer(HttpRequest request) {
    Impl& s = *impl_;
    HttpResponse res;
    // Refused while the server runs, since its workers are using the connections and this call
    // would act as worker 0 beside them.
    if (s.http) {
        res.status = 503;
        res.body = Dump(Envelope(503, "the server is running", nullptr));
        return res;
    }
    if (!s.writer) {
        s.writer = BackendStore::Open(s.options.dbPath);
        // Reads go to the writer as well, so one connection serves each call. It stays open for
        // later calls, and Start decides the setting anew from the path.
        s.sharedReader = true;
        s.readers.clear();
        s.readers.resize(1);
    }
    if (!s.writer) {
        res.status = 503;
        res.body = Dump(Envelope(503, "no database", nullptr));
        return res;
    }
    s.Handle(0, request, res);
    return res;
}

// The HTTP server's existence is the running state; a database opened by Answer alone does not
// count.
bool BackendServer::Running() const {
    return impl_->http != nullptr;
}

int BackendServer::Port() const {
    return impl_->port;
}

}  // namespace server
