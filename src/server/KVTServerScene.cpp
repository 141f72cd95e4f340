#include "server/KVTServerScene.h"

#include "server/KVTPanelLogin.h"
#include "server/KVTWebServer.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::server {

KVTWebServer* BuildWebServer(engine::World& world) {
  return world.CreateObject(KVTWebServer::kTypeName)->AddComponent<KVTWebServer>();
}

void Register() { KVTSceneRegistry::AddScreen<KVTPanelLogin>(eKVTPanel::Login, "PanelLogin"); }

}  // namespace kvt::server
