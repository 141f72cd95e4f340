/*
 * Keeps the team set-ups in memory by slot and carries them to and from a single line of text on
 * disk. Setters change memory only; nothing reaches the file until SaveSquad runs. The overloads
 * without a slot work on m_curIndex, which is static and which LoadSquad also sets. SaveSquad and
 * LoadSquad must agree on the order and number of items, so a new field has to be added to both
 * and to kItemsPerSlot.
 */
#include "club/KVTTacticsManager.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "data/Debug.h"
#include "data/KVTFile.h"
#include "engine/text/Text.h"

namespace {

namespace text = engine::text;

// m_curIndex is public and can be set to any number, so the methods that use it check it here as
// well.
bool ValidSlot(int index) { return index >= 0 && index < KVTTacticsManager::MAX_SQUAD; }

// Entries past the end of a shorter source keep their old values: 10 values copied into 18 leave
// entries 10 to 17 alone.
template <class T, size_t N>
void CopyInto(std::array<T, N>& to, std::span<const T> from) {
  std::copy_n(from.begin(), std::min(from.size(), N), to.begin());
}

template <class T, size_t N>
T At(const std::array<T, N>& row, int i) {
  return (i >= 0 && static_cast<size_t>(i) < N) ? row[static_cast<size_t>(i)] : T{};
}

template <class T, size_t N>
void Put(std::array<T, N>& row, int i, T value) {
  if (i >= 0 && static_cast<size_t>(i) < N) row[static_cast<size_t>(i)] = value;
}

}  // namespace

void KVTTacticsManager::SetTeamTactics(int type, int value) {
  if (ValidSlot(m_curIndex)) Put(m_aTeamTactics[m_curIndex], type, value);
}
int KVTTacticsManager::GetTeamTactics(int type) const { return GetTeamTactics(m_curIndex, type); }
int KVTTacticsManager::GetTeamTactics(int index, int type) const {
  return ValidSlot(index) ? At(m_aTeamTactics[index], type) : 0;
}

void KVTTacticsManager::SetTeamRole(int roleType, int value) {
  if (ValidSlot(m_curIndex)) Put(m_aTeamRole[m_curIndex], roleType, value);
}
int KVTTacticsManager::GetTeamRole(int roleType) const { return GetTeamRole(m_curIndex, roleType); }
int KVTTacticsManager::GetTeamRole(int index, int roleType) const {
  return ValidSlot(index) ? At(m_aTeamRole[index], roleType) : 0;
}
std::array<int, KVTTacticsManager::kRoles> KVTTacticsManager::GetTeamRoleArray(int index) const {
  // Returns a copy, so changing the result does not change the slot.
  return ValidSlot(index) ? m_aTeamRole[index] : std::array<int, kRoles>{};
}

void KVTTacticsManager::SetPlayerID(int index, std::span<const int> aPlayerID) {
  if (ValidSlot(index)) CopyInto(m_aPlayerID[index], aPlayerID);
}
void KVTTacticsManager::SetPlayerFormation(int index, std::span<const int> aFMT) {
  if (ValidSlot(index)) CopyInto(m_aFMT[index], aFMT);
}
void KVTTacticsManager::SetPlayerTactics(int index, std::span<const std::u16string> aPrivate) {
  if (ValidSlot(index)) CopyInto(m_aPrivateTactics[index], aPrivate);
}
void KVTTacticsManager::SetTeamTactics(int index, std::span<const int> aTactics, std::span<const int> aRoleID) {
  if (!ValidSlot(index)) return;
  CopyInto(m_aTeamTactics[index], aTactics);
  CopyInto(m_aTeamRole[index], aRoleID);
}

void KVTTacticsManager::SaveSquad() const {
  std::u16string line;
  for (int i = 0; i < MAX_SQUAD; ++i) {
    // The space after the comma ends up in front of the slot's first player id when the line is
    // split, so LoadSquad relies on TryParseInt accepting it.
    line += (i == m_curIndex) ? u"ACTIVE, " : u"INACTIVE, ";
    for (int v : m_aPlayerID[i]) line += text::ToString(int64_t{v}) + u",";
    for (int v : m_aFMT[i]) line += text::ToString(int64_t{v}) + u",";
    // The texts are written without escaping and must hold no comma: one more comma changes the
    // item count, and LoadSquad then refuses the file.
    for (const std::u16string& t : m_aPrivateTactics[i]) line += t + u",";
    for (int v : m_aTeamTactics[i]) line += text::ToString(int64_t{v}) + u",";
    for (int v : m_aTeamRole[i]) line += text::ToString(int64_t{v}) + u",";
  }
  KVTFile::Write(kFileName, line);
}

bool KVTTacticsManager::LoadSquad() {
  const std::optional<std::u16string> line = KVTFile::Read(kFileName);
  if (!line) return false;
  const std::vector<std::u16string> items = text::Split(*line, u',');
  // 4 x 66 items give 264, and the comma after the last one leaves an empty item at the end, which
  // makes 265.
  if (items.size() != static_cast<size_t>(MAX_SQUAD * kItemsPerSlot + 1)) {
    Debug::LogError("Tactics File Load Failed.");
    return false;
  }

  // Everything is read into a copy first: a number that does not parse refuses the file whole.
  Table<int, kEntries> ids{};
  Table<int, kEntries> fmts{};
  Table<std::u16string, kEntries> tactics;  // no "{}": clang 14 crashes value-initialising it under the sanitizers
  Table<int, kStyles> styles{};
  Table<int, kRoles> roles{};
  // Stays the current slot when no slot in the file is marked ACTIVE; if several are, the last one
  // wins.
  int current = m_curIndex;
  bool sound = true;
  const auto number = [&](size_t at) {
    int32_t v = 0;
    // A bad number only clears the flag and reading goes on, since the item count is already known
    // to fit; the flag is tested once after the loop.
    if (!text::TryParseInt(items[at], v)) sound = false;
    return v;
  };
  for (int i = 0; i < MAX_SQUAD; ++i) {
    // Slot 2 starts at item 132 with its marker, then come ids from 133, formation from 151,
    // private tactics from 169, styles from 187 and roles from 189 to 197.
    size_t at = static_cast<size_t>(i * kItemsPerSlot);
    if (items[at++] == u"ACTIVE") current = i;
    for (int j = 0; j < kEntries; ++j) ids[i][j] = number(at++);
    for (int j = 0; j < kEntries; ++j) fmts[i][j] = number(at++);
    for (int j = 0; j < kEntries; ++j) tactics[i][j] = items[at++];
    for (int j = 0; j < kStyles; ++j) styles[i][j] = number(at++);
    for (int j = 0; j < kRoles; ++j) roles[i][j] = number(at++);
  }
  if (!sound) {
    Debug::LogError("Tactics File Load Failed.");
    return false;
  }
  // Nothing can be refused from here on, so the tables and the current slot change together.
  m_aPlayerID = ids;
  m_aFMT = fmts;
  m_aPrivateTactics = tactics;
  m_aTeamTactics = styles;
  m_aTeamRole = roles;
  m_curIndex = current;
  return true;
}
