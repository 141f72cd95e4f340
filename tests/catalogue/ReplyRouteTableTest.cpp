// One table over the reply routes of the club, home, shop, mission, event, collection, card,
// equipment, training, friend, mail, memo, club look-up, association and match kinds, written from the protocol's reply descriptions: for each kind,
// the screen that must be the shown one, the calls that reach the screens, popups and the club
// state (with their arguments), and the follow-up requests. Every row runs three times against
// the local test server, with a recorder in every slot its area's replies reach:
//   shown    the row's screen is the shown one and every popup is shown
//   hidden   a neutral screen is shown and every popup is hidden
//   refused  as shown, with result 1: only the result's toast, unless the row handles the result
//            itself (its own calls then)
// so that a change of a route's target, its state test, its handling, an argument or a follow-up
// fails a row.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/CatalogueReplyFixture.h"
#include "server/receivers/KVTCtrlPopupAddupReceiver.h"
#include "server/receivers/KVTCtrlHistoryReceiver.h"
#include "server/receivers/KVTCtrlPopupLiveResultReceiver.h"
#include "server/receivers/KVTCtrlPopupPlayerRankReceiver.h"
#include "server/receivers/KVTCtrlPopupTourVSReceiver.h"
#include "server/receivers/KVTLiveManagerReceiver.h"
#include "server/receivers/KVTPanelLiveRewardReceiver.h"
#include "server/receivers/KVTPanelMatchAMatchReceiver.h"
#include "server/receivers/KVTPanelMatchArcadeReceiver.h"
#include "server/receivers/KVTPanelMatchInfinityReceiver.h"
#include "server/receivers/KVTPanelMatchRankingReceiver.h"
#include "server/receivers/KVTPanelMatchTQLeagueReceiver.h"
#include "server/receivers/KVTPanelMatchTournamentReceiver.h"
#include "server/receivers/KVTPopupFindOpponentReceiver.h"
#include "server/receivers/KVTPanelAssosiationReceiver.h"
#include "server/receivers/KVTCtrlPopupCabinetReceiver.h"
#include "server/receivers/KVTCtrlPopupCabinetSellReceiver.h"
#include "server/receivers/KVTCtrlPopupChangeClubNameReceiver.h"
#include "server/receivers/KVTCtrlPopupChattingReceiver.h"
#include "server/receivers/KVTCtrlPopupClubInfoReceiver.h"
#include "server/receivers/KVTCtrlPopupCombineReceiver.h"
#include "server/receivers/KVTCtrlPopupDetailReceiver.h"
#include "server/receivers/KVTCtrlPopupEMailReadReceiver.h"
#include "server/receivers/KVTCtrlPopupEMailReceiver.h"
#include "server/receivers/KVTCtrlPopupEnhanceReceiver.h"
#include "server/receivers/KVTCtrlPopupEventReceiver.h"
#include "server/receivers/KVTCtrlPopupExchangeReceiver.h"
#include "server/receivers/KVTCtrlPopupExpAddReceiver.h"
#include "server/receivers/KVTCtrlPopupItemDescReceiver.h"
#include "server/receivers/KVTCtrlPopupMemoReceiver.h"
#include "server/receivers/KVTCtrlPopupShopDescReceiver.h"
#include "server/receivers/KVTIllustratedManagerReceiver.h"
#include "server/receivers/KVTPanelCabinetReceiver.h"
#include "server/receivers/KVTPanelClubManageReceiver.h"
#include "server/receivers/KVTPanelFriendReceiver.h"
#include "server/receivers/KVTPanelHomeReceiver.h"
#include "server/receivers/KVTPanelMailReceiver.h"
#include "server/receivers/KVTPanelMissionReceiver.h"
#include "server/receivers/KVTPanelShopReceiver.h"
#include "shell/KVTCtrl.h"
#include "support/CatalogueRecordRows.h"
#include "support/CatalogueReplies.h"

namespace kvt::test {
namespace {

using nlohmann::json;

// Returns the one list of calls that every recorder in this file writes to, in the order the calls
// come. The function-local static makes it shared by screens, popups, dialogs and the collection
// manager alike. Run empties it just before a request is sent and copies it afterwards, so lines
// written while screens are being switched never count towards a row.
std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}
// Adds one call to the shared log. The line must read exactly as a row's table writes it,
// "<receiver>.<method>" followed by its arguments with single spaces, because Check compares the
// strings as a whole.
void Note(std::string line) { Log().push_back(std::move(line)); }
// Turns a number into text for a log line. Counts and ids widen to 64 bits on the way in, and a
// bool comes out as 1 or 0, which the mail recorder relies on.
std::string N(int64_t n) { return std::to_string(n); }

// What a reply list holder carries, as "<what> <count>".
std::string Records(const std::any& records) {
  // An empty holder is tested first and is an expected value, not an error: the "BuySP" row wants
  // "ShopDesc.OnSuccessBuy 0 none 0". The casts below take a pointer, so a holder of another type
  // gives null and the next type is tried, where the reference form would throw. The match is on
  // the exact type, so the order of the tests does not matter.
  if (!records.has_value()) return "none 0";
  if (const auto* l = std::any_cast<CPlayerList>(&records)) return "cards " + N(l->nCount);
  if (const auto* l = std::any_cast<CCabinetList>(&records)) return "equipment " + N(l->nCount);
  if (const auto* l = std::any_cast<CReceiveItemList>(&records)) return "items " + N(l->nCount);
  if (const auto* l = std::any_cast<CShopList>(&records)) return "shop " + N(l->nCount);
  if (const auto* l = std::any_cast<CMissionDailyList>(&records)) return "Daily " + N(l->nCount);
  if (const auto* l = std::any_cast<CMissionList>(&records)) return "Achieve " + N(l->nCount);
  if (const auto* l = std::any_cast<CMissionTutorialList>(&records)) return "Tutorial " + N(l->nCount);
  if (const auto* l = std::any_cast<CFriendList>(&records)) return "friends " + N(l->nCount);
  if (const auto* l = std::any_cast<CMailList>(&records)) return "mail " + N(l->nCount);
  if (const auto* l = std::any_cast<CMemoList>(&records)) return "memo " + N(l->nCount);
  // A holder with a type not tried above. The counts in the tables come with a type word such as
  // "cards" or "mail", so a route that hands over a different kind of list fails on the word even
  // when the count agrees.
  return "other";
}

// ---- screens

class NeutralScreen : public KVTPanel {};

// Records what the home replies hand to the home screen. Most of its rows expect these calls only
// while Home is the shown screen; "HomeInfo" expects its call in the hidden run too.
class HomeScreen : public KVTPanel, public KVTPanelHomeReceiver {
 public:
  void UpdateAlarm() override { Note("Home.UpdateAlarm"); }
  // Writes the world ranking points and the number of tournaments, so the "HomeInfo" row reads
  // "Home.SetMatchInfo 1500 2". The two unnamed arguments are not written, so a change in what
  // they carry fails no row.
  void SetMatchInfo(const CHomeTQLeagueInfo&, const CHomeWorldRankingInfo& w, const CHomeInfinityInfo&,
                    const CHomeTournamentInfoList& t) override {
    Note("Home.SetMatchInfo " + N(w.GetInt(eKVTMSGHomeWorldRankingInfo::Point)) + " " + N(t.nCount));
  }
  void SetEventBuffInfoList(const CBuffEventInfoList& l) override { Note("Home.SetEventBuffInfoList " + N(l.nCount)); }
  void SetADsInfoList(const CAdvertisementList& l) override { Note("Home.SetADsInfoList " + N(l.nCount)); }
  void OnSuccessAdsReward(const CReceiveItemList& l) override { Note("Home.OnSuccessAdsReward " + N(l.nCount)); }
  void SetAssosiationBuffInfoList() override { Note("Home.SetAssosiationBuffInfoList"); }
  void UpdateEventMatchCool(const CEventMatchCool& c) override {
    // Of the whole record only the ArcadeEvent value is written, which the "EventMatchCool" row
    // expects as 120.
    Note("Home.UpdateEventMatchCool " + N(c.GetInt(eKVTMSGEventMatchCool::ArcadeEvent)));
  }
};

// Records the association replies. Its rows name P::Assosiation as their screen and expect no call
// from it in the hidden run, where only the club's own association fields may still change.
class AssociationScreen : public KVTPanel, public KVTPanelAssosiationReceiver {
 public:
  void OnReceiveAssociationInfo(const CAssociationInfo* association, const CAssociationMember* member) override {
    // Both records come as pointers and either may be null, which is written as "none" instead of
    // being read. With both present the row reads "77 1234": the association's ID, then the
    // member's ClubID.
    Note("Association.OnReceiveAssociationInfo " + (association ? N(association->GetInt(eKVTMSGAssociationInfo::ID)) : "none") +
         " " + (member ? N(member->GetInt(eKVTMSGAssociationMember::ClubID)) : "none"));
  }
  void OnReceiveAssociationSearchList(const CAssociationInfoList& l) override {
    Note("Association.OnReceiveAssociationSearchList " + N(l.nCount));
  }
  void OnReceiveAssociationMemberList(const CAssociationMemberList& l) override {
    Note("Association.OnReceiveAssociationMemberList " + N(l.nCount));
  }
  void OnReceiveAssociationBuff() override { Note("Association.OnReceiveAssociationBuff"); }
  void OnReceiveAssociationShopList(const CShopList& l) override {
    Note("Association.OnReceiveAssociationShopList " + N(l.nCount));
  }
};

class MissionScreen : public KVTPanel, public KVTPanelMissionReceiver {
 public:
  void SetMissionListAll(const CMissionDailyList& d, const CMissionList& a, const CMissionTutorialList& t) override {
    // The three counts keep the order of the parameters, daily, achievement and tutorial. The
    // "MyMissionList" row expects "1 2 1", so the two equal counts cannot show a swap between
    // daily and tutorial, while the 2 pins the middle list.
    Note("Mission.SetMissionListAll " + N(d.nCount) + " " + N(a.nCount) + " " + N(t.nCount));
  }
  // One method serves three kinds of mission list, so the type word from Records is what tells
  // them apart: "Daily 1", "Achieve 1" and "Tutorial 1" all have the same count.
  void SetMissionList(const std::any& list) override { Note("Mission.SetMissionList " + Records(list)); }
  void OnSuccessReward(int32_t r) override { Note("Mission.OnSuccessReward " + N(r)); }
};

// Records the shop replies. One "ShopList" reply makes three calls here, and as the log keeps
// their order, the row also fixes that the cool times come before the list.
class ShopScreen : public KVTPanel, public KVTPanelShopReceiver {
 public:
  void SetBuyCool(const CShopBuyCoolList& l) override { Note("Shop.SetBuyCool " + N(l.nCount)); }
  void SetEventCool(int32_t s) override { Note("Shop.SetEventCool " + N(s)); }
  void SetList(const std::any& list) override { Note("Shop.SetList " + Records(list)); }
  // Written in the same form as ShopDescPopup::OnSuccessBuy, with another prefix, so that a row
  // can tell which of the two was told of a purchase. "BuyPlayerCard" expects the popup in the
  // shown run and this screen in the hidden run.
  void OnSuccessBuy(int32_t r, const std::any& records) override { Note("Shop.OnSuccessBuy " + N(r) + " " + Records(records)); }
  void SetMailList(const CMailList& l) override { Note("Shop.SetMailList " + N(l.nCount)); }
};

// Records the friend replies. The list replies share SetList, and the replies to adding,
// cancelling, deleting, accepting and rejecting share OnFriendResult, where the first number tells
// them apart: 1, 2, 0, 3 and 4 in that order.
class FriendScreen : public KVTPanel, public KVTPanelFriendReceiver {
 public:
  void SetList(const std::any& list) override { Note("Friend.SetList " + Records(list)); }
  void OnFriendResult(int32_t type, int32_t result) override { Note("Friend.OnFriendResult " + N(type) + " " + N(result)); }
  void OnFriendTrophyResult(int32_t r) override { Note("Friend.OnFriendTrophyResult " + N(r)); }
  void OnFreindMatchResult(int32_t r) override { Note("Friend.OnFreindMatchResult " + N(r)); }
  void SetOpponentTeam(const CMatchAddStatsList& stats, const CClubInfo& club, const CPlayerList& players) override {
    // Writes the number of stats records, the opponent club's ID and the number of its cards. For
    // the request about club 507 the row expects "1 507 2".
    Note("Friend.SetOpponentTeam " + N(stats.nCount) + " " + N(club.GetInt(eKVTMSGClubInfo::ID)) + " " + N(players.nCount));
  }
  void OnFriendInviteSuccess(int32_t p) override { Note("Friend.OnFriendInviteSuccess " + N(p)); }
};

class MailScreen : public KVTPanel, public KVTPanelMailReceiver {
 public:
  void SetList(const std::any& list) override { Note("Mail.SetList " + Records(list)); }
  void OnSuccessMail(int32_t result, bool receive, const CReceiveItemList& items) override {
    // The middle number is the receive flag as 1 or 0. It separates the two replies that end here:
    // "ReceiveMail" gives "0 1 1" on success and "DeleteMail" gives "0 0 0".
    Note("Mail.OnSuccessMail " + N(result) + " " + N(receive) + " " + N(items.nCount));
  }
};

class ClubManageScreen : public KVTPanel, public KVTPanelClubManageReceiver {
 public:
  void OnSetCollectionPlayerList(const CCollectionPlayerList& l) override {
    Note("ClubManage.OnSetCollectionPlayerList " + N(l.nCount));
  }
  void OnSetCollectionPlayerRegister(int32_t p) override { Note("ClubManage.OnSetCollectionPlayerRegister " + N(p)); }
};

// Takes no calls itself. The card replies are meant for the dialogs below its object, so the
// screen only has to fill the Player slot and carry the object that SetUp hangs PlayerDialogs
// under.
class PlayerScreen : public KVTPanel {};

// The card screen's growth and exchange dialogs, below its object.
class PlayerDialogs : public engine::Component,
                      public KVTCtrlPopupAddupReceiver,
                      public KVTCtrlPopupCombineReceiver,
                      public KVTCtrlPopupEnhanceReceiver,
                      public KVTCtrlPopupExpAddReceiver,
                      public KVTCtrlPopupExchangeReceiver {
 public:
  // The five card calls write the ID of the card they were given. The growth rows send 700 as the
  // main card and 701 as the material and expect 700 back, so a route that passed the material
  // card instead would fail.
  void OnSuccessAddup(const CPlayer& p) override { Note("Addup.OnSuccessAddup " + Id(p)); }
  void OnSuccessCombine(const CPlayer& p) override { Note("Combine.OnSuccessCombine " + Id(p)); }
  void OnSuccessEnhance(const CPlayer& p) override { Note("Enhance.OnSuccessEnhance " + Id(p)); }
  void OnSuccessExpAdd(const CPlayer& p) override { Note("ExpAdd.OnSuccessExpAdd " + Id(p)); }
  void SetVirtualTargetCard(const CPlayer& p) override { Note("Exchange.SetVirtualTargetCard " + Id(p)); }
  void OnReciveExchange(const CExchangeInfo& i) override {
    Note("Exchange.OnReciveExchange " + N(i.GetInt(eKVTMSGExchangeInfo::RefreshTime)));
  }

 private:
  // The card's ID as text, shared by the card calls above so that their lines keep one form.
  static std::string Id(const CPlayer& p) { return N(p.GetInt(eKVTMSGPlayer::ID)); }
};

// Builds the arguments of a SetOpponentTeam line. The club and the cards are optional pointers
// because some modes hand over the stats alone: two stats records give "2", and with club 5301 and
// two cards the same call gives "2 5301 2".
std::string Opponent(const CMatchAddStatsList& stats, const CClubInfo* club = nullptr, const CPlayerList* players = nullptr) {
  std::string s = N(stats.nCount);
  if (club) s += " " + N(club->GetInt(eKVTMSGClubInfo::ID));
  if (players) s += " " + N(players->nCount);
  return s;
}

// Records the arcade mode's replies. Its opponent call carries stats only, so the line ends after
// one number.
class ArcadeScreen : public KVTPanel, public KVTPanelMatchArcadeReceiver {
 public:
  void SetArcadeData(int32_t t, const CArcadeList& l) override { Note("Arcade.SetArcadeData " + N(t) + " " + N(l.nCount)); }
  void SetArcadeMission(const CArcadeMissionList& l) override { Note("Arcade.SetArcadeMission " + N(l.nCount)); }
  void OnSuccessGetReward(int32_t r, int32_t p) override { Note("Arcade.OnSuccessGetReward " + N(r) + " " + N(p)); }
  void SetOpponentTeam(const CMatchAddStatsList& s) override { Note("Arcade.SetOpponentTeam " + Opponent(s)); }
};

class RankingScreen : public KVTPanel, public KVTPanelMatchRankingReceiver {
 public:
  void SetList(const std::any& list) override {
    // Writes a line only for a ranker list. A holder of any other type leaves no trace, so the row
    // then fails by a missing call and not by a wrong word as it would with Records.
    if (const auto* l = std::any_cast<CLeagueRankerList>(&list)) Note("Ranking.SetList " + N(l->nCount));
  }
  void SetOpponentTeam(const CMatchAddStatsList& s, const CClubInfo& c, const CPlayerList& p) override {
    Note("Ranking.SetOpponentTeam " + Opponent(s, &c, &p));
  }
  void OnSetLeagueHistory(const CMatchHistoryList& l) override { Note("Ranking.OnSetLeagueHistory " + N(l.nCount)); }
  void SetLeagueInfo(const CLeagueInfo&, const CLeagueDailyList& d) override { Note("Ranking.SetLeagueInfo " + N(d.nCount)); }
};

// Records the TQ league replies. The information call writes its name alone, so its row proves
// that the call is made but not what the record holds.
class TQLeagueScreen : public KVTPanel, public KVTPanelMatchTQLeagueReceiver {
 public:
  void SetTalvoLeagueInfo(const CTalvoLeagueInfo&) override { Note("TQLeague.SetTalvoLeagueInfo"); }
  void SetTQLeagueClubList(const CTalvoLeagueClubList& l, int32_t groups) override {
    // The second number is the groups argument, and it is what separates the two replies that end
    // here: "TQLeagueClubList" expects "1 0" and "TQLeagueOtherLeagueInfo" expects "1 5".
    Note("TQLeague.SetTQLeagueClubList " + N(l.nCount) + " " + N(groups));
  }
  void SetOpponentTeam(const CMatchAddStatsList& s, const CClubInfo& c, const CPlayerList& p) override {
    Note("TQLeague.SetOpponentTeam " + Opponent(s, &c, &p));
  }
};

class AMatchScreen : public KVTPanel, public KVTPanelMatchAMatchReceiver {
 public:
  void SetAMatchList(const CATeamInfoList& t, const CATeamRankerList& r, int32_t timer) override {
    // Writes the number of teams, the number of rankers and the timer, in the order of the
    // parameters. The row expects "1 1 7200".
    Note("AMatch.SetAMatchList " + N(t.nCount) + " " + N(r.nCount) + " " + N(timer));
  }
  void SetOpponentTeam(const CMatchAddStatsList& s) override { Note("AMatch.SetOpponentTeam " + Opponent(s)); }
};

// Records the infinity mode's replies, including both forms of SetOpponentTeam that its receiver
// declares.
class InfinityScreen : public KVTPanel, public KVTPanelMatchInfinityReceiver {
 public:
  void OnSetAreaInfo(const CInfinityInfo&, const CInfinityAreaInfoList& a) override {
    Note("Infinity.OnSetAreaInfo " + N(a.nCount));
  }
  void OnSetRankerList(const CInfinityRankerList& l) override { Note("Infinity.OnSetRankerList " + N(l.nCount)); }
  void SetOpponentTeam(const CMatchAddStatsList& s, const CClubInfo& c, const CPlayerList& p) override {
    Note("Infinity.SetOpponentTeam " + Opponent(s, &c, &p));
  }
  // Has the same line prefix as the form above and differs only in how many numbers follow. The
  // "InfinityMatchTeamInfo" row expects "2 5301 2", so a route that chose this shorter form would
  // write "2" and fail.
  void SetOpponentTeam(const CMatchAddStatsList& s) override { Note("Infinity.SetOpponentTeam " + Opponent(s)); }
};

class TournamentScreen : public KVTPanel, public KVTPanelMatchTournamentReceiver {
 public:
  void OnSetInfo(const CTournamentInfoList& l) override { Note("Tournament.OnSetInfo " + N(l.nCount)); }
  void OnSuccessJoin(int32_t r) override { Note("Tournament.OnSuccessJoin " + N(r)); }
};

// Records both outcomes of a reward request. Unlike most rows, "MatchReward" expects a call in the
// refused run as well, OnFailedReceiveItem, so both methods have to be recorded.
class LiveRewardScreen : public KVTPanel, public KVTPanelLiveRewardReceiver {
 public:
  void OnSeccessReceiveItem(const CReceiveItemList& l) override { Note("LiveReward.OnSeccessReceiveItem " + N(l.nCount)); }
  void OnFailedReceiveItem() override { Note("LiveReward.OnFailedReceiveItem"); }
};

// The club screen's history control, below its object.
class HistoryControl : public engine::Component, public KVTCtrlHistoryReceiver {
 public:
  void SetWorldRankingSeasonList(const CWorldRankingSeasonHistoryList& l) override {
    Note("History.SetWorldRankingSeasonList " + N(l.nCount));
  }
  void SetTQLeagueSeasonList(const CTQLeagueSeasonHistoryList& l) override {
    Note("History.SetTQLeagueSeasonList " + N(l.nCount));
  }
};

// Records the storage screen's calls. "CabinetList" ends here while this screen is shown and in
// CabinetPopup otherwise, so the two prefixes show which way the list went.
class CabinetScreen : public KVTPanel, public KVTPanelCabinetReceiver {
 public:
  void SetList(const std::any& list) override { Note("Cabinet.SetList " + Records(list)); }
  void OnSuccessCombine(const CCabinetList& l) override { Note("Cabinet.OnSuccessCombine " + N(l.nCount)); }
};

// ---- popups and the collection manager

class ShopDescPopup : public KVTCtrl, public KVTCtrlPopupShopDescReceiver {
 public:
  // Takes the purchases of cards, equipment, SP and other goods; the type word tells what came
  // with the reply. The last three rows expect this call even with the popup hidden, while a card
  // purchase then goes to the shop screen.
  void OnSuccessBuy(int32_t r, const std::any& records) override {
    Note("ShopDesc.OnSuccessBuy " + N(r) + " " + Records(records));
  }
};

class EventPopup : public KVTCtrl, public KVTCtrlPopupEventReceiver {
 public:
  void OnSuccessEventItemExchange(const CReceiveItemList& l) override {
    Note("Event.OnSuccessEventItemExchange " + N(l.nCount));
  }
  void OnReciveRank(const CEventRankerList& l) override { Note("Event.OnReciveRank " + N(l.nCount)); }
  // Has no arguments to write. The claim is also seen in its follow-up: the row expects a request
  // for "EventItemList" and the event list stored from its answer.
  void OnReciveRankReward() override { Note("Event.OnReciveRankReward"); }
};

// Records the club profile popup. It hears the last season's badge and, when the chat window is
// not shown, the club that was looked up.
class ClubInfoPopup : public KVTCtrl, public KVTCtrlPopupClubInfoReceiver {
 public:
  void SetBadgeInfo(const CLastSeasonRankInfo& i) override {
    Note("ClubInfo.SetBadgeInfo " + N(i.GetInt(eKVTMSGLastSeasonRankInfo::ClubID)));
  }
  void SetClubInfo(const CChatClubInfo& i, int32_t type) override {
    // Writes the club's ID and the type argument. The hidden run of "ChatClubInfo" expects "509
    // 0".
    Note("ClubInfo.SetClubInfo " + N(i.GetInt(eKVTMSGChatClubInfo::ID)) + " " + N(type));
  }
};

class MemoListPopup : public KVTCtrl, public KVTCtrlPopupMemoReceiver {
 public:
  void SetList(const std::any& list) override { Note("MemoList.SetList " + Records(list)); }
};

class MemoSendPopup : public KVTCtrl, public KVTCtrlPopupEMailReceiver {
 public:
  void OnSuccessSend() override { Note("MemoSend.OnSuccessSend"); }
};

class MemoReadPopup : public KVTCtrl, public KVTCtrlPopupEMailReadReceiver {
 public:
  void SetPopup(const CMemoDetail& memo) override { Note("MemoRead.SetPopup " + N(memo.GetInt(eKVTMSGMemoDetail::ID))); }
};

class ChattingPopup : public KVTCtrl, public KVTCtrlPopupChattingReceiver {
 public:
  // The chat window's share of a club look-up. While the window is shown the reply ends here, and
  // otherwise in ClubInfoPopup::SetClubInfo, so exactly one of the two lines is expected in each
  // successful run.
  void OnClubInfoSuccess(const CChatClubInfo& i) override {
    Note("Chatting.OnClubInfoSuccess " + N(i.GetInt(eKVTMSGChatClubInfo::ID)));
  }
};

class ChangeClubNamePopup : public KVTCtrl, public KVTCtrlPopupChangeClubNameReceiver {
 public:
  void OnSuccessChangeClubName() override { Note("ChangeClubName.OnSuccessChangeClubName"); }
};

class DetailPopup : public KVTCtrl, public KVTCtrlPopupDetailReceiver {
 public:
  // Turns the message kind into its numeric code here, before the routine is made, so that the
  // routine carries two plain numbers. The rows then hold the code and the parameter, for example
  // "81000000 -1" for a changed skill.
  engine::Routine OnUpdatePopupData(eKVTMessage kind, int32_t param) override {
    return Refresh(KVTMessageTable::Code(kind), param);
  }
  void OnSuccessTrainingCampComplete(int32_t r) override { Note("Detail.OnSuccessTrainingCampComplete " + N(r)); }
  void OnSuccessTrainingCampCancel(int32_t r) override { Note("Detail.OnSuccessTrainingCampCancel " + N(r)); }

 private:
  // Static and with its arguments by value: the routine holds no pointer to the popup and no
  // reference to the caller's variables, which matters because its body can go on after the caller
  // has returned.
  static engine::Routine Refresh(int64_t code, int32_t param) {
    // The line is written when the body of the routine runs. A route that made the call but never
    // ran the routine it got back would not be proved by the call alone.
    Note("Detail.OnUpdatePopupData " + N(code) + " " + N(param));
    // The co_await is what makes this function a routine. Without it there would be nothing to
    // build the returned engine::Routine from.
    co_await engine::WaitFrame{};
  }
};

class ItemDescPopup : public KVTCtrl, public KVTCtrlPopupItemDescReceiver {
 public:
  void OnSuccessSell() override { Note("ItemDesc.OnSuccessSell"); }
  void OnSuccessUpgrade(const CCabinet& item, int32_t p) override {
    // Writes the item's ID and the second argument. That argument separates the two upgrades:
    // "UpgradeEquipment" expects "2002 0" and "PlayerUpgradeEquipment" expects "2002 1".
    Note("ItemDesc.OnSuccessUpgrade " + N(item.GetInt(eKVTMSGCabinet::ID)) + " " + N(p));
  }
};

class CabinetPopup : public KVTCtrl, public KVTCtrlPopupCabinetReceiver {
 public:
  // Expected in both successful runs of the rows that read "CabinetList" again from the neutral
  // screen, so the list is handed to this popup even while it is hidden. Only the shown storage
  // screen takes it away.
  void SetList(const CCabinetList& l) override { Note("CabinetPopup.SetList " + N(l.nCount)); }
  void OnSuccessEquip() override { Note("CabinetPopup.OnSuccessEquip"); }
};

class CabinetSellPopup : public KVTCtrl, public KVTCtrlPopupCabinetSellReceiver {
 public:
  void OnSuccessSell(int32_t p) override { Note("CabinetSell.OnSuccessSell " + N(p)); }
};

// Records the steps of a match result, each of which comes from a reply of its own. The number of
// the first step, 321, is also what the rows send with the three later requests.
class LiveResultPopup : public KVTCtrl, public KVTCtrlPopupLiveResultReceiver {
 public:
  void OnSetMatchResult(int32_t p) override { Note("LiveResult.OnSetMatchResult " + N(p)); }
  void OnSetMatchClubExp(const CClubInfo& c, const CMatchExp& e) override {
    // The club's name is held as UTF-16 and is converted so that it can be compared with the
    // table's plain strings. The row reads "Club After Match 120", the name followed by the
    // ClubExp value.
    Note("LiveResult.OnSetMatchClubExp " + engine::text::ToUtf8(c.GetText(eKVTMSGClubInfo::Name)) + " " +
         N(e.GetInt(eKVTMSGMatchExp::ClubExp)));
  }
  void OnSetMatchPlayerExp(const CPlayerList& p, const CMatchExp& e) override {
    Note("LiveResult.OnSetMatchPlayerExp " + N(p.nCount) + " " + N(e.GetInt(eKVTMSGMatchExp::PlayerExp)));
  }
  void OnSetMatchRewardList() override { Note("LiveResult.OnSetMatchRewardList"); }
};

class PlayerRankPopup : public KVTCtrl, public KVTCtrlPopupPlayerRankReceiver {
 public:
  void OnSetList(const CRecordPlayerList& l) override {
    // Writes the first record's field 0, or 0 for an empty list, where First() gives null. The
    // value and not the count is written because two replies end here: the league row expects 6001
    // and the TQ league row 6002.
    Note("PlayerRank.OnSetList " + N(l.First() ? l.First()->GetInt(0) : 0));
  }
};

class TourVSPopup : public KVTCtrl, public KVTCtrlPopupTourVSReceiver {
 public:
  void OnSetList(const CTournamentMatchResultList& l) override { Note("TourVS.OnSetList " + N(l.nCount)); }
};

class FindOpponentPopup : public KVTCtrl, public KVTPopupFindOpponentReceiver {
 public:
  // Writes the result, and not only the fact of a call, because this popup also hears of a refused
  // search: the league and infinity searches expect 0 on success and 1 on refusal.
  void OnSuccessFindOpponent(int32_t r) override { Note("FindOpponent.OnSuccessFindOpponent " + N(r)); }
};

// Has no object in the scene and no slot in a manager. It is heard only while it is attached to
// its receiver, so Run attaches and detaches it where it would show or hide a popup.
class CollectionManager final : public KVTIllustratedManagerReceiver {
 public:
  virtual ~CollectionManager() = default;
  void OnSetCollectionInfo(const CCollectionList& l) override { Note("Collection.OnSetCollectionInfo " + N(l.nCount)); }
};

// ---- the table

using P = eKVTPanel;
using W = KVTWebServer;
using Calls = std::vector<std::string>;

// One row of the table, filled by position. For the two optional lists the braces matter: a bare
// {} leaves the optional empty and picks the default, while Calls{} is a list that is present and
// expects no calls. Writing one for the other changes what is tested without a compile error.
struct Route {
  std::string kind;
  // Sends the row's request through the web server object given by Run. It is called three times,
  // once for each run, so it must not depend on having been called before.
  std::function<void(W&)> send;
  P screen;                    // the screen shown in the shown run (Option: the neutral screen)
  Calls shown;                 // receiver calls, then toasts, then club state changes
  std::optional<Calls> hidden;  // none: as shown
  // The requests expected after the row's own, in order and with their "Data". The same list holds
  // for the shown and the hidden run, so whether a popup or a screen is visible must not change
  // what is asked again.
  Calls followUps;
  std::optional<Calls> refused = std::nullopt;  // none: the result's toast only
  // Left empty, the refused reply carries the records of the kind's successful reply.
  // "TrainingCampList" gives its own, because its route stores the club and the cards even when
  // refused.
  std::string refusedMembers = {};              // the records of the refused reply
  // Empty by default, so a refused reply that still sends a request fails its row.
  // "LockPlayerCard" is the row that expects one, the re-read of "MyClubData".
  Calls refusedFollowUps = {};                  // what a refused reply still requests
};

// Stands for every screen that no row is about. It fills the slot of rows that need no particular
// screen and is the shown screen of each hidden run.
constexpr P kNeutral = P::Option;
// In a row's refused calls: the toast of the result's text, when it has one.
const std::string kResultToast = "<result toast>";

// A squad save that has enough entries to be sent: ids 1000 to 1017 go to slots 0 to 17, one id
// for each slot. It is a function of its own because the two lists have to be built first.
void SendSquad(W& w) {
  std::vector<int32_t> ids, slots;
  for (int i = 0; i < 18; ++i) {
    ids.push_back(1000 + i);
    slots.push_back(i);
  }
  // The round brackets matter: they make nine entries that are each 1000, the first id of the
  // squad. With braces it would be a list of two entries, 9 and 1000.
  w.RequestWebServerSaveSquad(ids, slots, 1, 2, std::vector<int32_t>(9, 1000));
}

class ReplyRouteTable : public CatalogueReplyFixture {
 protected:
  // The inherited SetUp must come first, since the test world and both managers used below come
  // from it. Then each slot that the tables name gets its recorder, so that a call to a wrong
  // screen is written down as well.
  void SetUp() override {
    CatalogueReplyFixture::SetUp();
    neutral_ = Screen<NeutralScreen>(kNeutral);
    Screen<HomeScreen>(P::Home);
    Screen<MissionScreen>(P::Mission);
    Screen<ShopScreen>(P::Shop);
    Screen<ClubManageScreen>(P::ClubManage);
    KVTPanel* player = Screen<PlayerScreen>(P::Player);
    // Hangs the dialogs below the player screen's object, so that they belong to that screen. The
    // growth and exchange rows depend on this: they expect the dialogs' calls while Player is
    // shown and none from the neutral screen.
    tw->CreateObject("Dialogs", player->sceneObject())->AddComponent<PlayerDialogs>();
    Screen<CabinetScreen>(P::Cabinet);
    Screen<FriendScreen>(P::Friend);
    Screen<MailScreen>(P::Mail);
    Screen<AssociationScreen>(P::Assosiation);
    Screen<ArcadeScreen>(P::MatchArcade);
    Screen<RankingScreen>(P::MatchWorldRaking);
    Screen<TQLeagueScreen>(P::MatchTalvoLeague);
    Screen<AMatchScreen>(P::MatchAMatch);
    Screen<InfinityScreen>(P::MatchInfinity);
    Screen<TournamentScreen>(P::MatchTournament);
    Screen<LiveRewardScreen>(P::LiveReward);
    // Reads the club screen back from its slot, so this has to stay after the line that installs
    // ClubManageScreen. Before it, the history control would not hang below the recorder.
    KVTPanel* club = pm()->GetPanel(P::ClubManage);
    tw->CreateObject("History", club->sceneObject())->AddComponent<HistoryControl>();
    // Every popup recorder goes into this list, because Run switches them all together through it.
    // One left out would keep its state between runs, and its rows could not tell shown from
    // hidden.
    popups_ = {Popup<ShopDescPopup>(eCtrl::PopupShopDesc),     Popup<EventPopup>(eCtrl::PopupEvent),
               Popup<ClubInfoPopup>(eCtrl::PupupClubInfo),     Popup<ChangeClubNamePopup>(eCtrl::PopupChangeClubName),
               Popup<DetailPopup>(eCtrl::PopupDetail),         Popup<ItemDescPopup>(eCtrl::PopupItemDesc),
               Popup<CabinetPopup>(eCtrl::PopupCabinet),       Popup<CabinetSellPopup>(eCtrl::PopupCabinetSell),
               Popup<MemoListPopup>(eCtrl::PopupMemoList),     Popup<MemoSendPopup>(eCtrl::PopupMemoSend),
               Popup<MemoReadPopup>(eCtrl::PopupMemoRead),     Popup<ChattingPopup>(eCtrl::PopupChatting),
               Popup<LiveResultPopup>(eCtrl::PopupLiveResult), Popup<PlayerRankPopup>(eCtrl::PopupPlayerRank),
               Popup<TourVSPopup>(eCtrl::PopupTourVS),         Popup<FindOpponentPopup>(eCtrl::PopupFindOpponent)};
    // Leaves the fixture on the neutral screen and lets two frames pass, the same wait that Run
    // gives each later change of screen.
    pm()->SetCurPanel(kNeutral);
    tw.RunFrames(2);
  }
  void TearDown() override {
    // Check ends on a refused run, which leaves the recorder attached. It is a member of this
    // fixture, so it has to be detached before the fixture is destroyed, or the receiver would
    // keep a pointer to an object that is gone.
    KVTIllustratedManagerReceiver::Detach(&collection_);
    CatalogueReplyFixture::TearDown();
  }

  template <class T>
  T* Screen(P slot) {
    // The object's name is made from the slot's name, so that each recorder can be told apart in
    // the scene.
    engine::SceneObject* o = tw->CreateObject("Route" + std::string(PanelName(slot)), pm()->sceneObject(), false);
    auto* panel = o->AddComponent<T>();
    // Puts the recorder into the manager's slot in place of whatever was there. The enum value is
    // the index, so the slot given here must be the one the route looks up.
    pm()->m_pnlList[static_cast<size_t>(slot)] = panel;
    return panel;
  }
  // The popup counterpart of Screen. It returns the scene object and not the component, because
  // Run needs only the object to switch the popup on and off.
  template <class T>
  engine::SceneObject* Popup(eCtrl slot) {
    engine::SceneObject* o = tw->CreateObject("Route" + std::string(CtrlName(slot)), cm()->sceneObject(), false);
    cm()->m_ctrlList[static_cast<size_t>(slot)] = o->AddComponent<T>();
    return o;
  }

  // Everything a route may change, to a known start: no club record, no lists, no season results.
  static void ResetClubState() {
    KVTClubManager* c = KVTClubManager::inst();
    c->m_cMyClubInfo = CClubInfo();
    // The id the rows expect for the player's own club, 1234, is kept across the reset, so that a
    // request made in a run finds a club with an id.
    c->m_cMyClubInfo.SetInt(static_cast<int32_t>(eKVTMSGClubInfo::ID), 1234);
    // The name "Start" marks an untouched record. ClubChanges takes any other name as a replaced
    // club, so no answer of the test server may use this name, or the change would go unseen.
    c->m_cMyClubInfo.SetText(static_cast<int32_t>(eKVTMSGClubInfo::Name), u"Start");
    c->m_cMyPlayerList = CPlayerList();
    c->m_cMyAlram = CMyClubAlarm();
    // From here on "not set" is the known start, and ClubChanges reports a field as soon as it
    // holds something. A route that stores an empty list is therefore still seen, for example as
    // "m_cBuffList 0".
    c->m_cPriceInfo.reset();
    c->m_cBuffList.reset();
    c->m_cLastSeasonRankInfo.reset();
    c->m_listEvent.reset();
    c->m_listInven.reset();
    c->cAssociationBuildingInfo.reset();
    c->m_bAssosiationInvitate = false;
    // These results are static members and outlive a run and even a test. Without the reset, a
    // season or match result stored by one row would turn up in the changes of the next ones.
    KVTLiveManagerReceiver::cMatchResultList.reset();
    KVTPanelHomeReceiver::cNewSeason.reset();
    KVTPanelHomeReceiver::cNewTQSeason.reset();
    KVTPanelHomeReceiver::cNewInfinitySeason.reset();
  }
  // What changed since ResetClubState, in a fixed order.
  static Calls ClubChanges() {
    // Compares the state with what ResetClubState set, so the two must be changed together: a
    // field reported here but not reset there would appear in every later run. The order of the
    // tests is the order in which the rows list the changes.
    const KVTClubManager* c = KVTClubManager::inst();
    Calls out;
    const std::u16string name = c->m_cMyClubInfo.GetText(eKVTMSGClubInfo::Name);
    if (name != u"Start") out.push_back("ReplaceMyClub " + engine::text::ToUtf8(name));
    // The start is an empty list, so a replaced list shows only when it has cards. The answers
    // used by the rows have one, two or four.
    if (c->m_cMyPlayerList.nCount != 0) out.push_back("ReplaceMyPlayerList " + N(c->m_cMyPlayerList.nCount));
    // One value stands for the whole alarm record: after the reset Mail is expected to read 0, so
    // any other value shows that the record was replaced.
    if (c->m_cMyAlram.GetInt(eKVTMSGMyClubAlarm::Mail) != 0) out.push_back("ReplaceMyAlarm");
    if (c->m_cPriceInfo) out.push_back("ReplacePriceInfo");
    if (c->m_cBuffList) out.push_back("m_cBuffList " + N(c->m_cBuffList->nCount));
    if (c->m_cLastSeasonRankInfo)
      out.push_back("m_cLastSeasonRankInfo " + N(c->m_cLastSeasonRankInfo->GetInt(eKVTMSGLastSeasonRankInfo::ClubID)));
    if (c->m_listEvent) out.push_back("SetEventInfo " + N(static_cast<int64_t>(c->m_listEvent->size())));
    if (c->m_listInven) out.push_back("SetInvenInfo " + N(static_cast<int64_t>(c->m_listInven->size())));
    if (c->cAssociationBuildingInfo) out.push_back("cAssociationBuildingInfo");
    if (c->m_bAssosiationInvitate) out.push_back("m_bAssosiationInvitate");
    // Writes the ID of the first held result, or 0 when the list is there but empty. A held list
    // is thus reported either way, and the row's 4501 shows that it holds the expected record.
    if (const auto& held = KVTLiveManagerReceiver::cMatchResultList)
      out.push_back("cMatchResultList " + N(held->First() ? held->First()->GetInt(eKVTMSGMatchResult::ID) : 0));
    // The season type is not reset, but it is read only when the season itself has been stored.
    // The number in the row is that type, as in "cNewSeason 0" and "cNewTQSeason 1".
    if (KVTPanelHomeReceiver::cNewSeason) out.push_back("cNewSeason " + N(KVTPanelHomeReceiver::iNewSeasonType));
    if (KVTPanelHomeReceiver::cNewTQSeason) out.push_back("cNewTQSeason " + N(KVTPanelHomeReceiver::iNewTQSeasonType));
    if (KVTPanelHomeReceiver::cNewInfinitySeason)
      out.push_back("cNewInfinitySeason " + N(KVTPanelHomeReceiver::iNewInfinitySeasonType));
    return out;
  }

  // The records of the kind's successful reply as the fixture server gives them.
  static std::string SuccessMembers(const std::string& kind) {
    // Goes through the five reply lists in this order and takes the first reply of that kind. A
    // kind listed twice therefore gives its first records. The text is returned as a copy, so it
    // does not depend on the list that was searched.
    for (auto area : {ClubReplies, CardsReplies, SocialReplies, AssociationReplies, MatchReplies})
      for (const CatalogueReply& reply : area())
        if (reply.kind == kind) return reply.members;
    // A kind that no list holds gives no records, and its refused reply then carries the result
    // alone.
    return "";
  }

  // The three states of a row. Refused differs from Shown only in the server's answer; the screen
  // and the popups are the same.
  enum class eRun { Shown, Hidden, Refused };

  // Runs one row in one state; the calls seen and the follow-ups sent.
  std::pair<Calls, Calls> Run(const Route& r, eRun run) {
    // Sets the successful answers anew for every run, since the run before may have been a
    // refusal. The refusal below is laid over them, so it has to come second.
    server.AnswerCatalogue();
    // A refusal carries the records of a success, so that a route that read them despite the
    // result would show.
    if (run == eRun::Refused) AnswerWith(r.kind, 1, 0, r.refusedMembers.empty() ? SuccessMembers(r.kind) : r.refusedMembers);
    // A refused run counts as shown. With the screen and the popups in place, a call that a
    // refusal should have held back has somewhere to go and is written down.
    const bool shown = run != eRun::Hidden;
    // The screen is switched first and gets two frames, and the popups follow with one more. All
    // of this happens before the log and the club state are cleared, so whatever the switching
    // itself causes is not taken for an effect of the reply.
    pm()->SetCurPanel(shown ? r.screen : kNeutral);
    tw.RunFrames(2);
    for (engine::SceneObject* popup : popups_) popup->SetActive(shown);
    // The collection manager follows the same switch as the popups. The "CollectionInfo" row
    // expects its call when attached and nothing when detached.
    if (shown) KVTIllustratedManagerReceiver::Attach(&collection_);
    else KVTIllustratedManagerReceiver::Detach(&collection_);
    tw.RunFrame();
    ws()->m_mapTutorial.clear();  // every run is a first report of its tutorial mission
    // The start of the measured part. State, log and trace are cleared together and directly
    // before the request, so everything found afterwards belongs to this one request and its
    // follow-ups.
    ResetClubState();
    Log().clear();
    trace.clear();
    // Remembers how many requests the server had seen. The row's own request then has exactly this
    // index, and its follow-ups begin one later.
    sentBefore_ = server.Count();
    Send(r.kind, [&] { r.send(*ws()); });
    // Checks that the row's function sent the kind that the row names. Without this, a row with
    // the wrong request could pass against the answers of another kind.
    EXPECT_EQ(server.Received()[sentBefore_].kind, r.kind);
    // The result is put together in three groups: receiver calls, then toasts, then club changes.
    // The order inside the call group is the real one, but the groups are joined afterwards, so a
    // row does not show whether a toast came before or after a call.
    Calls calls = Log();
    for (const std::string& t : Toasts()) calls.push_back("toast " + t);
    for (const std::string& c : ClubChanges()) calls.push_back(c);
    // The follow-ups, each with its "Data" where it has one.
    Calls sent;
    // Takes one copy of the server's list, so that the loop works on a fixed number of requests.
    // With 40 seen before, index 40 is the row's own request and the follow-ups start at 41. One
    // with "Data" is written as its kind, a space and the data, one without as its kind alone.
    const std::vector<ServerRequest> all = server.Received();
    for (size_t i = sentBefore_ + 1; i < all.size(); ++i)
      sent.push_back(all[i].kind + (all[i].data ? " " + *all[i].data : ""));
    return {calls, sent};
  }

  // Runs each row in its three states, and a failed expectation does not end the loop, so one run
  // of the test reports every row that differs. Each block has its own trace, which names the kind
  // and the state in the failure message.
  void Check(const std::vector<Route>& table) {
    for (const Route& r : table) {
      {
        SCOPED_TRACE(r.kind + " shown");
        const auto [calls, sent] = Run(r, eRun::Shown);
        EXPECT_EQ(calls, r.shown);
        EXPECT_EQ(sent, r.followUps);
      }
      {
        SCOPED_TRACE(r.kind + " hidden");
        const auto [calls, sent] = Run(r, eRun::Hidden);
        // Without a hidden list the row's shown list is expected again, which states that the
        // route does not look at what is visible. A present but empty list states that nothing at
        // all is heard or stored.
        EXPECT_EQ(calls, r.hidden.value_or(r.shown));
        EXPECT_EQ(sent, r.followUps);
      }
      {
        SCOPED_TRACE(r.kind + " refused");
        Calls expected;
        if (r.refused) {
          // The result's toast where the row puts it; nothing when the result has no text.
          const std::string text = ServerResultText(KindFromName(r.kind), 1);
          // Copies the row's own calls and replaces the marker by the toast of the result's text
          // at the same place. When the result has no text the marker is dropped and the other
          // calls stay, so the row needs no change for such a kind.
          for (const std::string& c : *r.refused)
            if (c != kResultToast) expected.push_back(c);
            else if (!text.empty()) expected.push_back("toast " + text);
        } else if (const std::string text = ServerResultText(KindFromName(r.kind), 1); !text.empty()) {
          // The usual refusal: the result's text and nothing else. A screen call, a popup call or
          // a changed club record would be an extra entry and fail the comparison, although the
          // refused reply carries the records to cause one.
          expected.push_back("toast " + text);
        }
        const auto [calls, sent] = Run(r, eRun::Refused);
        EXPECT_EQ(calls, expected);
        // For most rows this list is empty, so a refused change must not read the club again.
        EXPECT_EQ(sent, r.refusedFollowUps);
      }
    }
  }

  // Looks the text up by its key and adds the same prefix that Run gives a toast seen. The rows
  // thus name the message and not its wording, and a changed text does not fail them.
  std::string Toast(std::u16string_view key) const { return "toast " + ClientMessage(std::u16string(key)); }
  // The same for messages that are known by number, such as 36 for a sold card and 23 for a friend
  // request made away from the friend screen.
  std::string Toast(int number) const { return "toast " + Utf8(KVTDataManager::inst()->GetClientMessage(number)); }

  KVTPanel* neutral_ = nullptr;
  // Set anew in each run, directly before the request is sent.
  size_t sentBefore_ = 0;
  // The objects of all popup recorders, switched on and off together by Run. The test world owns
  // them; the list only points to them.
  std::vector<engine::SceneObject*> popups_;
  // Lives as long as the fixture, and so longer than any single run that attaches it.
  CollectionManager collection_;
};

// The follow-up reads as the fixture server answers them: "MyClubData" a club "Harbour FC" with
// four cards, "MyClubInfo" and "MyClubState" the club alone.
const Calls kClubData = {"ReplaceMyClub Harbour FC", "ReplaceMyPlayerList 4"};
// Kept apart from kClubData because the missing player list is part of the test: a route that
// asked for the full club data instead would add "ReplaceMyPlayerList 4" and fail.
const Calls kClubInfo = {"ReplaceMyClub Harbour FC"};

// Joins two expected lists without changing either, since the first is taken by value. The order
// counts: Run lists the club changes last, so calls and toasts belong in the first argument and
// kClubData or kClubInfo in the second.
Calls Then(Calls a, const Calls& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The rows for the club's own data, the purchases, the missions, the events and the collection
// book. Many of them change something and then read it again, so their lists hold the effects of
// the reply and of its follow-up together.
TEST_F(ReplyRouteTable, ClubHomeShopMissionEventAndCollectionReplies) {
  // The toast shared by the rows that save the introduction, the emblem and the uniform. It is
  // looked up once here, in the test body, where the fixture has already been set up.
  const std::string save = Toast(u"save");
  // "AdvertisementReward" shows how a follow-up counts. The reply itself gives
  // "Home.OnSuccessAdsReward 1"; it then asks for "AdvertisementList", whose answer gives
  // "Home.SetADsInfoList 1" in the same run. In the hidden run the follow-up is still sent, but
  // neither call is made. "MyClubAlarm" splits differently: hidden, the screen call falls away and
  // the stored alarm stays.
  const std::vector<Route> table = {
      // club record, alarms and home summaries
      {"MyClubData", [](W& w) { w.RequestWebServerMyClubData(); }, kNeutral, kClubData, {}, {}},
      {"MyClubInfo", [](W& w) { w.RequestWebServerMyClubInfo(); }, kNeutral, kClubInfo, {}, {}},
      {"MyClubState", [](W& w) { w.RequestWebServerMyClubState(); }, kNeutral, kClubInfo, {}, {}},
      {"MyClubAlarm", [](W& w) { w.RequestWebServerMyClubAlarm(); }, P::Home, {"Home.UpdateAlarm", "ReplaceMyAlarm"},
       Calls{"ReplaceMyAlarm"}, {}},
      {"UpdateMyClubAlarm", [](W& w) { w.RequestWebServerUpdateMyClubAlarm(eKVTMSGMyClubAlarm::Mail); }, kNeutral, {}, {}, {}},
      {"MyPlayerList", [](W& w) { w.RequestWebServerMyPlayerList(); }, kNeutral, {"ReplaceMyPlayerList 2"}, {}, {}},
      {"NewSeasonAlarm", [](W& w) { w.RequestWebServerNewSeasonAlarm(); }, kNeutral, {"cNewSeason 0"}, {}, {}},
      {"ReviewAlarm", [](W& w) { w.RequestWebServerReviewAlarm(); }, kNeutral, {}, {}, {}},
      {"NewTQSeasonAlarm", [](W& w) { w.RequestWebServerNewTQSeasonAlarm(); }, kNeutral, {"cNewTQSeason 1"}, {}, {}},
      {"BuffEventList", [](W& w) { w.RequestWebServerBuffEventList(); }, P::Home,
       {"Home.SetEventBuffInfoList 2", "m_cBuffList 2"}, Calls{"m_cBuffList 2"}, {}},
      {"NewInfinitySeasonAlarm", [](W& w) { w.RequestWebServerNewInfinitySeasonAlarm(); }, kNeutral,
       {"cNewInfinitySeason 0"}, {}, {}},
      {"LastSeasonRankInfo", [](W& w) { w.RequestWebServerLastSeasonRankInfo(1234); }, kNeutral,
       {"ClubInfo.SetBadgeInfo 1234", "m_cLastSeasonRankInfo 1234"}, Calls{"m_cLastSeasonRankInfo 1234"}, {}},
      {"AdvertisementList", [](W& w) { w.RequestWebServerAdvertisementList(); }, P::Home, {"Home.SetADsInfoList 1"},
       Calls{}, {}},
      {"AdvertisementReward", [](W& w) { w.RequestWebServerAdvertisementReward(1); }, P::Home,
       {"Home.OnSuccessAdsReward 1", "Home.SetADsInfoList 1"}, Calls{}, {"AdvertisementList"}},
      {"HomeInfo", [](W& w) { w.RequestWebServerHomeInfo(); }, P::Home, {"Home.SetMatchInfo 1500 2"}, {}, {}},
      {"PriceInfo", [](W& w) { w.RequestWebServerPriceInfo(); }, kNeutral, {"ReplacePriceInfo"}, {}, {}},
      // club profile, facilities and squad
      {"SaveSquad", &SendSquad, kNeutral, kClubData, {}, {"MyClubData", R"(MissionTutorialClear {"MissionTutorialClearID":5007})"}},
      {"RegisterCaptain", [](W& w) { w.RequestWebServerRegisterCaptain(1001); }, kNeutral, {}, {}, {}},
      {"UpgradeSocial", [](W& w) { w.RequestWebServerUpgradeSocial(eKVTClubSocial::Stadium); }, kNeutral, kClubInfo,
       {}, {"MyClubState"}},
      {"UpgradeSocialComplete", [](W& w) { w.RequestWebServerUpgradeSocialComplete(eKVTClubSocial::Staff); }, kNeutral,
       kClubInfo, {}, {"MyClubState"}},
      {"ClubIntroduce", [](W& w) { w.RequestWebServerClubIntroduce(u"Hello"); }, kNeutral, Then({save}, kClubInfo), {},
       {"MyClubInfo"}},
      {"ChangeClubName", [](W& w) { w.RequestWebServerChangeClubName(u"Harbour FC"); }, kNeutral,
       Then({"ChangeClubName.OnSuccessChangeClubName"}, kClubData), {}, {"MyClubData"}},
      {"ChangeEmblem", [](W& w) { w.RequestWebServerChangeEmblem(1020304); }, kNeutral, Then({save}, kClubInfo), {},
       {"MyClubInfo"}},
      {"ChangeUniform", [](W& w) { w.RequestWebServerChangeUniform(213); }, kNeutral, Then({save}, kClubInfo), {},
       {"MyClubInfo"}},
      // shop purchases
      {"ShopList", [](W& w) { w.RequestWebServerShopList(); }, P::Shop,
       {"Shop.SetBuyCool 1", "Shop.SetEventCool 3600", "Shop.SetList shop 2"}, Calls{}, {}},
      {"BuyPlayerCard", [](W& w) { w.RequestWebServerBuyPlayerCard(10004, 1); }, P::Shop,
       Then({"ShopDesc.OnSuccessBuy 0 cards 1"}, kClubData), Then({"Shop.OnSuccessBuy 0 cards 1"}, kClubData),
       {"MyClubData"}},
      {"BuyEquipment", [](W& w) { w.RequestWebServerBuyEquipment(20011, 1); }, kNeutral,
       Then({"ShopDesc.OnSuccessBuy 0 equipment 1"}, kClubData), {}, {"MyClubData"}},
      {"BuySP", [](W& w) { w.RequestWebServerBuySP(30002); }, kNeutral, Then({"ShopDesc.OnSuccessBuy 0 none 0"}, kClubData),
       {}, {"MyClubData"}},
      {"BuyETC", [](W& w) { w.RequestWebServerBuyETC(40007); }, kNeutral,
       Then({"ShopDesc.OnSuccessBuy 0 items 1"}, kClubData), {}, {"MyClubData"}},
      // missions
      {"MyMissionList", [](W& w) { w.RequestWebServerMyMissionList(); }, P::Mission, {"Mission.SetMissionListAll 1 2 1"},
       Calls{}, {}},
      {"MissionTutorialList", [](W& w) { w.RequestWebServerMissionTutorialList(); }, P::Mission,
       {"Mission.SetMissionList Tutorial 1"}, Calls{}, {}},
      {"MissionTutorialClear", [](W& w) { w.RequestWebServerMissionTutorialClear(5009); }, P::Mission,
       {"Mission.SetMissionList Tutorial 1"}, Calls{}, {}},
      {"MissionTutorialComplete", [](W& w) { w.RequestWebServerMissionTutorialComplete(5009); }, P::Mission,
       {"Mission.OnSuccessReward 0", "Mission.SetMissionList Tutorial 1"}, Calls{}, {"MissionTutorialList"}},
      {"MissionDailyList", [](W& w) { w.RequestWebServerMissionDailyList(); }, P::Mission,
       {"Mission.SetMissionList Daily 1"}, Calls{}, {}},
      {"MissionDailyComplete", [](W& w) { w.RequestWebServerMissionDailyComplete(1004); }, P::Mission,
       {"Mission.OnSuccessReward 0", "Mission.SetMissionList Daily 1"}, Calls{}, {"MissionDailyList"}},
      {"MissionList", [](W& w) { w.RequestWebServerMissionList(); }, P::Mission, {"Mission.SetMissionList Achieve 1"},
       Calls{}, {}},
      {"MissionComplete", [](W& w) { w.RequestWebServerMissionComplete(3002); }, P::Mission,
       {"Mission.OnSuccessReward 0", "Mission.SetMissionList Achieve 1"}, Calls{}, {"MissionList"}},
      // events, inventory and collection book
      {"EventItemList", [](W& w) { w.RequestWebServerEventItemList(); }, kNeutral, {"SetEventInfo 1"}, {}, {}},
      {"EventItemExchange", [](W& w) { w.RequestWebServerEventItemExchange(12, 1); }, kNeutral,
       {"Event.OnSuccessEventItemExchange 1", "SetEventInfo 1"}, {}, {}},
      {"EventItemRankList", [](W& w) { w.RequestWebServerEventItemRankList(12); }, kNeutral, {"Event.OnReciveRank 2"},
       {}, {}},
      {"EventItemRankReward", [](W& w) { w.RequestWebServerEventItemRankReward(12); }, kNeutral,
       {"Event.OnReciveRankReward", "SetEventInfo 1"}, {}, {"EventItemList"}},
      {"CollectionInfo", [](W& w) { w.RequestWebServerCollectionInfo(3); }, kNeutral,
       {"Collection.OnSetCollectionInfo 1"}, Calls{}, {}},
      {"CollectionPlayerList", [](W& w) { w.RequestWebServerCollectionPlayerList(417); }, P::ClubManage,
       {"ClubManage.OnSetCollectionPlayerList 1"}, Calls{}, {}},
      {"CollectionPlayerRegister", [](W& w) { w.RequestWebServerCollectionPlayerRegister(1001, 417); }, P::ClubManage,
       {"ClubManage.OnSetCollectionPlayerRegister 1"}, Calls{}, {}},
      {"InventoryItemList", [](W& w) { w.RequestWebServerInventoryItemList(0); }, kNeutral, {"SetInvenInfo 3"}, {}, {}},
  };
  // For "BuyPlayerCard" this means three results: shown, the description popup hears "0 cards 1";
  // hidden, the shop screen hears the same; refused, only the toast is left. The first two also
  // read "MyClubData" again, and the refused one asks for nothing.
  Check(table);
}

// The rows for growing, exchanging, training and equipping cards. The screen rows go to the
// dialogs below Player or to the storage screen, and most successful changes end with a fresh read
// of the club.
TEST_F(ReplyRouteTable, CardEquipmentAndTrainingReplies) {
  // Shared by the rows that change a card's name or its private tactics.
  const std::string save = Toast(u"save");
  // "CabinetList" as the fixture server answers it: its club, its two stored items and, while
  // the storage screen is shown, its one card.
  const Calls cabinetToPopup = {"CabinetPopup.SetList 2", "ReplaceMyClub Club With Cabinet"};
  // "UpgradeEquipment" follows two replies. Its own gives "ItemDesc.OnSuccessUpgrade 2002 0"; the
  // follow-up "CabinetList" is answered while the neutral screen is shown, so it goes to the popup
  // and leaves the player list alone. Hidden, the first call falls away and the other two remain.
  // With the storage screen shown, the same list goes to "Cabinet.SetList" and the one card is
  // stored as well.
  const std::vector<Route> table = {
      {"Addup", [](W& w) { w.RequestWebServerAddup(700, 1, {701}); }, P::Player,
       Then({"Addup.OnSuccessAddup 700"}, kClubData), kClubData, {"MyClubData"}},
      {"Combine", [](W& w) { w.RequestWebServerCombine(700, 701); }, P::Player,
       Then({"Combine.OnSuccessCombine 700"}, kClubData), kClubData, {"MyClubData"}},
      {"ChangePlayerSkill", [](W& w) { w.RequestWebServerChangePlayerSkill(712, 2); }, kNeutral,
       Then({"Detail.OnUpdatePopupData 81000000 -1"}, kClubData), {}, {"MyClubData"}},
      {"ChangePlayerName", [](W& w) { w.RequestWebServerChangePlayerName(713, u"Dario"); }, kNeutral,
       Then({save}, kClubData), {}, {"MyClubData"}},
      {"SellPlayerCard", [](W& w) { w.RequestWebServerSellPlayerCard(714); }, kNeutral, Then({Toast(36)}, kClubData), {},
       {"MyClubData"}},
      {"Enhance", [](W& w) { w.RequestWebServerEnhance(700, 701); }, P::Player,
       Then({"Enhance.OnSuccessEnhance 700"}, kClubData), kClubData, {"MyClubData"}},
      {"ExchangeInfo", [](W& w) { w.RequestWebServerExchangeInfo(); }, P::Player, {"Exchange.OnReciveExchange 600"},
       Calls{}, {}},
      {"Exchange", [](W& w) { w.RequestWebServerExchange(717); }, P::Player,
       Then({"Exchange.SetVirtualTargetCard 717", "Exchange.OnReciveExchange 600"}, kClubData), kClubData,
       {"MyClubData"}},
      {"ExchangeConfirmation", [](W& w) { w.RequestWebServerExchangeConfirmation(); }, P::Player,
       {"Exchange.OnReciveExchange 600"}, Calls{}, {"ExchangeInfo"}},
      {"ExchangePlayerShuffle", [](W& w) { w.RequestWebServerExchangePlayerShuffle(4321); }, P::Player,
       Then({"Exchange.OnReciveExchange 600"}, kClubInfo), kClubInfo, {"MyClubInfo"}},
      // A refused lock reads the club too, so that the card shows the server's lock.
      {"LockPlayerCard", [](W& w) { w.RequestWebServerLockPlayerCard(718, 1); }, kNeutral, kClubData, {}, {"MyClubData"},
       Then({kResultToast}, kClubData), {}, {"MyClubData"}},
      {"ExpTransfer", [](W& w) { w.RequestWebServerExpTransfer(700, 1, {701}); }, P::Player,
       Then({"ExpAdd.OnSuccessExpAdd 700"}, kClubData), kClubData, {"MyClubData"}},
      {"ChangePrivateTactics", [](W& w) { w.RequestWebServerChangePrivateTactics(723, u"1200"); }, kNeutral,
       Then({save}, kClubData), {}, {"MyClubData"}},
      {"Decomposition", [](W& w) { w.RequestWebServerDecomposition(724); }, kNeutral, kClubData, {}, {"MyClubData"}},
      {"Evolution", [](W& w) { w.RequestWebServerEvolution(725); }, kNeutral, kClubData, {}, {"MyClubData"}},
      // training camps: the list is stored before the result test, the completions learn it first
      {"TrainingCampList", [](W& w) { w.RequestWebServerTrainingCampList(); }, kNeutral,
       {"ReplaceMyClub Club After Camp", "ReplaceMyPlayerList 2"}, {}, {},
       Calls{kResultToast, "ReplaceMyClub Club After Camp", "ReplaceMyPlayerList 2"},
       json{{"ClubInfo", rows::Club(1234, "Club After Camp")},
            {"PlayerList", rows::Rows({rows::Player(726), rows::Player(727)})}}
           .dump()},
      {"TrainingCamp", [](W& w) { w.RequestWebServerTrainingCamp(726, 3, 1); }, kNeutral, kClubData, {}, {"MyClubData"}},
      {"TrainingCampComplete", [](W& w) { w.RequestWebServerTrainingCampComplete(727); }, kNeutral,
       {"Detail.OnSuccessTrainingCampComplete 0"}, {}, {},
       Calls{"Detail.OnSuccessTrainingCampComplete 1", kResultToast}},
      {"TrainingCampCancel", [](W& w) { w.RequestWebServerTrainingCampCancel(728); }, kNeutral,
       {"Detail.OnSuccessTrainingCampCancel 0"}, {}, {},
       Calls{"Detail.OnSuccessTrainingCampCancel 1", kResultToast}},
      {"TrainingCampEarlyComplete", [](W& w) { w.RequestWebServerTrainingCampEarlyComplete(729); }, kNeutral,
       {"Detail.OnSuccessTrainingCampComplete 0"}, {}, {},
       Calls{"Detail.OnSuccessTrainingCampComplete 1", kResultToast}},
      // equipment
      {"CabinetList", [](W& w) { w.RequestWebServerCabinetList(); }, P::Cabinet,
       {"Cabinet.SetList equipment 2", "ReplaceMyClub Club With Cabinet", "ReplaceMyPlayerList 1"}, cabinetToPopup, {}},
      {"SellEquipment", [](W& w) { w.RequestWebServerSellEquipment(2001); }, kNeutral,
       Then({"ItemDesc.OnSuccessSell"}, kClubData), kClubData, {"MyClubData"}},
      {"UpgradeEquipment", [](W& w) { w.RequestWebServerUpgradeEquipment(2002); }, kNeutral,
       Then({"ItemDesc.OnSuccessUpgrade 2002 0"}, cabinetToPopup), cabinetToPopup, {"CabinetList"}},
      {"WearEquipment", [](W& w) { w.RequestWebServerWearEquipment(730, 2003, 2); }, kNeutral,
       Then({"CabinetPopup.OnSuccessEquip"}, kClubData), {}, {"MyClubData"}},
      {"PlayerUpgradeEquipment", [](W& w) { w.RequestWebServerPlayerUpgradeEquipment(731, 1); }, kNeutral,
       Then({"Detail.OnUpdatePopupData 80000000 1", "ItemDesc.OnSuccessUpgrade 2002 1"}, kClubData),
       Then({"Detail.OnUpdatePopupData 80000000 1"}, kClubData), {"MyClubData"}},
      {"SellEquipmentGrade", [](W& w) { w.RequestWebServerSellEquipmentGradeType(2); }, kNeutral,
       Then({"CabinetSell.OnSuccessSell 4"}, cabinetToPopup), cabinetToPopup, {"CabinetList"}},
      {"CombineEquipment", [](W& w) { w.RequestWebServerCombineEquipment(2004, 2005); }, P::Cabinet,
       {"Cabinet.OnSuccessCombine 2"}, {}, {}},
      {"DetachEquipment", [](W& w) { w.RequestWebServerDetachEquipment(732, 0); }, kNeutral, kClubData, {}, {"MyClubData"}},
      // sockets
      {"SocketExpansion", [](W& w) { w.RequestWebServerSocketExpansion(733, 1, 2); }, kNeutral,
       Then({"Detail.OnUpdatePopupData 132000000 -1"}, Then(kClubData, {"SetInvenInfo 3"})), {},
       {"MyClubData", R"(InventoryItemList {"InventoryItemID":101})"}},
      {"SocketEnhance", [](W& w) { w.RequestWebServerSocketEnhance(734, 0, 1); }, kNeutral,
       Then({"Detail.OnUpdatePopupData 133000000 0"}, kClubData), {}, {"MyClubData"}},
      {"SocketRemove", [](W& w) { w.RequestWebServerSocketRemove(735, 2, 0); }, kNeutral,
       Then({"Detail.OnUpdatePopupData 168000000 -1"}, kClubData), {}, {"MyClubData"}},
  };
  // The training completions show the refused run with a row's own list: the detail popup hears
  // result 1 in place of 0, and the toast follows. For "TrainingCampList" the records still reach
  // the club, so its refused list ends with the stored club and its two cards.
  Check(table);
}

// The rows for friends, mail, memos and looked-up clubs. Several replies here choose between two
// receivers by what is shown, and the shown and hidden lists of such a row name one receiver each.
TEST_F(ReplyRouteTable, FriendMailMemoAndClubLookUpReplies) {
  // Expected by the five friend rows whose reply is a list: friends, received, requested, searched
  // and recommended.
  const Calls friends = {"Friend.SetList friends 2"};
  // The refused "ReceiveMail". The screen hears result 1 with the receive flag 1 and an item count
  // of 1, which comes from the success records that the refusal carries. The club record in the
  // same reply must not be stored, so no club change is listed.
  const Calls mailHeard = {"Mail.OnSuccessMail 1 1 1", kResultToast};
  // "FriendAdd" tells of its success in one of two ways: the friend screen hears "1 0" when it is
  // shown, and otherwise a toast appears. "MailList" has two rows because both Mail and Shop can
  // take the list. "SendMemo" lists a toast of its own for a refusal, so there the result's text
  // must not appear.
  const std::vector<Route> table = {
      {"FriendList", [](W& w) { w.RequestWebServerFriendList(); }, P::Friend, friends, Calls{}, {}},
      {"FriendReceiveList", [](W& w) { w.RequestWebServerFriendReceiveList(); }, P::Friend, friends, Calls{}, {}},
      {"FriendRequestList", [](W& w) { w.RequestWebServerFriendRequestList(); }, P::Friend, friends, Calls{}, {}},
      {"FriendAdd", [](W& w) { w.RequestWebServerFriendAdd(501); }, P::Friend, {"Friend.OnFriendResult 1 0"},
       Calls{Toast(23)}, {}},
      {"FriendCancel", [](W& w) { w.RequestWebServerFriendCancel(502); }, P::Friend, {"Friend.OnFriendResult 2 0"},
       Calls{}, {}},
      {"FriendDelete", [](W& w) { w.RequestWebServerFriendDelete(503); }, P::Friend, {"Friend.OnFriendResult 0 0"},
       Calls{}, {}},
      {"FriendAccept", [](W& w) { w.RequestWebServerFriendAccept(504); }, P::Friend, {"Friend.OnFriendResult 3 0"},
       Calls{}, {}},
      {"FriendReject", [](W& w) { w.RequestWebServerFriendReject(505); }, P::Friend, {"Friend.OnFriendResult 4 0"},
       Calls{}, {}},
      {"FriendSearch", [](W& w) { w.RequestWebServerFriendSearch(u"Lake"); }, P::Friend, friends, Calls{}, {}},
      {"FriendRecommend", [](W& w) { w.RequestWebServerFriendRecommend(); }, P::Friend, friends, Calls{}, {}},
      {"FriendTrophy", [](W& w) { w.RequestWebServerFriendTrophy(506); }, P::Friend, {"Friend.OnFriendTrophyResult 0"},
       Calls{}, {}, Calls{"Friend.OnFriendTrophyResult 1", kResultToast}},
      {"FriendMatch", [](W& w) { w.RequestWebServerFriendMatch(507); }, P::Friend,
       {"Friend.OnFreindMatchResult 0", "Friend.SetOpponentTeam 1 507 2"}, Calls{}, {},
       Calls{"Friend.OnFreindMatchResult 1", kResultToast}},
      {"FriendInvitation", [](W& w) { w.RequestWebServerFriendInvitation(); }, P::Friend,
       Then({"Friend.OnFriendInviteSuccess 2"}, kClubInfo), kClubInfo, {}},
      // the mail list goes to the mail screen, or to the shop while that is shown
      {"MailList", [](W& w) { w.RequestWebServerMailList(1); }, P::Mail, {"Mail.SetList mail 2"}, Calls{}, {}},
      {"MailList", [](W& w) { w.RequestWebServerMailList(0); }, P::Shop, {"Shop.SetMailList 2"}, Calls{}, {}},
      {"ReceiveMail", [](W& w) { w.RequestWebServerReceiveMail(8801); }, P::Mail,
       Then({"Mail.OnSuccessMail 0 1 1"}, kClubInfo), kClubInfo, {}, mailHeard},
      {"DeleteMail", [](W& w) { w.RequestWebServerDeleteMail(8802); }, P::Mail, {"Mail.OnSuccessMail 0 0 0"}, Calls{},
       {}, Calls{"Mail.OnSuccessMail 1 0 0", kResultToast}},
      {"MemoList", [](W& w) { w.RequestWebServerMemoList(); }, kNeutral, {"MemoList.SetList memo 2"}, {}, {}},
      {"SendMemo", [](W& w) { w.RequestWebServerSendMemo(u"Lakeside", u"Good game!"); }, kNeutral,
       Then({"MemoSend.OnSuccessSend", Toast(u"send")}, kClubInfo), {}, {"MyClubInfo"}, Calls{Toast(u"errSendMemo")}},
      {"ReadMemo", [](W& w) { w.RequestWebServerReadMemo(71); }, kNeutral, {"MemoRead.SetPopup 71"}, {}, {}},
      {"DeleteMemo", [](W& w) { w.RequestWebServerDeleteMemo(72); }, kNeutral, {}, {}, {}},
      // a club looked up: the chat window while it is shown, the club profile otherwise
      {"ChatClubInfo", [](W& w) { w.RequestWebServerChatClubInfo(u"Lakeside"); }, kNeutral,
       {"Chatting.OnClubInfoSuccess 509"}, Calls{"ClubInfo.SetClubInfo 509 0"}, {}},
      {"UpdateMannerPoint", [](W& w) { w.RequestWebServerUpdateMannerPoint(); }, kNeutral, kClubInfo, {}, {}},
      {"NoMannerReport", [](W& w) { w.RequestWebServerNoMannerReport(508); }, kNeutral, {}, {}, {}},
      {"ChatBlock", [](W& w) { w.RequestWebServerChatBlock(509, 24); }, kNeutral, {}, {}, {}},
  };
  // Rows may share a kind, as the two "MailList" rows do. Each run sets up its screen and state
  // from the start, so the order of the rows does not matter.
  Check(table);
}

// The rows for associations. The first ones hand a record or a list to the shown screen; the
// others change something, ask for the new state and, where they have one, show a message.
TEST_F(ReplyRouteTable, AssociationReplies) {
  // The association's building record as the fixture server answers it, with an invitation.
  const Calls buildings = {"cAssociationBuildingInfo", "m_bAssosiationInvitate"};
  // "AssociationBuildingInfo" has a row for each screen that listens, the association screen and
  // Home. Both expect the building record and the invitation flag to be stored even when hidden.
  // The upgrade and buff rows reach the same reply through a follow-up from the neutral screen,
  // and so expect the stored part without a screen call.
  const std::vector<Route> table = {
      {"AssociationInfo", [](W& w) { w.RequestWebServerAssociationInfo(); }, P::Assosiation,
       {"Association.OnReceiveAssociationInfo 77 1234"}, Calls{}, {}},
      {"AssociationSearchList", [](W& w) { w.RequestWebServerAssociationSearchList(u""); }, P::Assosiation,
       {"Association.OnReceiveAssociationSearchList 2"}, Calls{}, {}},
      {"AssociationMemberList", [](W& w) { w.RequestWebServerAssociationMemberList(); }, P::Assosiation,
       {"Association.OnReceiveAssociationMemberList 2"}, Calls{}, {}},
      {"AssociationBuildingInfo", [](W& w) { w.RequestWebServerAssociationBuildingInfo(); }, P::Assosiation,
       Then({"Association.OnReceiveAssociationBuff"}, buildings), buildings, {}},
      {"AssociationBuildingInfo", [](W& w) { w.RequestWebServerAssociationBuildingInfo(); }, P::Home,
       Then({"Home.SetAssosiationBuffInfoList"}, buildings), buildings, {}},
      {"AssociationShopList", [](W& w) { w.RequestWebServerAssociationShopList(); }, P::Assosiation,
       {"Association.OnReceiveAssociationShopList 1"}, Calls{}, {}},
      // the changes: what they ask again, then their message (none shown: the information
      // replies reach no screen)
      {"AssociationFound", [](W& w) { w.RequestWebServerAssociationFound(u"North Stars"); }, kNeutral,
       Then({Toast(u"foundSuccess")}, kClubInfo), {}, {"MyClubInfo", "AssociationInfo"}},
      {"AssociationClose", [](W& w) { w.RequestWebServerAssociationClose(); }, kNeutral,
       Then({Toast(u"closureSuccess")}, kClubInfo), {}, {"MyClubInfo", "AssociationInfo"}},
      {"AssociationInvite", [](W& w) { w.RequestWebServerAssociationInvite(u"Lakeside"); }, kNeutral,
       {Toast(u"inviteSuccess")}, {}, {}},
      {"AssociationExpulsion", [](W& w) { w.RequestWebServerAssociationExpulsion(8101); }, kNeutral,
       {Toast(u"releaseSuccess")}, {}, {"AssociationInfo", "AssociationMemberList"}},
      {"AssociationLevelUp", [](W& w) { w.RequestWebServerAssociationLevelUp(); }, kNeutral,
       {Toast(u"assLevelUpSuccess")}, {}, {"AssociationInfo"}},
      {"AssociationLeaderChange", [](W& w) { w.RequestWebServerAssociationLeaderChange(8101); }, kNeutral,
       {Toast(u"authorityChangeSuccess")}, {}, {"AssociationInfo", "AssociationMemberList"}},
      {"AssociationSubLeaderChange", [](W& w) { w.RequestWebServerAssociationSubLeaderChange(8101); }, kNeutral,
       {Toast(u"authorityChangeSuccess")}, {}, {"AssociationInfo", "AssociationMemberList"}},
      {"AssociationNameChange", [](W& w) { w.RequestWebServerAssociationNameChange(u"South Stars"); }, kNeutral,
       {Toast(u"complete")}, {}, {"AssociationInfo"}},
      {"AssociationNoticeChange", [](W& w) { w.RequestWebServerAssociationNoticeChange(u"Train at 8"); }, kNeutral, {},
       {}, {"AssociationInfo"}},
      {"AssociationIntroduceChange", [](W& w) { w.RequestWebServerAssociationIntroduceChange(u"Hi"); }, kNeutral, {}, {},
       {"AssociationInfo"}},
      {"AssociationEmblemChange", [](W& w) { w.RequestWebServerAssociationEmblemChange(u"pics.example/e.png"); },
       kNeutral, {}, {}, {"AssociationInfo"}},
      {"AssociationJoin", [](W& w) { w.RequestWebServerAssociationJoin(77); }, kNeutral,
       Then({Toast(u"joinSuccess")}, kClubInfo), {}, {"MyClubInfo", "AssociationInfo"}},
      {"AssociationLeave", [](W& w) { w.RequestWebServerAssociationLeave(); }, kNeutral,
       Then({Toast(u"leaveSuccess")}, kClubInfo), {}, {"MyClubInfo", "AssociationInfo"}},
      {"AssociationDonation", [](W& w) { w.RequestWebServerAssociationDonation(1); }, kNeutral,
       Then({Toast(u"donationSuccess")}, kClubInfo), {}, {"MyClubInfo", "AssociationInfo"}},
      {"AssociationAttendance", [](W& w) { w.RequestWebServerAssociationAttendance(); }, kNeutral, {}, {},
       {"AssociationInfo"}},
      {"AssociationBuildingUpgrade", [](W& w) { w.RequestWebServerAssociationBuildingUpgrade(2); }, kNeutral,
       Then({Toast(u"assUpgradeCompl")}, buildings), {}, {"AssociationBuildingInfo"}},
      {"AssociationBuildingBuff", [](W& w) { w.RequestWebServerAssociationBuildingBuff(2, 4); }, kNeutral, buildings, {},
       {"AssociationBuildingInfo"}},
      {"AssociationBuyItem", [](W& w) { w.RequestWebServerAssociationBuyItem(30012); }, kNeutral, {}, {},
       {"AssociationInfo"}},
  };
  // "AssociationJoin" expects two follow-ups but only one club change: "MyClubInfo" replaces the
  // club record, and the answer to "AssociationInfo" finds no shown screen and leaves no line. The
  // requests sent are compared separately, so that second read is still tested.
  Check(table);
}

// The rows for match results and for each match mode. They differ most in whether a hidden
// receiver is still told, so the choice between {} and Calls{} in the hidden place carries much of
// the test.
TEST_F(ReplyRouteTable, MatchAndModeReplies) {
  using T = eKVTMatchType;
  // The match result that is kept after the reply, known by the ID of its first record. It is
  // expected with the popup hidden too, so storing the result must not depend on the popup.
  const Calls heldResult = {"cMatchResultList 4501"};
  // Compare "LeagueRankerList", which expects nothing when hidden, with "LeagueHistory" and
  // "LeagueInfo", which still reach the ranking screen. In the two opponent searches the popup
  // hears result 0 even when hidden, but the team reaches only a shown screen. A refused search
  // gives the popup result 1 and no team.
  const std::vector<Route> table = {
      {"MatchGiveup", [](W& w) { w.RequestWebServerMatchGiveup(T::Arcade, 5301); }, kNeutral,
       {"ReplaceMyClub Club After Giveup", "ReplaceMyPlayerList 2"}, {}, {}},
      {"MatchResult", [](W& w) { w.RequestWebServerMatchResult(T::Arcade, 5301, 2, 1); }, kNeutral,
       Then({"LiveResult.OnSetMatchResult 321"}, heldResult), heldResult, {}},
      {"MatchResultClubExp", [](W& w) { w.RequestWebServerMatchResultClubExp(T::Arcade, 5301, 2, 1, 321); }, kNeutral,
       {"LiveResult.OnSetMatchClubExp Club After Match 120"}, Calls{}, {}},
      {"MatchResultPlayerExp", [](W& w) { w.RequestWebServerMatchResultPlayerExp(T::Arcade, 5301, 2, 1, 321); },
       kNeutral, {"LiveResult.OnSetMatchPlayerExp 2 45"}, Calls{}, {}},
      {"MatchResultRewardList", [](W& w) { w.RequestWebServerMatchResultRewardList(T::Arcade, 5301, 2, 1, 321); },
       kNeutral, Then({"LiveResult.OnSetMatchRewardList"}, heldResult), heldResult, {}},
      // its own result handling: a refusal leaves the reward screen after the toast
      {"MatchReward", [](W& w) { w.RequestWebServerMatchReward(T::Arcade, 1002, 1); }, P::LiveReward,
       {"LiveReward.OnSeccessReceiveItem 1", "ReplaceMyClub Club After Reward"}, Calls{"ReplaceMyClub Club After Reward"},
       {}, Calls{"LiveReward.OnFailedReceiveItem", kResultToast}},
      {"ArcadeInfo", [](W& w) { w.RequestWebServerArcadeInfo(); }, P::MatchArcade, {"Arcade.SetArcadeData 3600 1"},
       Calls{}, {}},
      {"ArcadeMissionList", [](W& w) { w.RequestWebServerArcadeMissionList(3004); }, P::MatchArcade,
       {"Arcade.SetArcadeMission 1"}, Calls{}, {}},
      {"ArcadeMissionComplete", [](W& w) { w.RequestWebServerArcadeMissionComplete(3004, 1); }, P::MatchArcade,
       {"Arcade.OnSuccessGetReward 0 2", "Arcade.SetArcadeData 3600 1"}, Calls{}, {"ArcadeInfo"}},
      {"ArcadeMatchTeamInfo", [](W& w) { w.RequestWebServerArcadeMatchTeamInfo(3004); }, P::MatchArcade,
       {"Arcade.SetOpponentTeam 2"}, Calls{}, {}},
      {"UsingAutoMatch", [](W& w) { w.RequestWebServerUsingAutoMatch(); }, kNeutral, {"SetInvenInfo 3"}, {},
       {R"(InventoryItemList {"InventoryItemID":102})"}},
      {"EventMatchCool", [](W& w) { w.RequestWebServerEventMatchCool(); }, P::Home, {"Home.UpdateEventMatchCool 120"},
       Calls{}, {}},
      {"LeagueRankerList", [](W& w) { w.RequestWebServerLeagueRankerList(0); }, P::MatchWorldRaking,
       {"Ranking.SetList 2"}, Calls{}, {}},
      // the search popup learns the result first
      {"LeagueMatchTeamSearch", [](W& w) { w.RequestWebServerLeagueMatchTeamSearch(); }, P::MatchWorldRaking,
       {"FindOpponent.OnSuccessFindOpponent 0", "Ranking.SetOpponentTeam 2 5301 2"},
       Calls{"FindOpponent.OnSuccessFindOpponent 0"}, {}, Calls{"FindOpponent.OnSuccessFindOpponent 1", kResultToast}},
      {"LeagueSeasonHistory", [](W& w) { w.RequestWebServerWorldRankingSeasonHistory(); }, P::ClubManage,
       {"History.SetWorldRankingSeasonList 1"}, Calls{}, {}},
      {"LeagueHistory", [](W& w) { w.RequestWebServerLeagueHistory(); }, P::MatchWorldRaking,
       {"Ranking.OnSetLeagueHistory 1"}, {}, {}},
      {"LeagueInfo", [](W& w) { w.RequestWebServerLeagueInfo(); }, P::MatchWorldRaking, {"Ranking.SetLeagueInfo 2"}, {},
       {}},
      {"LeaguePlayerRecordList", [](W& w) { w.RequestWebServerLeaguePlayerRecordList(0); }, kNeutral,
       {"PlayerRank.OnSetList 6001"}, {}, {}},
      {"LeagueJoin", [](W& w) { w.RequestWebServerLeagueJoin(); }, P::MatchWorldRaking,
       {"Ranking.SetLeagueInfo 2", "toast " + Utf8(KVTDataManager::inst()->GetString(u"tour", u"register2"))},
       Calls{"Ranking.SetLeagueInfo 2", "toast " + Utf8(KVTDataManager::inst()->GetString(u"tour", u"register2"))},
       {"LeagueInfo"}},
      {"TQLeagueInfo", [](W& w) { w.RequestWebServerTQLeagueInfo(); }, P::MatchTalvoLeague,
       {"TQLeague.SetTalvoLeagueInfo"}, Calls{}, {}},
      {"TQLeagueClubList", [](W& w) { w.RequestWebServerTQLeagueClubList(3, 12, 1); }, P::MatchTalvoLeague,
       {"TQLeague.SetTQLeagueClubList 1 0"}, Calls{}, {}},
      {"TQLeagueMatchTeamInfo", [](W& w) { w.RequestWebServerTQLeagueMatchTeamInfo(4410); }, P::MatchTalvoLeague,
       {"TQLeague.SetOpponentTeam 2 5301 2"}, Calls{}, {}},
      {"TQLeagueSeasonHistory", [](W& w) { w.RequestWebServerTQLeagueSeasonHistory(); }, P::ClubManage,
       {"History.SetTQLeagueSeasonList 1"}, Calls{}, {}},
      {"TQLeagueOtherLeagueInfo", [](W& w) { w.RequestWebServerTQLeagueOtherLeagueInfo(7, 1); }, P::MatchTalvoLeague,
       {"TQLeague.SetTQLeagueClubList 1 5"}, Calls{}, {}},
      {"TQLeaguePlayerRecordList", [](W& w) { w.RequestWebServerTQLeaguePlayerRecordList(1); }, kNeutral,
       {"PlayerRank.OnSetList 6002"}, {}, {}},
      {"ATeamInfo", [](W& w) { w.RequestWebServerATeamInfo(); }, P::MatchAMatch, {"AMatch.SetAMatchList 1 1 7200"},
       Calls{}, {}},
      {"ATeamMatchTeamInfo", [](W& w) { w.RequestWebServerATeamMatchTeamInfo(17); }, P::MatchAMatch,
       {"AMatch.SetOpponentTeam 2"}, Calls{}, {}},
      {"InfinityInfo", [](W& w) { w.RequestWebServerInfinityInfo(); }, P::MatchInfinity, {"Infinity.OnSetAreaInfo 1"},
       Calls{}, {}},
      {"InfinityRankerList", [](W& w) { w.RequestWebServerInfinityRankerList(0, 1); }, P::MatchInfinity,
       {"Infinity.OnSetRankerList 1"}, Calls{}, {}},
      {"InfinityAreaJoin", [](W& w) { w.RequestWebServerInfinityAreaJoin(204); }, P::MatchInfinity,
       {"Infinity.OnSetAreaInfo 1"}, Calls{}, {"InfinityInfo"}},
      {"InfinityMatchTeamInfo", [](W& w) { w.RequestWebServerInfinityMatchTeamInfo(204); }, P::MatchInfinity,
       {"FindOpponent.OnSuccessFindOpponent 0", "Infinity.SetOpponentTeam 2 5301 2"},
       Calls{"FindOpponent.OnSuccessFindOpponent 0"}, {}, Calls{"FindOpponent.OnSuccessFindOpponent 1", kResultToast}},
      {"TournamentMatchResultList", [](W& w) { w.RequestWebServerTournamentMatchResultList(eKVTTournamentType::Tournament512); },
       kNeutral, {"TourVS.OnSetList 1"}, {}, {}},
      {"TournamentInfo", [](W& w) { w.RequestWebServerTournamentInfo(); }, P::MatchTournament,
       {"Tournament.OnSetInfo 2"}, Calls{}, {}},
      {"TournamentJoin", [](W& w) { w.RequestWebServerTournamentJoin(eKVTTournamentType::Tournament512); }, P::MatchTournament,
       {"Tournament.OnSuccessJoin 0", "ReplaceMyClub Club In Tournament"}, Calls{"ReplaceMyClub Club In Tournament"}, {}},
      // no handling at all, not even the refusal's toast
      {"FriendlyMatchTeamInfo", [](W& w) { w.RequestWebServerFriendlyMatchTeamInfo(5301); }, kNeutral, {}, {}, {},
       Calls{}},
  };
  // The last row, "FriendlyMatchTeamInfo", gives Calls{} as its refused list. That list is present
  // and empty, so Check expects no toast; a bare {} in its place would demand the toast of the
  // result's text.
  Check(table);
}

}  // namespace
}  // namespace kvt::test
