#include "server/BackendServer.h"

#include <ctime>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <chrono>
#include <exception>
#include <mutex>
#include <thread>

#include "engine/Log.h"
#include "server/BackendRoutes.h"
#include "server/BackendStore.h"

namespace server {

namespace {

constexpr size_t kMaxBody = 64 * 1024;
constexpr size_t kMaxToken = 128;

std::string Dump(const Json& body) {
    // Text from a database edited by hand may not be UTF-8; it must not stop the answer.
    return body.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Answer(httplib::Response& res, const RouteReply& reply) {
    res.status = reply.status;
    res.set_content(Dump(reply.body), "application/json");
}

// The path as a log line may show it: decoded paths can hold line breaks that would forge
// lines of their own.
std::string Where(const httplib::Request& req) {
    std::string where = req.method + " ";
    for (char c : req.path.substr(0, 200))
        where += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    return where;
}

std::string StatusText(int status) {
    switch (status) {
        case 404:
            return "no such path";
        case 405:
            return "method not allowed";
        case 413:
            return "the body is too large";
        default:
            return status >= 500 ? "server error" : "bad request";
    }
}

}  // namespace

// RFC 1123, as web servers send it: "Wed, 30 Dec 2026 05:39:10 GMT".
static std::string HttpDate(int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[40];
    std::strftime(buf, sizeof buf, "%a, %d %b %Y %H:%M:%S GMT", &tm);
    return buf;
}

struct BackendServer::Impl {
    BackendOptions options;
    std::unique_ptr<BackendStore> store;
    std::unique_ptr<httplib::Server> http;
    std::thread thread;
    std::mutex mutex;  // one request at a time: SQLite has one writer, and rules check then write
    int port = 0;

    int64_t Now() const {
        if (options.clock) return options.clock();
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    void Serve(const Route& route, const httplib::Request& req, httplib::Response& res);
    void Register();
};

void BackendServer::Impl::Serve(const Route& route, const httplib::Request& req,
                                httplib::Response& res) {
    std::lock_guard lock(mutex);
    RouteCall call{*store, req, Now()};
    const std::string where = Where(req);
    RouteReply reply;
    bool begun = false;
    try {
        if (route.needsToken) {
            const std::string token = req.get_header_value("token");
            call.userId = token.empty() || token.size() > kMaxToken
                              ? 0
                              : store->UserForToken(token, call.now);
        }
        if (route.needsToken && call.userId == 0) {
            reply = Refused(401, "no valid login token");
        } else {
            store->Begin();
            begun = true;
            reply = route.handler(call);
            if (reply.status < 400) {
                store->Commit();
            } else {
                store->Rollback();
            }
            begun = false;
        }
    } catch (const std::exception& e) {
        if (begun) {
            try {
                store->Rollback();
            } catch (const std::exception&) {
                // The failed statement may have ended the transaction already.
            }
        }
        engine::LogError("backend: " + where + ": " + e.what());
        reply = Refused(500, "server error");
    }
    const int code = reply.body.value("code", 0);
    if (reply.status >= 400 || code != 200) {
        engine::LogWarning("backend: " + where + " (player " + std::to_string(call.userId) +
                           "): refused " + std::to_string(code) + ": " +
                           reply.body.value("msg", std::string()));
    }
    Answer(res, reply);
}

void BackendServer::Impl::Register() {
    for (const Route& route : BackendRoutes()) {
        auto handler = [this, route](const httplib::Request& req, httplib::Response& res) {
            Serve(route, req, res);
        };
        const std::string pattern = std::string(kBasePath) + route.path;
        if (route.method == RouteMethod::Get) {
            http->Get(pattern, handler);
        } else {
            http->Post(pattern, handler);
        }
    }
    http->Get(kGeoIpPath, [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(nlohmann::json{{"countryCode", options.country}}.dump(), "application/json");
    });
    http->Get(kDatePath, [this](const httplib::Request&, httplib::Response& res) {
        res.set_header("Date", HttpDate(Now()));
        res.set_content("", "text/plain");
    });
    // Answers httplib makes itself (no such path, a body too large) get the same shape.
    http->set_error_handler([](const httplib::Request& req, httplib::Response& res) {
        if (!res.body.empty()) return;
        engine::LogWarning("backend: " + Where(req) + ": " + std::to_string(res.status) + " " +
                           StatusText(res.status));
        Answer(res, Refused(res.status, StatusText(res.status)));
    });
    http->set_exception_handler(
        [](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
            std::string what = "unknown fault";
            try {
                if (ep) std::rethrow_exception(ep);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            engine::LogError("backend: " + Where(req) + ": " + what);
            Answer(res, Refused(500, "server error"));
        });
    // httplib's default also sets SO_REUSEPORT, which would let a second server share the
    // port and split the game's requests between two databases.
    http->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, reinterpret_cast<const void*>(&yes), sizeof yes);
    });
    http->set_payload_max_length(kMaxBody);
    http->set_read_timeout(5);
    http->set_write_timeout(5);
}

BackendServer::BackendServer(BackendOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
}

BackendServer::~BackendServer() {
    Stop();
}

bool BackendServer::Start(int port) {
    if (Running()) return true;
    Impl& s = *impl_;
    s.store = BackendStore::Open(s.options.dbPath);
    if (!s.store) return false;
    s.http = std::make_unique<httplib::Server>();
    s.Register();
    const std::string& host = s.options.host;
    s.port =
        port == 0 ? s.http->bind_to_any_port(host) : (s.http->bind_to_port(host, port) ? port : -1);
    if (s.port <= 0) {
        engine::LogError("backend: cannot listen on " + host + ":" + std::to_string(port));
        s.http.reset();
        s.store.reset();
        s.port = 0;
        return false;
    }
    httplib::Server* http = s.http.get();
    auto ended = std::make_shared<std::atomic<bool>>(false);
    s.thread = std::thread([http, ended] {
        http->listen_after_bind();
        *ended = true;
    });
    // A stop() that comes before the loop runs would be lost and leave the thread listening.
    while (!http->is_running() && !*ended)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    engine::LogInfo("backend: listening on http://" + host + ":" + std::to_string(s.port) +
                    kBasePath + ", database " + s.options.dbPath);
    return true;
}

void BackendServer::Stop() {
    Impl& s = *impl_;
    if (!s.http) return;
    s.http->stop();
    if (s.thread.joinable()) s.thread.join();
    s.http.reset();
    s.store.reset();
    s.port = 0;
}

bool BackendServer::Running() const {
    return impl_->http != nullptr;
}

int BackendServer::Port() const {
    return impl_->port;
}

}  // namespace server
