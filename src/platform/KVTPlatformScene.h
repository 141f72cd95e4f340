#pragma once
// Builder of the platform bridges' part of the game scene: one object per bridge, named after
// its manager (the activity addresses its answers to these names). Call it inside the game
// scene's build scope after the web server was built (the analytics start reads its version).
#include "engine/World.h"

namespace kvt::platform {

void BuildPlatform(engine::World& world);

}  // namespace kvt::platform
