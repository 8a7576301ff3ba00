#pragma once
// Records to and from JSON through a table of their fields. A record type lists its fields,
// in the order they are stored, in a static Fields():
//
//   static constexpr auto Fields() {
//       return std::tuple{Field("num", &Booster::num, kNotNegative<int>), ...};
//   }
//
// Writing emits the fields in that order (in full order with nlohmann::ordered_json).
// Reading tolerates absent fields: the record keeps the value it had (its default). A value
// of the wrong type, out of range or refused by the field's rule is not taken either, and is
// reported with its path ("walletData.coin: -5 refused: must not be negative"); callers
// decide whether a report means repair (saves) or refusal (configuration tables).

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Date.h"
#include "engine/Math.h"

namespace core {

// Longest list a record may hold; longer ones in a file are refused.
inline constexpr size_t kMaxListLength = 1000;

// What a field's value must satisfy beyond its type.
template <class T>
struct Rule {
    bool (*ok)(const T&);
    const char* text;
};

template <class T>
inline constexpr Rule<T> kNotNegative{[](const T& v) { return v >= T{}; }, "must not be negative"};
inline constexpr Rule<int> kAtLeastOne{[](const int& v) { return v >= 1; }, "must be 1 or more"};

template <class R, class T>
struct FieldDef {
    const char* name;
    T R::*member;
    Rule<T> rule{nullptr, nullptr};
};

template <class R, class T>
constexpr FieldDef<R, T> Field(const char* name, T R::*member) {
    return {name, member};
}
template <class R, class T>
constexpr FieldDef<R, T> Field(const char* name, T R::*member, Rule<T> rule) {
    return {name, member, rule};
}

// Enumerations stored as their int value declare the values they may take.
template <class E>
struct EnumRange;

template <class T>
concept Record = requires {
    T::Fields();
};
template <class E>
concept RangedEnum = std::is_enum_v<E> && requires {
    EnumRange<E>::min;
    EnumRange<E>::max;
};

// The problems one read found, each "path: what".
struct ReadReport {
    std::vector<std::string> issues;

    bool Clean() const { return issues.empty(); }
    bool WrongType(const std::string& path, const char* wanted, const nlohmann::json& got) {
        issues.push_back(Where(path) + "expected " + wanted + ", found " + got.type_name());
        return false;
    }
    bool Refused(const std::string& path, const nlohmann::json& got, std::string_view why) {
        std::string text = got.dump();
        if (text.size() > 60) text = text.substr(0, 57) + "...";
        return RefusedText(path, text, why);
    }
    bool RefusedText(const std::string& path, std::string_view what, std::string_view why) {
        issues.push_back(Where(path) + std::string(what) + " refused: " + std::string(why));
        return false;
    }

private:
    static std::string Where(const std::string& path) { return path.empty() ? "" : path + ": "; }
};

// Reading. Each returns false, with the problem reported, when it did not take the value.

inline bool ReadValue(const nlohmann::json& j, bool& out, const std::string& path,
                      ReadReport& report) {
    if (!j.is_boolean()) return report.WrongType(path, "a boolean", j);
    out = j.get<bool>();
    return true;
}

template <std::integral T>
requires(!std::same_as<T, bool>) bool ReadValue(const nlohmann::json& j, T& out,
                                                const std::string& path, ReadReport& report) {
    if (!j.is_number_integer()) return report.WrongType(path, "an integer", j);
    if (j.is_number_unsigned()) {
        auto v = j.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<T>::max()))
            return report.Refused(path, j, "out of range");
        out = static_cast<T>(v);
    } else {
        auto v = j.get<int64_t>();
        if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
            v > static_cast<int64_t>(std::numeric_limits<T>::max()))
            return report.Refused(path, j, "out of range");
        out = static_cast<T>(v);
    }
    return true;
}

inline bool ReadValue(const nlohmann::json& j, float& out, const std::string& path,
                      ReadReport& report) {
    if (!j.is_number()) return report.WrongType(path, "a number", j);
    double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
        return report.Refused(path, j, "out of range");
    out = static_cast<float>(v);
    return true;
}

inline bool ReadValue(const nlohmann::json& j, std::string& out, const std::string& path,
                      ReadReport& report) {
    if (!j.is_string()) return report.WrongType(path, "a string", j);
    out = j.get<std::string>();
    return true;
}

template <RangedEnum E>
bool ReadValue(const nlohmann::json& j, E& out, const std::string& path, ReadReport& report) {
    int v = 0;
    if (!ReadValue(j, v, path, report)) return false;
    if (v < EnumRange<E>::min || v > EnumRange<E>::max)
        return report.Refused(path, j, "not a known value");
    out = static_cast<E>(v);
    return true;
}

inline bool ReadValue(const nlohmann::json& j, Date& out, const std::string& path,
                      ReadReport& report) {
    int64_t ticks = 0;
    if (!ReadValue(j, ticks, path, report)) return false;
    if (ticks < 0 || ticks > Date::kMaxTicks) return report.Refused(path, j, "not a date");
    out.ticks = ticks;
    return true;
}

inline bool ReadValue(const nlohmann::json& j, engine::Vec2& out, const std::string& path,
                      ReadReport& report) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
        return report.WrongType(path, "a point [x, y]", j);
    float x = 0, y = 0;
    if (!ReadValue(j[0], x, path, report) || !ReadValue(j[1], y, path, report)) return false;
    out = {x, y};
    return true;
}

template <Record R>
bool ReadValue(const nlohmann::json& j, R& out, const std::string& path, ReadReport& report);

template <class T>
bool ReadValue(const nlohmann::json& j, std::vector<T>& out, const std::string& path,
               ReadReport& report) {
    if (!j.is_array()) return report.WrongType(path, "a list", j);
    if (j.size() > kMaxListLength)
        return report.RefusedText(path, "a list of " + std::to_string(j.size()), "too long");
    std::vector<T> items(j.size());
    for (size_t i = 0; i < j.size(); ++i)
        if (!ReadValue(j[i], items[i], path + "[" + std::to_string(i) + "]", report)) return false;
    out = std::move(items);
    return true;
}

template <class T>
bool ReadValue(const nlohmann::json& j, std::optional<T>& out, const std::string& path,
               ReadReport& report) {
    if (j.is_null()) {
        out.reset();
        return true;
    }
    T value = out.value_or(T{});
    if (!ReadValue(j, value, path, report)) return false;
    out = std::move(value);
    return true;
}

template <Record R>
bool ReadValue(const nlohmann::json& j, R& out, const std::string& path, ReadReport& report) {
    if (!j.is_object()) return report.WrongType(path, "an object", j);
    std::apply(
        [&](const auto&... field) {
            auto one = [&](const auto& f) {
                auto it = j.find(f.name);
                if (it == j.end()) return;
                std::string at = path.empty() ? f.name : path + "." + f.name;
                auto value = out.*(f.member);
                if (!ReadValue(*it, value, at, report)) return;
                if (f.rule.ok && !f.rule.ok(value)) {
                    report.Refused(at, *it, f.rule.text);
                    return;
                }
                out.*(f.member) = std::move(value);
            };
            (one(field), ...);
        },
        R::Fields());
    return true;
}

// Writing.

template <class J>
void WriteValue(J& j, bool v) {
    j = v;
}
template <class J, std::integral T>
requires(!std::same_as<T, bool>) void WriteValue(J& j, T v) {
    j = v;
}
template <class J>
void WriteValue(J& j, float v) {
    j = v;
}
template <class J>
void WriteValue(J& j, const std::string& v) {
    j = v;
}
template <class J, RangedEnum E>
void WriteValue(J& j, E v) {
    j = static_cast<int>(v);
}
template <class J>
void WriteValue(J& j, const Date& v) {
    j = v.ticks;
}
template <class J>
void WriteValue(J& j, const engine::Vec2& v) {
    j = J::array({v.x, v.y});
}
template <class J, Record R>
void WriteValue(J& j, const R& record);

template <class J, class T>
void WriteValue(J& j, const std::vector<T>& list) {
    j = J::array();
    for (const T& item : list) {
        J e;
        WriteValue(e, item);
        j.push_back(std::move(e));
    }
}
template <class J, class T>
void WriteValue(J& j, const std::optional<T>& v) {
    if (v)
        WriteValue(j, *v);
    else
        j = nullptr;
}

template <class J, Record R>
void WriteValue(J& j, const R& record) {
    j = J::object();
    std::apply(
        [&](const auto&... field) {
            auto one = [&](const auto& f) {
                const auto& value = record.*(f.member);
                if constexpr (requires { value.has_value(); }) {
                    if (!value.has_value()) return;  // absent fields stay absent
                }
                WriteValue(j[f.name], value);
            };
            (one(field), ...);
        },
        R::Fields());
}

// So that `nlohmann::json j = record;` works for every record.
template <class J, Record R>
void to_json(J& j, const R& record) {
    WriteValue(j, record);
}

}  // namespace core
