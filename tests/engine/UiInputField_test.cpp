/*
 * Types into an InputField through the EventSystem and checks the stored text, what the Text
 * component shows and which listeners fire. A click gives the field focus, text and keys then go
 * to the focused field, and a submit or a press elsewhere ends the edit. The stored value and the
 * shown string are separate, since the shown one may be cut to fit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct UiInputFieldTest : ::testing::Test {
    Engine engine;
    EventSystem events{engine.scenes};
    InputField* field = nullptr;
    Text* shown = nullptr;
    Node* placeholder = nullptr;
    std::vector<std::string> changes, ends;

    void SetUp() override {
        engine.scenes.Register("Main", [](Scene&) {});
        engine.scenes.Load("Main");
        Node* canvas = engine.scenes.Active()->CreateNode("Canvas");
        canvas->size = {720, 1280};
        canvas->AddComponent<Image>();  // the screen behind the field
        Node* box = canvas->CreateChild("NameInput");
        box->size = {300, 60};
        // With a height of 60 the box spans y 170 to 230, so a tap at (0, 200) lands on it and one
        // at (0, -300) on the screen behind.
        box->localPosition = {0, 200, 0};
        box->AddComponent<Image>();
        placeholder = box->CreateChild("Placeholder");
        shown = box->CreateChild("Text")->AddComponent<Text>();
        shown->node().size = {280, 50};
        field = box->AddComponent<InputField>();
        field->textComponent = shown;
        field->placeholder = placeholder;
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ends.push_back(s); });
    }
    void Tap(Vec2 p) {
        events.PointerDown(0, p);
        events.PointerUp(0, p);
    }
};

}  // namespace

TEST_F(UiInputFieldTest, AClickFocusesTheFieldAndTypedTextShowsAsTyped) {
    events.TextInput("ignored");  // nothing has focus yet
    Tap({0, 200});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(events.Focused(), field);
    events.TextInput("<color=red>x");
    events.TextInput("\xe5\x85\xb3");
    EXPECT_EQ(field->GetText(), "<color=red>x\xe5\x85\xb3");
    EXPECT_EQ(shown->PlainText(), field->GetText()) << "typed tags stay visible";
    EXPECT_FALSE(placeholder->ActiveSelf());

    events.KeyInput(EditKey::Backspace);  // removes the whole three-byte character
    EXPECT_EQ(field->GetText(), "<color=red>x");
    // Two inputs and one backspace; the text sent before the field had focus changed nothing.
    EXPECT_EQ(changes.size(), 3u);
    events.KeyInput(EditKey::Submit);
    EXPECT_EQ(ends, (std::vector<std::string>{"<color=red>x"}));
    EXPECT_FALSE(field->IsFocused());
    events.TextInput("more");
    EXPECT_EQ(field->GetText(), "<color=red>x");
}

TEST_F(UiInputFieldTest, APressElsewhereEndsTheEditOnce) {
    Tap({0, 200});
    events.TextInput("Team");
    Tap({0, 200});  // on the field again: still editing
    EXPECT_TRUE(ends.empty());
    Tap({0, -300});
    // Nothing is focused by now, so this press must not report the end again.
    Tap({0, -300});
    EXPECT_EQ(ends, (std::vector<std::string>{"Team"}));
    EXPECT_EQ(events.Focused(), nullptr);
}

TEST_F(UiInputFieldTest, TextIsFilteredByContentTypeAndCutAtTheLimit) {
    struct Case {
        ContentType type;
        int limit;
        const char* start;
        const char* typed;
        const char* want;
    } cases[] = {
        {ContentType::Standard, 5, "", "hello world", "hello"},
        {ContentType::Standard, 3, "",
         "\xe5\x85\xb3\xe5\x8d\xa1"
         "ab",
         "\xe5\x85\xb3\xe5\x8d\xa1"
         "a"},
        {ContentType::Standard, 0, "", "a\nb\tc\x7f", "abc"},
        {ContentType::Standard, 0, "", "ok\xff\xe5\x85", "ok"},
        {ContentType::IntegerNumber, 0, "", "-12a3-4", "-1234"},
        {ContentType::IntegerNumber, 0, "5", "-6", "56"},
        {ContentType::IntegerNumber, 2, "", "1234", "12"},
    };
    // One tap gives focus for the whole table. A limit of 0 means none, and limits count
    // characters, not bytes: with 3, two three-byte characters and an a fit, and b is dropped.
    // Control characters, stray bytes and unfinished sequences are left out. An integer takes a
    // minus just at the start of the text, so -12a3-4 becomes -1234.
    Tap({0, 200});
    for (auto& c : cases) {
        field->contentType = c.type;
        field->characterLimit = c.limit;
        // Replaces what the last case left, and comes after the limit because SetText applies it
        // too. Typed text is added behind it, which is why -6 after 5 loses its minus.
        field->SetText(c.start);
        events.TextInput(c.typed);
        EXPECT_EQ(field->GetText(), c.want) << c.typed;
    }
    field->contentType = ContentType::Standard;
    field->characterLimit = 2;
    field->SetText("abc");
    EXPECT_EQ(field->GetText(), "ab") << "code obeys the limit too";
}

TEST_F(UiInputFieldTest, AFieldThatIsNotInteractableTakesNoFocusNorText) {
    field->interactable = false;
    Tap({0, 200});
    EXPECT_FALSE(field->IsFocused());
    field->interactable = true;
    Tap({0, 200});
    // Switched off after the tap gave it focus: typing has to be refused as well, not just the
    // tap.
    field->interactable = false;
    events.TextInput("x");
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(placeholder->ActiveSelf());
}

TEST_F(UiInputFieldTest, ALongTextShowsItsTailWhileTypedAndItsStartOnceDone) {
    // 11 units a character at font 20 (the built-in measure): nine fit in 100.
    shown->node().size = {100, 40};
    shown->fontSize = 20;
    Tap({0, 200});
    events.TextInput("abcdefgh");
    EXPECT_EQ(shown->text, "abcdefgh") << "it fits";
    // The 16 characters now need 176 units; the last nine take 99.
    events.TextInput("ijklmnop");
    EXPECT_EQ(shown->text, "hijklmnop") << "the end being typed stays in view";
    events.TextInput("\xe5\x85\xb3");  // a full em wide
    // The wide character takes 20 of the 100 units, and seven narrow ones fill 77 of the other 80.
    EXPECT_EQ(shown->text, "jklmnop\xe5\x85\xb3");
    events.KeyInput(EditKey::Backspace);
    EXPECT_EQ(shown->text, "hijklmnop");
    EXPECT_EQ(field->GetText(), "abcdefghijklmnop") << "only the view is cut";

    events.KeyInput(EditKey::Submit);
    // The ellipsis needs room too: eight letters take 88 units, while nine would leave a single
    // one.
    EXPECT_EQ(shown->text, "abcdefgh\xE2\x80\xA6") << "not typing: its start";
    EXPECT_EQ(ends, (std::vector<std::string>{"abcdefghijklmnop"}));
    // Focus alone brings the tail back, before anything is typed.
    Tap({0, 200});
    EXPECT_EQ(shown->text, "hijklmnop");
}
