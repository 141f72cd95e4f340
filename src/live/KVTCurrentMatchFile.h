#pragma once
// KVTCurrentMatchFile: the local file "currentMatch.inl", which holds a finished match whose
// result has not yet been reported in full, so that closing the application during the result
// chain loses nothing. One line of comma-separated decimal fields: the match-result id, the
// opponent's match type, club id, name and emblem, the record count N, the 15 per-side
// statistics of the opponent's side, then of the user's side, then N records of player id,
// goals and assists (36 + 3N fields). The emptied file holds an empty line.
//
// The line is checked whole when read: N within 0 to 18, exactly 36 + 3N fields, and every
// field but the name a decimal integer; any other line is no match (logged). The name is cut
// before its first comma, carriage return or line feed, so it can never break the line.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/eKVTMatchType.h"

class KVTCurrentMatchFile {
 public:
  static constexpr int kStats = 15;
  static constexpr int kMaxRecords = 18;
  static constexpr int kHeadFields = 6 + 2 * kStats;  // fields before the records

  struct sCurrentMatch {
    int32_t nMatchResultID = 0;
    eKVTMatchType eMatchType = eKVTMatchType::None;
    int32_t iClubID = 0;
    std::u16string szName;
    int32_t iEmblem = 0;
    // [side][statistic], side 0 the opponent, 1 the user; statistics in the order of sGameState
    // from iScore to iIntercepting.
    std::array<std::array<int32_t, kStats>, 2> stats{};
    std::vector<int32_t> listRecordPlayerID, listRecordGoal, listRecordAssist;
  };

  KVTCurrentMatchFile() = delete;

  static std::u16string Format(const sCurrentMatch& match);
  // None for an empty line or one that fails the checks above (with a log line).
  static std::optional<sCurrentMatch> Parse(const std::u16string& line);

  // The match as the client holds it now: the kept match-result id, the opponent record, the
  // held game state, and the given records (a count beyond the arrays is cut to them).
  static sCurrentMatch Capture(int32_t nRecordCount, const std::vector<int32_t>& listRecordPlayerID,
                               const std::vector<int32_t>& listRecordGoal,
                               const std::vector<int32_t>& listRecordAssist);
  // Puts a read match back: the kept match-result id, the opponent's type, club id, name and
  // emblem (its other members stay), and the 15 statistics of both sides of the held game state.
  static void Restore(const sCurrentMatch& match);

  // ---- the file ----
  static void WriteCurrentMatchFile(int32_t nRecordCount, const std::vector<int32_t>& listRecordPlayerID,
                                    const std::vector<int32_t>& listRecordGoal,
                                    const std::vector<int32_t>& listRecordAssist);
  static bool IsExistMatchFile();  // the file holds a match that passes the checks
  static std::optional<sCurrentMatch> ReadCurrentMatchFile();
  // Reads the file back and opens the result popup in its resume form; false (nothing opened)
  // when the file holds no good match. The file stays until that popup's chain has finished.
  static bool LoadCurrentMatchFile();
  static void DeleteCurrentMatchFile();
};
