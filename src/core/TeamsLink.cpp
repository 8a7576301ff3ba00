#include "core/TeamsLink.h"

#include "core/GameGlobals.h"
#include "core/GameLog.h"

namespace core {

namespace {

void StandInContinueNet() {
    GameLog::Log("ContinueNet: this build has no backend client yet");
}
// The stand-in's device-based id: the prefix and a fixed name for this machine.
std::string StandInGoogleId() {
    return GameGlobals::DeviceIdPrefix + "desktop";
}
int StandInTeamId() {
    return 0;
}
int StandInUnusedHelps() {
    return 0;
}
void StandInUpdateLevel(int) {
    GameLog::Log("UpdateLevel: this build has no backend client yet");
}

void StandInUpdateGoldenPass(int) {
    GameLog::Log("UpdateGoldenPass: this build has no backend client yet");
}
void StandInCreateGiftOrder(const std::string&) {
    GameLog::Log("CreateOrderInfo: this build has no backend client yet");
}

}  // namespace

// StandInGoogleId reads DeviceIdPrefix only when it is called, so these definitions do not depend
// on GameGlobals being initialised first.
std::function<void()> TeamsLink::ContinueNet = StandInContinueNet;
std::function<std::string()> TeamsLink::UserGoogleId = StandInGoogleId;
std::function<int()> TeamsLink::UserTeamId = StandInTeamId;
std::function<int()> TeamsLink::CountUnusedHelps = StandInUnusedHelps;
std::function<void(int)> TeamsLink::UpdateLevel = StandInUpdateLevel;
std::function<void(int)> TeamsLink::UpdateGoldenPass = StandInUpdateGoldenPass;
std::function<void(const std::string&)> TeamsLink::CreateGiftOrder = StandInCreateGiftOrder;

// Has to assign each hook defined above: one left out here would carry a test's replacement into
// the tests after it.
void TeamsLink::UseStandIns() {
    ContinueNet = StandInContinueNet;
    UserGoogleId = StandInGoogleId;
    UserTeamId = StandInTeamId;
    CountUnusedHelps = StandInUnusedHelps;
    UpdateLevel = StandInUpdateLevel;
    UpdateGoldenPass = StandInUpdateGoldenPass;
    CreateGiftOrder = StandInCreateGiftOrder;
}

}  // namespace core
