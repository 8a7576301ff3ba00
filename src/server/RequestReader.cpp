/*
 * Turns the raw parts of a request into checked values. A handler calls ReadBody before any body
 * read, then makes its typed reads, and tests Ok before using what they returned. Faults don't
 * throw: a failed read records its message through Fail and returns the lower bound or empty text,
 * so the handler can read on. Body and query texts both pass through CheckText, which works by
 * character rather than by byte.
 */
#include "server/RequestReader.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>
#include <vector>

namespace server {

namespace {

// One character of a text and where its bytes begin.
struct CodePoint {
    char32_t value;
    size_t offset;
};

// Strict UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing above U+10FFFF, no
// stray or missing continuation bytes. Nullopt for anything else.
std::optional<std::vector<CodePoint>> DecodeUtf8(std::string_view s) {
    std::vector<CodePoint> out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        size_t len = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            len = 1;
            cp = c;
        } else if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            cp = c & 0x07;
        } else {
            return std::nullopt;  // a continuation byte first, C0/C1 (always overlong), F5 on
        }
        if (i + len > s.size()) return std::nullopt;
        for (size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (b & 0x3F);
        }
        // The lead byte alone doesn't rule these out: E0 80 80 decodes to 0, which needs one byte,
        // and F4 90 80 80 to 0x110000, past the last code point.
        if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        out.push_back({cp, i});
        i += len;
    }
    return out;
}

// Unicode's format characters (general category Cf, Unicode 15).
bool IsFormat(char32_t c) {
    static constexpr std::pair<char32_t, char32_t> kFormat[] = {
        {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
        {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
        {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
        {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
        {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
        {0xE0020, 0xE007F},
    };
    for (const auto& [lo, hi] : kFormat)
        if (c >= lo && c <= hi) return true;
    return false;
}

// What no text may hold: control characters (Cc), format characters (Cf: the bidi
// overrides, isolates and marks, zero-width characters, the byte-order mark...), the line
// and paragraph separators and the noncharacters. Texts of several lines keep their line
// breaks and tabs, and the joiners and tags that emoji sequences are made of.
bool IsRefused(char32_t c, bool multiLine) {
    // The exemptions have to come first, since the tests below would refuse these same characters.
    if (multiLine && (c == '\n' || c == '\r' || c == '\t')) return false;
    if (multiLine && (c == 0x200C || c == 0x200D || (c >= 0xE0020 && c <= 0xE007F))) return false;
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
    if (c == 0x2028 || c == 0x2029) return true;
    // The mask ignores the plane and the lowest bit, so the last two code points of each plane
    // match, as 0x1FFFE and 0x1FFFF do.
    if ((c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE) return true;
    return IsFormat(c);
}

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

std::string Range(int min, int max) {
    return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

}  // namespace

// Later faults are dropped, so the order of a handler's reads decides which one the client is
// told. A fault must not be empty, as Ok takes empty text for no fault.
void RequestReader::Fail(std::string fault) {
    if (fault_.empty()) fault_ = std::move(fault);
}

void RequestReader::Require(bool ok, const std::string& fault) {
    if (!ok) Fail(fault);
}

void RequestReader::ReadBody() {
    // With exceptions off, a syntax error comes back as a discarded value. After a fault body_ is
    // still the empty object, so later reads find no members.
    auto parsed = nlohmann::json::parse(request_.body, nullptr, false);
    if (parsed.is_discarded()) return Fail("the body is not JSON");
    if (!parsed.is_object()) return Fail("the body is not a JSON object");
    body_ = std::move(parsed);
}

// An absent member counts as 0 and still has to lie in the range, so a minimum of 1 makes the
// member required.
int RequestReader::Int(const char* member, int min, int max) {
    int64_t value = 0;
    const auto it = body_.find(member);
    if (it != body_.end()) {
        // Unsigned has to be tested first, because is_number_integer is true for it too. The cap
        // keeps 18446744073709551615 a huge value that fails the range check instead of wrapping
        // to -1.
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
    auto points = DecodeUtf8(text);
    if (!points) {
        Fail(what + " is not valid UTF-8");
        return {};
    }
    if (rule.trim) {
        // Blanks of any script at both ends, so that a name of spaces alone is blank.
        size_t first = 0, last = points->size();
        while (first < last && IsSpace((*points)[first].value))
            ++first;
        while (last > first && IsSpace((*points)[last - 1].value))
            --last;
        // Character positions become byte positions here. For U+00A0, 'A', 'b' and a space the
        // offsets are 0, 2, 3 and 4; first is 1 and last is 3, so bytes 2 and 3 stay. If all is
        // blank, both ends are text.size() and nothing is left.
        const size_t from = first < points->size() ? (*points)[first].offset : text.size();
        const size_t to = last < points->size() ? (*points)[last].offset : text.size();
        text = text.substr(from, to - from);
        // Cut to match the text, so the length below counts what is left. The offsets still refer
        // to the untrimmed text.
        points->assign(points->begin() + static_cast<long>(first),
                       points->begin() + static_cast<long>(last));
    }
    const auto length = static_cast<int>(points->size());
    if (length < rule.minChars || length > rule.maxChars) {
        Fail(what + " must hold " + std::to_string(rule.minChars) + " to " +
             std::to_string(rule.maxChars) + " characters");
        return {};
    }
    for (const CodePoint& p : *points) {
        if (IsRefused(p.value, rule.multiLine)) {
            Fail(what + " holds a control character or a format character");
            return {};
        }
    }
    return text;
}

// from_chars takes a minus sign but no plus sign or leading blank, and reports a number beyond int
// as an error. Comparing end with the text's end refuses "12a".
std::optional<int> RequestReader::ParseInt(std::string_view text) const {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// A value that is present but empty or malformed is a fault even with a fallback; the fallback
// itself isn't checked against the range.
int RequestReader::QueryInt(const char* name, int min, int max, std::optional<int> fallback) {
    if (!request_.HasParam(name)) {
        if (!fallback) Fail("the query lacks '" + std::string(name) + "'");
        return fallback.value_or(min);
    }
    const auto value = ParseInt(request_.Param(name));
    if (!value || *value < min || *value > max) {
        Fail("query '" + std::string(name) + "' must be " + Range(min, max));
        return min;
    }
    return *value;
}

std::string RequestReader::QueryText(const char* name, const TextRule& rule) {
    return CheckText("query '" + std::string(name) + "'", request_.Param(name), rule);
}

PageArgs RequestReader::Page(int defaultLimit, int maxLimit) {
    PageArgs page;
    page.pageNo = QueryInt("pageNo", 0, 100000, 1);
    page.limit = QueryInt("limit", 1, maxLimit, defaultLimit);
    // Page 3 with a limit of 20 starts at row 40. The cap on pageNo keeps the product within int
    // at the default maxLimit: 99999 * 100 is 9999900.
    page.offset = (std::max(page.pageNo, 1) - 1) * page.limit;
    return page;
}

int RequestReader::PathInt(int group, int min, int max) {
    const auto value = group < static_cast<int>(request_.pathArgs.size())
                           ? ParseInt(request_.pathArgs[group])
                           : std::nullopt;
    if (!value || *value < min || *value > max) {
        Fail("the path's id must be " + Range(min, max));
        return min;
    }
    return *value;
}

// Works on bytes without decoding, since none of these blanks can occur inside a multi-byte UTF-8
// character. Unlike CheckText's trimming, it leaves blanks such as U+00A0.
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
