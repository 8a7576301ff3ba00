// Requests as a phone could send them, served by the backend without the network: the
// input's first line is the request line ("POST /social_app/app/chat/save?x=1"), the rest
// its body. A request line starting with "B " is sent as the second player, with "- " with
// no token; otherwise as the first player, who leads a team. Every answer under the base
// path must be a JSON envelope with a code.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "server/BackendServer.h"
#include "server/HttpServer.h"

namespace {

// Builds by hand the request object that Answer takes. A path that fails to decode becomes empty
// while the raw target is kept, so such a request still reaches the backend but doesn't count as
// one under the base path.
server::HttpRequest Request(std::string_view method, std::string_view target,
                            std::string_view body, const std::string& token) {
    server::HttpRequest req;
    req.method = std::string(method);
    req.target = std::string(target);
    req.version = "HTTP/1.1";
    const size_t q = target.find('?');
    std::string path;
    if (!server::PercentDecode(target.substr(0, q), false, path)) path.clear();
    req.path = path;
    if (q != std::string_view::npos) {
        std::string_view query = target.substr(q + 1);
        // Takes one pair per round. "a=1&b" gives a with "1" and b with an empty value; after a
        // trailing '&' the rest is empty and the loop ends.
        while (!query.empty()) {
            const size_t amp = query.find('&');
            const std::string_view pair = query.substr(0, amp);
            const size_t eq = pair.find('=');
            std::string name, value;
            // A pair that fails to decode is dropped and the others are kept. The npos test has to
            // come first: without '=', eq + 1 wraps to 0 and the whole pair would be decoded again
            // as its value.
            if (server::PercentDecode(pair.substr(0, eq), true, name) &&
                (eq == std::string_view::npos ||
                 server::PercentDecode(pair.substr(eq + 1), true, value)))
                req.params.emplace_back(name, value);
            if (amp == std::string_view::npos) break;
            query.remove_prefix(amp + 1);
        }
    }
    // An empty token means no token header at all, not a header with an empty value.
    if (!token.empty()) req.headers.emplace_back("token", token);
    req.headers.emplace_back("content-type", "application/json");
    req.body = std::string(body);
    return req;
}

// Sends one setup request and returns the "data" part of its answer. A reply that isn't JSON or
// has no "data" ends in Fail, so a broken setup isn't mistaken for a finding.
nlohmann::json Data(server::BackendServer& backend, std::string_view method,
                    std::string_view path, const nlohmann::json& body, const std::string& token) {
    const server::HttpResponse res =
        backend.Answer(Request(method, path, body.dump(), token));
    const auto j = nlohmann::json::parse(res.body, nullptr, false);
    if (j.is_discarded() || !j.contains("data")) fuzz::Fail("setup request failed: " + res.body);
    return j["data"];
}

// The backend and the two players' tokens that every input shares. The backend is declared first
// because the constructor body already sends requests to it.
struct World {
    server::BackendServer backend{server::BackendOptions{":memory:"}};
    std::string first, second;

    std::string Login(const char* device) {
        const auto data = Data(backend, "POST", "/social_app/app/google/login",
                               {{"googleId", device}, {"secret", ""}}, "");
        return data.value("token", "");
    }

    // Both logins come before the team is saved, since that request carries the first player's
    // token and so makes that player the one who creates the team.
    World() {
        first = Login("fuzz-first-device");
        second = Login("fuzz-second-device");
        if (first.empty() || second.empty()) fuzz::Fail("no login token");
        Data(backend, "POST", "/social_app/app/team/save",
             {{"id", 0},
              {"activity", ""},
              {"capacity", 0},
              {"country", ""},
              {"image", "teamlogo_pattern_sun02"},
              {"requiredLevel", 0},
              {"score", 0},
              {"teamDescribe", "We fuzz every day"},
              {"teamName", "Fuzzers"},
              {"teamType", "Open"}},
             first);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    // Built once, on the first input, and kept for the life of the process. What one input changes
    // in the backend is still there for the next, so a failure can depend on the inputs before it.
    static World world;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t eol = input.find('\n');
    std::string_view line = input.substr(0, eol);
    // Without a newline the whole input is the request line and the body is empty; the test is
    // needed because eol + 1 would wrap to 0 and repeat the line as body.
    const std::string_view body =
        eol == std::string_view::npos ? std::string_view() : input.substr(eol + 1);
    std::string token = world.first;
    if (line.starts_with("B ")) {
        token = world.second;
        line.remove_prefix(2);
    } else if (line.starts_with("- ")) {
        token.clear();
        line.remove_prefix(2);
    }
    const size_t space = line.find(' ');
    // A line with no space has no target and is dropped before the backend sees it. The target is
    // all that follows the first space, later spaces included.
    if (space == std::string_view::npos) return 0;
    const server::HttpRequest req =
        Request(line.substr(0, space), line.substr(space + 1), body, token);
    const bool api = req.path.starts_with(server::BackendServer::kBasePath);
    const server::HttpResponse res = world.backend.Answer(req);
    // The status range is checked for every answer, the envelope only for paths under the base
    // path.
    if (res.status < 200 || res.status > 599) fuzz::Fail("status " + std::to_string(res.status));
    if (api) {
        const auto j = nlohmann::json::parse(res.body, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("code"))
            fuzz::Fail("an answer that is not an envelope: " + res.body.substr(0, 200));
    }
    return 0;
}
