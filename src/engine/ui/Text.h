#pragma once
// A label: a string drawn at a font size in a colour, aligned in its node's rect. With rich
// text on (the default) the "<color=...>" tags split it into coloured runs. Not a raycast
// target by default, so labels on buttons leave the press to the button.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/RichText.h"

namespace engine {

class Text : public Component {
public:
    std::string text;
    float fontSize = 28;
    Color color = Color::White();
    Alignment alignment = Alignment::MiddleCenter;
    bool richText = true;
    bool raycastTarget = false;

    float Alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    // The coloured runs as drawn, tags gone; the label's alpha multiplies every run's.
    // Cached until the text, colour or flag change.
    const std::vector<TextRun>& Runs() const;
    // The text without its tags.
    std::string PlainText() const;
    // Width of the longest line, measured by TextMetrics::Current().
    float PreferredWidth() const;

    void Fields(FieldBinder& b) override;

private:
    mutable std::vector<TextRun> runs_;
    mutable std::string runsText_;
    mutable Color runsColor_;
    mutable bool runsRich_ = true;
    mutable bool runsValid_ = false;
};

}  // namespace engine
