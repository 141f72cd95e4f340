/*
 * Drives the friends screen, whose tabs are filled by replies from the game server or the
 * messenger. OnClickTab ends a running send-all, empties the list being left and sends the new
 * tab's request; the reply reaches SetList, which builds rows or, after a gift, refreshes them in
 * place. A row button stores its club id in m_iPressedItem, and the popup answers and
 * OnFriendResult act on that id. bTrophyResult links a gift request, its reply and the send-all
 * routine. Messenger pages have a routine of their own that waits for m_jsFriendsList.
 */
#include "social/friends/KVTPanelFriend.h"

#include <string>
#include <vector>

#include "club/KVTClubManager.h"
#include "data/Fa.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/ClickRelay.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/ToggleSwitch.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveTeam.h"
#include "modes/KVTMatchStartFlow.h"
#include "platform/KVTGPGSManager.h"
#include "platform/KVTPlatformText.h"
#include "platform/KVTPomelManager.h"
#include "server/KVTWebServer.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrlLoading.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTCtrlPage.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"
#include "shell/KVTPanelManager.h"
#include "shell/KVTReplyList.h"
#include "social/friends/KVTCtrlItemFriend.h"
#include "social/friends/KVTCtrlItemPomelFriend.h"

namespace {

using engine::text::Format;
using F = eKVTMSGFriend;

constexpr int kCostPlain = 1;    // match points of a friendly match
constexpr int kCostRematch = 5;  // match points of a rematch
// With 0 here, the condition check in OnPopupOK stops just a club whose condition points are
// negative.
constexpr int kConditionCost = 0;
constexpr int kAddedMessage = 23;
constexpr int kAcceptedMessage = 24;
constexpr int kRejectedMessage = 25;
// The longest wait for one gift reply during send-all (game seconds).
constexpr float kTrophyWaitCap = 30.0f;

KVTDataManager* Data() { return KVTDataManager::inst(); }
KVTWebServer* Server() { return KVTWebServer::inst(); }

std::u16string ClientMessage(std::u16string_view key) { return Data() ? Data()->GetClientMessage(key) : std::u16string{}; }
std::u16string ClientMessage(int number) { return Data() ? Data()->GetClientMessage(number) : std::u16string{}; }
std::u16string PopupMessage(std::u16string_view key) { return Data() ? Data()->GetPopupMessage(key) : std::u16string{}; }
std::u16string String(std::u16string_view category, std::u16string_view key) {
  return Data() ? Data()->GetString(category, key) : std::u16string{};
}

KVTCtrlLoading* Loading() {
  KVTCtrlManager* controls = KVTCtrlManager::inst();
  return controls ? controls->GetCtrl<KVTCtrlLoading>(eCtrl::Loading) : nullptr;
}

// A member of a messenger friend as text; none when missing.
std::u16string MemberText(const nlohmann::json& obj, const char* key) {
  auto it = obj.find(key);
  return it == obj.end() ? std::u16string{} : kvt::platform::JsonText(*it);
}

void Toast(const std::u16string& text) {
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) controls->ActiveMessage(text);
}

// Leaves out objects that are on their way out, whether marked for destruction or named "remove",
// so that counts, refreshes and send-all do not touch a row already deleted.
KVTCtrlItemFriend* RowOf(engine::SceneObject* o) {
  if (!o || o->IsMarkedForDestroy() || o->name() == "remove") return nullptr;
  return o->GetComponent<KVTCtrlItemFriend>();
}

}  // namespace

// These names are the messages sent by the buttons of Build and of the friend rows. A button whose
// text differs from its entry here does nothing when pressed.
KVTPanelFriend::KVTPanelFriend() {
  Handle("OnClickTab", &KVTPanelFriend::OnClickTab);
  Handle("OnClickRefresh", &KVTPanelFriend::OnClickRefresh);
  Handle("OnClickSubTabAdd", &KVTPanelFriend::OnClickSubTabAdd);
  Handle("OnClickFriendFind", &KVTPanelFriend::OnClickFriendFind);
  Handle("OnClickFriendAdd", &KVTPanelFriend::OnClickFriendAdd);
  Handle("OnClickFriendDetails", &KVTPanelFriend::OnClickFriendDetails);
  Handle("OnClickFriendCancel", &KVTPanelFriend::OnClickFriendCancel);
  Handle("OnClickFriendAccept", &KVTPanelFriend::OnClickFriendAccept);
  Handle("OnClickFriendReject", &KVTPanelFriend::OnClickFriendReject);
  Handle("OnClickFriendTrophy", &KVTPanelFriend::OnClickFriendTrophy);
  Handle("OnClickFriendMatch", &KVTPanelFriend::OnClickFriendMatch);
  Handle("OnClickFriendDel", &KVTPanelFriend::OnClickFriendDel);
  Handle("OnClickSendAll", &KVTPanelFriend::OnClickSendAll);
  Handle("OnClickFriendInvitation", &KVTPanelFriend::OnClickFriendInvitation);
  Handle("OnClickPageDown", &KVTPanelFriend::OnClickPageDown);
  Handle("OnClickPageUp", &KVTPanelFriend::OnClickPageUp);
  Handle("OnPopupOK", &KVTPanelFriend::OnPopupOK);
}

// Gives null on the Invite tab, whose list is kept in m_ctrlViewPomel. Callers take null as having
// no list to work on.
KVTCtrlList* KVTPanelFriend::CurrentList() const {
  const int tab = static_cast<int>(m_eCurTab);
  return tab >= 0 && tab < 3 ? m_ctrlView[static_cast<size_t>(tab)].Get() : nullptr;
}

// Looks in the open tab's list alone. A reply that arrives after a tab change therefore finds no
// row, unless the new list holds the same club.
KVTCtrlItemFriend* KVTPanelFriend::FindRow(int clubId) const {
  KVTCtrlList* list = CurrentList();
  return list ? RowOf(list->GetListItem(clubId)) : nullptr;
}

void KVTPanelFriend::ShowTabParts() {
  for (size_t t = 0; t < m_ctrlView.size(); ++t)
    if (KVTCtrlList* list = m_ctrlView[t].Get()) list->sceneObject()->SetActive(static_cast<int>(t) == static_cast<int>(m_eCurTab));
  if (engine::SceneObject* page = m_invitePage.Get()) page->SetActive(m_eCurTab == eTab::Invite);
  // Found by the name that Build gives it.
  if (engine::SceneObject* add = sceneObject()->FindChild("AddTools")) add->SetActive(m_eCurTab == eTab::Add);
}

void KVTPanelFriend::OnUpdatePanel() {
  // Acts once for each time m_bInit is set; other updates must not reload the tab.
  if (!m_bInit) return;
  m_bInit = false;
  if (m_bIsGuide) {
    OnClickTab(static_cast<int>(m_eCurTab));
    // Toggle numbers start at 1 while tabs start at 0, so tab 2 is toggle 3. The first argument is
    // the toggle group that Build gives the tab buttons.
    SetToggle(1, static_cast<int>(m_eCurTab) + 1);
    m_bIsGuide = false;
  } else {
    OnClickTab(0);
    InitToggle();
  }
  currentPage = 0;
}

void KVTPanelFriend::SetGuideEnter(int iCategory) {
  // Tab, page and guide flag are stored before the panel is switched, so that OnUpdatePanel finds
  // them and opens the asked tab instead of the first. The page matters too, because the Invite
  // tab loads from currentPage.
  m_bIsGuide = true;
  m_eCurTab = static_cast<eTab>(iCategory);
  currentPage = 0;
  if (KVTPanelManager* panels = KVTPanelManager::inst()) panels->SetCurPanel(eKVTPanel::Friend);
}

// Choosing the tab that is already open works as a refresh: its list is emptied and asked for
// again. Numbers outside 0 to 3 change nothing.
void KVTPanelFriend::OnClickTab(int idx) {
  if (idx < 0 || idx > 3) return;
  const eTab left = m_eCurTab;
  m_eCurTab = static_cast<eTab>(idx);
  // Send-all works on the list being emptied or refilled: it ends here.
  StopRoutine("OnSendAll");
  // Clears the wait left by the ended routine; otherwise the next send-all would begin by waiting
  // for a gift it did not send.
  bTrophyResult = true;
  // The rows a pending in-place refresh was meant for are gone with the tab left.
  m_bJustPropertyChanged = false;
  // Invite has no entry in m_ctrlView, so its number must not be used as an index. SetPomelList
  // empties that list itself.
  if (left != eTab::Invite) {
    if (KVTCtrlList* list = m_ctrlView[static_cast<size_t>(left)].Get()) list->DeleteAllItem();
  }
  ShowTabParts();
  KVTWebServer* ws = Server();
  switch (m_eCurTab) {
    case eTab::List:
      if (ws) ws->RequestWebServerFriendList();
      break;
    case eTab::Receive:
      if (ws) ws->RequestWebServerFriendReceiveList();
      break;
    case eTab::Add:
      if (ws) ws->RequestWebServerFriendRecommend();
      break;
    case eTab::Invite:
      StartPomelPageLoad();
      // The invite count comes from the club, not from the page, so it can be shown while the page
      // is still loading. The other tabs update their controls when their list arrives.
      UpdateControls();
      break;
  }
}

void KVTPanelFriend::OnClickRefresh() { OnClickTab(static_cast<int>(m_eCurTab)); }

// 0 asks for recommended clubs again; 1 clears the list and the input field, ready for a search.
void KVTPanelFriend::OnClickSubTabAdd(int idx) {
  if (idx == 0) {
    if (KVTWebServer* ws = Server()) ws->RequestWebServerFriendRecommend();
  } else if (idx == 1) {
    if (KVTCtrlList* list = m_ctrlView[static_cast<size_t>(eTab::Add)].Get()) list->DeleteAllItem();
    if (engine::ui::TextField* field = m_input.Get()) field->SetValue(u"");
  }
}

void KVTPanelFriend::OnClickFriendFind() {
  engine::ui::TextField* field = m_input.Get();
  if (!field) return;
  // The converted text, not the raw input, is what gets checked and sent.
  const std::u16string text = Fa::faConvert(field->value());
  if (!KVTGlobal::IsValidString(text, true, false)) return;
  if (KVTWebServer* ws = Server()) ws->RequestWebServerFriendSearch(text);
  // Emptied just after a valid search has gone out, so refused input leaves the present rows in
  // place.
  if (KVTCtrlList* list = CurrentList()) list->DeleteAllItem();
}

// Takes two kinds of reply and tells them apart by the type inside the any: json is a messenger
// page, and a CFriendList belongs to the open tab.
void KVTPanelFriend::SetList(const std::any& list) {
  if (const auto* page = std::any_cast<nlohmann::json>(&list)) {
    SetPomelList(*page);
    return;
  }
  const CFriendList* friends = KVTReplyListAs<CFriendList>(list, "KVTPanelFriend");
  if (!friends) return;
  KVTCtrlList* view = CurrentList();
  if (!view) return;  // the Invite tab takes messenger pages only
  if (engine::SceneObject* page = m_invitePage.Get()) page->SetActive(false);
  // After a gift the existing rows are rewritten by club id instead of rebuilt. Records without a
  // row are skipped, and no row is added or removed. With rows 5 and 7 and a reply for 5, 7 and 9,
  // the first two are updated and 9 does not appear. The flag serves one reply; the next list is
  // built from scratch.
  if (m_bJustPropertyChanged && m_eJustPropertyChangedTab == m_eCurTab) {
    for (const CFriend& record : friends->cFriend)
      if (KVTCtrlItemFriend* row = RowOf(view->GetListItem(engine::text::ToUtf8(record.GetText(F::ClubID)))))
        row->SetData(record);
    m_bJustPropertyChanged = false;
    return;
  }
  view->DeleteAllItem();
  view->BeginAdd();
  for (const CFriend& record : friends->cFriend) {
    engine::SceneObject* o = view->Adding(m_pfItem);
    if (!o) continue;
    // The club id as text is the object's name, and the in-place refresh, FindRow and send-all
    // look rows up by it.
    o->SetName(engine::text::ToUtf8(record.GetText(F::ClubID)));
    if (auto* row = o->GetComponent<KVTCtrlItemFriend>()) row->SetData(record);
  }
  view->EndAdd();
  // Comes after the rows are in, since it counts them and asks them about gifts.
  UpdateControls();
  Kavetor::KVTGridController::ArrangeGrid(view->m_grid.Get(), true);
}

// Refreshes just the parts of the open tab, and then the friend alarm whichever tab is open.
void KVTPanelFriend::UpdateControls() {
  KVTClubManager* club = KVTClubManager::inst();
  if (m_eCurTab == eTab::Add) {
    KVTCtrlList* list = CurrentList();
    // Tells the user that a recommendation or a search brought no clubs.
    if (!list || list->GetVisibleChildCount() == 0) Toast(ClientMessage(u"noResult"));
  } else if (m_eCurTab == eTab::Invite) {
    if (engine::ui::TextLabel* invites = m_lblInviteCount.Get())
      invites->text = Format(u"({0})", Format(String(u"friend", u"invite"), club ? club->GetFriendInvite() : 0));
  } else if (m_eCurTab == eTab::List) {
    KVTCtrlList* list = CurrentList();
    const int rows = list ? list->GetVisibleChildCount() : 0;
    if (engine::ui::TextLabel* count = m_lblCount.Get())
      count->text = Format(u"{0}/{1}", rows, KVTGlobal::GetFriendMaxCount(club ? club->GetClubLevel() : 0));
    if (engine::ui::ImageSwapButton* all = m_btnSendAll.Get()) {
      // Starts disabled, and the first row that can still take a gift enables it. One such row is
      // enough, so the loop stops there.
      all->SetIsEnabled(false);
      for (int i = 0; list && i < list->GetChildCount(); ++i)
        if (KVTCtrlItemFriend* row = RowOf(list->GetChild(i)); row && row->CanSendTrophy()) {
          all->SetIsEnabled(true);
          break;
        }
    }
    if (rows >= kAchievementRows && KVTGPGSManager::HasInstance())
      KVTGPGSManager::inst()->AchievementComplete(eKVTGPGSAchievement::Achievement5);
  }
  if (club) club->UpdateMyAlarm(eKVTMSGMyClubAlarm::Friend);
}

// ---- row buttons ----

void KVTPanelFriend::OnClickFriendAdd(int id) {
  // Stored before the checks because OnFriendResult later finds the row to remove through it.
  m_iPressedItem = id;
  const KVTClubManager* club = KVTClubManager::inst();
  // The user's own club and ids that are not positive are not sent. Without a club manager the
  // own-club test is passed over.
  if (id <= 0 || (club && id == club->GetMyClubID())) return;
  if (KVTWebServer* ws = Server()) ws->RequestWebServerFriendAdd(id);
}

void KVTPanelFriend::OnClickFriendDetails(int id) {
  m_iPressedItem = id;
  if (id <= 0) return;
  // The request goes by club name, not by id, so the row must still be in the list.
  if (KVTCtrlItemFriend* row = FindRow(id))
    if (KVTWebServer* ws = Server()) ws->RequestWebServerChatClubInfo(row->GetItemName());
}

void KVTPanelFriend::OnClickFriendCancel(int id) {
  m_iPressedItem = id;
  if (id <= 0) return;
  // This just asks the question. The request is sent from OnPopupOK, which takes the id from
  // m_iPressedItem.
  if (KVTCtrlItemFriend* row = FindRow(id))
    if (KVTCtrlManager* controls = KVTCtrlManager::inst())
      controls->ActivePopup(kHandleCancel, sceneObject(), ePopupType::Confirm, Format(PopupMessage(u"delete"), row->GetItemName()));
}

void KVTPanelFriend::OnClickFriendAccept(int id) {
  m_iPressedItem = id;
  if (id <= 0) return;
  if (KVTWebServer* ws = Server()) ws->RequestWebServerFriendAccept(id);
}

void KVTPanelFriend::OnClickFriendReject(int id) {
  m_iPressedItem = id;
  if (id <= 0) return;
  if (KVTCtrlManager* controls = KVTCtrlManager::inst())
    controls->ActivePopup(kHandleReject, sceneObject(), ePopupType::Confirm, PopupMessage(u"refuse"));
}

void KVTPanelFriend::OnClickFriendTrophy(int id) {
  m_iPressedItem = id;
  // Remembers where the gift was sent from, so that the reply refreshes that tab's rows and no
  // others.
  m_eTrophyTab = m_eCurTab;
  if (KVTWebServer* ws = Server()) {
    ws->RequestWebServerFriendTrophy(id);
    ws->RequestWebServerMissionTutorialClear(kMissionTrophy);
  }
  // Marks a gift as outstanding. The reply, a tab change or the give-up rules in OnSendAll set it
  // back to true.
  bTrophyResult = false;
}

void KVTPanelFriend::OnClickFriendMatch(int id) {
  m_iPressedItem = id;
  // Pressing again replaces a check still running, so that two presses do not lead to two popups.
  StopRoutine("CheckMacroAndStart");
  StartRoutine(KVTMatchStartFlow::CheckMacroAndStart([this] {
                 // Runs later, when the list may have changed, so it looks the row up again
                 // instead of holding a pointer to it.
                 const KVTCtrlItemFriend* row = FindRow(m_iPressedItem);
                 if (!row) return;
                 const int cost = row->m_bIsReMatch ? kCostRematch : kCostPlain;
                 if (KVTCtrlManager* controls = KVTCtrlManager::inst())
                   controls->ActivePopup(kHandleMatch, sceneObject(), ePopupType::Confirm,
                                         Format(PopupMessage(u"startMatch"), cost, kConditionCost));
               }),
               "CheckMacroAndStart");
}

// The message carries no club id and acts on the row pressed last, which is why
// OnClickFriendDetails stores its id too.
void KVTPanelFriend::OnClickFriendDel() {
  if (m_iPressedItem <= 0) return;
  if (KVTCtrlItemFriend* row = FindRow(m_iPressedItem))
    if (KVTCtrlManager* controls = KVTCtrlManager::inst())
      controls->ActivePopup(kHandleDelete, sceneObject(), ePopupType::Confirm, Format(PopupMessage(u"delete"), row->GetItemName()));
}

void KVTPanelFriend::OnClickSendAll() {
  // Blocks a second press while gifts go out. UpdateControls decides its look anew when the
  // routine ends.
  if (engine::ui::ImageSwapButton* all = m_btnSendAll.Get()) all->SetIsEnabled(false);
  StopRoutine("OnSendAll");
  StartRoutine(OnSendAll(), "OnSendAll");
}

// Sends gifts one at a time, making one pass per frame: it either handles the next row or waits
// for the outstanding reply. With three rows that can take a gift, i moves to 1, 2 and 3 as they
// are sent, and the end is reached once the third reply is in.
engine::Routine KVTPanelFriend::OnSendAll() {
  // The rows at the start, by club id: a row gone meanwhile is passed over.
  std::vector<std::string> ids;
  if (KVTCtrlList* list = m_ctrlView[static_cast<size_t>(eTab::List)].Get())
    for (int i = 0; i < list->GetChildCount(); ++i)
      if (KVTCtrlItemFriend* row = RowOf(list->GetChild(i))) ids.push_back(row->sceneObject()->name());
  const size_t n = ids.size();
  size_t i = 0;
  // Shows that the request has been seen in the server's queue. Without it, a request not yet
  // queued would look like one that had been given up.
  bool seenInFlight = false;
  float waited = 0;
  while (true) {
    // Needs both the last reply and the end of the ids. An empty list with no gift outstanding
    // ends at once.
    if (bTrophyResult && i >= n) {
      // The button follows the rows as the last gift's friend list leaves them.
      waited = 0;
      while (m_bJustPropertyChanged && waited < kTrophyWaitCap) {
        co_await engine::WaitFrame{};
        waited += world().time().deltaTime;
      }
      UpdateControls();
      co_return;
    }
    if (bTrophyResult) {
      KVTCtrlList* list = m_ctrlView[static_cast<size_t>(eTab::List)].Get();
      // i is below n here, because the end case above has already returned.
      KVTCtrlItemFriend* row = list ? RowOf(list->GetListItem(ids[i])) : nullptr;
      if (row && row->CanSendTrophy()) {
        // This call lowers bTrophyResult, so the next pass goes to the waiting branch. The
        // button's parameter is the club id.
        OnClickFriendTrophy(row->m_btnTrophy->parameter);
        seenInFlight = false;
        waited = 0;
      }
      // Moves on even if the row is gone or can take no gift, so such a row costs one frame and
      // cannot hold up the rest.
      ++i;
    } else {
      // A gift request given up without a reply (it may have reached the server, so it is
      // never posted again) releases the wait, as does a reply that never comes.
      const bool inFlight = KVTWebServer::IsExistSameMessage(eKVTMessage::FriendTrophy);
      const KVTWebServer* ws = Server();
      // Once seen, a request that has left the queue while m_bRevMessage is not set counts as
      // given up, and the next row gets its turn.
      if (inFlight) seenInFlight = true;
      else if (seenInFlight && !(ws && ws->m_bRevMessage)) bTrophyResult = true;
      waited += world().time().deltaTime;
      if (waited >= kTrophyWaitCap) bTrophyResult = true;
    }
    co_await engine::WaitFrame{};
  }
}

// ---- popups ----

void KVTPanelFriend::OnPopupOK(int handle) {
  KVTWebServer* ws = Server();
  switch (handle) {
    case kHandleDelete:
      if (m_iPressedItem > 0 && ws) ws->RequestWebServerFriendDelete(m_iPressedItem);
      break;
    case kHandleMatch: {
      const KVTCtrlItemFriend* row = FindRow(m_iPressedItem);
      // The price is worked out again from the row, as when the question was asked: 5 for a
      // rematch, else 1. If the row has gone meanwhile, the plain price applies.
      const int cost = row && row->m_bIsReMatch ? kCostRematch : kCostPlain;
      const KVTClubManager* club = KVTClubManager::inst();
      KVTCtrlManager* controls = KVTCtrlManager::inst();
      if (!club || club->GetClubMatchPoint() < cost) {
        // With no receiver, the OK of this popup does not come back here, and no match is asked
        // for.
        if (controls) controls->ActivePopup(kHandleShortMP, nullptr, ePopupType::Confirm, PopupMessage(u"notEnoughMP"));
        break;
      }
      if (club->GetClubConditionPoint() < kConditionCost) {
        // Here the screen is the receiver: OK returns as kHandleShortCP, which asks for the match
        // in spite of the shortage.
        if (controls) controls->ActivePopup(kHandleShortCP, sceneObject(), ePopupType::Confirm, PopupMessage(u"notEnoughCP"));
        break;
      }
      if (m_iPressedItem > 0 && ws) ws->RequestWebServerFriendMatch(m_iPressedItem);
      break;
    }
    case kHandleShortCP:
      if (m_iPressedItem > 0 && ws) ws->RequestWebServerFriendMatch(m_iPressedItem);
      break;
    case kHandleCancel:
      if (m_iPressedItem > 0 && ws) ws->RequestWebServerFriendCancel(m_iPressedItem);
      break;
    case kHandleReject:
      if (m_iPressedItem > 0 && ws) ws->RequestWebServerFriendReject(m_iPressedItem);
      break;
    default: break;
  }
}

// ---- replies ----

void KVTPanelFriend::RemoveRow(int clubId) {
  if (KVTCtrlList* list = CurrentList()) list->DeleteItem(clubId);
  // The count and the send-all button follow the list.
  if (m_eCurTab == eTab::List) UpdateControls();
}

// Finishes a relation request on success: 0 is delete, 1 add, 2 cancel, 3 accept and 4 reject. The
// club is the one pressed last, and its row leaves the open list. A non-zero result changes
// nothing on the screen.
void KVTPanelFriend::OnFriendResult(int32_t type, int32_t iResult) {
  if (iResult != 0) return;
  KVTCtrlItemFriend* row = FindRow(m_iPressedItem);
  // Read while the row still exists, because RemoveRow deletes it.
  const std::u16string name = row ? row->GetItemName() : std::u16string{};
  switch (type) {
    case 0:
      if (!row) return;
      Toast(Format(ClientMessage(u"delete"), name));
      RemoveRow(m_iPressedItem);
      break;
    case 1:
      if (!row) return;
      Toast(ClientMessage(kAddedMessage));
      RemoveRow(m_iPressedItem);
      if (KVTWebServer* ws = Server()) ws->RequestWebServerMissionTutorialClear(kMissionAdd);
      break;
    case 2:
      // Cancel has a toast without a club name, so it is shown even when the row is gone; the
      // other cases return without a row.
      Toast(ClientMessage(u"cancel"));
      if (row) RemoveRow(m_iPressedItem);
      break;
    case 3:
      if (!row) return;
      Toast(Format(ClientMessage(kAcceptedMessage), name));
      RemoveRow(m_iPressedItem);
      break;
    case 4:
      if (!row) return;
      Toast(Format(ClientMessage(kRejectedMessage), name));
      RemoveRow(m_iPressedItem);
      break;
    default: break;
  }
}

void KVTPanelFriend::OnFriendTrophyResult(int32_t iResult) {
  if (iResult == 0) Toast(ClientMessage(u"send"));
  // Set for a failed gift too, so that send-all goes on to the next row instead of waiting out its
  // time cap.
  bTrophyResult = true;
  // The refresh is for the rows of the gift's tab; a tab left meanwhile asks its list afresh
  // when it is chosen again.
  if (m_eCurTab != m_eTrophyTab) return;
  if (KVTWebServer* ws = Server()) ws->RequestWebServerFriendList();
  // Makes the coming list update rows in place, which keeps them usable for a running send-all. At
  // its end that routine waits for SetList to clear this flag before it updates the button.
  m_bJustPropertyChanged = true;
  m_eJustPropertyChangedTab = m_eTrophyTab;
}

void KVTPanelFriend::SetOpponentTeam(const CMatchAddStatsList& addStats, const CClubInfo& club, const CPlayerList& players) {
  // Set before the live mode begins, so that the mode starts with the flag already in place.
  KVTLiveTeam::Opponent().isAI = false;
  if (KVTLiveManager* live = KVTLiveManager::inst())
    StartRoutine(live->BeginLiveMode(eKVTMatchType::Friendly, addStats, club, players));
  if (KVTWebServer* ws = Server()) ws->RequestWebServerMissionTutorialClear(kMissionMatch);
}

// ---- the Invite tab ----

void KVTPanelFriend::StartPomelPageLoad() {
  // Ends an earlier page wait first, so that quick paging leaves one routine waiting, the one for
  // the newest page.
  StopRoutine("GetPomelFriendsList");
  StartRoutine(GetPomelFriendsList(), "GetPomelFriendsList");
}

void KVTPanelFriend::OnClickPageDown() {
  const int page = KVTPomelManager::FriendPageDown(currentPage);
  // The page helper gives back the same number when there is nowhere to go, and then no new load
  // starts.
  if (page == currentPage) return;
  currentPage = page;
  StartPomelPageLoad();
}

void KVTPanelFriend::OnClickPageUp() {
  const int page = KVTPomelManager::FriendPageUp(currentPage, maxPage);
  if (page == currentPage) return;
  currentPage = page;
  StartPomelPageLoad();
}

// Asks for one page and waits frame by frame until m_jsFriendsList is filled from outside or the
// time cap is reached. The start offset is the page number times the page size, so page 0 starts
// at 0 and page 2 after two full pages.
engine::Routine KVTPanelFriend::GetPomelFriendsList() {
  if (KVTCtrlLoading* loading = Loading()) loading->LoadingOpenForce();
  m_bPomelWaiting = true;
  // Must come before the request, or the previous page would be taken for the answer at once.
  m_jsFriendsList.reset();
  if (KVTPomelManager* pomel = KVTPomelManager::inst())
    pomel->FriendsList(0, currentPage * KVTPomelManager::kFriendPageSize, KVTPomelManager::kFriendPageSize);
  float waited = 0;
  while (!m_jsFriendsList) {
    if (waited >= kPomelPageWaitCap) {
      engine::Log::Warning("KVTPanelFriend: no messenger page after " + std::to_string(static_cast<int>(kPomelPageWaitCap)) +
                           " s; the wait ends");
      // After a timeout SetPomelList is not called, so the list and the pager stay as they were.
      break;
    }
    co_await engine::WaitFrame{};
    waited += world().time().deltaTime;
  }
  if (m_jsFriendsList) SetPomelList(*m_jsFriendsList);
  // Lowered before the indicator is closed, so that a later OnHide does not close it a second
  // time.
  m_bPomelWaiting = false;
  if (KVTCtrlLoading* loading = Loading()) loading->LoadingCloseForce();
}

void KVTPanelFriend::OnHide() {
  // The page wait ends with the screen: its loading indicator goes with it.
  if (!m_bPomelWaiting) return;
  m_bPomelWaiting = false;
  if (KVTCtrlLoading* loading = Loading()) loading->LoadingCloseForce();
}

// Rebuilds the messenger list from a page and bears missing or odd members: the total then counts
// as 0, and entries that are not objects are left out. The old rows go first, so an unusable page
// shows as an empty list.
void KVTPanelFriend::SetPomelList(const nlohmann::json& page) {
  KVTCtrlList* view = m_ctrlViewPomel.Get();
  if (!view) return;
  view->DeleteAllItem();
  view->BeginAdd();
  int total = 0;
  if (page.is_object() && page.contains("FriendsTotalCount")) {
    total = engine::text::ParseIntOr(kvt::platform::JsonText(page["FriendsTotalCount"]), 0);
    if (total < 0) {
      engine::Log::Warning("KVTPanelFriend: messenger page with FriendsTotalCount " + std::to_string(total) + "; read as 0");
      total = 0;
    }
  } else {
    engine::Log::Warning("KVTPanelFriend: messenger page without FriendsTotalCount; read as 0");
  }
  // Kept for OnClickPageUp, which uses it as the upper limit.
  maxPage = KVTPomelManager::FriendLastPage(total);
  if (KVTCtrlPage* pager = m_ctrlPage.Get()) pager->SetPage(currentPage, maxPage);
  const nlohmann::json* friends = page.is_object() && page.contains("FriendsList") ? &page["FriendsList"] : nullptr;
  if (!friends || !friends->is_array()) {
    engine::Log::Warning("KVTPanelFriend: messenger page without a FriendsList array; an empty page");
    // With null the loop below does not run, while EndAdd and the grid arrangement still follow
    // the BeginAdd above.
    friends = nullptr;
  }
  for (size_t i = 0; friends && i < friends->size(); ++i) {
    const nlohmann::json& entry = (*friends)[i];
    if (!entry.is_object()) {
      engine::Log::Warning("KVTPanelFriend: messenger friend " + std::to_string(i) + " is not an object; left out");
      continue;
    }
    engine::SceneObject* o = view->Adding(m_pfPomelItem);
    if (!o) continue;
    // The object is named after UserID, but the invitation is sent with UserUUID; the two members
    // are not interchangeable.
    o->SetName(engine::text::ToUtf8(MemberText(entry, "UserID")));
    if (auto* row = o->GetComponent<KVTCtrlItemPomelFriend>())
      row->SetData(MemberText(entry, "UserUUID"), MemberText(entry, "Nickname"), MemberText(entry, "ThumbnailImage"),
                   MemberText(entry, "TalkOs"), MemberText(entry, "AllowedMsg"));
  }
  view->EndAdd();
  Kavetor::KVTGridController::ArrangeGrid(view->m_grid.Get(), true);
}

void KVTPanelFriend::OnFriendInviteSuccess(int32_t nParam) {
  // The invite count is visible on this tab alone; elsewhere OnClickTab refreshes it on the next
  // visit.
  if (m_eCurTab == eTab::Invite) UpdateControls();
  if (nParam == 0) StartRoutine(OnDelayMessage(), "OnDelayMessage");
}

// Holds the mail notice back for kInviteMailDelay game seconds, adding up frame times.
engine::Routine KVTPanelFriend::OnDelayMessage() {
  float timer = 0;
  while (timer < kInviteMailDelay) {
    co_await engine::WaitFrame{};
    timer += world().time().deltaTime;
  }
  Toast(ClientMessage(u"receiveMail"));
}

// ---- scene ----

namespace {

engine::SceneObject* Node(engine::SceneObject* parent, const std::string& name, engine::Vector3 pos = {}) {
  engine::SceneObject* o = parent->world().CreateObject(name, parent);
  o->transform().localPosition = pos;
  return o;
}

// For messages without a parameter; the click relay just names the handler on target.
engine::SceneObject* Button(engine::SceneObject* parent, engine::SceneObject* target, const std::string& name,
                            const std::string& message, engine::Vector3 pos) {
  engine::SceneObject* o = Node(parent, name, pos);
  o->AddComponent<engine::ui::HitBox>()->size = {100, 60, 0};
  auto* relay = o->AddComponent<engine::ui::ClickRelay>();
  relay->target = target;
  relay->functionName = message;
  return o;
}

// Like Button, but its message carries a fixed number, which reaches the handler as its argument.
engine::SceneObject* ParamButton(engine::SceneObject* parent, engine::SceneObject* target, const std::string& name,
                                 const std::string& message, int parameter, engine::Vector3 pos) {
  engine::SceneObject* o = Node(parent, name, pos);
  o->AddComponent<engine::ui::HitBox>()->size = {100, 60, 0};
  auto* msg = o->AddComponent<Kavetor::KVTButtonMessage>();
  msg->target = target;
  msg->functionName = message;
  msg->parameter = parameter;
  return o;
}

}  // namespace

KVTPanel* KVTPanelFriend::Build(engine::SceneObject* root) {
  auto* screen = root->AddComponent<KVTPanelFriend>();
  // The parameter is the tab number 0 to 3 that OnClickTab expects, while the object names count
  // from 1. The tabs stand 150 apart, at x -450, -300, -150 and 0.
  for (int t = 0; t < 4; ++t) {
    engine::SceneObject* tab = ParamButton(root, root, "btnTab" + std::to_string(t + 1), "OnClickTab", t,
                                           {static_cast<float>(-450 + 150 * t), 300, 0});
    tab->AddComponent<engine::ui::ToggleSwitch>()->group = 1;
  }
  kvt::shell::ListLayout layout;
  layout.viewSize = {900, 480};
  layout.cellSize = {900, 100};
  // The order must follow the tab numbers, because the open tab is used as the index into
  // m_ctrlView.
  const char* lists[3] = {"lstFriend", "lstReceive", "lstAdd"};
  for (size_t t = 0; t < 3; ++t) screen->m_ctrlView[t] = kvt::shell::BuildList(root, lists[t], layout);
  // The friend rows get root as their target, since this panel, which handles their messages, is a
  // component of that object.
  screen->m_pfItem = [root](engine::SceneObject* parent) { return KVTCtrlItemFriend::Build(parent, root)->sceneObject(); };
  engine::SceneObject* invite = Node(root, "InvitePage");
  screen->m_invitePage = invite;
  screen->m_ctrlViewPomel = kvt::shell::BuildList(invite, "lstPomel", layout);
  // The messenger rows take no target, because they handle their own clicks and popup answers.
  screen->m_pfPomelItem = [](engine::SceneObject* parent) { return KVTCtrlItemPomelFriend::Build(parent)->sceneObject(); };
  engine::SceneObject* pager = Node(invite, "ctrlPage", {0, -300, 0});
  auto* page = pager->AddComponent<KVTCtrlPage>();
  const char* pageButtons[2][2] = {{"btnPagePrev", "OnClickPageDown"}, {"btnPageNext", "OnClickPageUp"}};
  // Index 0 is the previous button on the left and 1 the next button on the right, each 120 from
  // the centre.
  for (size_t b = 0; b < 2; ++b)
    page->m_btnPage[b] = Button(pager, root, pageButtons[b][0], pageButtons[b][1], {b == 0 ? -120.0f : 120.0f, 0, 0})
                             ->AddComponent<engine::ui::ImageSwapButton>();
  auto* pageLabel = Node(pager, "lblPage")->AddComponent<engine::ui::TextLabel>();
  pageLabel->width = 80;
  pageLabel->height = 40;
  page->m_lblPage = pageLabel;
  screen->m_ctrlPage = page;
  auto* invites = Node(invite, "lblInviteCount", {300, 300, 0})->AddComponent<engine::ui::TextLabel>();
  invites->width = 120;
  invites->height = 40;
  screen->m_lblInviteCount = invites;
  // The page starts hidden, and ShowTabParts shows it on the Invite tab.
  invite->SetActive(false);

  auto* count = Node(root, "lblCount", {300, 300, 0})->AddComponent<engine::ui::TextLabel>();
  count->width = 120;
  count->height = 40;
  screen->m_lblCount = count;
  screen->m_btnSendAll = Button(root, root, "btnSendAll", "OnClickSendAll", {450, 300, 0})->AddComponent<engine::ui::ImageSwapButton>();
  Button(root, root, "btnRefresh", "OnClickRefresh", {450, -300, 0});

  // ShowTabParts finds this group by its name and shows it on the Add tab alone, so the tools for
  // that tab belong under it.
  engine::SceneObject* add = Node(root, "AddTools", {0, -300, 0});
  // The parameters 0 and 1 are the choices that OnClickSubTabAdd tells apart: recommended clubs,
  // or an empty list for a search.
  ParamButton(add, root, "btnSubTab1", "OnClickSubTabAdd", 0, {-300, 0, 0});
  ParamButton(add, root, "btnSubTab2", "OnClickSubTabAdd", 1, {-180, 0, 0});
  engine::SceneObject* input = Node(add, "inputSearch", {0, 0, 0});
  input->AddComponent<engine::ui::HitBox>()->size = {240, 50, 0};
  auto* inputLabel = input->AddComponent<engine::ui::TextLabel>();
  inputLabel->width = 240;
  inputLabel->height = 40;
  screen->m_input = input->AddComponent<engine::ui::TextField>();
  Button(add, root, "btnFind", "OnClickFriendFind", {180, 0, 0});
  return screen;
}
