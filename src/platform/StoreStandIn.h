#pragma once
// The store SDK's desktop stand-in. A purchase is answered by the stored setting
// "test_store_answer" (PlatformSettings.h): "confirm", "cancel" or "fail" answer on the next
// frame; "dialog" shows the test purchase dialog "UI/store/TestPurchase" (the product and its
// price, Confirm and Cancel) over every screen, in the persistent scene. Without the setting the
// dialog shows in the window and headless runs confirm. A confirmed purchase is written to
// "/StorePurchases.save" before it is answered, and leaves the file when the game finishes it,
// so a purchase the game never granted is still there at the next start.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "platform/Store.h"
#include "platform/StorePurchases.h"

namespace platform {

class StoreStandIn final : public Store, public std::enable_shared_from_this<StoreStandIn> {
public:
    static constexpr const char* kFileName = "/StorePurchases.save";
    static constexpr const char* kAnswerKey = "test_store_answer";
    static constexpr const char* kDialog = "UI/store/TestPurchase";
    static constexpr const char* kCanvas = "TestStoreCanvas";

    // Set by the app when it runs in a window: then the dialog is the default answer.
    static inline bool WindowShown = false;

    void Buy(const std::string& productId, const std::string& priceText, Done done) override;
    void FinishPurchase(const std::string& token) override;
    std::vector<Purchase> Unfinished() override;
    bool Busy() const override { return static_cast<bool>(done_); }

private:
    StorePurchases& Record();
    void Write();
    void Answer(PurchaseResult result, const std::string& error = {});
    bool ShowDialog(const std::string& productId, const std::string& priceText);

    std::optional<StorePurchases> record_;
    Done done_;
    std::string productId_;
    engine::NodeRef dialog_;
};

}  // namespace platform
