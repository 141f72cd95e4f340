#pragma once
// The live match's objects of the game scene: the live-match manager with its eight match sound
// sources and two audio listeners, and the live root (the pitch) with its state component, three
// match cameras, ball, player template and player attach point.
namespace engine {
class World;
}

namespace kvt::live {

void BuildLive(engine::World& world);
// The live root alone, as a root object named "LiveRoot" (what the separate live scene holds).
void BuildLiveRoot(engine::World& world);

}  // namespace kvt::live
