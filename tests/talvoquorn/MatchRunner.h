// Helpers for driving the match engine on its own: made-up teams, the upload, whole matches.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "Talvoquorn.h"
#include "TalvoquornTest.h"

namespace talvoquorn_test {

// A deterministic ability drawer for made-up squads.
struct Draw {
  uint64_t state;
  int Next(int lo, int hi) {  // [lo, hi]
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return lo + static_cast<int>((state >> 33) % static_cast<uint64_t>(hi - lo + 1));
  }
};

inline void CopyText(char16_t* out, int units, const std::u16string& text) {
  for (int i = 0; i < units; ++i) out[i] = 0;
  for (int i = 0; i < units - 1 && i < static_cast<int>(text.size()); ++i) out[i] = text[static_cast<size_t>(i)];
}

// Grid cell of a formation slot code: 0 the goal, 1-25 five rows of five from the defence up,
// 26 and above the bench.
inline STRUCT_POSITION CellOfSlot(int slot) {
  if (slot <= 0 || slot > 25) return STRUCT_POSITION{2, 5};
  const int row = 4 - (slot - 1) / 5;
  return STRUCT_POSITION{(slot - 1) % 5, row};
}

struct Team {
  KVT_CLUB club{};
  KVT_TACTICS tactics{};
  KVT_PLAYER players[18]{};
};

// A 4-4-2 side whose outfield abilities lie around `level` (keeper abilities likewise).
inline Team MakeTeam(int clubId, int level, uint64_t seed, int attackStyle = 0, int defenseStyle = 0) {
  static constexpr int kSlots[18] = {0, 1, 2, 4, 5, 11, 12, 14, 15, 22, 24, 26, 27, 28, 29, 30, 31, 32};
  Team team;
  team.club.iClubID = clubId;
  CopyText(team.club.szClubName, KVT_CLUB_NAME_UNITS, u"Club " + std::u16string(1, static_cast<char16_t>(u'A' + clubId % 26)));
  team.tactics.Initialize();
  team.tactics.iAttackStyle = attackStyle;
  team.tactics.iDefenseStyle = defenseStyle;
  Draw draw{seed * 2654435761ull + static_cast<uint64_t>(clubId)};
  for (int k = 0; k < 18; ++k) {
    KVT_PLAYER& p = team.players[k];
    p.iLicenseID = clubId * 100 + k + 1;
    p.iHeight = draw.Next(172, 192);
    p.iCondition = 0;
    p.iFormation = kSlots[k];
    const bool keeper = kSlots[k] == 0 || k == 11;
    p.iPosition = keeper ? 15 : kSlots[k] >= 21 ? 0 : kSlots[k] >= 11 ? 6 : 12;
    for (int a = 0; a < KVT_ABILITY_COUNT; ++a) {
      const bool gkAbility = a >= static_cast<int>(eAbilType::GK_Handling);
      const int centre = keeper == gkAbility ? level : level / 3;
      p.aiAbility[a] = std::min(100, std::max(1, centre + draw.Next(-8, 8)));
    }
    CopyText(p.szPlayerName, KVT_PLAYER_NAME_UNITS, u"Player " + std::u16string(1, static_cast<char16_t>(u'a' + k)));
    STRUCT_PLAYER_INSTRUCTION& in = team.tactics.krgPlayer[k];
    in.kPosition = CellOfSlot(kSlots[k]);
    in.kOverlap = STRUCT_POSITION{in.kPosition.byX, in.kPosition.byY > 0 ? in.kPosition.byY - 1 : 0};
    for (int i = 0; i < KVT_INSTRUCTION_COUNT; ++i) in.byrgPersonalInstruction[i] = 5;
    const int row = in.kPosition.byY;
    in.byrgPersonalSetPiece[2] = row <= 2 ? 1 : 0;  // corner attack: forwards and midfielders go up
    in.byrgPersonalSetPiece[3] = row >= 3 ? 0 : 1;  // corner defence: defenders mark
  }
  team.tactics.kSetPiece.iCaptain = team.players[5].iLicenseID;
  team.tactics.kSetPiece.iPlayMaker = team.players[6].iLicenseID;
  team.tactics.kSetPiece.iTargeter = team.players[9].iLicenseID;
  team.tactics.kSetPiece.iThrowerLeft = team.players[1].iLicenseID;
  team.tactics.kSetPiece.iThrowerRight = team.players[4].iLicenseID;
  team.tactics.kSetPiece.iCornerKickerLeft = team.players[5].iLicenseID;
  team.tactics.kSetPiece.iCornerKickerRight = team.players[8].iLicenseID;
  team.tactics.kSetPiece.iFreeKickerLeft = team.players[6].iLicenseID;
  team.tactics.kSetPiece.iFreeKickerRight = team.players[7].iLicenseID;
  return team;
}

inline void Upload(int team, const Team& data) {
  Interface_SetClubData(team, data.club);
  Interface_SetArticlesData(team, data.tactics);
  for (const KVT_PLAYER& player : data.players) Interface_SetPRData(team, player);
}

// Runs the created instance to GameOver in steps of `tick` seconds (bounded); returns the final state.
inline sGameState RunToEnd(float tick, float limitSeconds = 4000.0f) {
  sGameState state{};
  for (float t = 0.0f; t < limitSeconds; t += tick) {
    Interface_UpdateFootballGame(tick);
    Interface_GetGameStateData(&state);
    if (state.ePlayMode == static_cast<int32_t>(ePlayState::GameOver)) break;
  }
  return state;
}

// One whole seeded match between two uploaded sides.
inline sGameState PlayMatch(const Team& home, const Team& away, uint64_t seed, float tick) {
  Upload(0, home);
  Upload(1, away);
  TalvoquornTest_SetSeed(seed);
  Interface_CreateFootballGame();
  return RunToEnd(tick);
}

}  // namespace talvoquorn_test
