#include "server/RequestReader.h"

#include <httplib.h>

#include <algorithm>
#include <charconv>
#include <limits>

namespace server {

namespace {

// Counts characters of valid UTF-8; nullopt for anything else.
std::optional<int> Utf8Length(std::string_view s) {
    int count = 0;
    for (size_t i = 0; i < s.size(); ++count) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t len = c < 0x80           ? 1
                           : (c >> 5) == 0x6  ? 2
                           : (c >> 4) == 0xE  ? 3
                           : (c >> 3) == 0x1E ? 4
                                              : 0;
        if (len == 0 || i + len > s.size()) return std::nullopt;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return std::nullopt;
        i += len;
    }
    return count;
}

bool HasControl(std::string_view s, bool multiLine) {
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (multiLine && (c == '\n' || c == '\r' || c == '\t')) continue;
        if (c < 0x20 || c == 0x7F) return true;
    }
    return false;
}

std::string Range(int min, int max) {
    return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

}  // namespace

void RequestReader::Fail(std::string fault) {
    if (fault_.empty()) fault_ = std::move(fault);
}

void RequestReader::Require(bool ok, const std::string& fault) {
    if (!ok) Fail(fault);
}

void RequestReader::ReadBody() {
    auto parsed = nlohmann::json::parse(request_.body, nullptr, false);
    if (parsed.is_discarded()) return Fail("the body is not JSON");
    if (!parsed.is_object()) return Fail("the body is not a JSON object");
    body_ = std::move(parsed);
}

int RequestReader::Int(const char* member, int min, int max) {
    int64_t value = 0;
    const auto it = body_.find(member);
    if (it != body_.end()) {
        if (it->is_number_unsigned())
            value = static_cast<int64_t>(
                std::min<uint64_t>(it->get<uint64_t>(), std::numeric_limits<int64_t>::max()));
        else if (it->is_number_integer())
            value = it->get<int64_t>();
        else
            value = int64_t(min) - 1;  // a fraction, a text or a flag is no whole number
    }
    if (value < min || value > max) {
        Fail("'" + std::string(member) + "' must be " + Range(min, max));
        return min;
    }
    return static_cast<int>(value);
}

std::string RequestReader::Text(const char* member, const TextRule& rule) {
    const auto it = body_.find(member);
    if (it == body_.end()) return CheckText("'" + std::string(member) + "'", {}, rule);
    if (!it->is_string()) {
        Fail("'" + std::string(member) + "' must be a text");
        return {};
    }
    return CheckText("'" + std::string(member) + "'", it->get<std::string>(), rule);
}

std::string RequestReader::CheckText(std::string what, std::string text, const TextRule& rule) {
    if (rule.trim) text = TrimBlanks(text);
    const auto length = Utf8Length(text);
    if (!length) {
        Fail(what + " is not valid UTF-8");
        return {};
    }
    if (*length < rule.minChars || *length > rule.maxChars) {
        Fail(what + " must hold " + std::to_string(rule.minChars) + " to " +
             std::to_string(rule.maxChars) + " characters");
        return {};
    }
    if (HasControl(text, rule.multiLine)) {
        Fail(what + " holds a control character");
        return {};
    }
    return text;
}

std::optional<int> RequestReader::ParseInt(std::string_view text) const {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

int RequestReader::QueryInt(const char* name, int min, int max, std::optional<int> fallback) {
    if (!request_.has_param(name)) {
        if (!fallback) Fail("the query lacks '" + std::string(name) + "'");
        return fallback.value_or(min);
    }
    const auto value = ParseInt(request_.get_param_value(name));
    if (!value || *value < min || *value > max) {
        Fail("query '" + std::string(name) + "' must be " + Range(min, max));
        return min;
    }
    return *value;
}

std::string RequestReader::QueryText(const char* name, const TextRule& rule) {
    return CheckText("query '" + std::string(name) + "'", request_.get_param_value(name), rule);
}

PageArgs RequestReader::Page(int defaultLimit, int maxLimit) {
    PageArgs page;
    page.pageNo = QueryInt("pageNo", 0, 100000, 1);
    page.limit = QueryInt("limit", 1, maxLimit, defaultLimit);
    page.offset = (std::max(page.pageNo, 1) - 1) * page.limit;
    return page;
}

int RequestReader::PathInt(int group, int min, int max) {
    const auto value = group < static_cast<int>(request_.matches.size())
                           ? ParseInt(request_.matches[group].str())
                           : std::nullopt;
    if (!value || *value < min || *value > max) {
        Fail("the path's id must be " + Range(min, max));
        return min;
    }
    return *value;
}

std::string TrimBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    size_t begin = 0, end = text.size();
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

}  // namespace server
