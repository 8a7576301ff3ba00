/*
 * Pins down how long two kinds of single instance live: a plain one that stays until the test
 * reset drops it, and one that sits on its own node in the persistent scene, outlives scene loads
 * and is made anew after its node is destroyed.
 */
#include "core/Singleton.h"

#include <gtest/gtest.h>

#include "core/SceneSingleton.h"
#include "engine/Engine.h"

namespace {

struct Counter : core::Singleton<Counter> {
    int value = 0;
};

struct PopManager : core::SceneSingleton<PopManager> {
    int value = 0;
};

}  // namespace

TEST(SingletonTest, OneInstanceUntilReset) {
    Counter::Instance().value = 7;
    EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
    EXPECT_EQ(Counter::Instance().value, 7);
    core::ResetSingletonsForTests();
    EXPECT_EQ(Counter::Instance().value, 0);
    core::ResetSingletonsForTests();
}

TEST(SceneSingletonTest, LivesOnItsOwnPersistentNodeAndIsRemadeWhenDestroyed) {
    engine::Engine engine;
    engine.scenes.Register("A", [](engine::Scene&) {});
    engine.scenes.Register("B", [](engine::Scene&) {});
    engine.scenes.Load("A");

    PopManager& first = PopManager::Instance();
    first.value = 3;
    EXPECT_EQ(first.GetNode()->Name(), "PopManager");
    EXPECT_EQ(first.GetNode()->GetScene(), &engine.scenes.Persistent());

    engine.scenes.Load("B");
    EXPECT_EQ(&PopManager::Instance(), &first) << "survives a scene load";

    first.GetNode()->Destroy();
    // No frame has run since Destroy, so the replacement is made at once; the frame below shows
    // that the first one's end doesn't unseat it.
    PopManager& second = PopManager::Instance();
    EXPECT_NE(&second, &first);
    EXPECT_EQ(second.value, 0);
    EXPECT_EQ(second.GetNode()->Name(), "PopManager");
    engine.Frame(engine::Engine::kStep);
    EXPECT_EQ(&PopManager::Instance(), &second);
}
