/*
 * Turns tagged text into coloured runs in three passes. Tokenize cuts the string into text and tag
 * candidates, ParseRichText then pairs the tags, and a last walk emits text under a stack of
 * colours. Tokens are views into the caller's string, which must stay alive and unchanged until
 * the runs have copied their parts.
 */
#include "engine/ui/RichText.h"

#include <utility>

namespace engine {

namespace {

struct Named {
    std::string_view name;
    Color color;
};

constexpr Named kNamed[] = {
    {"aqua", Color::Rgb(0, 255, 255)},     {"black", Color::Rgb(0, 0, 0)},
    {"blue", Color::Rgb(0, 0, 255)},       {"brown", Color::Rgb(165, 42, 42)},
    {"cyan", Color::Rgb(0, 255, 255)},     {"darkblue", Color::Rgb(0, 0, 160)},
    {"fuchsia", Color::Rgb(255, 0, 255)},  {"green", Color::Rgb(0, 128, 0)},
    {"grey", Color::Rgb(128, 128, 128)},   {"lightblue", Color::Rgb(173, 216, 230)},
    {"lime", Color::Rgb(0, 255, 0)},       {"magenta", Color::Rgb(255, 0, 255)},
    {"maroon", Color::Rgb(128, 0, 0)},     {"navy", Color::Rgb(0, 0, 128)},
    {"olive", Color::Rgb(128, 128, 0)},    {"orange", Color::Rgb(255, 165, 0)},
    {"purple", Color::Rgb(128, 0, 128)},   {"red", Color::Rgb(255, 0, 0)},
    {"silver", Color::Rgb(192, 192, 192)}, {"teal", Color::Rgb(0, 128, 128)},
    {"white", Color::Rgb(255, 255, 255)},  {"yellow", Color::Rgb(255, 255, 0)},
};

constexpr std::string_view kOpen = "<color=";
constexpr std::string_view kClose = "</color>";

enum class Kind { Text, Open, Close };

// `raw` keeps a tag's exact characters, so a tag left unmatched can be emitted as it was written.
struct Token {
    Kind kind;
    std::string_view raw;
    Color color{};
    bool matched = false;
};

std::optional<Color> ParseValue(std::string_view v) {
    if (!v.empty() && v.front() == '#') return Color::FromHex(v);
    return NamedColor(v);
}

std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> out;
    // Start of the text not yet in a token. It moves only when a tag is accepted, so rejected tags
    // remain inside the surrounding text.
    size_t textStart = 0;
    auto flushText = [&](size_t end) {
        if (end > textStart) out.push_back({Kind::Text, s.substr(textStart, end - textStart)});
    };
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '<') continue;
        std::string_view rest = s.substr(i);
        if (rest.starts_with(kClose)) {
            flushText(i);
            out.push_back({Kind::Close, rest.substr(0, kClose.size())});
            // Stops on the tag's last character, since the loop's ++i takes the final step.
            i += kClose.size() - 1;
            textStart = i + 1;
        } else if (rest.starts_with(kOpen)) {
            // The value reaches to the next '>', whatever lies between. In "<color=<color=red>"
            // the outer value "<color=red" is no colour, so scanning goes on one character later
            // and finds the inner tag, with the first "<color=" left as text.
            size_t end = rest.find('>');
            if (end == std::string_view::npos) continue;
            auto color = ParseValue(rest.substr(kOpen.size(), end - kOpen.size()));
            if (!color) continue;  // stays part of the text
            flushText(i);
            out.push_back({Kind::Open, rest.substr(0, end + 1), *color});
            i += end;
            textStart = i + 1;
        }
    }
    flushText(s.size());
    return out;
}

}  // namespace

std::optional<Color> NamedColor(std::string_view name) {
    for (auto& n : kNamed)
        if (n.name == name) return n.color;
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
    std::vector<Token> tokens = Tokenize(text);
    // Pair each close with the latest open one; whatever stays unpaired is plain text.
    std::vector<size_t> open;
    // In "<color=red>a<color=blue>b</color>" the close pairs with blue. The red tag stays
    // unmatched and is shown as text in the base colour, as is the "a" after it.
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (tokens[i].kind == Kind::Open) {
            open.push_back(i);
        } else if (tokens[i].kind == Kind::Close && !open.empty()) {
            tokens[open.back()].matched = tokens[i].matched = true;
            open.pop_back();
        }
    }
    std::vector<TextRun> runs;
    // `base` is never popped: only matched tags touch the stack, and a matched close comes after
    // its open, so colors.back() is valid throughout.
    std::vector<Color> colors{base};
    auto emit = [&](std::string_view s) {
        if (s.empty()) return;
        if (!runs.empty() && runs.back().color == colors.back())
            runs.back().text += s;
        else
            runs.push_back({std::string(s), colors.back()});
    };
    for (auto& t : tokens) {
        if (t.kind == Kind::Text || !t.matched) {
            emit(t.raw);
        } else if (t.kind == Kind::Open) {
            colors.push_back(t.color);
        } else {
            colors.pop_back();
        }
    }
    return runs;
}

}  // namespace engine
