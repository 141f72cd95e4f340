#pragma once
// Reply rows for the catalogue fixtures: a record of n text columns, "0" except the columns
// given, as a JSON array text.
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "localserver/CatalogueRecordRows.h"

namespace kvt::test {

inline std::string ReplyRow(int columns, std::initializer_list<std::pair<int, std::string>> set = {}) {
  return rows::Row(columns, std::map<int, std::string>(set.begin(), set.end())).dump();
}

// An array of rows.
inline std::string ReplyRows(std::initializer_list<std::string> rows) {
  std::string out = "[";
  bool first = true;
  for (const std::string& row : rows) {
    out += (first ? "" : ",") + row;
    first = false;
  }
  return out + "]";
}

inline constexpr int kClubInfoColumns = rows::kClubColumns;
inline constexpr int kPlayerColumns = rows::kPlayerColumns;

// The user's club (id 1234, as the fixture's login) under a new name.
inline std::string ClubInfoRow(const std::string& name, int clubID = 1234) {
  return ReplyRow(kClubInfoColumns, {{0, std::to_string(clubID)}, {1, name}});
}

// Cards with the given ids.
inline std::string PlayerRows(std::initializer_list<int> ids) {
  std::string out = "[";
  bool first = true;
  for (int id : ids) {
    out += (first ? "" : ",") + ReplyRow(kPlayerColumns, {{0, std::to_string(id)}, {1, "1234"}, {7, "Player"}});
    first = false;
  }
  return out + "]";
}

}  // namespace kvt::test
