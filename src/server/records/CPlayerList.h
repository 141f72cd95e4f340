#pragma once
// The player cards of one reply ("PlayerList"), or the club manager's held list. Cards are
// shared, never copied: a card placed into a list by AddPlayerList or UpdatePlayerList is the
// other list's record. cPlayer and nCount always agree.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "server/records/CDirtyFlag.h"
#include "server/records/CPlayer.h"

class CPlayerList : public CDirtyFlag {
 public:
  static constexpr std::u16string_view szIndex = CPlayer::szIndex;

  std::vector<std::shared_ptr<CPlayer>> cPlayer;
  int32_t nCount = 0;

  // No cards, count 0, flag clear.
  CPlayerList() = default;
  // Every row under "PlayerList", in order; raises the changed-flag, also for an empty array.
  // Throws CRecordError (nothing built) when the key or any row is bad.
  explicit CPlayerList(const nlohmann::json& reply);

  // Appends the other list's first n cards (n is kept within 0 .. other.nCount).
  void AddPlayerList(const CPlayerList& other, int32_t n);
  // Appends the other list's first card only.
  void AddMyPlayer(const CPlayerList& other) { AddPlayerList(other, 1); }
  // Each held card whose ID the other list has takes the other list's card of that ID (its
  // last one when it has several); the list neither grows nor shrinks.
  void UpdatePlayerList(const CPlayerList& other);
  // The three operations above raise the changed-flag, also when they change nothing.

  // The first card whose ID parses to `id`, or null.
  std::shared_ptr<CPlayer> GetPlayer(int32_t id) const;
  // The first card, or null when the list is empty.
  std::shared_ptr<CPlayer> First() const { return cPlayer.empty() ? nullptr : cPlayer.front(); }
};
