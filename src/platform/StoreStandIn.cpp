/*
 * Plays the store on the desktop: Buy opens a purchase, the setting or the dialog decides it, and
 * Answer closes it. `done_` is the shared state that marks a purchase as open, from Buy until
 * Answer takes it. Confirmed purchases go into the record, which is read from disk on first use
 * and written after each change, and stay there until FinishPurchase removes them.
 */
#include "platform/StoreStandIn.h"

#include <algorithm>

#include "core/GameLog.h"
#include "core/RecordFile.h"
#include "engine/Engine.h"
#include "platform/PlatformSettings.h"
#include "platform/StoreDialog.h"

namespace platform {

namespace {

// The persistent scene's canvas the dialog goes under, as large as the screen's canvas.
engine::Node* Canvas() {
    engine::Engine& e = engine::Engine::Current();
    engine::Scene& keep = e.scenes.Persistent();
    engine::Node* canvas = keep.Find(StoreStandIn::kCanvas);
    if (!canvas) canvas = keep.CreateNode(StoreStandIn::kCanvas);
    // Set on each call, so a canvas kept from an earlier purchase follows a changed screen size.
    canvas->size = e.screen.CanvasSize();
    return canvas;
}

}  // namespace

StorePurchases& StoreStandIn::Record() {
    // Read once and then kept in memory. When the read yields no record, it starts empty with
    // lastOrder 0, so the first token is "test-order-1".
    if (!record_)
        record_ = core::ReadRecordFile<StorePurchases>(kFileName).value_or(StorePurchases{});
    return *record_;
}

void StoreStandIn::Write() {
    if (!core::WriteRecordFile(kFileName, Record()))
        core::GameLog::Error(std::string("test store: ") + kFileName +
                             " was not written; the purchases stay in memory");
}

void StoreStandIn::Buy(const std::string& productId, const std::string& priceText, Done done) {
    if (!done) return;
    auto& scheduler = engine::Engine::Current().scheduler;
    if (done_) {
        core::GameLog::Warning("test store: " + productId + " refused: " + productId_ +
                               " is still being bought");
        // The refusal waits a frame because `done` must not run inside Buy. It uses the new
        // caller's own callback and leaves `done_` and `productId_` to the purchase that is still
        // open.
        scheduler.NextFrame(nullptr, [done, productId] {
            done({PurchaseResult::Failed, {productId, ""}, "another purchase is under way"});
        });
        return;
    }
    done_ = std::move(done);
    productId_ = productId;
    std::string answer = PlatformSettings::Text(kAnswerKey, WindowShown ? "dialog" : "confirm");
    // A value such as "yes" is logged and becomes "cancel", so a mistyped setting grants no goods.
    if (answer != "dialog" && answer != "confirm" && answer != "cancel" && answer != "fail") {
        core::GameLog::Error(std::string("settings: ") + kAnswerKey + ": \"" + answer +
                             "\" is none of dialog, confirm, cancel, fail; cancel is used");
        answer = "cancel";
    }
    core::GameLog::Log("test store: buying " + productId + " for " + priceText + " (" + answer +
                       ")");
    if (answer == "dialog" && ShowDialog(productId, priceText)) return;
    const PurchaseResult result = answer == "confirm"  ? PurchaseResult::Confirmed
                                  : answer == "cancel" ? PurchaseResult::Cancelled
                                                       : PurchaseResult::Failed;
    // The weak pointer lets the store be replaced during the wait: the lock then fails and the old
    // store answers nothing.
    std::weak_ptr<StoreStandIn> self = weak_from_this();
    scheduler.NextFrame(nullptr, [self, result] {
        if (auto store = self.lock())
            store->Answer(result,
                          result == PurchaseResult::Failed ? "the test store failed it" : "");
    });
}

// Returns true even when the dialog can't be shown, since a cancel is then already scheduled. True
// tells Buy that the answer is arranged; otherwise Buy would schedule one of its own.
bool StoreStandIn::ShowDialog(const std::string& productId, const std::string& priceText) {
    engine::Node* n = engine::Engine::Current().Resources().Instantiate(kDialog, Canvas());
    auto* view = n ? n->GetComponent<StoreDialog>() : nullptr;
    if (!view) {
        if (n) n->Destroy();
        core::GameLog::Error(std::string("test store: no ") + kDialog +
                             " with a StoreDialog; the purchase is cancelled");
        std::weak_ptr<StoreStandIn> self = weak_from_this();
        engine::Engine::Current().scheduler.NextFrame(nullptr, [self] {
            if (auto store = self.lock()) store->Answer(PurchaseResult::Cancelled);
        });
        return true;
    }
    dialog_ = n;
    std::weak_ptr<StoreStandIn> self = weak_from_this();
    view->Begin(productId, priceText, [self](bool confirmed) {
        if (auto store = self.lock())
            store->Answer(confirmed ? PurchaseResult::Confirmed : PurchaseResult::Cancelled);
    });
    return true;
}

void StoreStandIn::Answer(PurchaseResult result, const std::string& error) {
    // With no purchase open, a late or second answer ends here and makes no token.
    if (!done_) return;
    Done done = std::move(done_);
    // Cleared before the callback runs, so the game may call Buy again from inside it. The
    // explicit null is needed because a moved-from std::function has an unspecified value.
    done_ = nullptr;
    dialog_ = nullptr;
    PurchaseAnswer answer{result, {productId_, ""}, error};
    if (result == PurchaseResult::Confirmed) {
        StorePurchases& record = Record();
        // The counter is saved with the list, so tokens go on across restarts: with lastOrder 4 in
        // the file the next one is "test-order-5".
        answer.purchase.token = "test-order-" + std::to_string(++record.lastOrder);
        // On disk before the game hears of it: a crash before the grant keeps the purchase.
        record.unfinished.push_back(answer.purchase);
        Write();
    }
    core::GameLog::Log("test store: " + productId_ + " " + ResultName(result) +
                       (answer.purchase.token.empty() ? "" : " as " + answer.purchase.token));
    // Comes last, because a Buy made inside the callback overwrites `productId_`, which the log
    // line above still needs.
    done(answer);
}

void StoreStandIn::FinishPurchase(const std::string& token) {
    auto& list = Record().unfinished;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const Purchase& p) { return p.token == token; });
    // An unknown token, or one finished before, changes nothing and writes no file.
    if (it == list.end()) {
        core::GameLog::Warning("test store: no unfinished purchase " + token + " to finish");
        return;
    }
    list.erase(it);
    Write();
}

std::vector<Purchase> StoreStandIn::Unfinished() {
    // Returns a copy, so a caller can finish purchases while going through the list.
    return Record().unfinished;
}

}  // namespace platform
