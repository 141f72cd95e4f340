// Dispatching an unusable reply of 50 MB (garbage after a brace), in a release build and in a
// debug build, which writes the reply's log line. Goal: a few milliseconds at most, and no copy
// of the text beyond the one the dispatcher holds.
#include <benchmark/benchmark.h>

#include <string>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "server/KVTServerScene.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanelManager.h"

namespace {

const std::string& Garbage() {
  static const std::string text = "<html>{" + std::string(size_t{50} << 20, 'x');
  return text;
}

struct Client {
  engine::World world;
  KVTWebServer* server = nullptr;
  Client() {
    world.Build([this] {
      world.CreateObject(KVTClubManager::kTypeName)->AddComponent<KVTClubManager>();
      world.CreateObject(KVTDataManager::kTypeName)->AddComponent<KVTDataManager>();
      world.CreateObject(KVTPanelManager::kTypeName)->AddComponent<KVTPanelManager>();
      world.CreateObject(KVTCtrlManager::kTypeName)->AddComponent<KVTCtrlManager>();
      server = kvt::server::BuildWebServer(world);
    });
  }
};

Client& TheClient() {
  static Client client;
  return client;
}

void DispatchGarbage(benchmark::State& state, bool debugBuild) {
  Client& client = TheClient();
  client.world.app().isDebugBuild = debugBuild;
  KVTWebServer* server = client.server;
  for (auto _ : state) {
    state.PauseTiming();
    server->AddRequest(eKVTMessage::MyClubState);
    server->m_szRevMessage = Garbage();
    server->m_bRevMessage = true;
    state.ResumeTiming();
    server->DispatchReply();
  }
  if (!KVTWebServer::IsValidRequest()) state.SkipWithError("the unusable reply did not free the slot");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Garbage().size()));
}

void BM_UnusableReply50MB(benchmark::State& state) { DispatchGarbage(state, false); }
BENCHMARK(BM_UnusableReply50MB)->Unit(benchmark::kMillisecond);

void BM_UnusableReply50MBDebugBuild(benchmark::State& state) { DispatchGarbage(state, true); }
BENCHMARK(BM_UnusableReply50MBDebugBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
