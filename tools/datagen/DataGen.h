#pragma once
// Synthetic full-size game data: every game-data table, the two string tables and the chat
// word list, written as "<asset>.txt" files (tab-separated UTF-8, one header line) into a
// folder. Every key is unique within its table (string-table keys by their hash too) and the
// ids one table names exist in the table it names, so the data manager loads the set whole.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

namespace kvt::datagen {

struct Sizes {
  int players = 5000;       // Player rows (and one costume per base player)
  int strings = 20000;      // "String" rows
  int names = 8000;         // "String_Name" rows (besides the names the tables need)
  int filterWords = 2000;   // "ChatFilter" rows
  int items = 2000;
  int missions = 500;
  int nationalTeams = 200;  // AMatch_Coach rows, 11 AMatch_Player rows each
  unsigned seed = 7;
};

struct Result {
  std::map<std::string, size_t> rows;   // asset name -> data rows written
  std::map<std::string, size_t> bytes;  // asset name -> file size
  size_t TotalBytes() const;
};

// Writes the data set into `folder` (created when missing; existing files are replaced).
Result Generate(const std::filesystem::path& folder, const Sizes& sizes = {});

// The asset names of the game-data tables, in the order the data manager reads them.
const std::string* GameTableNames(size_t* count);

}  // namespace kvt::datagen
