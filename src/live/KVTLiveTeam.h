#pragma once
// KVTLiveTeam: turns the two sides of a match into the engine's upload records. It holds the
// two team records (element 0 the user's club, element 1 the opponent), the current opponent
// descriptor and the grid cell of every formation slot; it derives each player's engine position
// code, personal instructions and set-piece roles from the squad and computes the 30 match
// abilities of all 36 players. All its data is class-wide and lives for the run.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/eKVTMatchType.h"
#include "live/KVTLiveEngineTypes.h"
#include "server/records/KVTReplyRecords.h"

// The opponent of the current or next match.
struct KVTOpponentTeam {
  eKVTMatchType eMatchType = eKVTMatchType::None;
  int32_t iClubID = 0;
  CClubInfo cClubInfo;
  std::vector<std::shared_ptr<CPlayer>> listPlayer;  // the opponent's 18 players in lineup order
  CMatchAddStatsList cAddStatsList;
  int32_t iLevel = 0;
  int32_t iCondition = 0;
  int32_t iEmblem = 0;
  std::u16string szName;
  bool isAI = false;           // the infinity opponent is computer-made
  bool isAMatchEvent = false;  // the national-team match is an event match
};

class KVTLiveTeam {
 public:
  using PlayerList = std::vector<std::shared_ptr<CPlayer>>;

  // The opponent of the current or next match.
  using OpponentTeam = KVTOpponentTeam;

  // One team as the client holds it.
  struct STRUCT_TEAM {
    KVT_CLUB kClub{};
    KVT_TACTICS kTactics{};
    std::array<KVT_PLAYER, 18> krgPlayerList{};
  };

  struct Cell {
    int32_t x;  // eFmtHorizon
    int32_t y;  // eFmtVertical
  };

  static constexpr int kTeamSize = 18;
  static constexpr int kStarters = 11;

  // Grid cell of each formation slot code 0 to 32.
  static constexpr std::array<Cell, 33> m_iFormationCoordinates = {{
      {2, 5},                                          // goalkeeper
      {0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4},          // DF0 to DF4
      {0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3},          // DMF0 to DMF4
      {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 2},          // MF0 to MF4
      {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1},          // AMF0 to AMF4
      {0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0},          // ST0 to ST4
      {2, 5}, {2, 5}, {2, 5}, {2, 5}, {2, 5}, {2, 5}, {2, 5},  // substitutes
  }};

  static inline std::optional<OpponentTeam> m_OpponentTeam;  // absent until a mode prepared one
  // Made with empty clubs and players and tactics prepared by KVT_TACTICS::Initialize.
  static std::array<STRUCT_TEAM, 2> m_pkTeamData;

  // The opponent descriptor, made empty when there is none yet.
  static OpponentTeam& Opponent() { return m_OpponentTeam ? *m_OpponentTeam : m_OpponentTeam.emplace(); }

  // Fills both team records from the two player lists (the user's 18 squad players ordered by
  // slot, the opponent's 18) and club records, then runs MakeStat. A list shorter than 18 is
  // read as far as it goes; the missing players are empty cards.
  static void MakeTeam(const std::array<const PlayerList*, 2>& players, const std::array<const CClubInfo*, 2>& clubs,
                       eKVTMatchType eMode, int32_t opponentLevel);
  // Computes iPosition and the 30 abilities of all 36 players.
  static void MakeStat(const std::array<const PlayerList*, 2>& players, const std::array<const CClubInfo*, 2>& clubs,
                       eKVTMatchType eMode, int32_t opponentLevel);
  // The engine position code of a card position in a formation slot; sets the penalty rate.
  static eFMT16Type TransPosition(int32_t position, int32_t slot, float& penaltyRate);
  // The 18 instructions from the card's private tactics, overridden by the team styles.
  static void MakePersonalTactics(int32_t attackStyle, int32_t defenseStyle, const CPlayer& card,
                                  STRUCT_PLAYER_INSTRUCTION& record);
  // The six personal set-piece roles of a grid cell.
  static void MakePersonalSetPiece(std::span<int32_t, 6> values, int32_t column, int32_t row);

  // The grid cell of a slot code; a code outside 0 to 32 gets the goalkeeper's cell.
  static Cell CellOf(int32_t slot);
};
