/*
 * Builds a small world without the game scene's shell, puts a fixed club and squad into the club
 * manager and leaves it ready for StartArcade. All values derive from constants and the card
 * index, so each run starts from the same data. The constructor must finish before StartArcade,
 * which works on the managers and the live root it made.
 */
#pragma once
// The live-match client for the live benchmarks: the data manager on the shipped tables, the club
// manager with an 18-card squad, the live-match manager and its live root, over the match engine
// library loaded as the client loads it.
#include <filesystem>
#include <memory>
#include <string>

#include "BenchDataDir.h"
#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveMarshalling.h"
#include "live/KVTLiveScene.h"
#include "live/KVTLiveState.h"
#include "shell/KVTTutorialManager.h"

struct BenchLiveClient {
  static constexpr float kFrame = 1.0f / 60.0f;

  // Declared before world, so the folder exists first and is removed only after the world is
  // destroyed.
  BenchDataDir data;
  engine::World world;
  KVTLiveManager* live = nullptr;

  explicit BenchLiveClient(const std::string& tag) : data(tag) {
    world.assets().SetRoot(KVT_BENCH_ASSETS);
    world.app().appDataDir = data.app();
    world.app().persistentDataDir = data.app();
    world.Build([&] {
      // The tutorial and club managers come before the data manager, which reads saved values into
      // them.
      world.CreateObject(KVTTutorialManager::kTypeName)->AddComponent<KVTTutorialManager>();
      world.CreateObject(KVTClubManager::kTypeName)->AddComponent<KVTClubManager>();
      world.CreateObject(KVTDataManager::kTypeName)->AddComponent<KVTDataManager>();
    });
    kvt::live::BuildLive(world);
    live = KVTLiveManager::inst();
    // Goes two levels up from the running program, then into app: /build/bench/x gives /build/app.
    // It relies on /proc, so on Linux.
    KVTLiveMarshalling::SetLibraryFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app");
    CClubInfo club;
    club.SetInt(eKVTMSGClubInfo::ID, 1234);
    club.SetText(eKVTMSGClubInfo::Name, u"Bench Club");
    club.SetInt(eKVTMSGClubInfo::Level, 20);
    club.SetInt(eKVTMSGClubInfo::ConditionPoint, 60);
    CPlayerList players;
    const int positions[18] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 0, 1, 1, 2, 2, 3, 3};
    // The first eleven cards take field slots up to 24; the other seven take 26 to 32.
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
      // Cards 0 and 11 are the goalkeepers and get 60.
      card->SetInt(eKVTMSGPlayer::Goalkeeper, positions[k] == 0 ? 60 : 5);
      players.cPlayer.push_back(card);
    }
    // The count is a separate field and has to match the cards pushed above.
    players.nCount = 18;
    KVTClubManager::inst()->ReplaceMyClub(club);
    KVTClubManager::inst()->ReplaceMyPlayerList(players);
    world.RunFrame(kFrame);
  }

  // Starts an arcade match against a computer-made opponent, the live root shown; false when
  // the teams could not be uploaded.
  bool StartArcade() {
    CClubInfo opponent;
    opponent.SetInt(eKVTMSGClubInfo::ID, 2001);
    opponent.SetText(eKVTMSGClubInfo::Name, u"Arcade Stage");
    opponent.SetInt(eKVTMSGClubInfo::Level, 20);
    opponent.SetInt(eKVTMSGClubInfo::ConditionPoint, 50);
    live->m_LiveRoot->sceneObject()->SetActive(true);
    live->m_LiveRoot->EnableCamera(true);
    live->SetLiveMode(eKVTMatchType::Arcade, CMatchAddStatsList{}, opponent, CPlayerList{});
    // On this early return the live root stays shown with its camera on, but no match is started.
    if (!KVTLiveManager::UpdateTeamData()) return false;
    live->MatchStart();
    live->SetEnableLive(true);
    return true;
  }
};
