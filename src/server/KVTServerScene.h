#pragma once
// Builder of the server client's part of the game scene: the KVTWebServer object. Call it inside
// the game scene's build scope after the data manager was created (its creation step reads the
// data manager's build settings to choose the base address).
#include "engine/World.h"

class KVTWebServer;

namespace kvt::server {

KVTWebServer* BuildWebServer(engine::World& world);
// Registers the server client's screen (the login screen) for the game scene; called with the
// subsystems' registrations, before the scene is built.
void Register();

}  // namespace kvt::server
