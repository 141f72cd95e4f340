#pragma once
// KVTTacticsManager: up to four complete team set-ups side by side (18 lineup entries with
// their slots and private tactics, two team styles, nine set-piece roles), and their local file
// "Squad_Local.inl". The club state writes slot 0 with the server's saved squad.
#include <array>
#include <span>
#include <string>

#include "data/KVTSingleton.h"

class KVTTacticsManager : public KVTSingleton<KVTTacticsManager> {
 public:
  static constexpr const char* kTypeName = "KVTTacticsManager";
  static constexpr int MAX_SQUAD = 4;
  static constexpr int kEntries = 18;
  static constexpr int kStyles = 2;
  static constexpr int kRoles = 9;

  template <class T, int N>
  using Table = std::array<std::array<T, N>, MAX_SQUAD>;

  Table<int, kEntries> m_aPlayerID{};
  Table<int, kEntries> m_aFMT{};
  Table<std::u16string, kEntries> m_aPrivateTactics{};
  Table<int, kStyles> m_aTeamTactics{};
  Table<int, kRoles> m_aTeamRole{};
  static inline int m_curIndex = 0;  // the slot used by operations without a slot argument

  // Out-of-range slots, types and roles read as 0 and are not written. Arrays shorter than a
  // slot's entries fill what they hold; longer ones give only their first entries.
  void SetTeamTactics(int type, int value);
  int GetTeamTactics(int type) const;
  int GetTeamTactics(int index, int type) const;
  void SetTeamRole(int roleType, int value);
  int GetTeamRole(int roleType) const;
  int GetTeamRole(int index, int roleType) const;
  std::array<int, kRoles> GetTeamRoleArray(int index) const;

  void SetPlayerID(std::span<const int> aPlayerID) { SetPlayerID(m_curIndex, aPlayerID); }
  void SetPlayerFormation(std::span<const int> aFMT) { SetPlayerFormation(m_curIndex, aFMT); }
  void SetPlayerTactics(std::span<const std::u16string> aPrivate) { SetPlayerTactics(m_curIndex, aPrivate); }
  void SetTeamTactics(std::span<const int> aTactics, std::span<const int> aRoleID) {
    SetTeamTactics(m_curIndex, aTactics, aRoleID);
  }

  void SetPlayerID(int index, std::span<const int> aPlayerID);
  void SetPlayerFormation(int index, std::span<const int> aFMT);
  void SetPlayerTactics(int index, std::span<const std::u16string> aPrivate);
  void SetTeamTactics(int index, std::span<const int> aTactics, std::span<const int> aRoleID);

  void SetPlayerID(const Table<int, kEntries>& aPlayerID) { m_aPlayerID = aPlayerID; }
  void SetPlayerFormation(const Table<int, kEntries>& aFMT) { m_aFMT = aFMT; }
  void SetPlayerTactics(const Table<std::u16string, kEntries>& aPrivate) { m_aPrivateTactics = aPrivate; }
  void SetTeamTactics(const Table<int, kStyles>& aTactics, const Table<int, kRoles>& aRoleID) {
    m_aTeamTactics = aTactics;
    m_aTeamRole = aRoleID;
  }

  // Reads "Squad_Local.inl"; false, with everything held left as it was, when the file is
  // missing or its line is not 4 x 66 items each followed by ",".
  bool LoadSquad();
  void SaveSquad() const;

  static constexpr int kItemsPerSlot = 1 + 3 * kEntries + kStyles + kRoles;  // 66
  static constexpr const char16_t* kFileName = u"Squad_Local.inl";
};
