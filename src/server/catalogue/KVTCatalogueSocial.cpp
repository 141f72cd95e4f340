// The reply routes of the social kinds (their builders are made from their rows).
#include <cstdint>
#include <string>
#include <utility>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/Log.h"
#include "engine/text/Text.h"
#include "server/KVTReply.h"
#include "server/KVTReplyRoutes.h"
#include "server/KVTWebServer.h"
#include "server/catalogue/KVTCatalogue.h"
#include "server/catalogue/KVTCatalogueEffects.h"
#include "server/records/CRecordError.h"
#include "server/receivers/KVTCtrlPopupChattingReceiver.h"
#include "server/receivers/KVTCtrlPopupClubInfoReceiver.h"
#include "server/receivers/KVTCtrlPopupEMailReadReceiver.h"
#include "server/receivers/KVTCtrlPopupEMailReceiver.h"
#include "server/receivers/KVTCtrlPopupMemoReceiver.h"
#include "server/receivers/KVTPanelFriendReceiver.h"
#include "server/receivers/KVTPanelMailReceiver.h"
#include "server/receivers/KVTPanelShopReceiver.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTReplyList.h"

namespace {

KVTClubManager* Club() { return KVTClubManager::inst(); }

// Gives an empty string while there is no data manager, so callers can format the result without a
// test of their own.
std::u16string String(std::u16string_view category, std::u16string_view key) {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm ? dm->GetString(category, key) : std::u16string{};
}

std::u16string ClientMessage(int number) {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm ? dm->GetClientMessage(number) : std::u16string{};
}

KVTPanelFriendReceiver* EnabledFriend() {
  return KVTReply::EnabledReceiver<KVTPanelFriendReceiver>(eKVTPanel::Friend);
}

// ---- friends ----

// The friend rows of a list reply: a bad row (short, not an array) is left out with a log
// line and the good ones are kept. A reply without the list is bad as a whole (it throws).
CFriendList ReadFriendRows(const KVTReply& r) {
  CFriendList list;
  // The count is read outside the try: an error here leaves the function, while a CRecordError
  // inside the loop costs one row.
  const int32_t count = CMessageBase::CountRows(r.json, CFriend::kKey);
  for (int32_t i = 0; i < count; ++i) {
    try {
      list.cFriend.emplace_back(r.json, i);
    } catch (const CRecordError& e) {
      engine::Log::Warning(std::string(KVTMessageTable::GetName(r.kind)) + ": " + e.what() + "; the row is left out");
    }
  }
  // Counts the rows kept, not the rows sent: one bad row among five gives 4, the size of cFriend.
  list.nCount = static_cast<int32_t>(list.cFriend.size());
  return list;
}

// Serves the five kinds that answer with friend rows, searches and recommendations included. The
// rows are read before the panel is looked up, so a reply without its list throws even when the
// panel is not enabled.
void OnFriendList(const KVTReply& r) {
  CFriendList list = ReadFriendRows(r);
  if (KVTPanel* friends = KVTReply::EnabledPanel(eKVTPanel::Friend)) friends->SetList(KVTMakeReplyList(std::move(list)));
}

// The number is a template argument because the routes table holds plain function pointers, which
// cannot carry a value. Delete is 0, cancel 2, accept 3 and reject 4; OnFriendAdd passes 1 itself.
template <int32_t Type>
void OnFriendResult(const KVTReply&) {
  if (KVTPanelFriendReceiver* friends = EnabledFriend()) friends->OnFriendResult(Type, 0);
}

// A friend request can also be sent from the club profile popup on any screen.
void OnFriendAdd(const KVTReply&) {
  // The toast depends on the panel, not on the receiver: an enabled panel that yields no receiver
  // shows nothing.
  if (KVTReply::EnabledPanel(eKVTPanel::Friend)) {
    if (KVTPanelFriendReceiver* friends = EnabledFriend()) friends->OnFriendResult(1, 0);
  } else {
    kvt::catalogue::ToastClientMessage(23);
  }
}

void OnFriendTrophy(const KVTReply& r) {
  if (KVTPanelFriendReceiver* friends = EnabledFriend()) friends->OnFriendTrophyResult(r.result);
}

void OnFriendMatch(const KVTReply& r) {
  if (KVTPanelFriendReceiver* friends = EnabledFriend()) friends->OnFreindMatchResult(r.result);
  // The screen has already heard the refusal; stopping here keeps the three team records from
  // being read out of a reply that was refused.
  if (r.result != 0) return;
  CClubInfo club(r.json);
  CPlayerList players(r.json);
  CMatchAddStatsList addStats(r.json);
  if (KVTPanelFriendReceiver* friends = EnabledFriend()) friends->SetOpponentTeam(addStats, club, players);
}

void OnFriendInvitation(const KVTReply& r) {
  Club()->ReplaceMyClub(CClubInfo(r.json));
  if (KVTPanelFriendReceiver* friends = EnabledFriend()) friends->OnFriendInviteSuccess(r.param);
}

// ---- mail ----

void OnMailList(const KVTReply& r) {
  CMailList list(r.json);
  // One receiver gets the list, the mail panel before the shop. The move happens only in the first
  // branch, so the shop still sees the full list.
  if (KVTPanel* mail = KVTReply::EnabledPanel(eKVTPanel::Mail)) {
    mail->SetList(KVTMakeReplyList(std::move(list)));
  } else if (auto* shop = KVTReply::EnabledReceiver<KVTPanelShopReceiver>(eKVTPanel::Shop)) {
    shop->SetMailList(list);
  }
}

// The mail screen hears every result first; a reply without an item list (a refusal carries
// none) hands it an empty one.
void OnReceiveMail(const KVTReply& r) {
  CReceiveItemList items;
  if (KVTGlobal::ReplyHasKey(r.json, "ReceiveItemList")) items = CReceiveItemList(r.json);
  if (auto* mail = KVTReply::EnabledReceiver<KVTPanelMailReceiver>(eKVTPanel::Mail)) mail->OnSuccessMail(r.result, true, items);
  if (r.result != 0) return;
  CClubInfo club(r.json);
  if (r.param == 1) {
    // Both records are read before either is stored, so a player list that throws leaves the old
    // club in place too.
    CPlayerList players(r.json);
    Club()->ReplaceMyClub(std::move(club));
    Club()->ReplaceMyPlayerList(std::move(players));
  } else {
    Club()->ReplaceMyClub(std::move(club));
  }
}

// Shares OnSuccessMail with OnReceiveMail; the false flag marks a deletion, and the item list is
// empty. Refusals are passed on as well, through r.result.
void OnDeleteMail(const KVTReply& r) {
  if (auto* mail = KVTReply::EnabledReceiver<KVTPanelMailReceiver>(eKVTPanel::Mail))
    mail->OnSuccessMail(r.result, false, CReceiveItemList());
}

// ---- memos ----

void OnMemoList(const KVTReply& r) {
  CMemoList list(r.json);
  if (auto* popup = KVTReply::PopupReceiver<KVTCtrlPopupMemoReceiver>(eCtrl::PopupMemoList))
    popup->SetList(KVTMakeReplyList(std::move(list)));
}

// A refused memo shows its own message instead of the result's text.
void OnSendMemo(const KVTReply& r) {
  if (r.result != 0) {
    kvt::catalogue::ToastClientMessage(u"errSendMemo");
    return;
  }
  KVTWebServer::inst()->RequestWebServerMyClubInfo();
  kvt::catalogue::ToastClientMessage(u"send");
  if (auto* popup = KVTReply::PopupReceiver<KVTCtrlPopupEMailReceiver>(eCtrl::PopupMemoSend)) popup->OnSuccessSend();
}

void OnReadMemo(const KVTReply& r) {
  CMemoDetail memo(r.json);
  if (auto* popup = KVTReply::PopupReceiver<KVTCtrlPopupEMailReadReceiver>(eCtrl::PopupMemoRead)) popup->SetPopup(memo);
}

// ---- chat, club look-up and manners ----

constexpr int32_t kChatBlocked = 2;  // SendChat result: the user may not chat for "Param" seconds

// The time left of a chat block, from whole seconds: days and hours, else hours and minutes,
// else minutes.
std::u16string ChatBlockTime(int64_t seconds) {
  // Each unit is taken from the remainder of the larger one: 93784 seconds give 1 day, 2 hours and
  // 3 minutes, shown as 1 and 2 with the minutes dropped. 5400 seconds give 1 hour and 30 minutes.
  // Seconds are cut off, so 59 gives 0 minutes.
  const int64_t days = seconds / 86400;
  const int64_t hours = (seconds % 86400) / 3600;
  const int64_t minutes = ((seconds % 86400) % 3600) / 60;
  if (days > 0) return engine::text::Format(String(u"remainTime", u"day"), days, hours);
  if (hours > 0) return engine::text::Format(String(u"remainTime", u"hour"), hours, minutes);
  // Here the data table supplies only the unit, placed after the number; the two longer forms take
  // their whole pattern from it.
  return engine::text::Format(u"{0}{1}", minutes, String(u"time", u"min"));
}

// The route is Own, so this handler covers every result itself and passes refusals other than the
// chat block to the standard display.
void OnSendChat(const KVTReply& r) {
  if (r.result == 0) {
    if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->IncreseChatTimer();
  } else if (r.result == kChatBlocked) {
    kvt::catalogue::Toast(engine::text::Format(ClientMessage(47), ChatBlockTime(r.param)));
  } else {
    r.ShowStandardResult();
  }
}

// Whatever the reply holds, the next poll is a full interval away.
void OnChatList(const KVTReply& r) {
  // The reset sits in a destructor so that it runs on each way out: the early return for an empty
  // list, the normal end, and an exception from a record constructor.
  struct ResetTimer {
    ~ResetTimer() {
      if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ResetChatTimer();
    }
  } reset;
  // Tested before the split by r.param, so any chat reply can trigger the request;
  // OnUpdateMannerPoint stores the club it brings back.
  if (CChatInfo(r.json).GetInt(eKVTMSGChatInfo::UpdateMannerPoint) == 1)
    KVTWebServer::inst()->RequestWebServerUpdateMannerPoint();
  // With 1 or 2 the lines are not shown, they only set the last chat ID; with 0 they are added to
  // the chat.
  if (r.param == 1 || r.param == 2) {
    const CChatList list(r.json);
    // An empty list must stop here, since back() below needs at least one row.
    if (list.cChat.empty()) return;
    // An ID of 0 means none has been stored yet, so the channel is announced. This has to be
    // tested before SetLastChatID overwrites it.
    if (Club()->GetLastChatID() == 0) {
      const KVTDataManager* dm = KVTDataManager::inst();
      KVTGlobal::EnterChannel(dm ? dm->GetString(u"channel", Club()->GetChannelID()) : std::u16string{});
    }
    Club()->SetLastChatID(list.cChat.back().GetInt(eKVTMSGChat::ChatID));
  } else if (r.param == 0) {
    const CChatList list(r.json);
    if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->AddChat(list);
  }
}

void OnChatClubInfo(const KVTReply& r) {
  CChatClubInfo info(r.json);
  if (auto* chat = KVTReply::PopupReceiverIfShown<KVTCtrlPopupChattingReceiver>(eCtrl::PopupChatting)) {
    chat->OnClubInfoSuccess(info);
  } else if (auto* profile = KVTReply::PopupReceiver<KVTCtrlPopupClubInfoReceiver>(eCtrl::PupupClubInfo)) {
    profile->SetClubInfo(info, 0);
  }
}

void OnUpdateMannerPoint(const KVTReply& r) { Club()->ReplaceMyClub(CClubInfo(r.json)); }

using M = eKVTMessage;
constexpr eReplyHandling S = eReplyHandling::Standard;
constexpr eReplyHandling B = eReplyHandling::BeforeResult;

// The handling must fit the handler. Those under S never look at r.result, and OnFriendResult even
// reports a fixed 0, while those under B pass r.result on and so expect refusals too. A null
// handler makes RegisterRoutes leave the route's default handler in place.
constexpr KVTCatalogueRoute kRoutes[] = {
    {M::FriendList, S, &OnFriendList},
    {M::FriendReceiveList, S, &OnFriendList},
    {M::FriendRequestList, S, &OnFriendList},
    {M::FriendAdd, S, &OnFriendAdd},
    {M::FriendCancel, S, &OnFriendResult<2>},
    {M::FriendDelete, S, &OnFriendResult<0>},
    {M::FriendAccept, S, &OnFriendResult<3>},
    {M::FriendReject, S, &OnFriendResult<4>},
    {M::FriendSearch, S, &OnFriendList},
    {M::FriendRecommend, S, &OnFriendList},
    {M::FriendTrophy, B, &OnFriendTrophy},
    {M::FriendMatch, B, &OnFriendMatch},
    {M::FriendInvitation, S, &OnFriendInvitation},
    {M::MailList, S, &OnMailList},
    {M::ReceiveMail, B, &OnReceiveMail},
    {M::DeleteMail, B, &OnDeleteMail},
    {M::MemoList, S, &OnMemoList},
    {M::SendMemo, eReplyHandling::Own, &OnSendMemo},
    {M::ReadMemo, S, &OnReadMemo},
    {M::DeleteMemo, S, nullptr},
    {M::SendChat, eReplyHandling::Own, &OnSendChat},
    {M::ChatList, S, &OnChatList},
    {M::ChatClubInfo, S, &OnChatClubInfo},
    {M::UpdateMannerPoint, S, &OnUpdateMannerPoint},
    {M::NoMannerReport, S, nullptr},
    {M::ChatBlock, S, nullptr},
};

}  // namespace

// The span points into a constexpr array of static lifetime, so it stays valid after the call.
std::span<const KVTCatalogueRoute> kvt::catalogue::SocialRoutes() { return kRoutes; }
