// A whole live match, headless: the client's live loop (the live-match manager's fixed step, the
// 36 player models' reads, the game-state reader and the match sounds, frame by frame at 60 Hz)
// over the match engine library loaded as the client loads it, from kick-off to GameOver, beside
// the same number of frames of the same world with no match running (the floor). Prints the
// match's length in game time beside its wall time.
// Goal: the whole match at least 200 times faster than real time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "BenchDataDir.h"
#include "BenchRatio.h"
#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveMarshalling.h"
#include "live/KVTLiveScene.h"
#include "live/KVTLiveState.h"
#include "shell/KVTTutorialManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kGoal = 200.0;

double g_gameSeconds = 0;  // game time of the last whole match
long g_frames = 0;         // frames of the last whole match

// The client: the data manager on the shipped tables, the club manager with an 18-card squad,
// the live-match manager and its live root.
struct LiveClient {
  BenchDataDir data{"live-match"};
  engine::World world;
  KVTLiveManager* live = nullptr;
  LiveClient() {
    world.assets().SetRoot(KVT_BENCH_ASSETS);
    world.app().appDataDir = data.app();
    world.app().persistentDataDir = data.app();
    world.Build([&] {
      world.CreateObject(KVTTutorialManager::kTypeName)->AddComponent<KVTTutorialManager>();
      world.CreateObject(KVTClubManager::kTypeName)->AddComponent<KVTClubManager>();
      world.CreateObject(KVTDataManager::kTypeName)->AddComponent<KVTDataManager>();
    });
    kvt::live::BuildLive(world);
    live = KVTLiveManager::inst();
    KVTLiveMarshalling::SetLibraryFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app");
    CClubInfo club;
    club.SetInt(eKVTMSGClubInfo::ID, 1234);
    club.SetText(eKVTMSGClubInfo::Name, u"Bench Club");
    club.SetInt(eKVTMSGClubInfo::Level, 20);
    club.SetInt(eKVTMSGClubInfo::ConditionPoint, 60);
    CPlayerList players;
    const int positions[18] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 0, 1, 1, 2, 2, 3, 3};
    const int slots[18] = {0, 1, 2, 4, 5, 11, 12, 14, 15, 22, 24, 26, 27, 28, 29, 30, 31, 32};
    for (int k = 0; k < 18; ++k) {
      auto card = std::make_shared<CPlayer>();
      card->SetInt(eKVTMSGPlayer::ID, 9000 + k);
      card->SetInt(eKVTMSGPlayer::License, 20000 + 100 + k);
      card->SetInt(eKVTMSGPlayer::CardType, 1);
      card->SetInt(eKVTMSGPlayer::Position, positions[k]);
      card->SetInt(eKVTMSGPlayer::Formation, slots[k]);
      card->SetText(eKVTMSGPlayer::PrivateTactics, u"332522345233121321");
      for (auto c : {eKVTMSGPlayer::Attack, eKVTMSGPlayer::Defense, eKVTMSGPlayer::Dribble, eKVTMSGPlayer::Pass,
                     eKVTMSGPlayer::Strength, eKVTMSGPlayer::Technique, eKVTMSGPlayer::Teamwork})
        card->SetInt(c, 45 + k % 7);
      card->SetInt(eKVTMSGPlayer::Goalkeeper, positions[k] == 0 ? 60 : 5);
      players.cPlayer.push_back(card);
    }
    players.nCount = 18;
    KVTClubManager::inst()->ReplaceMyClub(club);
    KVTClubManager::inst()->ReplaceMyPlayerList(players);
    world.RunFrame(kFrame);
  }

  // One arcade match against a computer-made opponent, from the upload to the end.
  long PlayOne() {
    CClubInfo opponent;
    opponent.SetInt(eKVTMSGClubInfo::ID, 2001);
    opponent.SetText(eKVTMSGClubInfo::Name, u"Arcade Stage");
    opponent.SetInt(eKVTMSGClubInfo::Level, 20);
    opponent.SetInt(eKVTMSGClubInfo::ConditionPoint, 50);
    live->m_LiveRoot->sceneObject()->SetActive(true);
    live->m_LiveRoot->EnableCamera(true);
    live->SetLiveMode(eKVTMatchType::Arcade, CMatchAddStatsList{}, opponent, CPlayerList{});
    if (!KVTLiveManager::UpdateTeamData()) return -1;
    live->MatchStart();
    live->SetEnableLive(true);
    long frames = 0;
    do {  // the first frame reads the new match's first state
      world.RunFrame(kFrame);
      ++frames;
    } while (!KVTLiveState::m_bEndMatch && frames < 200000);
    live->EndLiveMode();
    world.RunFrame(kFrame);
    return KVTLiveState::m_bEndMatch ? frames : -1;
  }
};

LiveClient& Client() {
  static LiveClient client;
  return client;
}

void BM_WholeLiveMatch(benchmark::State& state) {
  LiveClient& c = Client();
  for (auto _ : state) {
    const long frames = c.PlayOne();
    if (frames < 0) {
      state.SkipWithError("the match did not reach GameOver");
      return;
    }
    g_frames = frames;
    g_gameSeconds = static_cast<double>(frames) * kFrame;
  }
  state.counters["game_s"] = g_gameSeconds;
}

// The same number of frames of the same world, the live root shown, no match running.
void BM_SameFramesWithoutAMatch(benchmark::State& state) {
  LiveClient& c = Client();
  if (g_frames <= 0) {
    state.SkipWithError("no whole match ran before");
    return;
  }
  c.live->m_LiveRoot->sceneObject()->SetActive(true);
  for (auto _ : state)
    for (long i = 0; i < g_frames; ++i) c.world.RunFrame(kFrame);
  c.live->m_LiveRoot->sceneObject()->SetActive(false);
}

BENCHMARK(BM_WholeLiveMatch)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_SameFramesWithoutAMatch)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, [](const RatioReporter& r) {
    auto find = [&r](const std::string& prefix) {
      for (const auto& [name, ms] : r.perIteration)
        if (name.rfind(prefix, 0) == 0) return ms;
      return 0.0;
    };
    const double matchMs = find("BM_WholeLiveMatch"), floorMs = find("BM_SameFramesWithoutAMatch");
    if (matchMs <= 0) return;
    const double wallSeconds = matchMs / 1e3;  // the benchmarks report milliseconds
    std::printf("whole live match: %.1f s of game time (%ld frames at 60 Hz) in %.3f s of wall time: %.0fx real time "
                "(goal: at least %.0fx)\n",
                g_gameSeconds, g_frames, wallSeconds, g_gameSeconds / wallSeconds, kGoal);
    if (floorMs > 0) std::printf("the same frames with no match running: %.3f s\n", floorMs / 1e3);
  });
}
