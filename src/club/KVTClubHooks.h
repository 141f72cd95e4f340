#pragma once
// Calls of the club state into subsystems that fill them in from their own folders: the
// tactics store (slot 0 of the team data), the collection book, the card manager's squad
// presets, the home side list and the club-manage inventory view. Each hook is empty until its
// subsystem sets it, and an empty hook does nothing.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/KVTGPGSManager.h"
#include "server/records/KVTReplyRecords.h"

struct KVTClubHooks {
  using TeamStyles = std::array<int, 2>;      // TeamInstructionAttack, TeamInstructionDefense
  using Roles = std::array<int, 9>;           // player ids in role order
  using SquadInts = std::array<int, 18>;      // one entry per lineup place
  using SquadTexts = std::array<std::u16string, 18>;

  // The tactics store: SetTeamTactics(slot, styles, roles), SetPlayerID(slot, ids),
  // SetPlayerFormation(slot, slots), SetPlayerTactics(slot, texts).
  static inline std::function<void(int, const TeamStyles&, const Roles&)> SetTeamTactics;
  static inline std::function<void(int, const SquadInts&)> SetPlayerID;
  static inline std::function<void(int, const SquadInts&)> SetPlayerFormation;
  static inline std::function<void(int, const SquadTexts&)> SetPlayerTactics;
  // The collection book rebuilds its owned-card map from the new held list.
  static inline std::function<void(const CPlayerList&)> OnSetIllustratedList;
  // After a player list has been stored and its squad completed (the squad presets).
  static inline std::function<void(const CPlayerList&)> OnPlayerListStored;
  // The home screen's side list rebuilds its event rows (called only while Home is shown).
  static inline std::function<void(const std::vector<CEvent>&)> OnHomeEventInfo;
  // The club-manage screen's inventory view rebuilds its event or item tab (only while shown).
  static inline std::function<void(const std::vector<CEvent>&)> OnClubEventItem;
  static inline std::function<void(const std::vector<CInventory>&)> OnClubInvenItem;
  // Replaces the game-services bridge as the receiver of achievement reports when set.
  static inline std::function<void(eKVTGPGSAchievement)> OnAchievement;

  static void Clear() {
    SetTeamTactics = {};
    SetPlayerID = {};
    SetPlayerFormation = {};
    SetPlayerTactics = {};
    OnSetIllustratedList = {};
    OnPlayerListStored = {};
    OnHomeEventInfo = {};
    OnClubEventItem = {};
    OnClubInvenItem = {};
    OnAchievement = {};
  }
};
