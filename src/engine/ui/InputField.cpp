/*
 * Filters incoming text into a one-line value and mirrors it into a label and a placeholder. Typed
 * text, Backspace and SetText all end in Change, which stores the new text, redraws and then
 * notifies. Awake filters the bound text the same way but raises no event. Gaining or losing focus
 * leaves the text alone and only alters which part of it Shown picks.
 */
#include "engine/ui/InputField.h"

#include "engine/FieldBinder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EnumField.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace engine {

void InputField::Fields(FieldBinder& b) {
    b("text", text_);
    b("textComponent", textComponent);
    b("placeholder", placeholder);
    b("characterLimit", characterLimit);
    BindEnum(b, *this, "contentType", contentType, kContentTypeCount);
    b("interactable", interactable);
}

void InputField::Awake() {
    // A template's text obeys the same rules as typed text.
    text_ = Accept({}, text_);
    Refresh();
}

bool InputField::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(GetNode());
}

// The limit counts code points, not bytes, and includes those already in `base`: with a limit of 5
// and a base of "abc", adding "def" gives "abcde". Rejected characters use up none of it.
std::string InputField::Accept(std::string base, std::string_view text) const {
    size_t count = utf8::CodePointCount(base);
    for (size_t i = 0; i < text.size();) {
        size_t start = i;
        char32_t cp = utf8::Next(text, i);
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
        // A replacement character that was really typed takes three bytes in UTF-8, so only one
        // read from a single byte counts as malformed.
        bool malformed = cp == utf8::kReplacement && i - start == 1;
        if (malformed || cp < 0x20 || cp == 0x7F) continue;  // one line, no control bytes
        // `base` grows as characters are accepted, so a minus passes only in first place: "-1-2"
        // becomes "-12".
        if (contentType == ContentType::IntegerNumber &&
            !((cp >= '0' && cp <= '9') || (cp == '-' && base.empty())))
            continue;
        base.append(text.substr(start, i - start));
        ++count;
    }
    return base;
}

void InputField::SetText(std::string_view text) {
    Change(Accept({}, text));
}

void InputField::Change(std::string next) {
    if (next == text_) return;
    text_ = std::move(next);
    Refresh();
    // Raised after the refresh, so listeners find the label up to date. They receive a reference
    // to text_, so a listener that calls SetText changes what later ones read.
    onValueChanged.Invoke(this, text_);
}

std::string InputField::Shown(const Text& t) const {
    const float width = t.node().size.x;
    if (focused_) return text_.substr(TailThatFits(text_, t.fontSize, width));
    const LineFit fit = FitLine(text_, t.fontSize, width, TextMetrics::Current(), 1.f);
    return fit.cut ? text_.substr(0, fit.bytes) + std::string(kEllipsis) : text_;
}

void InputField::Refresh() {
    if (Text* t = textComponent.Get()) {
        t->richText = false;
        t->text = Shown(*t);
    }
    if (Node* p = placeholder.Get()) p->SetActive(text_.empty());
}

void InputField::OnPointerClick(PointerEvent& e) {
    if (IsInteractable() && e.system) e.system->SetFocus(this);
}

void InputField::OnTextInput(std::string_view utf8) {
    if (IsInteractable()) Change(Accept(text_, utf8));
}

void InputField::OnEditKey(EditKey key) {
    if (key != EditKey::Backspace || !IsInteractable() || text_.empty()) return;
    std::string next = text_;
    utf8::PopBack(next);
    Change(std::move(next));
}

void InputField::OnFocusChanged(bool focused) {
    if (focused_ == focused) return;
    // Must be set before Refresh, because Shown reads it to choose between the tail and the start
    // of the text.
    focused_ = focused;
    Refresh();
    if (!focused) onEndEdit.Invoke(this, text_);
}

}  // namespace engine
