#pragma once
// The release rule of unlockable table rows (uniform sets, emblem parts) and the release
// watcher that both managers run over their tables.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace kvt::club {

// A row with that release title and argument: released always for one of `always`, from the
// level named by the argument on for "ClubLevel" and "VIPLevel", never for any other title.
// An argument that is not a number releases nothing (logged).
bool IsReleasedBy(std::u16string_view title, std::u16string_view script, std::initializer_list<std::u16string_view> always,
                  int clubLevel, int vipLevel);

// Whether a list asked for released rows only leaves out the others: only in the live-server
// build; other builds list every row.
bool ListsReleasedOnly(bool bOnlyEnable);

// The release text of a row: for "Event" the text of its argument, else the text of its title
// with the argument as {0} when there is one.
std::u16string ReleaseTitle(std::u16string_view title, std::u16string_view script);

// The rows of `table` (in table order) whose iType is `kind`; with bOnlyEnable, in the
// live-server build, only those `released` accepts.
template <class Table, class Released>
auto RowsOfKind(const Table& table, int kind, bool bOnlyEnable, Released released) {
  std::vector<typename Table::value_type::second_type> rows;
  const bool releasedOnly = ListsReleasedOnly(bOnlyEnable);
  for (const auto& [key, row] : table)
    if (row.iType == kind && (!releasedOnly || released(row))) rows.push_back(row);
  return rows;
}

// The number of rows of `table` that `released` accepts.
template <class Table, class Released>
int CountReleased(const Table& table, Released released) {
  int count = 0;
  for (const auto& [key, row] : table) count += released(row) ? 1 : 0;
  return count;
}

// The club's level and VIP level as the club state holds them (0 without a club state).
int CurrentClubLevel();
int CurrentVIPLevel();

// The levels and count a watcher recorded at its last check.
struct KVTReleaseWatch {
  int& curLevel;
  int& curVIP;
  int& curAllCount;

  // Stores the count of released rows and tells whether it differs from the one stored before.
  bool Recount(int count) const;
  // `recount` counts the released rows (with Recount). The first check records both levels,
  // counts and answers false. Later, at the same club level, a changed VIP level whose count
  // changed is recorded and answers true; at another club level a changed count records that
  // level and answers true. Otherwise false, and the recorded levels stay as they were.
  bool Check(int clubLevel, int vipLevel, const std::function<bool()>& recount) const;
};

}  // namespace kvt::club
