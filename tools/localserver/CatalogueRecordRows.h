#pragma once
// Small record fixtures for the catalogue's reply forms: rows of column texts, every column "0"
// unless given.
#include <initializer_list>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace kvt::test::rows {

// One row of `columns` texts; `set` gives some columns their own text.
inline nlohmann::json Row(int columns, const std::map<int, std::string>& set = {}) {
  nlohmann::json row = nlohmann::json::array();
  for (int c = 0; c < columns; ++c) {
    const auto it = set.find(c);
    row.push_back(it == set.end() ? std::string("0") : it->second);
  }
  return row;
}

inline nlohmann::json Rows(std::initializer_list<nlohmann::json> rows) {
  nlohmann::json out = nlohmann::json::array();
  for (const nlohmann::json& r : rows) out.push_back(r);
  return out;
}

constexpr int kClubColumns = 69;
constexpr int kPlayerColumns = 83;

inline nlohmann::json Club(int id, const std::string& name) { return Row(kClubColumns, {{0, std::to_string(id)}, {1, name}}); }
inline nlohmann::json Player(int id) { return Row(kPlayerColumns, {{0, std::to_string(id)}, {3, "30012"}, {10, "5"}}); }

}  // namespace kvt::test::rows
