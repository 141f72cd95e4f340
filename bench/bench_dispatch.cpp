// Dispatching a MyClubTotalData reply with 500 player cards (parse, records, club manager
// update) beside parsing the same bytes with the JSON library alone, in one run; prints the
// ratio of the two. Goal: the whole dispatch within 3x the bare parse.
// Beside them, dispatching an unusable reply of 50 MB (garbage after a brace), with the debug
// flag off and on (on, the cut log line is built). Goal: the log line adds nothing measurable
// and no copy of the text is made; what remains is the one scan of the text for its depth.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "server/KVTServerScene.h"
#include "server/KVTWebServer.h"
#include "BenchClient.h"
#include "BenchRatio.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanelManager.h"

namespace {

constexpr int kCards = 500;

// A reply shaped like the server's: positional string values under each record key.
std::string TotalDataReply() {
  using json = nlohmann::json;
  json reply = json::object();
  reply["Message"] = 4000000;
  reply["ResultNumber"] = 0;
  reply["Param"] = 0;
  reply["Daily"] = json::array({"7", "1", "0", "Zq3Xv8Lm2Nb5Kc1Jd4Hf6Gs9Ta0Wr7Ye2Up5Io8Pa3Sd6Fg9Hj1Kl4Zx7Cv0Bn3M"});
  json club = json::array();
  for (int c = 0; c < 69; ++c) club.push_back(c == 0 ? "1234" : c == 1 ? "Benchmark United" : std::to_string(c * 37));
  reply["ClubInfo"] = club;
  json players = json::array();
  for (int i = 0; i < kCards; ++i) {
    json row = json::array();
    for (int c = 0; c < 83; ++c) {
      if (c == 0) {
        row.push_back(std::to_string(100000 + i));
      } else if (c == 2) {
        row.push_back("Player Name " + std::to_string(i));
      } else if (c >= 10 && c < 18) {
        row.push_back(std::to_string(40 + (i * 7 + c) % 60) + ".5");
      } else {
        row.push_back(std::to_string((i * 13 + c * 7) % 1000));
      }
    }
    players.push_back(std::move(row));
  }
  reply["PlayerList"] = std::move(players);
  json price = json::array();
  for (int c = 0; c < 9; ++c) price.push_back(std::to_string(100 * (c + 1)));
  reply["PriceInfo"] = price;
  return reply.dump();
}

const std::string& Reply() {
  static const std::string text = TotalDataReply();
  return text;
}

void BM_ParseOnly(benchmark::State& state) {
  const std::string& text = Reply();
  for (auto _ : state) {
    nlohmann::json parsed = nlohmann::json::parse(text);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMillisecond);

void BM_DispatchTotalData(benchmark::State& state) {
  const std::string& text = Reply();
  BenchClient& client = TheBenchClient();
  KVTWebServer* server = client.server;
  for (auto _ : state) {
    server->AddRequest(eKVTMessage::MyClubTotalData);
    server->m_szRevMessage = text;
    server->m_bRevMessage = true;
    server->DispatchReply();
  }
  const KVTClubManager* club = KVTClubManager::inst();
  if (club->m_cMyPlayerList.nCount != kCards || club->GetMyClubID() != 1234)
    state.SkipWithError("the dispatch did not apply the reply");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DispatchTotalData)->Unit(benchmark::kMillisecond);

const std::string& Garbage() {
  static const std::string text = "<html>{" + std::string(size_t{50} << 20, 'x');
  return text;
}

void DispatchGarbage(benchmark::State& state, bool debugBuild) {
  BenchClient& client = TheBenchClient();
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
  client.world.app().isDebugBuild = false;
  if (!KVTWebServer::IsValidRequest()) state.SkipWithError("the unusable reply did not free the slot");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Garbage().size()));
}

void BM_UnusableReply50MB(benchmark::State& state) { DispatchGarbage(state, false); }
BENCHMARK(BM_UnusableReply50MB)->Unit(benchmark::kMillisecond);

void BM_UnusableReply50MBDebugBuild(benchmark::State& state) { DispatchGarbage(state, true); }
BENCHMARK(BM_UnusableReply50MBDebugBuild)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, [](const RatioReporter& reporter) {
    if (const double ratio = reporter.Ratio("BM_DispatchTotalData", "BM_ParseOnly"); ratio > 0) {
      std::printf("reply: %zu bytes, %d cards\n", Reply().size(), kCards);
      std::printf("dispatch / bare parse = %.2f (goal: at most 3.00)\n", ratio);
    }
  });
}
