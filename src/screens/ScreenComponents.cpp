/*
 * Fills the component registry with the classes of this folder, each under a string equal to its
 * C++ class name. The string is a plain literal, not derived from the type, so renaming a class
 * does not rename its entry. A new component needs its include above and a line in the function
 * below. MerrowGiftLayer has no include of its own name; its declaration comes in through one of
 * the others.
 */
#include "screens/ScreenComponents.h"

#include "engine/ComponentRegistry.h"
#include "screens/BoosterLayer.h"
#include "screens/BottomCtrl.h"
#include "screens/DifficultRewardCtrl.h"
#include "screens/DifficultyBtn.h"
#include "screens/DifficultyImage.h"
#include "screens/DifficultyText.h"
#include "screens/DoubleRewardCtrl.h"
#include "screens/FuhuoLayer.h"
#include "screens/FullLives.h"
#include "screens/LeftPanel.h"
#include "screens/LoseBooks.h"
#include "screens/LoseLayer.h"
#include "screens/MainControl.h"
#include "screens/MerowGiftStart.h"
#include "screens/OpenScreenButton.h"
#include "screens/OutOfMove.h"
#include "screens/PageView.h"
#include "screens/RightPanel.h"
#include "screens/MoreLives.h"
#include "screens/NestedScrollView.h"
#include "screens/RewardItem.h"
#include "screens/SettingCtrl.h"
#include "screens/SettingPage.h"
#include "screens/ShopLayer.h"
#include "screens/StartLayer.h"
#include "screens/PurchaseComplete.h"
#include "screens/QuitLayer.h"
#include "screens/VideoCountDown.h"
#include "screens/WinLayer2.h"
#include "screens/ComingSoon.h"
#include "screens/DailyLayer.h"
#include "screens/NoticeLayer.h"
#include "screens/RateLayer.h"
#include "screens/ShowBoxes.h"
#include "screens/ShowTextObj.h"
#include "screens/VideoLayer.h"
#include "screens/WelcomeGift.h"

namespace screens {

// Each name is used once, and the calls do not use each other's results. The registry is only
// borrowed for the call.
void RegisterScreenComponents(engine::ComponentRegistry& r) {
    // The banner, in the singular; the level folder has a header named OutOfMoves, which is
    // something else.
    r.Register<OutOfMove>("OutOfMove");
    r.Register<FuhuoLayer>("FuhuoLayer");
    r.Register<LoseLayer>("LoseLayer");
    r.Register<WinLayer2>("WinLayer2");
    r.Register<BoosterLayer>("BoosterLayer");
    r.Register<MainControl>("MainControl");
    r.Register<PageView>("PageView");
    r.Register<BottomCtrl>("BottomCtrl");
    r.Register<LeftPanel>("LeftPanel");
    r.Register<RightPanel>("RightPanel");
    // One type serves many buttons, which differ only in the m_screen that Fields binds.
    r.Register<OpenScreenButton>("OpenScreenButton");
    r.Register<StartLayer>("StartLayer");
    r.Register<MoreLives>("MoreLives");
    r.Register<SettingCtrl>("SettingCtrl");
    r.Register<SettingPage>("SettingPage");
    // Not a whole screen but one item of a reward screen, registered in the same way.
    r.Register<RewardItem>("RewardItem");
    r.Register<DifficultyBtn>("DifficultyBtn");
    r.Register<DifficultyImage>("DifficultyImage");
    r.Register<DifficultyText>("DifficultyText");
    // Spelled "Difficult", unlike the three "Difficulty" names before it; the string follows the
    // class.
    r.Register<DifficultRewardCtrl>("DifficultRewardCtrl");
    r.Register<DoubleRewardCtrl>("DoubleRewardCtrl");
    r.Register<QuitLayer>("QuitLayer");
    r.Register<PurchaseComplete>("PurchaseComplete");
    r.Register<ShopLayer>("ShopLayer");
    r.Register<VideoCountDown>("VideoCountDown");
    r.Register<FullLives>("FullLives");
    // A subclass of the engine's ScrollView with a name of its own, so this entry is separate from
    // the base class.
    r.Register<NestedScrollView>("NestedScrollView");
    r.Register<ShowTextObj>("ShowTextObj");
    r.Register<ShowBoxes>("ShowBoxes");
    r.Register<DailyLayer>("DailyLayer");
    r.Register<VideoLayer>("VideoLayer");
    r.Register<WelcomeGift>("WelcomeGift");
    r.Register<RateLayer>("RateLayer");
    r.Register<NoticeLayer>("NoticeLayer");
    r.Register<ComingSoon>("ComingSoon");
    // "Merow" here has one r and "Merrow" in the next entry has two; both strings match their
    // classes, so correcting only one side would part them.
    r.Register<MerowGiftStart>("MerowGiftStart");
    r.Register<MerrowGiftLayer>("MerrowGiftLayer");
    r.Register<LoseBooks>("LoseBooks");
}

}  // namespace screens
