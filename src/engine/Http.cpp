/*
 * Sends HTTP requests on one thread each and brings the answers back through the scheduler. Send
 * records the callback under an id, parses the URL and starts a worker; the worker blocks in
 * Perform and posts the response, and Deliver then looks up the id and calls back. Workers never
 * touch the pending table. They share only the state object, which outlives Http while a posted
 * answer still holds it. Finished threads are joined at the next Send or in the destructor.
 */
#include "engine/Http.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/Scheduler.h"

namespace engine {

namespace {

struct Url {
    bool https = false;
    // A v6 address is held without its brackets; Send puts them back for the client.
    std::string host;
    int port = 80;
    std::string target;  // path and query
};

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::optional<Url> ParseUrl(const std::string& url, std::string& error) {
    const size_t schemeEnd = url.find("://");
    const std::string scheme = Lower(url.substr(0, schemeEnd));
    if (schemeEnd == std::string::npos || (scheme != "http" && scheme != "https")) {
        error = "not an http URL: " + url;
        return std::nullopt;
    }
    const size_t hostBegin = schemeEnd + 3;
    // With no path, query or fragment the search gives npos; min turns that into the URL's length,
    // so the target comes out empty and later becomes "/".
    const size_t hostEnd = std::min(url.find_first_of("/?#", hostBegin), url.size());
    std::string authority = url.substr(hostBegin, hostEnd - hostBegin);
    std::string target = url.substr(hostEnd);
    target = target.substr(0, target.find('#'));
    if (target.empty() || target[0] != '/') target = "/" + target;

    Url u;
    u.https = scheme == "https";
    u.port = u.https ? 443 : 80;
    std::string port;
    if (!authority.empty() && authority[0] == '[') {  // [v6 address]:port
        const size_t close = authority.find(']');
        if (close == std::string::npos) {
            error = "bad host in URL: " + url;
            return std::nullopt;
        }
        u.host = authority.substr(1, close - 1);
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') {
                error = "bad host in URL: " + url;
                return std::nullopt;
            }
            port = authority.substr(close + 2);
        }
    } else {
        const size_t colon = authority.find(':');
        u.host = authority.substr(0, colon);
        if (colon != std::string::npos) port = authority.substr(colon + 1);
    }
    if (u.host.empty()) {
        error = "no host in URL: " + url;
        return std::nullopt;
    }
    if (!port.empty()) {
        // At most five digits reach stoi, so it can't overflow and throw; anything else becomes 0
        // and fails the range check.
        const bool digits = port.size() <= 5 && port.find_first_not_of("0123456789") == port.npos;
        const int value = digits ? std::stoi(port) : 0;
        if (value < 1 || value > 65535) {
            error = "bad port in URL: " + url;
            return std::nullopt;
        }
        u.port = value;
    }
    u.target = std::move(target);
    return u;
}

// Elapsed time decides how a read failure is worded: with a timeout of 10 s, one after 9 s or more
// is called a time-out, an earlier one a lost connection.
std::string ErrorText(httplib::Error e, double elapsed, double timeout) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g s", timeout);
    switch (e) {
        case httplib::Error::Connection:
            return "connection failed (refused or unreachable)";
        case httplib::Error::ConnectionTimeout:
            return std::string("time-out: no connection within ") + seconds;
        case httplib::Error::Read:
            // httplib reports a read time-out as a read failure.
            return elapsed >= timeout * 0.9 ? std::string("time-out: no answer within ") + seconds
                                            : "connection lost while reading the answer";
        case httplib::Error::Write:
            return "connection lost while sending the request";
        case httplib::Error::Canceled:
            return "cancelled";
        case httplib::Error::SSLConnection:
            return "secure connection failed (TLS handshake)";
        case httplib::Error::SSLServerVerification:
            return "secure connection refused: the server's certificate is not trusted";
        default:
            return "request failed: " + httplib::to_string(e);
    }
}

// Blocks until the request ends, so it runs on the worker thread. The timeout is set separately
// for connecting, reading and writing, so the whole call may take longer than timeoutSeconds.
HttpResponse Perform(httplib::Client& client, const HttpRequest& req, const Url& url) {
    const auto begin = std::chrono::steady_clock::now();
    const std::chrono::duration<double> timeout(req.timeoutSeconds);
    client.set_connection_timeout(timeout);
    client.set_read_timeout(timeout);
    client.set_write_timeout(timeout);
    httplib::Headers headers(req.headers.begin(), req.headers.end());

    httplib::Result result = req.method == "POST"
                                 ? client.Post(url.target, headers, req.body, req.contentType)
                                 : client.Get(url.target, headers);
    HttpResponse out;
    if (!result) {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
        out.error = ErrorText(result.error(), elapsed.count(), req.timeoutSeconds);
        return out;
    }
    out.status = result->status;
    out.body = std::move(result->body);
    for (const auto& [name, value] : result->headers) {
        // Names are lowered so that HttpResponse::Header can find them. A repeated header is
        // joined into one value: "a" and "b" become "a, b".
        auto [it, fresh] = out.headers.emplace(Lower(name), value);
        if (!fresh) it->second += ", " + value;
    }
    return out;
}

}  // namespace

// One request's thread and client. Reap and ~Http join the thread before the Worker is freed, so
// the thread can use a plain pointer to it.
struct Http::Worker {
    std::shared_ptr<httplib::Client> client;
    std::atomic<bool> finished{false};
    std::thread thread;
};

// The lookup is exact, so the name must be in lower case; a missing header and an empty one both
// give an empty string.
std::string HttpResponse::Header(const std::string& lowerName) const {
    auto it = headers.find(lowerName);
    return it != headers.end() ? it->second : std::string();
}

Http::Http(Scheduler& scheduler) : scheduler_(scheduler), state_(std::make_shared<State>()) {}

Http::~Http() {
    // Set before the wait: a worker that has not begun skips its request, and answers still queued
    // leave this object alone.
    state_->closing = true;
    // stop() only cuts a request once its socket is open, so keep asking until it ends.
    for (auto& w : workers_) {
        while (!w->finished) {
            w->client->stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        w->thread.join();
    }
}

// Every failure found here is posted like a real answer, so the callback has one path, through
// Deliver, and is not called from inside Send.
void Http::Send(HttpRequest request, Done done, const Object* owner) {
    Reap();
    const uint64_t id = nextId_++;
    Pending& p = pending_[id];
    p.done = std::move(done);
    // Tells a request without an owner, which is always delivered, from one whose owner has since
    // died.
    p.owned = owner != nullptr;
    if (owner) p.owner = ObjectRef(const_cast<Object*>(owner));
    ++state_->inFlight;

    // Runs on the worker thread or, for early failures, on the caller's. The raw self pointer is
    // used only after the shared state shows that Http is not closing.
    auto post = [scheduler = &scheduler_, state = state_, self = this, id](HttpResponse r) {
        // After ~Http no worker is left, but a posted answer may still be queued.
        scheduler->Post([state, self, id, r = std::move(r)] {
            if (!state->closing) self->Deliver(id, r);
        });
    };
    auto fail = [&](std::string error) {
        HttpResponse r;
        r.error = std::move(error);
        post(std::move(r));
    };

    std::string error;
    std::optional<Url> url = ParseUrl(request.url, error);
    if (!url) return fail(error);
    if (request.method != "GET" && request.method != "POST")
        return fail("unsupported method " + request.method);

    auto worker = std::make_unique<Worker>();
    // An https address goes through TLS with the server's certificate checked against the
    // system's trusted authorities (cpp-httplib's default); a failed check is a failed request.
    const std::string host = url->host.find(':') != std::string::npos ? "[" + url->host + "]"
                                                                      : url->host;
    worker->client = std::make_shared<httplib::Client>(
        std::string(url->https ? "https://" : "http://") + host + ":" + std::to_string(url->port));
    if (!worker->client->is_valid()) return fail("no client for " + request.url);
    worker->client->enable_server_certificate_verification(true);
    try {
        // The closure takes its own copies of the URL and state and moves the request in, since
        // Send returns while the thread runs. Setting finished is its last step, so a join after
        // that hardly waits.
        worker->thread = std::thread([w = worker.get(), client = worker->client, post,
                                      state = state_, req = std::move(request), u = *url] {
            if (!state->closing) post(Perform(*client, req, u));
            w->finished = true;
        });
    } catch (const std::system_error& e) {
        return fail(std::string("no thread for the request: ") + e.what());
    }
    workers_.push_back(std::move(worker));
}

void Http::Get(const std::string& url, std::map<std::string, std::string> headers, Done done,
               const Object* owner) {
    HttpRequest r;
    r.url = url;
    r.headers = std::move(headers);
    Send(std::move(r), std::move(done), owner);
}

// The content type stays at HttpRequest's default; a caller that needs another fills in a request
// and uses Send.
void Http::Post(const std::string& url, std::string body,
                std::map<std::string, std::string> headers, Done done, const Object* owner) {
    HttpRequest r;
    r.method = "POST";
    r.url = url;
    r.body = std::move(body);
    r.headers = std::move(headers);
    Send(std::move(r), std::move(done), owner);
}

// The entry is removed and the count lowered before the callback runs, so the callback may send
// new requests without disturbing this one. If the owner has died, the answer is dropped.
void Http::Deliver(uint64_t id, const HttpResponse& response) {
    auto it = pending_.find(id);
    if (it == pending_.end()) return;
    Pending p = std::move(it->second);
    pending_.erase(it);
    --state_->inFlight;
    if (p.owned && !p.owner.Alive()) return;
    if (p.done) p.done(response);
}

// Joins only threads that have reported their end, so Send is not held up by requests still
// running.
void Http::Reap() {
    std::erase_if(workers_, [](const std::unique_ptr<Worker>& w) {
        if (!w->finished) return false;
        w->thread.join();
        return true;
    });
}

}  // namespace engine
