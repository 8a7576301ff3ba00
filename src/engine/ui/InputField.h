#pragma once
// A one-line text box. A click focuses it (EventSystem::SetFocus); typed text then arrives
// through the EventSystem, filtered by the content type and cut at the character limit.
// The text shows in `textComponent` (drawn without rich text, so typed tags stay visible),
// at its font size and no wider than its box: while typing its tail, so the end being typed
// stays in view, otherwise its start with an ellipsis. `placeholder` is shown while the text
// is empty. Editing ends, raising onEndEdit, on
// Submit or when a press lands anywhere else.

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"

namespace engine {

enum class ContentType { Standard, IntegerNumber };
inline constexpr int kContentTypeCount = 2;

class InputField : public Component, public IPointerClickHandler, public ITextInputHandler {
public:
    Ref<Text> textComponent;
    NodeRef placeholder;
    int characterLimit = 0;  // in characters; 0 or less: none
    ContentType contentType = ContentType::Standard;
    bool interactable = true;
    Listeners<const std::string&> onValueChanged;
    Listeners<const std::string&> onEndEdit;

    const std::string& GetText() const { return text_; }
    // Filtered and cut as typed text is; raises onValueChanged when the text changes.
    void SetText(std::string_view text);
    bool IsFocused() const { return focused_; }
    bool IsInteractable() const;

    void Fields(FieldBinder& b) override;

    void OnPointerClick(PointerEvent& e) override;
    void OnTextInput(std::string_view utf8) override;
    void OnEditKey(EditKey key) override;
    void OnFocusChanged(bool focused) override;

protected:
    void Awake() override;

private:
    // `text` appended to `base` as far as the content type and the limit allow.
    std::string Accept(std::string base, std::string_view text) const;
    void Change(std::string next);
    // What the box shows of the text.
    std::string Shown(const Text& t) const;
    void Refresh();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
