/*
 * Supplies default missile sweeps that end at once and leave the board untouched.
 */
#include "level/ObstacleServices.h"

namespace level {

namespace {
engine::Routine Nothing() {
    // The co_return makes this a coroutine, so callers get a real routine to start.
    co_return;
}
}  // namespace

engine::Routine ObstacleServices::MissileClearUp(GameControl&, int, int) {
    return Nothing();
}
engine::Routine ObstacleServices::MissileClearDown(GameControl&, int, int) {
    return Nothing();
}
engine::Routine ObstacleServices::MissileClearRight(GameControl&, int, int) {
    return Nothing();
}
engine::Routine ObstacleServices::MissileClearLeft(GameControl&, int, int) {
    return Nothing();
}

}  // namespace level
