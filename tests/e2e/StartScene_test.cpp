/*
 * Runs short scripts from the start scene and checks which scene follows: the map for a returning
 * player's folder, level 1 for a run given no folder.
 */
#include <gtest/gtest.h>

#include "Headless.h"

TEST(StartSceneE2E, TheStartSceneFillsItsBarAndOpensTheMap) {
    auto run = RunHeadless(
        "state\n"
        "wait 1\n"
        "state\n"
        "wait 2.5\n"
        "state\n"
        "tree\n"
        "quit\n",
        "", ReturningPlayerDir());
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 7u);
    EXPECT_EQ(run.answers[0]["scene"], "StartScene");
    EXPECT_EQ(run.answers[2]["scene"], "StartScene") << "still loading after one second";
    // By now 3.5 seconds have been waited in all, the same wait the other tests use to get past
    // loading.
    EXPECT_EQ(run.answers[4]["scene"], "MainScene");
    auto tree = run.answers[5];
    EXPECT_EQ(tree["nodes"][0]["name"], "Canvas");
}

TEST(StartSceneE2E, ClicksReachButtonsAndBadStepsAnswerErrors) {
    auto run = RunHeadless(
        "wait 3.5\n"
        "click Canvas/Pages/Content/MainPage/StartRoot/StartBtn\n"
        "click Canvas/Missing\n"
        "fly away\n"
        "state\n",
        "", ReturningPlayerDir());
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 5u);
    EXPECT_EQ(run.answers[1]["ok"], true);
    // A missing node and an unknown command each answer with an error, yet the script runs on: the
    // state step still answers and the exit code stays 0.
    EXPECT_TRUE(run.answers[2].contains("error"));
    EXPECT_TRUE(run.answers[3].contains("error"));
    EXPECT_EQ(run.answers[4]["scene"], "MainScene");
}

TEST(StartSceneE2E, ANewPlayerGoesStraightToTheFirstLevel) {
    auto run = RunHeadless("wait 3.5\nstate\n");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 2u);
    EXPECT_EQ(run.answers[1]["scene"], "GameScene");
    EXPECT_EQ(run.answers[1]["level"], 1);
}
