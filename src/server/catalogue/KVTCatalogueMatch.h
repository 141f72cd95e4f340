/*
 * Holds the match requests as data: the including code passes in two macros and every row is
 * handed to one of them, so the same list can yield whatever is needed per kind. R rows carry
 * field types and names, enough to generate a builder from, while OWN rows carry the full
 * parameter list of a builder written by hand. The second macro adds two members beside the rows.
 * One of them calls the builder of the LeagueSeasonHistory row, so that row has to stay as long as
 * the member does.
 */
#pragma once
// The request kinds of matches and match modes: one row per kind (row forms:
// KVTCatalogueMacros.h). The bodies of the OWN builders and the reply routes: KVTCatalogueMatch.cpp.
#include "data/eKVTMatchType.h"
#include "data/eKVTTournamentType.h"

// R takes the kind's name and then its (type, name) pairs: MatchGiveup passes two pairs and
// ArcadeInfo none, so R must also accept a bare name. OWN takes exactly two arguments, because the
// parentheses keep the commas of the parameter list from splitting it. The backslashes join the
// rows into one line before comments are removed, so a // comment among them would swallow the
// rest of the list.
#define KVT_CATALOGUE_MATCH(R, OWN) \
  OWN(MatchStart, (eKVTMatchType nMatchType, int32_t nMatchClubID)) \
  R(MatchGiveup, (eKVTMatchType, MatchType), (int32_t, MatchClubID)) \
  OWN(MatchResult, (eKVTMatchType nMatchType, int32_t nMatchClubID, int32_t nHomeScore, int32_t nAwayScore, int32_t nRecordCount, const std::vector<int32_t>& nRecordPlayerID, const std::vector<int32_t>& nRecordGoal, const std::vector<int32_t>& nRecordAssist)) \
  OWN(MatchResultClubExp, (eKVTMatchType nMatchType, int32_t nMatchClubID, int32_t nHomeScore, int32_t nAwayScore, int32_t nMatchResultTime)) \
  OWN(MatchResultPlayerExp, (eKVTMatchType nMatchType, int32_t nMatchClubID, int32_t nHomeScore, int32_t nAwayScore, int32_t nMatchResultTime)) \
  OWN(MatchResultRewardList, (eKVTMatchType nMatchType, int32_t nMatchClubID, int32_t nHomeScore, int32_t nAwayScore, int32_t nMatchResultTime)) \
  OWN(MatchReward, (eKVTMatchType nMatchType, int32_t nMatchClubID, int32_t nSelectNum)) \
  R(ArcadeInfo) \
  R(ArcadeMissionList, (int32_t, ArcadeMissionID)) \
  R(ArcadeMissionClear, (int32_t, ArcadeMissionID), (int32_t, ArcadeMissionClearIndex0), (int32_t, ArcadeMissionClearIndex1), (int32_t, ArcadeMissionClearIndex2), (int32_t, ArcadeMissionClearIndex3), (int32_t, ArcadeMissionClearIndex4)) \
  R(ArcadeMissionComplete, (int32_t, ArcadeMissionID), (int32_t, ArcadeMissionCompleteIndex)) \
  R(ArcadeMatchTeamInfo, (int32_t, ArcadeMissionID)) \
  R(ArcadeHistory) \
  R(ArcadeMatchResultList) \
  R(UsingAutoMatch) \
  R(EventMatchCool) \
  R(LeagueRankerList, (int32_t, RankerType)) \
  R(LeagueMatchTeamSearch) \
  R(LeagueSeasonHistory) \
  R(LeagueHistory) \
  R(LeagueMatchResultList) \
  R(LeagueInfo) \
  R(LeaguePlayerRecordList, (int32_t, RecordType)) \
  R(LeagueJoin) \
  R(TQLeagueInfo) \
  R(TQLeagueClubList, (int32_t, League), (int32_t, Group), (int32_t, Daily)) \
  R(TQLeagueMatchTeamInfo, (int32_t, MatchClubID)) \
  R(TQLeagueSeasonHistory) \
  R(TQLeagueOtherLeagueInfo, (int32_t, League), (int32_t, Group)) \
  R(TQLeaguePlayerRecordList, (int32_t, RecordType)) \
  R(ATeamInfo) \
  R(ATeamMatchTeamInfo, (int32_t, ATeamID)) \
  R(InfinityInfo) \
  R(InfinityRankerList, (int32_t, RangeID), (int32_t, RankType)) \
  R(InfinityAreaJoin, (int32_t, JoinAreaID)) \
  R(InfinityMatchTeamInfo, (int32_t, AreaID)) \
  R(TournamentHistory) \
  R(TournamentMatchResultList, (eKVTTournamentType, TournamentType)) \
  R(TournamentInfo) \
  R(TournamentJoin, (eKVTTournamentType, TournamentType)) \
  R(FriendlyMatchTeamInfo, (int32_t, FriendlyClubID)) \
  R(FriendlyHistory) \
  R(FriendlyMatchResultList)

// Builders beside the rows (declared inside KVTWebServer): the short result report of the
// developer aids, and the world-ranking history under the name its callers use.
#define KVT_CATALOGUE_MATCH_MORE                                                                  \
  void RequestWebServerMatchResult(eKVTMatchType nMatchType, int32_t nMatchClubID, int32_t nHomeScore, \
                                   int32_t nAwayScore);                                           \
  void RequestWebServerWorldRankingSeasonHistory() { RequestWebServerLeagueSeasonHistory(); }
