// The shop in the real program, as a player buys: the coin counter opens it, a pack's button
// asks the test store, its dialog is confirmed, the reward-received screen grants the pack and
// the coins are in the save.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Headless.h"

namespace {

bool HasNode(const nlohmann::json& j, const std::string& name) {
    return j.dump().find("\"name\":\"" + name + "\"") != std::string::npos;
}

TEST(ShopE2E, APackPaidInTheTestStoresDialogIsGrantedAndSaved) {
    const ScratchDir dir = ReturningPlayerDir(5);
    std::ofstream(dir.path / "prefs.json")
        << R"({"test_store_answer": "dialog", "agree_privacy": 1})";
    auto run = RunHeadless(
        "wait 3.5\n"
        "state\n"
        "click Canvas/TopPanel/coinBar\n"
        "wait 0.5\n"
        "click Canvas/UIRoot/ShopLayer/bg/scroll/Content/coins_12000/buyBtn\n"
        "wait 0.3\n"
        "tree\n"
        "click TestStoreCanvas/TestPurchase/bg/ConfirmBtn\n"
        "wait 0.3\n"
        "tree\n"
        "click Canvas/UIRoot/PurchaseComplete/bg/m_continueBtn\n"
        "wait 3\n"
        "state\n"
        "quit\n",
        "", dir);
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.answers.size(), 14u);
    for (size_t i : {2u, 4u, 7u, 10u})
        EXPECT_EQ(run.answers[i], (nlohmann::json{{"ok", true}})) << "step " << i;
    const int coins = run.answers[1]["coins"].get<int>();
    EXPECT_TRUE(HasNode(run.answers[6], "TestPurchase")) << "the store asks first";
    EXPECT_FALSE(HasNode(run.answers[6], "PurchaseComplete")) << "nothing granted before";
    EXPECT_TRUE(HasNode(run.answers[9], "PurchaseComplete"));
    EXPECT_FALSE(HasNode(run.answers[9], "TestPurchase"));
    EXPECT_EQ(run.answers[12]["coins"].get<int>(), coins + 12000);

    // In the save, and the purchase finished: the next start grants nothing more.
    auto again = RunHeadless("wait 3.5\ntree\nstate\nquit\n", "", dir);
    ASSERT_EQ(again.answers.size(), 4u);
    EXPECT_FALSE(HasNode(again.answers[1], "PurchaseComplete"));
    EXPECT_EQ(again.answers[2]["coins"].get<int>(), coins + 12000);
}

}  // namespace
