#pragma once
// Reads and checks what a request carries: JSON body members, query values and path
// arguments. The first fault is kept and answered as a 400 that names it; until then every
// read returns the value or, for a missing body member, 0 or empty text, as the game's records
// read a missing member.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "server/BackendRoutes.h"

namespace server {

struct TextRule {
    int minChars = 0;  // characters, not bytes
    int maxChars = 0;
    // Line breaks, tabs and the joiners of emoji sequences allowed; other control and format
    // characters never (RequestReader.cpp).
    bool multiLine = false;
    bool trim = false;  // blanks of any script at both ends dropped before the length is checked
};

struct PageArgs {
    int pageNo = 1;  // as sent; 0 and 1 both name the first page
    int limit = 0;
    int offset = 0;
};

class RequestReader {
public:
    explicit RequestReader(const HttpRequest& request) : request_(request) {}

    // The body must be one JSON object; members it does not name are ignored.
    void ReadBody();
    int Int(const char* member, int min, int max);
    std::string Text(const char* member, const TextRule& rule);

    // A query value that is absent reads as `fallback`, or is a fault without one.
    int QueryInt(const char* name, int min, int max, std::optional<int> fallback);
    std::string QueryText(const char* name, const TextRule& rule);
    // pageNo (0 to 100000) and limit (1 to maxLimit).
    PageArgs Page(int defaultLimit, int maxLimit = 100);
    // A path argument: the regular expression's group `group`.
    int PathInt(int group, int min, int max);

    void Require(bool ok, const std::string& fault);
    bool Ok() const { return fault_.empty(); }
    const std::string& Fault() const { return fault_; }
    RouteReply Refusal() const { return Refused(400, fault_); }

private:
    void Fail(std::string fault);
    std::optional<int> ParseInt(std::string_view text) const;
    std::string CheckText(std::string what, std::string text, const TextRule& rule);

    const HttpRequest& request_;
    nlohmann::json body_ = nlohmann::json::object();
    std::string fault_;
};

// Blanks (spaces, tabs, line breaks) taken from both ends.
std::string TrimBlanks(std::string_view text);

}  // namespace server
