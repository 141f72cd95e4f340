#pragma once
// The game scene of the screen benchmarks: loaded as the client loads it, a club roster of
// numbered cards, one screen made current and given time to fill.
#include <memory>
#include <string>
#include <utility>

#include "BenchDataDir.h"
#include "Scenes.h"
#include "club/KVTClubManager.h"
#include "engine/World.h"
#include "shell/KVTPanelManager.h"
#include "shell/KVTScenePartialRun.h"

namespace kvt::bench {

inline constexpr int kRosterSquad = 18;

// `cards` cards with IDs from 1000; the first 18 form the squad (goalkeeper in slot 0, ten
// starters, seven on the bench); grades cycle through 1..`grades`.
inline CPlayerList Roster(int cards, int grades) {
  const int slots[kRosterSquad] = {0, 1, 2, 3, 4, 7, 8, 12, 13, 22, 23, 26, 27, 28, 29, 30, 31, 32};
  CPlayerList list;
  for (int i = 0; i < cards; ++i) {
    auto p = std::make_shared<CPlayer>();
    p->SetInt(eKVTMSGPlayer::ID, 1000 + i);
    p->SetInt(eKVTMSGPlayer::License, 10000 * (1 + i % 5) + i);
    p->SetInt(eKVTMSGPlayer::CardType, 1);
    p->SetInt(eKVTMSGPlayer::Grade, 1 + i % grades);
    p->SetInt(eKVTMSGPlayer::Level, 1 + i % 40);
    p->SetInt(eKVTMSGPlayer::MaxLevel, 50);
    p->SetInt(eKVTMSGPlayer::Formation, i < kRosterSquad ? slots[i] : 1000);
    p->SetInt(eKVTMSGPlayer::Position, i == 0 || i == 11 ? 0 : 1 + i % 3);
    p->SetText(eKVTMSGPlayer::Name, u"Player " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)));
    list.cPlayer.push_back(std::move(p));
  }
  list.nCount = cards;
  return list;
}

// The game scene with `panel` current, filled for `roster`.
class GameScene {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  GameScene(const std::string& tag, CPlayerList roster, eKVTPanel panel) : data_(tag) {
    world_.assets().SetRoot(KVT_BENCH_ASSETS);
    world_.app().appDataDir = data_.app();
    world_.app().persistentDataDir = data_.app();
    kvt::app::RegisterScenes(world_);
    // The root the opening leaves behind, so that the game scene may start on its own.
    world_.KeepAcrossLoads(world_.CreateObject(KVTScenePartialRun::kRootName));
    world_.scenes().LoadScene(kvt::app::kGameScene);
    for (int i = 0; i < 120; ++i) world_.RunFrame(kFrame);
    KVTClubManager::inst()->m_cMyPlayerList = std::move(roster);
    KVTClubManager::inst()->m_cMyPlayerList.SetDirty();
    KVTPanelManager::inst()->SetCurPanel(panel);
    for (int i = 0; i < 120 && !KVTPanelManager::inst()->GetEnablePanel(panel); ++i) world_.RunFrame(kFrame);
    for (int i = 0; i < 10; ++i) world_.RunFrame(kFrame);
  }
  engine::World& world() { return world_; }

 private:
  BenchDataDir data_;
  engine::World world_;
};

}  // namespace kvt::bench
