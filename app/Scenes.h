#pragma once
// The client's two scenes: the opening scene (0) and the game scene (1).
#include "engine/World.h"

namespace kvt::app {

constexpr int kOpeningScene = 0;
constexpr int kGameScene = 1;

void RegisterScenes(engine::World& world);

}  // namespace kvt::app
