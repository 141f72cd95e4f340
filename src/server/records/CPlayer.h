#pragma once
// A player card: one row of 83 columns under "PlayerList", read whole by CPlayerList, or made
// on the client from a player-ranking row or from the Player table. A card's identity is its ID
// column; its License is grade x 10000 + base player.
#include <cstdint>
#include <string>

#include "server/records/CRecord.h"

class CPlayer : public CRecord<eKVTMSGPlayer> {
 public:
  using CRecord::CRecord;

  // The ID of a card made on the client from the Player table.
  static constexpr int32_t kClientCardID = 100000;

  // Fills the card from a player-ranking row: the row's texts in the columns they share, the
  // text "0" in every other column but PrivateTactics, which is not written.
  void SetRecordPlayer(const CRecordPlayer& record);

  // Fills the card from the Player table row of `nLicense`: every column but PrivateTactics
  // (ID 100000, the owner, the name, the grade, the row's data and abilities, level 1, reserve
  // formation, 0 elsewhere). A licence without a row leaves the card as it was.
  void SetPlayerData(int32_t nClubID, const std::u16string& szClubName, const std::u16string& szName,
                     int32_t nLicense, int32_t nGrade);

  // Neither operation touches the changed-flag.

#define KVT_PLAYER_GETTER(name, type) KVT_COLUMN_GETTER_##type(eKVTMSGPlayer, name)
  KVT_PLAYER_COLUMNS(KVT_PLAYER_GETTER)
#undef KVT_PLAYER_GETTER
};
