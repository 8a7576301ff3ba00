// The test store: how it answers a purchase (by the stored setting, or in its dialog), and the
// confirmed purchases it keeps on disk until the game says they were granted.
#include <gtest/gtest.h>

#include <optional>

#include "PlatformTest.h"
#include "engine/ui/Text.h"
#include "platform/Store.h"
#include "platform/StoreDialog.h"
#include "platform/StoreStandIn.h"

namespace platform::test {
namespace {

struct StoreTest : PlatformTest {
    // In order of arrival, which need not be the order of the Buy calls.
    std::vector<PurchaseAnswer> answers;

    void Buy(const std::string& id, const std::string& price = "$1.99") {
        Store::Current().Buy(id, price, [this](const PurchaseAnswer& a) { answers.push_back(a); });
    }
    void SetAnswer(const std::string& answer) {
        engine.prefs.SetString(StoreStandIn::kAnswerKey, answer);
    }
    // Null when the canvas has not been made and also when no purchase window is open on it.
    engine::Node* Dialog() {
        engine::Node* canvas = engine.scenes.Persistent().Find(StoreStandIn::kCanvas);
        return canvas ? canvas->Find("TestPurchase") : nullptr;
    }
    // Checks the window, the path and the click one by one, so a renamed node fails with its path
    // instead of leaving the test to wait for an answer.
    void ClickIn(engine::Node* dialog, const char* path) {
        ASSERT_TRUE(dialog);
        engine::Node* n = dialog->Find(path);
        ASSERT_TRUE(n) << path;
        ASSERT_TRUE(engine.events.ClickNode(n)) << path;
    }
};

TEST_F(StoreTest, TheStoredSettingAnswersOnTheNextFrameAndOnlyAConfirmIsKept) {
    struct Case {
        const char* answer;
        PurchaseResult result;
        size_t kept;
        int errors;
    };
    // An unknown word counts as a cancel and logs one error.
    const Case cases[] = {
        {"confirm", PurchaseResult::Confirmed, 1, 0},
        {"cancel", PurchaseResult::Cancelled, 0, 0},
        {"fail", PurchaseResult::Failed, 0, 0},
        {"maybe", PurchaseResult::Cancelled, 0, 1},  // refused: nothing bought by a typo
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // A new store and no file on disk, so the purchase kept by the first row is not counted in
        // the rows after it.
        Store::UseStandIn();
        std::filesystem::remove(File(StoreStandIn::kFileName));
        answers.clear();
        // The log is not cleared between rows, so only the growth within this row is compared.
        const int errorsBefore = ErrorsLogged();
        SetAnswer(c.answer);
        Buy("coins_1000");
        EXPECT_TRUE(answers.empty()) << "never inside Buy";
        EXPECT_TRUE(Store::Current().Busy());
        Frames(2);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].result, c.result);
        EXPECT_EQ(answers[0].purchase.productId, "coins_1000");
        // Only a confirmed purchase carries a token. The other answers still name the product.
        EXPECT_EQ(answers[0].purchase.token.empty(), c.result != PurchaseResult::Confirmed);
        EXPECT_FALSE(Store::Current().Busy());
        EXPECT_EQ(Store::Current().Unfinished().size(), c.kept);
        EXPECT_EQ(ErrorsLogged() - errorsBefore, c.errors);
    }
}

TEST_F(StoreTest, ASecondPurchaseWhileOneIsOpenFailsAndTheFirstGoesOn) {
    // With this setting the first purchase stays open until its window is clicked, which leaves
    // time for the second one to collide with it.
    SetAnswer("dialog");
    Buy("coins_1000");
    Buy("pack_gold");
    Frames(2);
    // The refused second purchase is answered first, so pack_gold is at index 0 and coins_1000
    // follows at index 1.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].purchase.productId, "pack_gold");
    EXPECT_EQ(answers[0].result, PurchaseResult::Failed);
    ASSERT_TRUE(Dialog());
    ClickIn(Dialog(), "bg/ConfirmBtn");
    // The click itself delivers the answer, with no frame in between.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].purchase.productId, "coins_1000");
    EXPECT_EQ(answers[1].result, PurchaseResult::Confirmed);
}

TEST_F(StoreTest, TheDialogShowsTheProductAndPriceAndAnswersByItsButtons) {
    struct Case {
        const char* how;
        PurchaseResult result;
    };
    // In the last row the window is destroyed without a click. That must still answer, as a
    // cancel, or the store would stay busy for good.
    const Case cases[] = {{"confirm", PurchaseResult::Confirmed},
                          {"cancel", PurchaseResult::Cancelled},
                          {"gone", PurchaseResult::Cancelled}};
    // Without the setting the window asks.
    StoreStandIn::WindowShown = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        answers.clear();
        Buy("pack_silver", "$9.99");
        Frames(1);
        engine::Node* dialog = Dialog();
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->Find("bg/product")->GetComponent<engine::Text>()->text, "pack_silver");
        EXPECT_EQ(dialog->Find("bg/price")->GetComponent<engine::Text>()->text, "$9.99");
        EXPECT_TRUE(answers.empty()) << "the player has not answered";
        // The name is a plain char pointer, so one side is made a std::string to compare the text
        // and not the addresses.
        if (c.how == std::string("confirm"))
            ClickIn(dialog, "bg/ConfirmBtn");
        else if (c.how == std::string("cancel"))
            ClickIn(dialog, "bg/CancelBtn");
        else
            dialog->Destroy();
        Frames(1);
        ASSERT_EQ(answers.size(), 1u);
        EXPECT_EQ(answers[0].result, c.result);
        EXPECT_FALSE(Dialog());
        EXPECT_FALSE(Store::Current().Busy());
    }
}

TEST_F(StoreTest, AConfirmedPurchaseStaysOnDiskUntilItIsFinished) {
    SetAnswer("confirm");
    Buy("coins_5000");
    Buy("noads");  // refused: one at a time
    Frames(2);
    Buy("noads");
    Frames(2);
    ASSERT_EQ(answers.size(), 3u);
    // Index 1 holds the refused noads purchase, which has no token, so the two confirmed ones are
    // at 0 and 2.
    const std::string first = answers[0].purchase.token, second = answers[2].purchase.token;
    ASSERT_NE(first, second);

    // The app ended before the game granted either: the next start still has both, in order.
    Store::UseStandIn();
    auto kept = Store::Current().Unfinished();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].productId, "coins_5000");
    EXPECT_EQ(kept[0].token, first);
    EXPECT_EQ(kept[1].productId, "noads");

    // Finishing removes just the purchase with that token. An unknown token is logged and leaves
    // the list as it was.
    Store::Current().FinishPurchase(first);
    Store::Current().FinishPurchase("no-such-token");
    EXPECT_EQ(Count("no unfinished purchase no-such-token"), 1);
    // Starting the store again shows that the removal was written to disk and not only made in
    // memory.
    Store::UseStandIn();
    kept = Store::Current().Unfinished();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].token, second);

    // Tokens keep counting across starts, so a new purchase never takes an old one's.
    answers.clear();
    Buy("coins_1000");
    Frames(2);
    ASSERT_EQ(answers.size(), 1u);
    // The first purchase is finished and no longer in the list, yet its token must not come back.
    EXPECT_NE(answers[0].purchase.token, first);
    EXPECT_NE(answers[0].purchase.token, second);
}

}  // namespace
}  // namespace platform::test
