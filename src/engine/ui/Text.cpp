/*
 * Splits a label's text into coloured runs and derives the plain text and the preferred width from
 * them. The fields are public and may be written at any moment, so Runs compares them with copies
 * kept from the last split to decide whether to rebuild.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <string_view>

#include "engine/FieldBinder.h"
#include "engine/ui/EnumField.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

const std::vector<TextRun>& Text::Runs() const {
    // runsValid_ forces the first build. The returned reference points at the cache, so a later
    // call after a change replaces its contents.
    if (runsValid_ && runsText_ == text && runsColor_ == color && runsRich_ == richText)
        return runs_;
    runsText_ = text;
    runsColor_ = color;
    runsRich_ = richText;
    runsValid_ = true;
    if (richText) {
        // Tagged runs fade with the label: its alpha multiplies theirs.
        runs_ = ParseRichText(text, {color.r, color.g, color.b, 1});
        for (auto& r : runs_)
            r.color.a *= color.a;
    } else {
        runs_.clear();
        if (!text.empty()) runs_.push_back({text, color});
    }
    return runs_;
}

std::string Text::PlainText() const {
    std::string out;
    for (auto& r : Runs())
        out += r.text;
    return out;
}

float Text::PreferredWidth() const {
    const TextMetrics& m = TextMetrics::Current();
    std::string plain = PlainText();
    std::string_view rest = plain;
    float widest = 0;
    while (true) {
        size_t nl = rest.find('\n');
        widest = std::max(widest, m.LineWidth(rest.substr(0, nl), fontSize));
        if (nl == std::string_view::npos) break;
        rest.remove_prefix(nl + 1);
    }
    return widest;
}

void Text::Fields(FieldBinder& b) {
    b("text", text);
    b("fontSize", fontSize);
    b("color", color);
    BindEnum(b, *this, "alignment", alignment, kAlignmentCount);
    b("richText", richText);
    b("raycastTarget", raycastTarget);
}

}  // namespace engine
