#pragma once
// The compact JSON of the game's analytics records: one object without spaces, keys in the
// record's declaration order, and a field written only when it differs from its type's
// default (0 for numbers, no value for texts; an empty text is written). That is why every
// "no" flag the game sends is -1, never 0.
//
//   struct R { int a = 0; std::optional<std::string> b;
//              static constexpr auto Fields() { return std::tuple{TallyField("a", &R::a), ...}; }
//              };
//   EncodeTally(R{.a = -1}) == R"({"a":-1})"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>

#include <nlohmann/json.hpp>

namespace platform {

template <class R, class T>
struct TallyField {
    constexpr TallyField(const char* n, T R::*m) : name(n), member(m) {}
    const char* name;
    T R::*member;
};
template <class R, class T>
TallyField(const char*, T R::*) -> TallyField<R, T>;

namespace detail {

inline void AppendKey(std::string& out, const char* name) {
    out += out.size() > 1 ? ",\"" : "\"";
    out += name;
    out += "\":";
}

inline void AppendTally(std::string& out, const char* name, int v) {
    if (v == 0) return;
    AppendKey(out, name);
    out += std::to_string(v);
}

inline void AppendTally(std::string& out, const char* name, float v) {
    if (v == 0 || !std::isfinite(v)) return;
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, v).ptr;  // the shortest text of the float
    AppendKey(out, name);
    out.append(buf, end);
}

inline void AppendTally(std::string& out, const char* name, const std::optional<std::string>& v) {
    if (!v) return;
    AppendKey(out, name);
    out += nlohmann::json(*v).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace detail

template <class R>
std::string EncodeTally(const R& record) {
    std::string out = "{";
    std::apply(
        [&](const auto&... f) { (detail::AppendTally(out, f.name, record.*(f.member)), ...); },
        R::Fields());
    out += '}';
    return out;
}

}  // namespace platform
