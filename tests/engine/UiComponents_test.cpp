/*
 * Checks that UI components can be created by name from a registry and that their enum fields
 * refuse numbers which are not valid values. Fields are reached as a template reader would reach
 * them: a component passes each field to a binder by reference, and the binder decides whether to
 * write or read it. One small binder writes chosen integers and another reads one back, so a test
 * can compare what it offered with what the component kept.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "TestSupport.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/FieldBinder.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "engine/ui/VerticalLayout.h"

using namespace engine;

namespace {

// Feeds whole numbers by field name, as a template reader would; leaves the rest alone.
struct IntBinder : FieldBinder {
    // The transparent comparator lets find take a string_view without building a string first.
    std::map<std::string, int, std::less<>> ints;
    void Field(std::string_view name, int& v) override {
        if (auto it = ints.find(name); it != ints.end()) v = it->second;
    }
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, float&) override {}
    void Field(std::string_view, std::string&) override {}
    void Field(std::string_view, Vec2&) override {}
    void Field(std::string_view, Vec3&) override {}
    void Field(std::string_view, Color&) override {}
    void Field(std::string_view, std::vector<int>&) override {}
    void Field(std::string_view, std::vector<float>&) override {}
    void Field(std::string_view, std::vector<std::string>&) override {}
    void Field(std::string_view, nlohmann::json&) override {}
    void NodeField(std::string_view, std::function<void(Node*)>) override {}
    void NodeListField(std::string_view, std::function<void(std::vector<Node*>)>) override {}
};

// Reads one whole-number field back, as a template writer would.
struct IntReader : IntBinder {
    std::string want;
    // Keeps -1 if the component never offers the wanted field.
    int value = -1;
    explicit IntReader(std::string w) : want(std::move(w)) {}
    // Declaring this one overload hides the other Field overloads of the base, so the using line
    // below brings them back.
    void Field(std::string_view name, int& v) override {
        if (name == want) value = v;
    }
    using IntBinder::Field;
};

// Gives every component type a check with the same signature, so that a table can hold them as
// plain function pointers.
template <class T>
bool Is(Component* c) {
    return dynamic_cast<T*>(c) != nullptr;
}

}  // namespace

TEST(UiComponents, EveryUiComponentIsRegisteredUnderItsClassName) {
    ComponentRegistry registry;
    RegisterUiComponents(registry);
    struct Case {
        const char* name;
        bool (*is)(Component*);
    } cases[] = {
        {"Image", Is<Image>},
        {"Text", Is<Text>},
        {"Button", Is<Button>},
        {"CanvasGroup", Is<CanvasGroup>},
        {"RectMask", Is<RectMask>},
        {"HorizontalLayout", Is<HorizontalLayout>},
        {"VerticalLayout", Is<VerticalLayout>},
        {"GridLayout", Is<GridLayout>},
        {"ScrollView", Is<ScrollView>},
        {"InputField", Is<InputField>},
    };
    for (auto& c : cases) {
        std::unique_ptr<Component> made = registry.Create(c.name);
        // Stops the test here because the next checks use the created object.
        ASSERT_TRUE(made) << c.name;
        EXPECT_TRUE(c.is(made.get())) << c.name;
        EXPECT_EQ(made->TypeName(), c.name);
    }
}

TEST(UiComponents, AnEnumNumberOutsideItsValuesIsRefusedWithALogLine) {
    Engine engine;
    engine.scenes.Register("Main", [](Scene&) {});
    engine.scenes.Load("Main");
    Node* n = engine.scenes.Active()->CreateNode("Label");
    ComponentRegistry registry;
    RegisterUiComponents(registry);
    struct Case {
        const char* type;
        const char* field;
        int value;
        bool accepted;
    } cases[] = {
        {"Text", "alignment", 2, true},         {"Text", "alignment", 9, false},
        {"Text", "alignment", -1, false},       {"Image", "fillMethod", 2, true},
        {"Image", "fillMethod", 3, false},      {"GridLayout", "childAlignment", 42, false},
        {"InputField", "contentType", 1, true}, {"InputField", "contentType", 5, false},
    };
    test::LogCapture log;
    for (auto& c : cases) {
        auto made = registry.Create(c.type);
        // Ownership moves to the node on the next line, so the plain pointer has to be taken
        // first.
        Component* comp = made.get();
        // The component must sit on its node before its fields are bound, because the expected log
        // line begins with the node's name, "Label".
        n->AddComponent(std::move(made));
        IntBinder write;
        write.ints[c.field] = c.value;
        int errors = LoggedErrorCount();
        // Offers the number to the one named field and leaves the others as they are. A refused
        // number shows up in the read pass below: after 9 is offered to the text alignment, a
        // value other than 9 comes back.
        comp->Fields(write);
        IntReader read(c.field);
        comp->Fields(read);
        EXPECT_EQ(read.value == c.value, c.accepted) << c.type << "." << c.field << " " << c.value;
        // Counted per case, so a refusal must log exactly one error and an accepted number none.
        EXPECT_EQ(LoggedErrorCount() - errors, c.accepted ? 0 : 1) << c.type << "." << c.field;
        if (!c.accepted) {
            EXPECT_TRUE(log.Has(std::string("Label: ") + c.type + "." + c.field + " = " +
                                std::to_string(c.value) + " is not one of"))
                << log.lines.back();
        }
    }
}
