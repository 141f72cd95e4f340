// One rendered frame of a live match in open play, headless: the live-match manager's fixed
// step with the engine tick, the 36 player models (reading, smoothing, name cards, animator
// drivers), the ball and the current one of the three follow cameras, over the match engine
// library loaded as the client loads it, beside one frame of the same world with the live root
// shown and no match running (the floor).
// Goal: the match adds less than 1% of a 60 Hz frame (167 us) to a frame.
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
constexpr double kGoalUs = 167.0;

// The client: the data manager on the shipped tables, the club manager with an 18-card squad,
// the live-match manager and its live root.
struct LiveClient {
  BenchDataDir data{"live-frame"};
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

  // A match against a computer-made opponent, run into open play.
  void Begin() {
    CClubInfo opponent;
    opponent.SetInt(eKVTMSGClubInfo::ID, 2001);
    opponent.SetText(eKVTMSGClubInfo::Name, u"Arcade Stage");
    opponent.SetInt(eKVTMSGClubInfo::Level, 20);
    opponent.SetInt(eKVTMSGClubInfo::ConditionPoint, 50);
    live->m_LiveRoot->sceneObject()->SetActive(true);
    live->m_LiveRoot->EnableCamera(true);
    live->SetLiveMode(eKVTMatchType::Arcade, CMatchAddStatsList{}, opponent, CPlayerList{});
    if (!KVTLiveManager::UpdateTeamData()) return;
    live->MatchStart();
    live->SetEnableLive(true);
    for (int i = 0; i < 600 && !KVTLiveState::m_bEndMatch; ++i) world.RunFrame(kFrame);
  }
  void End() {
    live->EndLiveMode();
    world.RunFrame(kFrame);
  }
};

LiveClient& Client() {
  static LiveClient client;
  return client;
}

void BM_LiveFrame(benchmark::State& state) {
  LiveClient& c = Client();
  c.Begin();
  if (!KVTLiveManager::m_bEnableMatch) {
    state.SkipWithError("the match did not start");
    return;
  }
  for (auto _ : state) {
    c.world.RunFrame(kFrame);
    if (KVTLiveState::m_bEndMatch) {
      state.PauseTiming();
      c.End();
      c.Begin();
      state.ResumeTiming();
    }
  }
  c.End();
}

// The same world, the live root and its 36 models shown, no match running.
void BM_EmptyFrame(benchmark::State& state) {
  LiveClient& c = Client();
  c.live->m_LiveRoot->sceneObject()->SetActive(true);
  for (auto _ : state) c.world.RunFrame(kFrame);
  c.live->m_LiveRoot->sceneObject()->SetActive(false);
}

BENCHMARK(BM_LiveFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv, [](const RatioReporter& r) {
    auto find = [&r](const std::string& prefix) {
      for (const auto& [name, us] : r.perIteration)
        if (name.rfind(prefix, 0) == 0) return us;
      return 0.0;
    };
    const double frameUs = find("BM_LiveFrame"), emptyUs = find("BM_EmptyFrame");
    if (frameUs <= 0) return;
    std::printf("live frame: %.1f us, empty frame of the same world: %.1f us; the match adds %.1f us (goal: under %.0f us)\n",
                frameUs, emptyUs, frameUs - emptyUs, kGoalUs);
  });
}
