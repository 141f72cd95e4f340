/*
 * Lists the requests around playing a match, from start and result to the arcade, league,
 * infinity, tournament and friendly screens, with the JSON expected from each. Most callbacks make
 * a single builder call. Those that report or reward a result first store a match result id in a
 * static member of KVTWebServer, which the expected JSON then shows, so the store has to come
 * before the call. MatchStart likewise prepares the start time first. Nothing is sent while the
 * list is being built.
 */
#include "catalogue/CatalogueCases.h"

namespace kvt::test {

// MatchResult has three rows under one kind: a full report, one with no player records and the
// short overload. They are told apart by their result ids and Data, not by kind.
std::vector<CatalogueCase> MatchCases() {
  using C = CatalogueCase;
  using T = eKVTMatchType;
  // The expected MatchType values are literals: Arcade 0, WorldRanking 1, Friendly 2, Tournament
  // 3, TalvoLeague 4, AMatch 5 and Infinity 6. Reordering the enum would therefore break these
  // rows. ArcadeMissionClear passes the flags 1, 0, 1, 1, 0 for indexes 0 to 4. Read backwards
  // they give 0, 1, 1, 0, 1, so a reversed order would show. The tournament types follow the same
  // rule, with Tournament512 as 0 and Tournament1024 as 1.
  return {
      // The previous accepted start lies far back, so the 3 s guard lets this one through.
      C::Game("MatchStart",
              [](KVTWebServer& ws) {
                // With a clock at 0 the gap is already 1000 s, far above 3. Without this line, a
                // start time left by an earlier accepted call could hold the request back.
                ws.matchStartTime = -1000.0f;
                ws.RequestWebServerMatchStart(T::WorldRanking, 5301);
              },
              R"({"MatchType":1,"MatchClubID":5301})"),
      C::Game("MatchGiveup", [](KVTWebServer& ws) { ws.RequestWebServerMatchGiveup(T::TalvoLeague, 88); },
              R"({"MatchType":4,"MatchClubID":88})"),
      C::Game("MatchResult",
              [](KVTWebServer& ws) {
                // The id isn't an argument of the builder, so it is set here. Each row that needs
                // one uses its own number, 9001 to 9007, and a value left over from another row
                // would not match.
                KVTWebServer::m_nMatchResultID = 9001;
                // The three lists run in parallel, and the 2 before them is their length. The
                // output is grouped by player instead: index 0 gives player 501 with 2 goals and 0
                // assists, index 1 gives player 502 with 1 and 1.
                ws.RequestWebServerMatchResult(T::Arcade, 1002, 3, 1, 2, {501, 502}, {2, 1}, {0, 1});
              },
              R"({"MatchResultID":9001,"MatchType":0,"MatchClubID":1002,"HomeScore":3,"AwayScore":1,"RecordCount":2,)"
              R"("RecordPlayerID0":501,"RecordGoal0":2,"RecordAssist0":0,)"
              R"("RecordPlayerID1":502,"RecordGoal1":1,"RecordAssist1":1})"),
      C::Game("MatchResult",
              [](KVTWebServer& ws) {
                KVTWebServer::m_nMatchResultID = 9002;
                // With a count of 0 and empty lists, RecordCount is still expected as 0 and no
                // numbered record keys follow it.
                ws.RequestWebServerMatchResult(T::Friendly, 7, 0, 0, 0, {}, {}, {});
              },
              R"({"MatchResultID":9002,"MatchType":2,"MatchClubID":7,"HomeScore":0,"AwayScore":0,"RecordCount":0})"),
      // The short report of the developer aids.
      C::Game("MatchResult",
              [](KVTWebServer& ws) {
                KVTWebServer::m_nMatchResultID = 9003;
                // This overload takes no count or lists, so RecordCount is absent altogether,
                // unlike the row above where it is present as 0.
                ws.RequestWebServerMatchResult(T::AMatch, 1, 2, 4);
              },
              R"({"MatchResultID":9003,"MatchType":5,"MatchClubID":1,"HomeScore":2,"AwayScore":4})"),
      C::Game("MatchResultClubExp",
              [](KVTWebServer& ws) {
                KVTWebServer::m_nMatchResultID = 9004;
                // The last argument lands in MatchResultTime, after the home and away scores. The
                // scores 1 and 2 differ, so swapping them would show.
                ws.RequestWebServerMatchResultClubExp(T::Infinity, 61, 1, 2, 1234);
              },
              R"({"MatchResultID":9004,"MatchType":6,"MatchClubID":61,"HomeScore":1,"AwayScore":2,"MatchResultTime":1234})"),
      C::Game("MatchResultPlayerExp",
              [](KVTWebServer& ws) {
                KVTWebServer::m_nMatchResultID = 9005;
                // Same argument order and keys as MatchResultClubExp, so the kind is what
                // separates the two requests.
                ws.RequestWebServerMatchResultPlayerExp(T::Tournament, 62, 5, 0, 99);
              },
              R"({"MatchResultID":9005,"MatchType":3,"MatchClubID":62,"HomeScore":5,"AwayScore":0,"MatchResultTime":99})"),
      C::Game("MatchResultRewardList",
              [](KVTWebServer& ws) {
                KVTWebServer::m_nMatchResultID = 9006;
                // A time of 0 is still written out as "MatchResultTime":0 and not dropped. The
                // equal scores here can't reveal a swap, but the two rows above can.
                ws.RequestWebServerMatchResultRewardList(T::Arcade, 63, 2, 2, 0);
              },
              R"({"MatchResultID":9006,"MatchType":0,"MatchClubID":63,"HomeScore":2,"AwayScore":2,"MatchResultTime":0})"),
      C::Game("MatchReward",
              [](KVTWebServer& ws) {
                KVTWebServer::m_nMatchResultID = 9007;
                // MatchType comes before MatchResultID here, the reverse of the result rows. There
                // are no scores, and the last argument becomes SelectNum.
                ws.RequestWebServerMatchReward(T::WorldRanking, 64, 2);
              },
              R"({"MatchType":1,"MatchResultID":9007,"MatchClubID":64,"SelectNum":2})"),
      C::Game("ArcadeInfo", [](KVTWebServer& ws) { ws.RequestWebServerArcadeInfo(); }),
      C::Game("ArcadeMissionList", [](KVTWebServer& ws) { ws.RequestWebServerArcadeMissionList(3004); },
              R"({"ArcadeMissionID":3004})"),
      C::Game("ArcadeMissionClear", [](KVTWebServer& ws) { ws.RequestWebServerArcadeMissionClear(2001, 1, 0, 1, 1, 0); },
              R"({"ArcadeMissionID":2001,"ArcadeMissionClearIndex0":1,"ArcadeMissionClearIndex1":0,)"
              R"("ArcadeMissionClearIndex2":1,"ArcadeMissionClearIndex3":1,"ArcadeMissionClearIndex4":0})"),
      C::Game("ArcadeMissionComplete", [](KVTWebServer& ws) { ws.RequestWebServerArcadeMissionComplete(5002, 3); },
              R"({"ArcadeMissionID":5002,"ArcadeMissionCompleteIndex":3})"),
      C::Game("ArcadeMatchTeamInfo", [](KVTWebServer& ws) { ws.RequestWebServerArcadeMatchTeamInfo(6000); },
              R"({"ArcadeMissionID":6000})"),
      C::Game("ArcadeHistory", [](KVTWebServer& ws) { ws.RequestWebServerArcadeHistory(); }),
      C::Game("ArcadeMatchResultList", [](KVTWebServer& ws) { ws.RequestWebServerArcadeMatchResultList(); }),
      C::Game("UsingAutoMatch", [](KVTWebServer& ws) { ws.RequestWebServerUsingAutoMatch(); }),
      C::Game("EventMatchCool", [](KVTWebServer& ws) { ws.RequestWebServerEventMatchCool(); }),
      C::Game("LeagueRankerList", [](KVTWebServer& ws) { ws.RequestWebServerLeagueRankerList(2); },
              R"({"RankerType":2})"),
      C::Game("LeagueMatchTeamSearch", [](KVTWebServer& ws) { ws.RequestWebServerLeagueMatchTeamSearch(); }),
      // Sent under the name its callers use.
      C::Game("LeagueSeasonHistory", [](KVTWebServer& ws) { ws.RequestWebServerWorldRankingSeasonHistory(); }),
      C::Game("LeagueHistory", [](KVTWebServer& ws) { ws.RequestWebServerLeagueHistory(); }),
      C::Game("LeagueMatchResultList", [](KVTWebServer& ws) { ws.RequestWebServerLeagueMatchResultList(); }),
      C::Game("LeagueInfo", [](KVTWebServer& ws) { ws.RequestWebServerLeagueInfo(); }),
      C::Game("LeaguePlayerRecordList", [](KVTWebServer& ws) { ws.RequestWebServerLeaguePlayerRecordList(1); },
              R"({"RecordType":1})"),
      C::Game("LeagueJoin", [](KVTWebServer& ws) { ws.RequestWebServerLeagueJoin(); }),
      C::Game("TQLeagueInfo", [](KVTWebServer& ws) { ws.RequestWebServerTQLeagueInfo(); }),
      C::Game("TQLeagueClubList", [](KVTWebServer& ws) { ws.RequestWebServerTQLeagueClubList(3, 12, 5); },
              R"({"League":3,"Group":12,"Daily":5})"),
      C::Game("TQLeagueMatchTeamInfo", [](KVTWebServer& ws) { ws.RequestWebServerTQLeagueMatchTeamInfo(4410); },
              R"({"MatchClubID":4410})"),
      C::Game("TQLeagueSeasonHistory", [](KVTWebServer& ws) { ws.RequestWebServerTQLeagueSeasonHistory(); }),
      C::Game("TQLeagueOtherLeagueInfo", [](KVTWebServer& ws) { ws.RequestWebServerTQLeagueOtherLeagueInfo(6, 4); },
              R"({"League":6,"Group":4})"),
      C::Game("TQLeaguePlayerRecordList", [](KVTWebServer& ws) { ws.RequestWebServerTQLeaguePlayerRecordList(0); },
              R"({"RecordType":0})"),
      C::Game("ATeamInfo", [](KVTWebServer& ws) { ws.RequestWebServerATeamInfo(); }),
      C::Game("ATeamMatchTeamInfo", [](KVTWebServer& ws) { ws.RequestWebServerATeamMatchTeamInfo(17); },
              R"({"ATeamID":17})"),
      C::Game("InfinityInfo", [](KVTWebServer& ws) { ws.RequestWebServerInfinityInfo(); }),
      C::Game("InfinityRankerList", [](KVTWebServer& ws) { ws.RequestWebServerInfinityRankerList(203, 1); },
              R"({"RangeID":203,"RankType":1})"),
      C::Game("InfinityAreaJoin", [](KVTWebServer& ws) { ws.RequestWebServerInfinityAreaJoin(204); },
              R"({"JoinAreaID":204})"),
      C::Game("InfinityMatchTeamInfo", [](KVTWebServer& ws) { ws.RequestWebServerInfinityMatchTeamInfo(205); },
              R"({"AreaID":205})"),
      C::Game("TournamentHistory", [](KVTWebServer& ws) { ws.RequestWebServerTournamentHistory(); }),
      C::Game("TournamentMatchResultList",
              [](KVTWebServer& ws) { ws.RequestWebServerTournamentMatchResultList(eKVTTournamentType::Tournament1024); },
              R"({"TournamentType":1})"),
      C::Game("TournamentInfo", [](KVTWebServer& ws) { ws.RequestWebServerTournamentInfo(); }),
      C::Game("TournamentJoin",
              [](KVTWebServer& ws) { ws.RequestWebServerTournamentJoin(eKVTTournamentType::Tournament512); },
              R"({"TournamentType":0})"),
      C::Game("FriendlyMatchTeamInfo", [](KVTWebServer& ws) { ws.RequestWebServerFriendlyMatchTeamInfo(3131); },
              R"({"FriendlyClubID":3131})"),
      C::Game("FriendlyHistory", [](KVTWebServer& ws) { ws.RequestWebServerFriendlyHistory(); }),
      C::Game("FriendlyMatchResultList", [](KVTWebServer& ws) { ws.RequestWebServerFriendlyMatchResultList(); }),
  };
}

}  // namespace kvt::test
