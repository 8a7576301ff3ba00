#include "engine/SpriteAtlas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/FileRead.h"
#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct ShapeName {
    const char* name;
    SpriteShape shape;
};
const ShapeName kShapes[] = {
    {"rect", SpriteShape::Rect},         {"roundrect", SpriteShape::RoundRect},
    {"circle", SpriteShape::Circle},     {"diamond", SpriteShape::Diamond},
    {"triangle", SpriteShape::Triangle}, {"star", SpriteShape::Star},
    {"hexagon", SpriteShape::Hexagon},   {"heart", SpriteShape::Heart},
};

std::optional<SpriteShape> ShapeFromName(const std::string& name) {
    for (auto& s : kShapes)
        if (name == s.name) return s.shape;
    return std::nullopt;
}

// '*' matches any run of characters, '/' included.
bool Matches(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// FNV-1a: the same colour for a name on every platform and every run.
uint32_t Hash(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

Color HashedColor(std::string_view name) {
    float hue = static_cast<float>(Hash(name) % 360u) / 60.f;
    const float s = 0.55f, v = 0.85f;
    float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.f) - 1)), m = v - c;
    float rgb[6][3] = {{c, x, 0}, {x, c, 0}, {0, c, x}, {0, x, c}, {x, 0, c}, {c, 0, x}};
    auto& k = rgb[static_cast<int>(hue) % 6];
    return {k[0] + m, k[1] + m, k[2] + m, 1};
}

// Initials of the last path segment's words, then its trailing number: "ui/btn_play" ->
// "BP", "bgs/bg3" -> "B3", "target/17" -> "17".
std::string LabelFromName(const std::string& name) {
    std::string seg = name.substr(name.rfind('/') == std::string::npos ? 0 : name.rfind('/') + 1);
    size_t digits = seg.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(seg[digits - 1])))
        --digits;
    std::string number = seg.substr(digits, 3);
    std::string label;
    bool wordStart = true;
    char prev = 0;
    for (size_t i = 0; i < digits && label.size() < 3; ++i) {
        unsigned char c = static_cast<unsigned char>(seg[i]);
        if (!std::isalnum(c)) {
            wordStart = true;
        } else {
            if (wordStart || (std::isupper(c) && std::islower(static_cast<unsigned char>(prev))))
                label += static_cast<char>(std::toupper(c));
            wordStart = false;
        }
        prev = static_cast<char>(c);
    }
    label += number;
    return label.empty() ? "?" : label;
}

bool SafeName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    for (const auto& part : fs::path(name))
        if (part == "..") return false;
    return true;
}

}  // namespace

SpriteAtlas::SpriteAtlas(std::vector<fs::path> dirs) : dirs_(std::move(dirs)) {
    for (auto& dir : dirs_) {
        std::error_code ec;
        if (fs::is_regular_file(dir / "sprites.json", ec)) ReadRules(dir / "sprites.json");
    }
}

void SpriteAtlas::ReadRules(const fs::path& file) {
    FileRead rules = ReadWholeFile(file);
    if (!rules.Ok()) {
        LogError(file.string() + ": no sprite rules read: " + rules.fault);
        return;
    }
    json root;
    try {
        root = json::parse(rules.bytes);
    } catch (const json::parse_error& e) {
        LogError(file.string() + ": malformed JSON, no sprite rules read: " + e.what());
        return;
    }
    if (!root.is_object()) {
        LogError(file.string() + ": sprite rules must be a JSON object");
        return;
    }
    auto fault = [&](const std::string& where, const std::string& what) {
        LogError(file.string() + ": " + where + ": " + what + "; rule skipped");
        return false;
    };
    // Reads one rule; `allowed` names the keys it may have ('_' keys are comments).
    auto read = [&](const json& rule, const std::string& where, std::vector<std::string> allowed,
                    Look& look) {
        if (!rule.is_object()) return fault(where, "a rule must be a JSON object");
        for (auto& [key, v] : rule.items()) {
            if (key.starts_with("_") || key == "match") continue;
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                return fault(where, "unknown key '" + key + "'");
            if (key == "shape") {
                look.shape = v.is_string() ? ShapeFromName(v.get<std::string>()) : std::nullopt;
                if (!look.shape) return fault(where, "unknown shape " + v.dump());
            } else if (key == "color") {
                look.color = v.is_string() ? Color::FromHex(v.get<std::string>()) : std::nullopt;
                if (!look.color) return fault(where, "colour must be \"#RRGGBB\"");
            } else if (key == "label") {
                if (!v.is_string()) return fault(where, "label must be a string");
                look.label = v.get<std::string>();
            } else if (key == "size") {
                bool ok = v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() &&
                          v[0].get<float>() > 0 && v[1].get<float>() > 0;
                if (!ok) return fault(where, "size must be [w, h] of positive numbers");
                look.size = Vec2{v[0].get<float>(), v[1].get<float>()};
            }
        }
        return true;
    };
    const std::vector<std::string> all = {"shape", "color", "label", "size"};

    for (auto& [key, value] : root.items()) {
        if (key.starts_with("_")) continue;
        if (key == "exact" && value.is_object()) {
            for (auto& [name, rule] : value.items()) {
                Look look;
                if (read(rule, "exact '" + name + "'", all, look)) exact_.emplace(name, look);
            }
        } else if (key == "patterns" && value.is_array()) {
            for (auto& rule : value) {
                auto match = rule.is_object() ? rule.find("match") : rule.end();
                if (!rule.is_object() || match == rule.end() || !match->is_string()) {
                    fault("patterns", "a pattern rule needs a \"match\" string");
                    continue;
                }
                Pattern p{match->get<std::string>(), {}};
                if (read(rule, "pattern '" + p.match + "'", all, p.look))
                    patterns_.push_back(std::move(p));
            }
        } else if (key == "fallback" && value.is_object()) {
            Look look;
            // Its colour and label always come from the name.
            if (!fallback_ && read(value, "fallback", {"shape", "size"}, look)) fallback_ = look;
        } else if (key == "exact" || key == "fallback" || key == "patterns") {
            LogError(file.string() + ": '" + key + "' must be " +
                     (key == "patterns" ? "a list" : "an object") + "; ignored");
        } else {
            LogError(file.string() + ": unknown key '" + key + "'; ignored");
        }
    }
}

SpriteInfo SpriteAtlas::Make(const std::string& name) const {
    const Look* look = nullptr;
    if (auto it = exact_.find(name); it != exact_.end()) look = &it->second;
    for (size_t i = 0; !look && i < patterns_.size(); ++i)
        if (Matches(patterns_[i].match, name)) look = &patterns_[i].look;
    Look none, fallback = fallback_.value_or(Look{});
    if (!look) look = &none;

    SpriteInfo info;
    info.name = name;
    info.shape = look->shape.value_or(fallback.shape.value_or(SpriteShape::RoundRect));
    info.size = look->size.value_or(fallback.size.value_or(Vec2{80, 80}));
    info.color = look->color ? *look->color : HashedColor(name);
    info.label = look->label ? *look->label : LabelFromName(name);

    if (name.empty()) return info;
    if (!SafeName(name)) {
        LogWarning("sprite '" + name + "': not looked up as a file, the name leaves the folder");
        return info;
    }
    for (auto& dir : dirs_) {
        fs::path png = dir / (name + ".png");
        std::error_code ec;
        if (fs::is_regular_file(png, ec)) {
            info.png = png;
            info.color = Color::White();
            info.label.clear();
            break;
        }
    }
    return info;
}

const SpriteInfo& SpriteAtlas::Get(const std::string& name) {
    auto it = cache_.find(name);
    if (it == cache_.end()) it = cache_.emplace(name, Make(name)).first;
    return it->second;
}

void SpriteAtlas::Define(SpriteInfo info) {
    std::string name = info.name;
    cache_[name] = std::move(info);
}

}  // namespace engine
