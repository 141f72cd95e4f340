// The match and match-mode kinds: the builders of their OWN rows and their reply routes.
#include <algorithm>
#include <string>

#include "club/KVTClubManager.h"
#include "data/Debug.h"
#include "data/KVTDataManager.h"
#include "engine/text/Text.h"
#include "server/KVTReply.h"
#include "server/KVTReplyRoutes.h"
#include "server/KVTWebServer.h"
#include "server/catalogue/KVTCatalogue.h"
#include "server/catalogue/KVTCatalogueEffects.h"
#include "server/receivers/KVTCtrlHistoryReceiver.h"
#include "server/receivers/KVTCtrlPopupLiveResultReceiver.h"
#include "server/receivers/KVTCtrlPopupPlayerRankReceiver.h"
#include "server/receivers/KVTCtrlPopupTourVSReceiver.h"
#include "server/receivers/KVTLiveManagerReceiver.h"
#include "server/receivers/KVTPanelHomeReceiver.h"
#include "server/receivers/KVTPanelLiveRewardReceiver.h"
#include "server/receivers/KVTPanelMatchAMatchReceiver.h"
#include "server/receivers/KVTPanelMatchArcadeReceiver.h"
#include "server/receivers/KVTPanelMatchInfinityReceiver.h"
#include "server/receivers/KVTPanelMatchRankingReceiver.h"
#include "server/receivers/KVTPanelMatchTQLeagueReceiver.h"
#include "server/receivers/KVTPanelMatchTournamentReceiver.h"
#include "server/receivers/KVTPopupFindOpponentReceiver.h"
#include "shell/KVTReplyList.h"

namespace {

// Builds the numbered keys of repeated fields: the format's {0} gives way to the index, so
// "RecordGoal{0}" with 2 becomes "RecordGoal2". The index is used as given, so numbering starts at
// whatever the caller starts with, which is 0 in the match report.
std::u16string Indexed(std::u16string_view format, int32_t i) {
  return engine::text::Format(std::u16string(format), engine::text::ToString(int64_t{i}));
}

// The six fields of the three steps that follow the match result.
KVTRequestParams ResultStepFields(eKVTMatchType nMatchType, int32_t nMatchClubID, int32_t nHomeScore,
                                  int32_t nAwayScore, int32_t nMatchResultTime) {
  // The id is read from the shared static when the step is built, not handed in by the caller.
  // OnMatchStart sets it, so these steps belong to the match whose start reply was handled last; a
  // newer start reply changes the id for steps still to be sent.
  return {{u"MatchResultID", KVTWebServer::m_nMatchResultID},
          {u"MatchType", static_cast<int64_t>(nMatchType)},
          {u"MatchClubID", nMatchClubID},
          {u"HomeScore", nHomeScore},
          {u"AwayScore", nAwayScore},
          {u"MatchResultTime", nMatchResultTime}};
}

}  // namespace

// ---------------------------------------------------------------- builders

constexpr float kMatchStartGuard = 3.0f;  // seconds before another match start is sent

// A match start less than 3 s after the previous accepted one (or after the server client was
// enabled) is dropped without a word.
void KVTWebServer::RequestWebServerMatchStart(eKVTMatchType nMatchType, int32_t nMatchClubID) {
  // The world's clock is brought to float to be compared with the stored time and the guard, which
  // are in seconds.
  const float now = static_cast<float>(world().time().time);
  // With an accepted start at 10.0 s, a call at 12.9 s is dropped because 13.0 > 12.9, while a
  // call at exactly 13.0 s passes. Callers get no sign of a drop, so they must not take the call
  // itself as proof that a request went out.
  if (matchStartTime + kMatchStartGuard > now) return;
  // Stamped only for an accepted start: dropped calls leave the time alone, so repeated taps don't
  // lengthen the wait. It is stamped before sending, so the window runs whatever the server
  // answers.
  matchStartTime = now;
  // No MatchResultID goes along here, unlike in the later steps: the reply to this request is what
  // supplies it, through OnMatchStart.
  RequestWebServer(eKVTMessage::MatchStart,
                   {{u"MatchType", static_cast<int64_t>(nMatchType)}, {u"MatchClubID", nMatchClubID}});
}

// The short report: the result without the players' records.
void KVTWebServer::RequestWebServerMatchResult(eKVTMatchType nMatchType, int32_t nMatchClubID, int32_t nHomeScore,
                                               int32_t nAwayScore) {
  // RecordCount is left out altogether rather than sent as 0, which is how this form differs from
  // the longer overload called with no records.
  RequestWebServer(eKVTMessage::MatchResult, {{u"MatchResultID", m_nMatchResultID},
                                              {u"MatchType", static_cast<int64_t>(nMatchType)},
                                              {u"MatchClubID", nMatchClubID},
                                              {u"HomeScore", nHomeScore},
                                              {u"AwayScore", nAwayScore}});
}

// The three record keys of one player follow each other; a count beyond the records handed over
// sends only the records there are.
void KVTWebServer::RequestWebServerMatchResult(eKVTMatchType nMatchType, int32_t nMatchClubID, int32_t nHomeScore,
                                               int32_t nAwayScore, int32_t nRecordCount,
                                               const std::vector<int32_t>& nRecordPlayerID,
                                               const std::vector<int32_t>& nRecordGoal,
                                               const std::vector<int32_t>& nRecordAssist) {
  // The shortest of the three lists sets the limit, since the loop below uses one index for all of
  // them. Sizes 4, 3 and 4 leave 3 complete records.
  const size_t available = std::min({nRecordPlayerID.size(), nRecordGoal.size(), nRecordAssist.size()});
  // Keeps the count between 0 and the complete records: 5 asked with 3 available gives 3, and a
  // negative count gives 0. The loop can therefore index the lists without a check of its own.
  const int32_t count = std::clamp(nRecordCount, 0, static_cast<int32_t>(available));
  // Any change made by the clamp is logged, a negative count raised to 0 included. The report is
  // still sent, so the match result itself is not lost over a wrong count.
  if (count != nRecordCount) Debug::LogError(u"MatchResult: the record count exceeds the records; sent as many as there are");
  // RecordCount carries the clamped count, not the caller's, so it agrees with the number of
  // indexed record keys appended below.
  KVTRequestParams params{{u"MatchResultID", m_nMatchResultID},
                          {u"MatchType", static_cast<int64_t>(nMatchType)},
                          {u"MatchClubID", nMatchClubID},
                          {u"HomeScore", nHomeScore},
                          {u"AwayScore", nAwayScore},
                          {u"RecordCount", count}};
  // Each round adds three entries after the six fixed ones, so two records make twelve entries in
  // all, ending with RecordPlayerID1, RecordGoal1 and RecordAssist1. With a count of 0 only the
  // fixed fields go out.
  for (int32_t i = 0; i < count; ++i) {
    params.push_back({Indexed(u"RecordPlayerID{0}", i), nRecordPlayerID[i]});
    params.push_back({Indexed(u"RecordGoal{0}", i), nRecordGoal[i]});
    params.push_back({Indexed(u"RecordAssist{0}", i), nRecordAssist[i]});
  }
  RequestWebServer(eKVTMessage::MatchResult, params);
}

// One of three follow-up steps that carry the same fields and differ in the message kind alone.
// The kind decides which route handles the answer; here it is OnMatchResultClubExp, which passes
// the club and the experience to the result popup.
void KVTWebServer::RequestWebServerMatchResultClubExp(eKVTMatchType nMatchType, int32_t nMatchClubID,
                                                      int32_t nHomeScore, int32_t nAwayScore,
                                                      int32_t nMatchResultTime) {
  RequestWebServer(eKVTMessage::MatchResultClubExp,
                   ResultStepFields(nMatchType, nMatchClubID, nHomeScore, nAwayScore, nMatchResultTime));
}

// Same fields as the club step, but the answer goes to OnMatchResultPlayerExp, which hands the
// popup the player list in place of the club.
void KVTWebServer::RequestWebServerMatchResultPlayerExp(eKVTMatchType nMatchType, int32_t nMatchClubID,
                                                        int32_t nHomeScore, int32_t nAwayScore,
                                                        int32_t nMatchResultTime) {
  RequestWebServer(eKVTMessage::MatchResultPlayerExp,
                   ResultStepFields(nMatchType, nMatchClubID, nHomeScore, nAwayScore, nMatchResultTime));
}

// Unlike the two experience steps, the answer to this one changes held state:
// OnMatchResultRewardList merges its rewards into the held match result.
void KVTWebServer::RequestWebServerMatchResultRewardList(eKVTMatchType nMatchType, int32_t nMatchClubID,
                                                         int32_t nHomeScore, int32_t nAwayScore,
                                                         int32_t nMatchResultTime) {
  RequestWebServer(eKVTMessage::MatchResultRewardList,
                   ResultStepFields(nMatchType, nMatchClubID, nHomeScore, nAwayScore, nMatchResultTime));
}

// Sends the player's pick on the reward screen. The answer comes to OnMatchReward, which handles
// both an accepted and a refused pick, so the caller needs no failure path of its own.
void KVTWebServer::RequestWebServerMatchReward(eKVTMatchType nMatchType, int32_t nMatchClubID, int32_t nSelectNum) {
  RequestWebServer(eKVTMessage::MatchReward, {{u"MatchType", static_cast<int64_t>(nMatchType)},
                                              {u"MatchResultID", m_nMatchResultID},
                                              {u"MatchClubID", nMatchClubID},
                                              {u"SelectNum", nSelectNum}});
}

// ---------------------------------------------------------------- reply routes
//
// Each handler reads every record of its reply before it applies anything, so that a reply with
// a missing or short record, or an empty list whose first record is needed, changes nothing.

namespace {

using namespace kvt::catalogue;
using R = KVTReply;

// Null while the result popup is not shown. The result handlers test for that after updating the
// held data, so a reply that arrives without the popup still leaves its data in place.
KVTCtrlPopupLiveResultReceiver* LiveResult() {
  return R::PopupReceiverIfShown<KVTCtrlPopupLiveResultReceiver>(eCtrl::PopupLiveResult);
}

// ---- match start, give-up and result chain

void OnMatchStart(const KVTReply& reply) {
  // Not const, because the record is moved into the club manager once the rest of the reply has
  // been read.
  CClubInfo club(reply.json);
  const CMatchResultList results(reply.json);
  // Taken before the club is replaced: a reply without a match result ends here, leaving both the
  // club and the previous match result id as they were.
  const int32_t matchResultID = R::RequireFirst(results).GetInt(eKVTMSGMatchResult::ID);
  KVTClubManager::inst()->ReplaceMyClub(std::move(club));
  // From here on the result, experience, reward list and reward requests carry this id.
  KVTWebServer::m_nMatchResultID = matchResultID;
  // In reward debugging the club and the id are stored all the same; only the start of the live
  // match is left out.
  if (KVTDataManager::bIsRewardDebug) return;
  if (auto* live = WorldReceiver<KVTLiveManagerReceiver>()) live->MatchStart();
}

// A club never has no cards: an empty player list is a broken reply and replaces nothing.
void OnMatchGiveup(const KVTReply& reply) {
  CClubInfo club(reply.json);
  CPlayerList players(reply.json);
  // Called just for its check, so the first player it returns is not used. It has to stand before
  // both replacements, or an empty list would leave a new club beside the old players.
  R::RequireFirst(players);
  KVTClubManager* cm = KVTClubManager::inst();
  cm->ReplaceMyClub(std::move(club));
  // Both records are moved out of the locals, which must not be read after this.
  cm->ReplaceMyPlayerList(std::move(players));
}

void OnMatchResult(const KVTReply& reply) {
  // The whole list is replaced, reward columns included, whether or not the popup is shown. The
  // reward list step must therefore be answered after this one: a result reply handled later would
  // overwrite the rewards merged in by OnMatchResultRewardList.
  KVTLiveManagerReceiver::cMatchResultList = CMatchResultList(reply.json);
  // The popup is handed only the reply's parameter, not the list, so the static list has to be set
  // before this call.
  if (auto* popup = LiveResult()) popup->OnSetMatchResult(reply.param);
}

void OnMatchResultClubExp(const KVTReply& reply) {
  const CClubInfo club(reply.json);  // the club after the match, for the popup only
  // Stands after the club is read and before the experience is, so a debug run needs no experience
  // record in the reply. The club manager's own club is not touched on either path.
  if (KVTDataManager::bIsRewardDebug) return;
  const CMatchExp exp(reply.json);
  if (auto* popup = LiveResult()) popup->OnSetMatchClubExp(club, exp);
}

void OnMatchResultPlayerExp(const KVTReply& reply) {
  const CPlayerList players(reply.json);  // the players after the match, for the popup only
  // As in the club step, debugging stops before the experience record is read, and the club
  // manager's player list stays as it was.
  if (KVTDataManager::bIsRewardDebug) return;
  const CMatchExp exp(reply.json);
  if (auto* popup = LiveResult()) popup->OnSetMatchPlayerExp(players, exp);
}

// The three rewards (columns RewardItem0 to RewardItemParam2) of the reply's first result go
// into the held first result; the held list's other columns stay as the result reply set them.
// With no list held, or a held list without rows, the reply's list is held instead.
void OnMatchResultRewardList(const KVTReply& reply) {
  const CMatchResultList fresh(reply.json);
  // A reference into fresh, which therefore has to live until the copying below is done. A reply
  // without a result ends here and leaves the held list unchanged.
  const CMatchResult& rewards = R::RequireFirst(fresh);
  auto& held = KVTLiveManagerReceiver::cMatchResultList;
  // Two separate cases: no list was ever set, or one was set but has no first row to copy into.
  // The first test must come first, since the second looks inside the held list.
  if (!held || !held->First()) {
    held = fresh;
  } else {
    // A reference to the held row itself, so the loop changes the shared list in place. Rows after
    // the first are not touched.
    CMatchResult& target = *held->First();
    // Copies by column position, both ends included. This relies on the reward columns lying next
    // to each other in the enumeration: a column inserted between RewardItem0 and RewardItemParam2
    // would be copied as well, and one moved outside that range would be missed.
    for (int32_t c = CMatchResult::Index(eKVTMSGMatchResult::RewardItem0);
         c <= CMatchResult::Index(eKVTMSGMatchResult::RewardItemParam2); ++c)
      target.param[static_cast<size_t>(c)] = rewards.param[static_cast<size_t>(c)];
  }
  // No list is passed along, so the merge has to be finished before the popup is told.
  if (auto* popup = LiveResult()) popup->OnSetMatchRewardList();
}

// Own handling: a refused pick leaves the reward screen after the result's toast.
void OnMatchReward(const KVTReply& reply) {
  // The route is marked as handled by this function itself, so refusals arrive here too and the
  // standard toast has to be shown by hand. Nothing is read from the records of a refused reply.
  if (reply.result != 0) {
    reply.ShowStandardResult();
    if (auto* screen = R::EnabledReceiver<KVTPanelLiveRewardReceiver>(eKVTPanel::LiveReward))
      screen->OnFailedReceiveItem();
    return;
  }
  // Both records are read before the club is stored, so a reply with a short item record changes
  // nothing.
  CClubInfo club(reply.json);
  const CReceiveItemList items(reply.json);
  // The pick is spent even when the reply lists no item: the club record is stored.
  KVTClubManager::inst()->ReplaceMyClub(std::move(club));
  // An empty list is logged rather than treated as a broken reply, unlike RequireFirst in the
  // other handlers. It ends the handler after the club was stored, so only the screen's update is
  // skipped.
  if (!R::FirstOrLog(items)) return;
  if (auto* screen = R::EnabledReceiver<KVTPanelLiveRewardReceiver>(eKVTPanel::LiveReward))
    screen->OnSeccessReceiveItem(items);
}

// ---- arcade and event cool-downs

KVTPanelMatchArcadeReceiver* Arcade() { return R::EnabledReceiver<KVTPanelMatchArcadeReceiver>(eKVTPanel::MatchArcade); }

// The reply's parameter is passed on beside the list, and the list lives only for the length of
// this call. If the arcade screen is no longer enabled, the reply is dropped after reading.
void OnArcadeInfo(const KVTReply& reply) {
  const CArcadeList list(reply.json);
  if (auto* screen = Arcade()) screen->SetArcadeData(reply.param, list);
}

void OnArcadeMissionList(const KVTReply& reply) {
  const CArcadeMissionList list(reply.json);
  if (auto* screen = Arcade()) screen->SetArcadeMission(list);
}

// The screen shows the reward first, then fresh arcade information is requested, whose answer
// comes to OnArcadeInfo. The request goes out even when the screen has closed.
void OnArcadeMissionComplete(const KVTReply& reply) {
  if (auto* screen = Arcade()) screen->OnSuccessGetReward(0, reply.param);
  KVTWebServer::inst()->RequestWebServerArcadeInfo();
}

void OnArcadeMatchTeamInfo(const KVTReply& reply) {
  const CMatchAddStatsList stats(reply.json);
  if (auto* screen = Arcade()) screen->SetOpponentTeam(stats);
}

constexpr int32_t kAutoMatchItem = 102;  // the automatic-play ticket of the inventory

// The reply's content is not used. Instead the inventory is asked again for item 102, so the
// ticket count comes from the server and is not reckoned here.
void OnUsingAutoMatch(const KVTReply&) { KVTWebServer::inst()->RequestWebServerInventoryItemList(kAutoMatchItem); }

void OnEventMatchCool(const KVTReply& reply) {
  const CEventMatchCool cool(reply.json);
  if (auto* home = R::EnabledReceiver<KVTPanelHomeReceiver>(eKVTPanel::Home)) home->UpdateEventMatchCool(cool);
}

// ---- world-ranking league

KVTPanelMatchRankingReceiver* RankingShownOrNot() {
  // Finds the ranking panel even when it is not enabled, unlike the lookups for the other match
  // screens. League history and league information therefore still reach it while another screen
  // is in front.
  return R::PanelReceiver<KVTPanelMatchRankingReceiver>(eKVTPanel::MatchWorldRaking);
}

void OnLeagueRankerList(const KVTReply& reply) {
  CLeagueRankerList list(reply.json);
  // The list is moved into a reply list that the panel takes over, which is why the local is not
  // const. Unlike the two replies that use RankingShownOrNot, this one needs the panel to be
  // enabled.
  if (KVTPanel* screen = R::EnabledPanel(eKVTPanel::MatchWorldRaking)) screen->SetList(KVTMakeReplyList(std::move(list)));
}

// Before the result: the search popup learns that the search ended.
void OnFindOpponent(const KVTReply& reply) {
  if (auto* popup = R::PopupReceiver<KVTPopupFindOpponentReceiver>(eCtrl::PopupFindOpponent))
    popup->OnSuccessFindOpponent(reply.result);
}

// Runs for failed searches as well, since its route is called before the result is dealt with. The
// search popup is told first on purpose: waiting until the records are read would leave it
// searching after a failure.
void OnLeagueMatchTeamSearch(const KVTReply& reply) {
  OnFindOpponent(reply);
  // A failed search need not carry an opponent, so the records are read only for result 0.
  if (reply.result != 0) return;
  const CClubInfo club(reply.json);
  const CPlayerList players(reply.json);
  const CMatchAddStatsList stats(reply.json);
  if (auto* screen = R::EnabledReceiver<KVTPanelMatchRankingReceiver>(eKVTPanel::MatchWorldRaking))
    screen->SetOpponentTeam(stats, club, players);
}

// The history control is a part of the club management screen, not a panel of its own, so it is
// looked up below that screen. It is found even while hidden, but the screen has to be enabled.
// Both season histories, OnLeagueSeasonHistory and OnTQLeagueSeasonHistory, go through it.
KVTCtrlHistoryReceiver* History() { return EnabledPanelPart<KVTCtrlHistoryReceiver>(eKVTPanel::ClubManage); }

void OnLeagueSeasonHistory(const KVTReply& reply) {
  const CWorldRankingSeasonHistoryList list(reply.json);
  if (auto* history = History()) history->SetWorldRankingSeasonList(list);
}

void OnLeagueHistory(const KVTReply& reply) {
  const CMatchHistoryList list(reply.json);
  if (auto* screen = RankingShownOrNot()) screen->OnSetLeagueHistory(list);
}

// One reply feeds two records, the league information and the daily list, and both are read before
// the panel sees either.
void OnLeagueInfo(const KVTReply& reply) {
  const CLeagueInfo info(reply.json);
  const CLeagueDailyList daily(reply.json);
  if (auto* screen = RankingShownOrNot()) screen->SetLeagueInfo(info, daily);
}

// League and product-named league alike: the player rank popup, shown or not.
void OnPlayerRecordList(const KVTReply& reply) {
  const CRecordPlayerList list(reply.json);
  if (auto* popup = R::PopupReceiver<KVTCtrlPopupPlayerRankReceiver>(eCtrl::PopupPlayerRank)) popup->OnSetList(list);
}

// The join reply brings no data that is used, so the league information is requested anew.
// OnLeagueInfo takes that answer and updates the ranking panel, enabled or not.
void OnLeagueJoin(const KVTReply&) {
  ToastText(u"tour", u"register2");
  KVTWebServer::inst()->RequestWebServerLeagueInfo();
}

// ---- product-named league

KVTPanelMatchTQLeagueReceiver* TQLeague() {
  return R::EnabledReceiver<KVTPanelMatchTQLeagueReceiver>(eKVTPanel::MatchTalvoLeague);
}

void OnTQLeagueInfo(const KVTReply& reply) {
  const CTalvoLeagueInfo info(reply.json);
  if (auto* screen = TQLeague()) screen->SetTalvoLeagueInfo(info);
}

// Shares SetTQLeagueClubList with OnTQLeagueOtherLeagueInfo. This handler passes a fixed 0 as the
// second argument where the other passes the reply's parameter, so the screen can tell the two
// apart by any parameter other than 0.
void OnTQLeagueClubList(const KVTReply& reply) {
  const CTalvoLeagueClubList list(reply.json);
  if (auto* screen = TQLeague()) screen->SetTQLeagueClubList(list, 0);
}

void OnTQLeagueMatchTeamInfo(const KVTReply& reply) {
  const CClubInfo club(reply.json);
  const CPlayerList players(reply.json);
  const CMatchAddStatsList stats(reply.json);
  if (auto* screen = TQLeague()) screen->SetOpponentTeam(stats, club, players);
}

void OnTQLeagueSeasonHistory(const KVTReply& reply) {
  const CTQLeagueSeasonHistoryList list(reply.json);
  if (auto* history = History()) history->SetTQLeagueSeasonList(list);
}

void OnTQLeagueOtherLeagueInfo(const KVTReply& reply) {
  const CTalvoLeagueClubList list(reply.json);
  if (auto* screen = TQLeague()) screen->SetTQLeagueClubList(list, reply.param);
}

// ---- national teams

KVTPanelMatchAMatchReceiver* AMatch() { return R::EnabledReceiver<KVTPanelMatchAMatchReceiver>(eKVTPanel::MatchAMatch); }

// The reply's parameter goes to the screen together with the teams and the ranking, after both
// lists have been read.
void OnATeamInfo(const KVTReply& reply) {
  const CATeamInfoList teams(reply.json);
  const CATeamRankerList rankers(reply.json);
  if (auto* screen = AMatch()) screen->SetAMatchList(teams, rankers, reply.param);
}

// The opponent consists of match statistics alone, with no club or player list, as in the arcade;
// the league searches pass all three.
void OnATeamMatchTeamInfo(const KVTReply& reply) {
  const CMatchAddStatsList stats(reply.json);
  if (auto* screen = AMatch()) screen->SetOpponentTeam(stats);
}

// ---- infinity ladder

KVTPanelMatchInfinityReceiver* Infinity() {
  return R::EnabledReceiver<KVTPanelMatchInfinityReceiver>(eKVTPanel::MatchInfinity);
}

void OnInfinityInfo(const KVTReply& reply) {
  const CInfinityInfo info(reply.json);
  const CInfinityAreaInfoList areas(reply.json);
  if (auto* screen = Infinity()) screen->OnSetAreaInfo(info, areas);
}

void OnInfinityRankerList(const KVTReply& reply) {
  const CInfinityRankerList list(reply.json);
  if (auto* screen = Infinity()) screen->OnSetRankerList(list);
}

// Joining an area changes nothing locally. The new state is fetched with a fresh information
// request, and OnInfinityInfo hands it to the screen if that is still enabled.
void OnInfinityAreaJoin(const KVTReply&) { KVTWebServer::inst()->RequestWebServerInfinityInfo(); }

// "Param" 1 or 2: another user's club was found; otherwise the screen makes the opponent.
void OnInfinityMatchTeamInfo(const KVTReply& reply) {
  // As in the league search, the popup learns the outcome before anything else, failures included,
  // and the records are read only for result 0.
  OnFindOpponent(reply);
  if (reply.result != 0) return;
  // With 1 or 2 the reply must hold a club and players as well as statistics. With any other
  // value, such as 0 or 3, only the statistics are read, so the absence of the other two records
  // is no error.
  if (reply.param == 1 || reply.param == 2) {
    const CClubInfo club(reply.json);
    const CPlayerList players(reply.json);
    const CMatchAddStatsList stats(reply.json);
    if (auto* screen = Infinity()) screen->SetOpponentTeam(stats, club, players);
  } else {
    const CMatchAddStatsList stats(reply.json);
    if (auto* screen = Infinity()) screen->SetOpponentTeam(stats);
  }
}

// ---- tournaments and friendly matches

void OnTournamentMatchResultList(const KVTReply& reply) {
  // The popup is looked up without asking whether it is shown, so the list reaches it even before
  // it appears.
  const CTournamentMatchResultList list(reply.json);
  if (auto* popup = R::PopupReceiver<KVTCtrlPopupTourVSReceiver>(eCtrl::PopupTourVS)) popup->OnSetList(list);
}

KVTPanelMatchTournamentReceiver* Tournament() {
  return R::EnabledReceiver<KVTPanelMatchTournamentReceiver>(eKVTPanel::MatchTournament);
}

void OnTournamentInfo(const KVTReply& reply) {
  const CTournamentInfoList list(reply.json);
  if (auto* screen = Tournament()) screen->OnSetInfo(list);
}

// The screen first (it shows "complete" and asks for the information), then the club record.
void OnTournamentJoin(const KVTReply& reply) {
  // Read before the screen is told, so that a reply with a broken club record does not announce a
  // completed entry.
  CClubInfo club(reply.json);
  if (auto* screen = Tournament()) screen->OnSuccessJoin(0);
  KVTClubManager::inst()->ReplaceMyClub(std::move(club));
}

void OnFriendlyMatchResultList(const KVTReply& reply) { const CMatchResultList unused(reply.json); }

using H = eReplyHandling;
using M = eKVTMessage;

// Kinds left out answer with nothing beyond the standard result toast.
constexpr KVTCatalogueRoute kRoutes[] = {
    {M::MatchStart, H::Standard, &OnMatchStart},
    {M::MatchGiveup, H::Standard, &OnMatchGiveup},
    {M::MatchResult, H::Standard, &OnMatchResult},
    {M::MatchResultClubExp, H::Standard, &OnMatchResultClubExp},
    {M::MatchResultPlayerExp, H::Standard, &OnMatchResultPlayerExp},
    {M::MatchResultRewardList, H::Standard, &OnMatchResultRewardList},
    {M::MatchReward, H::Own, &OnMatchReward},
    {M::ArcadeInfo, H::Standard, &OnArcadeInfo},
    {M::ArcadeMissionList, H::Standard, &OnArcadeMissionList},
    {M::ArcadeMissionComplete, H::Standard, &OnArcadeMissionComplete},
    {M::ArcadeMatchTeamInfo, H::Standard, &OnArcadeMatchTeamInfo},
    {M::UsingAutoMatch, H::Standard, &OnUsingAutoMatch},
    {M::EventMatchCool, H::Standard, &OnEventMatchCool},
    {M::LeagueRankerList, H::Standard, &OnLeagueRankerList},
    {M::LeagueMatchTeamSearch, H::BeforeResult, &OnLeagueMatchTeamSearch},
    {M::LeagueSeasonHistory, H::Standard, &OnLeagueSeasonHistory},
    {M::LeagueHistory, H::Standard, &OnLeagueHistory},
    {M::LeagueInfo, H::Standard, &OnLeagueInfo},
    {M::LeaguePlayerRecordList, H::Standard, &OnPlayerRecordList},
    {M::LeagueJoin, H::Standard, &OnLeagueJoin},
    {M::TQLeagueInfo, H::Standard, &OnTQLeagueInfo},
    {M::TQLeagueClubList, H::Standard, &OnTQLeagueClubList},
    {M::TQLeagueMatchTeamInfo, H::Standard, &OnTQLeagueMatchTeamInfo},
    {M::TQLeagueSeasonHistory, H::Standard, &OnTQLeagueSeasonHistory},
    {M::TQLeagueOtherLeagueInfo, H::Standard, &OnTQLeagueOtherLeagueInfo},
    {M::TQLeaguePlayerRecordList, H::Standard, &OnPlayerRecordList},
    {M::ATeamInfo, H::Standard, &OnATeamInfo},
    {M::ATeamMatchTeamInfo, H::Standard, &OnATeamMatchTeamInfo},
    {M::InfinityInfo, H::Standard, &OnInfinityInfo},
    {M::InfinityRankerList, H::Standard, &OnInfinityRankerList},
    {M::InfinityAreaJoin, H::Standard, &OnInfinityAreaJoin},
    {M::InfinityMatchTeamInfo, H::BeforeResult, &OnInfinityMatchTeamInfo},
    {M::TournamentMatchResultList, H::Standard, &OnTournamentMatchResultList},
    {M::TournamentInfo, H::Standard, &OnTournamentInfo},
    {M::TournamentJoin, H::Standard, &OnTournamentJoin},
    {M::FriendlyMatchTeamInfo, H::None, nullptr},  // no handling at all, not even the toast
    {M::FriendlyMatchResultList, H::Standard, &OnFriendlyMatchResultList},
};

}  // namespace

// The view points into a constant table that lasts as long as the program, so callers may keep it.
// The table is local to its source file, and this function is the way to it from outside: a new
// reply handler takes effect once it has a row there.
std::span<const KVTCatalogueRoute> kvt::catalogue::MatchRoutes() { return kRoutes; }
