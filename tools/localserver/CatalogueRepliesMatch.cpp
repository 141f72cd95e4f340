/*
 * Builds the match, arcade, league, tournament and ranking replies. A handful of json fixtures (an
 * opponent with its players and stats, and one match result) are made first and nested in the
 * entries that need them, and each entry is then dumped to text. Columns that an entry does not
 * set read "0", so each row names only the values that matter to it.
 */
#include <nlohmann/json.hpp>

#include "localserver/CatalogueRecordRows.h"
#include "localserver/CatalogueReplies.h"

namespace kvt::test {

std::vector<CatalogueReply> MatchReplies() {
  using namespace rows;
  using nlohmann::json;
  const json club = Club(5301, "Opponent FC");
  const json players = Rows({Player(6001), Player(6002)});
  // Column 0 repeats the ids of the two players above, so each stats row pairs with a player row;
  // change both together.
  const json stats = Rows({Row(10, {{0, "6001"}, {1, "3"}}), Row(10, {{0, "6002"}, {1, "1"}})});
  // A braced list whose elements are all pairs starting with a string becomes an object, not an
  // array. The object keeps its keys sorted, so the dumped text has MatchAddStatsList before
  // PlayerList whatever the order here. Three team replies send it whole.
  const json opponent = {{"ClubInfo", club}, {"PlayerList", players}, {"MatchAddStatsList", stats}};
  // One match result: id 4501, 2 : 1, then the three rewards (item, type, count, parameter).
  const json result = Rows({Row(22, {{0, "4501"}, {4, "2"}, {8, "1"}, {9, "10004"}, {10, "1"}, {11, "1"}, {12, "0"},
                                     {13, "20001"}, {14, "2"}, {15, "3"}, {16, "0"}, {17, "1"}, {18, "3"}, {19, "500"},
                                     {20, "0"}, {21, "90"}})});
  // Each reward in the result row takes four columns, starting at 9, 13 and 17: the second reads
  // item "20001", type "2", count "3", parameter "0". The club replies keep id 1234 but change the
  // name, so the name tells which reply a club record came from. MatchExp is one two-column row
  // used by two kinds: the club reply fills column 0 with "120", the player reply column 1 with
  // "45".
  return {
      {"MatchStart", 0, 0, json{{"ClubInfo", Club(1234, "Club At Start")}, {"MatchResultList", result}}.dump()},
      {"MatchGiveup", 0, 0, json{{"ClubInfo", Club(1234, "Club After Giveup")}, {"PlayerList", players}}.dump()},
      {"MatchResult", 0, 321, json{{"MatchResultList", result}}.dump()},
      {"MatchResultClubExp", 0, 0, json{{"ClubInfo", Club(1234, "Club After Match")}, {"MatchExp", Row(2, {{0, "120"}})}}.dump()},
      {"MatchResultPlayerExp", 0, 0, json{{"PlayerList", players}, {"MatchExp", Row(2, {{1, "45"}})}}.dump()},
      {"MatchResultRewardList", 0, 0, json{{"MatchResultList", result}}.dump()},
      {"MatchReward", 0, 0,
       json{{"ClubInfo", Club(1234, "Club After Reward")}, {"ReceiveItemList", Rows({Row(9, {{0, "10004"}, {7, "1"}})})}}.dump()},
      {"ArcadeInfo", 0, 3600, json{{"ArcadeList", Rows({Row(2, {{0, "1001"}, {1, "1"}})})}}.dump()},
      {"ArcadeMissionList", 0, 0, json{{"ArcadeMissionList", Rows({Row(11, {{0, "3004"}})})}}.dump()},
      {"ArcadeMissionComplete", 0, 2, ""},
      {"ArcadeMatchTeamInfo", 0, 0, json{{"MatchAddStatsList", stats}}.dump()},
      {"EventMatchCool", 0, 0, json{{"EventMatchCool", Row(2, {{0, "120"}})}}.dump()},
      {"LeagueRankerList", 0, 0, json{{"LeagueRankerList", Rows({Row(13, {{0, "1"}}), Row(13, {{0, "2"}})})}}.dump()},
      {"LeagueMatchTeamSearch", 0, 0, opponent.dump()},
      {"LeagueSeasonHistory", 0, 0, json{{"LeagueSeasonHistoryList", Rows({Row(7, {{0, "2025"}})})}}.dump()},
      {"LeagueHistory", 0, 0, json{{"MatchHistoryList", Rows({Row(5, {{0, "77"}})})}}.dump()},
      {"LeagueInfo", 0, 0,
       json{{"LeagueInfo", Row(5, {{0, "3"}})}, {"LeagueDailyList", Rows({Row(2, {{0, "1"}}), Row(2, {{0, "2"}})})}}.dump()},
      {"LeaguePlayerRecordList", 0, 0, json{{"RecordPlayerList", Rows({Row(17, {{0, "6001"}})})}}.dump()},
      {"TQLeagueInfo", 0, 0, json{{"TQLeagueInfo", Row(6, {{0, "3"}, {1, "12"}})}}.dump()},
      {"TQLeagueClubList", 0, 0, json{{"TQLeagueClubList", Rows({Row(13, {{0, "4410"}})})}}.dump()},
      {"TQLeagueMatchTeamInfo", 0, 0, opponent.dump()},
      {"TQLeagueSeasonHistory", 0, 0, json{{"TQLeagueSeasonHistoryList", Rows({Row(8, {{0, "2025"}})})}}.dump()},
      {"TQLeagueOtherLeagueInfo", 0, 5, json{{"TQLeagueClubList", Rows({Row(13, {{0, "4411"}})})}}.dump()},
      {"TQLeaguePlayerRecordList", 0, 0, json{{"RecordPlayerList", Rows({Row(17, {{0, "6002"}})})}}.dump()},
      {"ATeamInfo", 0, 7200,
       json{{"ATeamInfoList", Rows({Row(2, {{0, "17"}})})}, {"ATeamRankerList", Rows({Row(7, {{0, "1"}})})}}.dump()},
      {"ATeamMatchTeamInfo", 0, 0, json{{"MatchAddStatsList", stats}}.dump()},
      {"InfinityInfo", 0, 0,
       json{{"InfinityInfo", Row(7, {{0, "204"}})}, {"InfinityAreaInfoList", Rows({Row(14, {{0, "204"}})})}}.dump()},
      {"InfinityRankerList", 0, 0, json{{"InfinityRankerList", Rows({Row(9, {{0, "203"}})})}}.dump()},
      {"InfinityMatchTeamInfo", 0, 1, opponent.dump()},
      {"TournamentMatchResultList", 0, 0, json{{"TournamentMatchResultList", Rows({Row(13, {{0, "31"}})})}}.dump()},
      {"TournamentInfo", 0, 0, json{{"TournamentInfoList", Rows({Row(11, {{0, "0"}}), Row(11, {{0, "1"}})})}}.dump()},
      {"TournamentJoin", 0, 0, json{{"ClubInfo", Club(1234, "Club In Tournament")}}.dump()},
      {"FriendlyMatchResultList", 0, 0, json{{"MatchResultList", result}}.dump()},
  };
}

}  // namespace kvt::test
