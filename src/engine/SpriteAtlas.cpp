/*
 * Answers how to draw a sprite, given its name. The constructor loads rules and drawing sizes from
 * the resource folders; after that the rules stay fixed. Get serves from a cache and calls Make on
 * the first request, which layers the matching rule over the fallback and then lets an art file
 * override both. Define writes straight into the cache, so its entry comes before rules and files.
 */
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

// The comparison is exact and case-sensitive; an empty result makes ReadRules reject the rule.
std::optional<SpriteShape> ShapeFromName(const std::string& name) {
    for (auto& s : kShapes)
        if (name == s.name) return s.shape;
    return std::nullopt;
}

// '*' matches any run of characters, '/' included.
bool Matches(std::string_view pattern, std::string_view name) {
    // Greedy matching that can go back to the latest '*' only. For "a*bc" against "abbc", the star
    // first takes nothing, "b" matches, then 'c' fails against the second 'b'; the star takes one
    // character more and "bc" matches the rest.
    size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            // Let the star swallow one more character and try the rest of the pattern again from
            // there.
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left over match the empty run, so "icon*" also matches "icon".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

// The neutral shape a missing sprite is drawn as: a quiet grey that reads as "nothing here"
// on every backdrop, and never any text.
constexpr Color kMissingColor{0.69f, 0.75f, 0.77f, 0.85f};

// Compares whole path parts, so "a/../b" is refused but "a..b" is allowed.
bool SafeName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    for (const auto& part : fs::path(name))
        if (part == "..") return false;
    return true;
}

}  // namespace

// Folder order sets priority: exact rules, sizes and the fallback keep the first value stored, and
// patterns are tried in the order read. A folder without these files is skipped silently.
SpriteAtlas::SpriteAtlas(std::vector<fs::path> dirs) : dirs_(std::move(dirs)) {
    for (auto& dir : dirs_) {
        std::error_code ec;
        if (fs::is_regular_file(dir / "sprites.json", ec)) ReadRules(dir / "sprites.json");
        if (fs::is_regular_file(dir / "art" / "sizes.json", ec))
            ReadArtSizes(dir / "art" / "sizes.json");
    }
}

void SpriteAtlas::ReadArtSizes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // ends in the error below, as does a file that could not be read.
    json root = json::parse(text.str(), nullptr, false);
    if (!root.is_object()) {
        LogError(file.string() + ": must be a JSON object of [w, h] or [w, h, border]; not read");
        return;
    }
    for (auto& [name, v] : root.items()) {
        if (name.starts_with("_")) continue;
        // Width and height must be above 0 and at most 4096; only the border, at index 2, may be
        // 0. So [120, 40, 0] passes and [120, 0] does not.
        bool ok = v.is_array() && (v.size() == 2 || v.size() == 3);
        for (size_t i = 0; ok && i < v.size(); ++i)
            ok = v[i].is_number() && v[i].get<float>() >= 0 && v[i].get<float>() <= 4096 &&
                 (i == 2 || v[i].get<float>() > 0);
        if (!ok) {
            LogError(file.string() + ": '" + name + "': needs [w, h] or [w, h, border] in units");
            continue;
        }
        float border = v.size() == 3 ? v[2].get<float>() : 0;
        // emplace keeps an entry from an earlier folder. A faulty entry is never stored, so a
        // later folder can still supply that name.
        artSizes_.emplace(name, std::pair{Vec2{v[0].get<float>(), v[1].get<float>()}, border});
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
    // Always returns false, so that the reader below can log and reject in one statement.
    auto fault = [&](const std::string& where, const std::string& what) {
        LogError(file.string() + ": " + where + ": " + what + "; rule skipped");
        return false;
    };
    // Reads one rule; `allowed` names the keys it may have ('_' keys are comments).
    auto read = [&](const json& rule, const std::string& where, std::vector<std::string> allowed,
                    Look& look) {
        if (!rule.is_object()) return fault(where, "a rule must be a JSON object");
        for (auto& [key, v] : rule.items()) {
            // "match" is read by the patterns loop, not here.
            if (key.starts_with("_") || key == "match") continue;
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                return fault(where, "unknown key '" + key + "'");
            if (key == "shape") {
                // A value that is not a string and an unknown name both end up empty and share one
                // error.
                look.shape = v.is_string() ? ShapeFromName(v.get<std::string>()) : std::nullopt;
                if (!look.shape) return fault(where, "unknown shape " + v.dump());
            } else if (key == "color") {
                look.color = v.is_string() ? Color::FromHex(v.get<std::string>()) : std::nullopt;
                if (!look.color) return fault(where, "colour must be \"#RRGGBB\"");
            } else if (key == "label") {
                if (!v.is_string()) return fault(where, "label must be a string");
                look.label = v.get<std::string>();
            } else if (key == "slice") {
                if (!v.is_number() || v.get<float>() < 0)
                    return fault(where, "slice must be a number of units, 0 or more");
                look.slice = v.get<float>();
            } else if (key == "size") {
                bool ok = v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() &&
                          v[0].get<float>() > 0 && v[1].get<float>() > 0;
                if (!ok) return fault(where, "size must be [w, h] of positive numbers");
                look.size = Vec2{v[0].get<float>(), v[1].get<float>()};
            }
        }
        return true;
    };
    const std::vector<std::string> all = {"shape", "color", "label", "size", "slice"};

    for (auto& [key, value] : root.items()) {
        if (key.starts_with("_")) continue;
        if (key == "exact" && value.is_object()) {
            for (auto& [name, rule] : value.items()) {
                Look look;
                // A rule that fails halfway may have filled part of `look`; it is stored only when
                // the whole rule was read.
                if (read(rule, "exact '" + name + "'", all, look)) exact_.emplace(name, look);
            }
        } else if (key == "patterns" && value.is_array()) {
            for (auto& rule : value) {
                auto match = rule.is_object() ? rule.find("match") : rule.end();
                // The object test comes first, so `match` is only examined for a rule that can
                // have keys.
                if (!rule.is_object() || match == rule.end() || !match->is_string()) {
                    fault("patterns", "a pattern rule needs a \"match\" string");
                    continue;
                }
                Pattern p{match->get<std::string>(), {}};
                if (read(rule, "pattern '" + p.match + "'", all, p.look))
                    patterns_.push_back(std::move(p));
            }
        } else if (key == "fallback" && value.is_object()) {
            // The first valid fallback wins. Once one is set, later ones are not even read, so
            // their faults go unlogged.
            Look look;
            // Only the missing sprite's outline and size: it is always grey and unlabelled.
            if (!fallback_ && read(value, "fallback", {"shape", "size"}, look)) fallback_ = look;
        } else if (key == "exact" || key == "fallback" || key == "patterns") {
            LogError(file.string() + ": '" + key + "' must be " +
                     (key == "patterns" ? "a list" : "an object") + "; ignored");
        } else {
            LogError(file.string() + ": unknown key '" + key + "'; ignored");
        }
    }
}

// The pointer refers into exact_ or patterns_, which change only while the constructor runs.
const SpriteAtlas::Look* SpriteAtlas::RuleFor(const std::string& name) const {
    if (auto it = exact_.find(name); it != exact_.end()) return &it->second;
    for (const Pattern& p : patterns_)
        if (Matches(p.match, name)) return &p.look;
    return nullptr;
}

SpriteInfo SpriteAtlas::Make(const std::string& name) const {
    const Look* look = RuleFor(name);
    Look none, fallback = fallback_.value_or(Look{});
    SpriteInfo info;
    info.name = name;
    info.missing = look == nullptr;
    if (!look) look = &none;
    // Each part is settled separately. A rule with only shape "star", over a fallback of "rect"
    // and [40, 40], gives a white star of 40 by 40; without a fallback size it would be 80 by 80.
    info.shape = look->shape.value_or(fallback.shape.value_or(SpriteShape::RoundRect));
    info.size = look->size.value_or(fallback.size.value_or(Vec2{80, 80}));
    info.color = info.missing ? kMissingColor : look->color.value_or(Color::White());
    info.label = look->label.value_or("");
    info.slice = look->slice.value_or(0);

    // An empty name can still match a pattern such as "*", but no file is looked for.
    if (name.empty()) return info;
    if (!SafeName(name)) {
        LogWarning("sprite '" + name + "': not looked up as a file, the name leaves the folder");
        return info;
    }
    // The first folder with either file wins, so a PNG in an earlier folder beats an SVG in a
    // later one.
    for (auto& dir : dirs_) {
        std::error_code ec;
        if (fs::path svg = dir / "art" / (name + ".svg"); fs::is_regular_file(svg, ec)) {
            info.svg = svg;
            break;
        }
        if (fs::path png = dir / (name + ".png"); fs::is_regular_file(png, ec)) {
            info.png = png;
            break;
        }
    }
    if (info.HasArt()) {
        // Listed sizes apply to SVG drawings only; a PNG, or an unlisted drawing, keeps the size
        // and slice worked out above.
        if (auto it = artSizes_.find(name); it != artSizes_.end() && !info.svg.empty()) {
            info.size = it->second.first;
            info.slice = it->second.second;
        }
        // Art makes up for a missing rule. Colour and label belong to the shape a rule draws, so
        // they are reset.
        info.missing = false;
        info.color = Color::White();
        info.label.clear();
    }
    return info;
}

// Checks the cache first so that defined sprites count. A fresh result is not stored, which leaves
// the first Get to report a missing name.
bool SpriteAtlas::Covered(const std::string& name) const {
    if (auto it = cache_.find(name); it != cache_.end()) return !it->second.missing;
    return !Make(name).missing;
}

// Missing results are cached too, which keeps the warning to one per name; art added later under a
// cached name goes unnoticed. The reference stays valid as the map grows, but Define on the same
// name overwrites what it refers to.
const SpriteInfo& SpriteAtlas::Get(const std::string& name) {
    auto it = cache_.find(name);
    if (it == cache_.end()) {
        it = cache_.emplace(name, Make(name)).first;
        if (it->second.missing)
            LogWarning("sprite '" + name +
                       "': no drawing and no rule in sprites.json; drawn as a neutral shape");
    }
    return it->second;
}

void SpriteAtlas::Define(SpriteInfo info) {
    // Copied first, because `info` is moved from on the next line.
    std::string name = info.name;
    cache_[name] = std::move(info);
}

}  // namespace engine
