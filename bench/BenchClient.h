#pragma once
// One world holding the server client and the managers its requests and replies reach, kept
// for the whole run of a benchmark file.
#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "server/KVTServerScene.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanelManager.h"

struct BenchClient {
  engine::World world;
  KVTWebServer* server = nullptr;
  BenchClient() {
    world.Build([this] {
      world.CreateObject(KVTClubManager::kTypeName)->AddComponent<KVTClubManager>();
      world.CreateObject(KVTDataManager::kTypeName)->AddComponent<KVTDataManager>();
      world.CreateObject(KVTPanelManager::kTypeName)->AddComponent<KVTPanelManager>();
      world.CreateObject(KVTCtrlManager::kTypeName)->AddComponent<KVTCtrlManager>();
      server = kvt::server::BuildWebServer(world);
    });
  }
};

inline BenchClient& TheBenchClient() {
  static BenchClient client;
  return client;
}
