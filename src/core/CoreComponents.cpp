/*
 * Ties each core component class to the string that templates name it by. All the pairs sit in one
 * function that works on the registry it is given and keeps no state of its own, so a new core
 * component needs both its include and its line here.
 */
#include "core/CoreComponents.h"

#include "core/AddStepCtrl.h"
#include "core/AudioPlayer.h"
#include "core/AutoDestroy.h"
#include "core/BaseUI.h"
#include "core/ButtonTran.h"
#include "core/CircleProgress.h"
#include "core/CoinAni.h"
#include "core/CoinBar.h"
#include "core/EnterLevelButton.h"
#include "core/GuideTip.h"
#include "core/LifeMgr.h"
#include "core/LoadingLayer.h"
#include "core/MessageBox.h"
#include "core/RoutineHost.h"
#include "core/ShowTextCtrl.h"
#include "core/SkeletonShaderLoad.h"
#include "core/SwallowTouch.h"
#include "core/ToolIcon.h"
#include "core/UIInterface.h"
#include "engine/ComponentRegistry.h"

namespace core {

// The string is what templates refer to, independent of the C++ name: renaming a class leaves
// templates working as long as its string stays, while changing a string breaks the templates that
// use it.
void RegisterCoreComponents(engine::ComponentRegistry& r) {
    r.Register<AddStepCtrl>("AddStepCtrl");
    r.Register<AudioPlayer>("AudioPlayer");
    r.Register<AutoDestroy>("AutoDestroy");
    r.Register<EnterLevelButton>("EnterLevelButton");
    r.Register<BaseUI>("BaseUI");
    r.Register<ButtonTran>("ButtonTran");
    r.Register<CircleProgress>("CircleProgress");
    r.Register<CoinAni>("CoinAni");
    r.Register<CoinBar>("CoinBar");
    r.Register<GuideTip>("GuideTip");
    r.Register<LifeMgr>("LifeMgr");
    r.Register<LoadingLayer>("LoadingLayer");
    r.Register<MessageBox>("MessageBox");
    r.Register<RoutineHost>("RoutineHost");
    r.Register<ShowTextCtrl>("ShowTextCtrl");
    r.Register<SkeletonShaderLoad>("SkeletonShaderLoad");
    r.Register<SwallowTouch>("SwallowTouch");
    r.Register<ToolIcon>("ToolIcon");
    r.Register<UIInterface>("UIInterface");
}

}  // namespace core
