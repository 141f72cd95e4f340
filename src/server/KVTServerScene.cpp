#include "server/KVTServerScene.h"

#include "server/KVTWebServer.h"

namespace kvt::server {

KVTWebServer* BuildWebServer(engine::World& world) {
  return world.CreateObject(KVTWebServer::kTypeName)->AddComponent<KVTWebServer>();
}

}  // namespace kvt::server
