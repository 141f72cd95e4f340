/*
 * Fills the mailbox from the server's reply and runs its receive and delete requests. A click
 * reaches OnClickMailGet or OnClickMailDel, which send at once or ask first and go on in
 * OnPopupOK. Pending notes the request in m_Msg, which turns further clicks away until
 * OnSuccessMail has the reply, Tick finds it lost or the screen hides. OnGetAll walks the same
 * path as a routine, one step a frame, with m_iFailCount leading it past rows that stay.
 */
#include "social/mail/KVTPanelMail.h"

#include <algorithm>
#include <string>

#include "cards/growth/KVTCtrlPopupCardGet.h"
#include "economy/equipment/KVTCtrlPopupEquipGet.h"
#include "economy/events/KVTCtrlPopupEventBox.h"
#include "club/KVTClubManager.h"
#include "club/KVTClubWidgets.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "data/KVTToast.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/HitBox.h"
#include "platform/KVTGPGSManager.h"
#include "server/KVTWebServer.h"
#include "server/records/CCabinet.h"
#include "server/records/CPlayer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"
#include "shell/KVTReplyList.h"
#include "social/mail/KVTCtrlItemMail.h"
#include "social/mail/KVTCtrlPopupMemo.h"

namespace text = engine::text;

namespace {

const KVTDataManager* Data() { return KVTDataManager::inst(); }
KVTClubManager* Club() { return KVTClubManager::inst(); }
std::u16string PopupMessage(std::u16string_view key) { return Data() ? Data()->GetPopupMessage(key) : std::u16string{}; }

// Results that refuse a receipt; receive-all moves on past them.
constexpr int kRefused[] = {101, 201, 601, 701, 801, 901, 1001, 1101, 1201, 1301};
bool IsRefused(int result) { return std::find(std::begin(kRefused), std::end(kRefused), result) != std::end(kRefused); }

}  // namespace

KVTPanelMail::KVTPanelMail() {
  Handle("OnClickTab", &KVTPanelMail::OnClickTab);
  Handle("OnClickRefresh", &KVTPanelMail::OnClickRefresh);
  Handle("OnClickListOrder", &KVTPanelMail::OnClickListOrder);
  Handle("OnClickGetAll", &KVTPanelMail::OnClickGetAll);
  Handle("OnClickMemo", &KVTPanelMail::OnClickMemo);
  // Bound to the wrapper that returns nothing; the bool from OnClickMailGet is for OnGetAll.
  Handle("OnClickMailGet", &KVTPanelMail::OnClickMailGetButton);
  Handle("OnClickMailDel", &KVTPanelMail::OnClickMailDel);
  Handle("OnPopupOK", &KVTPanelMail::OnPopupOK);
  Handle("OnPopupCancel", &KVTPanelMail::OnPopupCancel);
}

void KVTPanelMail::Tick() {
  KVTPanel::Tick();
  // A receive or delete whose reply never comes (the transport gave it up or dropped it).
  if (m_Msg.state == 0 || !KVTWebServer::IsLost(m_nPending)) return;
  // Back to the idle values, so that the buttons and OnGetAll can send again. The row stays in the
  // list, as the outcome is unknown.
  m_Msg.state = 0;
  m_Msg.idx = -1;
  m_nPending = 0;
  if (m_bLockControls) ++m_iFailCount;  // receive-all moves on past it
}

// Shows the button whose index equals the stored order and hides the other: with order 1,
// btnOrder1 shows and btnOrder0 does not.
void KVTPanelMail::ShowOrder() {
  for (int i = 0; i < 2; ++i)
    if (engine::SceneObject* b = m_btnOrder[static_cast<size_t>(i)].Get()) b->SetActive(KVTDataManager::m_iMailListOrder == i);
}

void KVTPanelMail::OnUpdatePanel() {
  if (!m_bInit) return;
  // Cleared at once, so later updates do not ask for the list again until m_bInit is set anew.
  m_bInit = false;
  KVTWebServer::inst()->RequestWebServerMailList(KVTDataManager::m_iMailListOrder);
  // OnSetList applies this category to the new rows, so a fresh showing begins with all mails.
  m_iCurCategory = 0;
  InitToggle();
  ShowOrder();
  const KVTClubManager* club = Club();
  if (club && club->bInitAlarm && club->m_cMyAlram.GetText(eKVTMSGMyClubAlarm::Memo) == u"1")
    KVTToast::Show(Data() ? Data()->GetClientMessage(u"newMemo") : std::u16string{});
}

void KVTPanelMail::OnHide() {
  if (KVTCtrlList* view = m_ctrlView.Get()) view->DeleteAllItem();
  // The pending request is forgotten along with the rows, so the next showing does not start out
  // blocked by it.
  m_Msg.state = 0;
  m_Msg.idx = -1;
  m_nPending = 0;
  m_bLockControls = false;
}

void KVTPanelMail::SetList(const std::any& list) {
  const CMailList* mails = KVTReplyListAs<CMailList>(list, "KVTPanelMail");
  // A reply that arrives after the screen was hidden is dropped; otherwise it would fill a list
  // that OnHide has emptied.
  if (!mails || !sceneObject()->IsShown()) return;
  StartRoutine(OnSetList(*mails), "OnSetList");
}

engine::Routine KVTPanelMail::OnSetList(CMailList list) {
  KVTCtrlList* view = m_ctrlView.Get();
  if (!view) co_return;
  // Both counts are checked, so rows hidden by a tab are cleared as well. The frame's wait
  // separates the deletion from the new rows; an empty list is filled at once.
  if (view->GetVisibleChildCount() > 0 || view->GetChildCount() > 0) {
    view->DeleteAllItem();
    co_await engine::WaitFrame{};
  }
  view->BeginAdd();
  for (const CMail& mail : list.cMail) {
    engine::SceneObject* row = view->Adding(m_pfItem);
    if (!row) continue;
    // The mail id becomes the row's name, which OnGetAll parses back into an id.
    row->SetName(std::to_string(mail.GetInt(eKVTMSGMail::ID)));
    if (auto* item = row->GetComponent<KVTCtrlItemMail>()) item->SetData(mail);
  }
  view->EndAdd();
  // Applies the chosen tab to the new rows and arranges the grid, so the filter survives a
  // refresh.
  OnClickTab(m_iCurCategory);
  UpdateControls(true);
}

void KVTPanelMail::OnClickTab(int tabIdx) {
  KVTCtrlList* view = m_ctrlView.Get();
  if (!view) return;
  if (tabIdx >= 0 && tabIdx <= 3) {
    for (int i = 0; i < view->GetChildCount(); ++i) {
      engine::SceneObject* row = view->GetChild(i);
      // Rows named kRemovedName are still children but count as gone, here and in both row counts
      // below. Without this check the filter could switch them on again.
      if (!row || row->name() == KVTGridExtention::kRemovedName) continue;
      const auto* item = row->GetComponent<KVTCtrlItemMail>();
      // Tab 0 shows every row. Tab 2 shows only rows of category 2, and a row without a
      // KVTCtrlItemMail is hidden on any tab but 0.
      row->SetActive(tabIdx == 0 || (item && item->GetCategory() == tabIdx));
    }
    view->RefreshAllItem();
  }
  m_iCurCategory = tabIdx;
  Kavetor::KVTGridController::ArrangeGrid(view->m_grid.Get(), true);
}

// Refreshes the count and the receive-all button from the rows left. Rows hidden by a tab are
// counted too, so 12 mails read 12/80 on every tab. bOnce is true only after a new list, when the
// mail alarm is updated as well.
void KVTPanelMail::UpdateControls(bool bOnce) {
  const KVTCtrlList* view = m_ctrlView.Get();
  int rows = 0;
  if (view)
    for (int i = 0; i < view->GetChildCount(); ++i)
      if (const engine::SceneObject* row = view->GetChild(i); row && row->name() != KVTGridExtention::kRemovedName) ++rows;
  kvt::club::SetLabel(m_lblCount, text::Format(u"{0}/{1}", int64_t{rows}, int64_t{kCapacity}));
  // Also ends the receive-all state, so a caller in the middle of receive-all must save the flag
  // and put it back, as OnSuccessMail does.
  m_bLockControls = false;
  if (auto* b = m_btnGetAll.Get()) b->SetIsEnabled(rows > 0);
  if (bOnce)
    if (KVTClubManager* club = Club()) club->UpdateMyAlarm(eKVTMSGMyClubAlarm::Mail);
}

KVTCtrlItemMail* KVTPanelMail::Row(int id) const {
  const KVTCtrlList* view = m_ctrlView.Get();
  engine::SceneObject* row = view ? view->GetListItem(id) : nullptr;
  return row ? row->GetComponent<KVTCtrlItemMail>() : nullptr;
}

// Marks mail id as awaiting its reply if the transport's serial moved on from `before`. If nothing
// was queued, m_Msg stays as it was and no reply is waited for.
void KVTPanelMail::Pending(int id, uint64_t before) {
  const uint64_t sent = KVTWebServer::LastQueued();
  if (sent == before) return;  // nothing went out
  m_Msg.state = 1;
  m_Msg.idx = id;
  m_nPending = sent;
}

void KVTPanelMail::Receive(int id) {
  // Must be read ahead of the request, or Pending would see no change and take it as not sent.
  const uint64_t before = KVTWebServer::LastQueued();
  KVTWebServer::inst()->RequestWebServerReceiveMail(id);
  Pending(id, before);
}

// Starts receiving mail idx. Returns false when another request is pending, the row is missing, or
// a popup has to be shown first; OnGetAll takes false as a sign to pass over the row.
bool KVTPanelMail::OnClickMailGet(int idx) {
  const KVTCtrlItemMail* row = Row(idx);
  if (m_Msg.state != 0 || !row) return false;
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  const KVTClubManager* club = Club();
  const sDataItem& item = row->GetMailData();
  const std::u16string& kind = item.szKeyType;
  const std::u16string name = Data() ? Data()->GetString(u"item", item.szKeyName) : std::u16string{};
  // Shows the no-room message and returns true when count has reached capacity. The popup gets no
  // target object, as there is no answer to act on.
  auto full = [&](int count, int capacity) {
    if (count < capacity) return false;
    cm->ActivePopup(103, nullptr, ePopupType::Confirm, PopupMessage(u"notEnoughSlot"));
    return true;
  };
  // The id goes out negated so that OnPopupOK can tell this question from the others: -57 means
  // receive mail 57, while 57 means answer or delete it. The item name is wrapped in its colour
  // first, then put into the message.
  auto askUsing = [&](const char16_t* markup) {
    cm->ActivePopup(-idx, sceneObject(), ePopupType::Confirm,
                    text::Format(PopupMessage(u"usingItem"), text::Format(markup, name)));
  };
  if (kind == u"card") {
    if (full(club->GetClubPlayerCardCount(), club->GetClubPlayerCardMaxCount())) return false;
  } else if (kind == u"equip") {
    if (full(club->GetClubCabinetCount(), club->GetClubCabinetMaxCount())) return false;
  } else if (kind == u"MP") {
    // Asks from 10 points upward; with 9 or fewer the mail is received straight away.
    if (club->GetClubMatchPoint() > 9) {
      askUsing(u"[30b7e3]{0}[-]");
      return false;
    }
  } else if (kind == u"CP") {
    // The same question from 40 points upward; 39 is received without asking.
    if (club->GetClubConditionPoint() >= 40) {
      askUsing(u"[b3e330]{0}[-]");
      return false;
    }
  } else if (kind == u"Association_Mail") {
    struct Ask {
      int title;
      const char16_t* key;
      ePopupType look;
    };
    static constexpr Ask kAsks[] = {{160, u"assosiationMailInvite", ePopupType::Mail_OKCancel},
                                    {161, u"assosiationMailRelease", ePopupType::Mail_OK},
                                    {162, u"assosiationMailClosure", ePopupType::Mail_OK}};
    // The row's title number picks the message and its buttons; a title not in the table shows
    // nothing. The id is passed as a positive handle, so OnPopupOK deletes the mail after the
    // answer instead of receiving it.
    for (const Ask& a : kAsks)
      if (a.title == row->m_iTilte)
        cm->ActivePopup(idx, sceneObject(), a.look, text::Format(PopupMessage(a.key), row->m_szSendName));
    return false;
  }
  Receive(idx);
  return true;
}

void KVTPanelMail::OnClickMailGetButton(int idx) { OnClickMailGet(idx); }

void KVTPanelMail::OnClickMailDel(int idx) {
  if (m_Msg.state != 0) return;
  // Deleting and accepting an invitation both come back with a positive handle; this flag keeps a
  // delete from sending a join.
  bIsDelete = true;
  if (const KVTCtrlItemMail* row = Row(idx))
    KVTCtrlManager::inst()->ActivePopup(idx, sceneObject(), ePopupType::Confirm,
                                        text::Format(PopupMessage(u"delete"), row->GetItemName()));
}

// Carries out a confirmed question. A negative handle receives the mail, a positive one deletes
// it, after joining the association if it was an accepted invitation, and 0 names no mail.
void KVTPanelMail::OnPopupOK(int handle) {
  if (handle == 0) {
    bIsDelete = false;
    return;
  }
  KVTWebServer* ws = KVTWebServer::inst();
  const int id = handle < 0 ? -handle : handle;
  if (handle < 0) {
    Receive(id);
  } else {
    const KVTCtrlItemMail* row = Row(id);
    if (!bIsDelete && row && row->GetMailData().szKeyType == u"Association_Mail" && row->m_iTilte == 160)
      ws->RequestWebServerAssociationJoin(row->m_iParam);
    // Read after the join request on purpose. Taken earlier, the join's serial would make a delete
    // that never went out look pending.
    const uint64_t before = KVTWebServer::LastQueued();
    ws->RequestWebServerDeleteMail(id);
    Pending(id, before);
  }
  bIsDelete = false;
}

void KVTPanelMail::OnPopupCancel(int /*handle*/) { bIsDelete = false; }

// Handles the reply to the pending request; bGet tells a receive from a delete. The reply does not
// name its mail, so m_Msg.idx supplies the row. Results 0 and 1 remove the row, any other leaves
// it in place.
void KVTPanelMail::OnSuccessMail(int32_t iResult, bool bGet, const CReceiveItemList& data) {
  KVTCtrlItemMail* row = Row(m_Msg.idx);
  const std::u16string sender = row ? row->m_szSendName : std::u16string{};
  const std::u16string itemText = row ? row->GetItemName() : std::u16string{};
  const bool skip = row && row->m_bIsSkipEnable;
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  bool remove = false;
  if (iResult == 0 && bGet) {
    const CReceiveItem* first = data.cReceiveItem.empty() ? nullptr : &data.cReceiveItem.front();
    using R = eKVTMSGReceiveItem;
    const int type = first ? first->GetInt(R::ItemType) : 0;
    // An item id of 0 with type 1 or 11 means a player card or a piece of equipment: a LicenseID
    // above 0 builds a card, otherwise the cabinet fields are read. An empty item list gives type
    // 0 and falls through.
    if (first && first->GetInt(R::ItemID) == 0 && (type == 1 || type == 11)) {
      const int license = first->GetInt(R::LicenseID);
      if (license > 0) {
        CPlayer card;
        card.SetPlayerData(Club()->GetMyClubID(), Club()->GetClubName(), KVTGlobal::GetRealPlayerCardName(u"", license),
                           license, first->GetInt(R::Grade));
        if (auto* reveal = cm->GetCtrl<KVTCtrlPopupCardGet>(eCtrl::PopupCardGet)) reveal->SetPopup(card, skip);
      } else {
        CCabinet cabinet;
        cabinet.SetCabinetData(first->GetInt(R::CabinetType), first->GetInt(R::CabinetWearType),
                               first->GetInt(R::CabinetPosType), first->GetInt(R::Grade));
        if (auto* reveal = cm->GetCtrl<KVTCtrlPopupEquipGet>(eCtrl::PopupEquipGet)) reveal->SetPopup(cabinet, skip);
      }
      remove = true;
    } else if (row && row->GetMailData().iType == 28) {
      // Reached only if the first item was no card or equipment, since that check comes first even
      // for mails of type 28.
      if (auto* box = cm->GetCtrl<KVTCtrlPopupEventBox>(eCtrl::PopupEventBox3D)) box->SetPopup(data);
      KVTWebServer::inst()->RequestWebServerMailList(KVTDataManager::m_iMailListOrder);
      remove = true;
    } else {
      const std::u16string msg = Data() ? Data()->GetClientMessage(31) : std::u16string{};
      KVTToast::Show(text::Format(msg, sender, itemText));
      // Achievements go by the type the data table gives the first item: type 41 completes
      // Achievement13. Without an item or the data the type is 0, which matches no entry.
      const int received = first && Data() ? Data()->GetItem(first->GetInt(R::ItemID)).iType : 0;
      struct Ach {
        int type;
        eKVTGPGSAchievement achievement;
      };
      static constexpr Ach kAchievements[] = {{31, eKVTGPGSAchievement::Achievement2},
                                              {32, eKVTGPGSAchievement::Achievement3},
                                              {41, eKVTGPGSAchievement::Achievement13},
                                              {42, eKVTGPGSAchievement::Achievement12}};
      for (const Ach& a : kAchievements)
        if (a.type == received)
          if (KVTGPGSManager* gpgs = KVTGPGSManager::inst()) gpgs->AchievementComplete(a.achievement);
      remove = true;
    }
  } else if (iResult == 0) {
    // Association mails are deleted as part of answering them, so no delete message is shown for
    // them.
    if (!row || row->GetMailData().szKeyType != u"Association_Mail")
      KVTToast::Show(text::Format(PopupMessage(u"delete"), itemText));
    remove = true;
  } else if (iResult == 1) {
    remove = true;
  } else if (IsRefused(iResult)) {
    // The refused row stays, so the count moves OnGetAll to the next one. A count raised by a
    // single receive does not carry over, as OnGetAll starts from 0.
    ++m_iFailCount;
    if (iResult == 1301 && !m_bLockControls)
      KVTToast::Show(Data() ? Data()->GetString(u"serverMsg", 2) : std::u16string{});
  } else if (m_bLockControls) {
    ++m_iFailCount;  // receive-all passes over a row the server refuses otherwise
  }
  if (remove && row)
    if (KVTCtrlList* view = m_ctrlView.Get()) view->DeleteItem(m_Msg.idx);
  // UpdateControls clears the lock, but a running receive-all still needs it to count failures and
  // to hold back the toast above.
  const bool locked = m_bLockControls;
  UpdateControls(false);
  m_bLockControls = locked;
  // Cleared last, because DeleteItem needs the id. OnGetAll sends its next request once it sees
  // state 0.
  m_Msg.state = 0;
  m_Msg.idx = -1;
  m_nPending = 0;
}

void KVTPanelMail::OnClickGetAll() {
  if (auto* b = m_btnGetAll.Get()) b->SetIsEnabled(false);
  StartRoutine(OnGetAll(), "OnGetAll");
}

// Receives the shown category 2 mails one by one. m_iFailCount is both the number of rows passed
// over and the index of the next to try. With rows A, B and C, A is received and removed, so index
// 0 is now B; B is refused, so index 1 is C; once C is gone, one row and one failure are left and
// the loop ends.
engine::Routine KVTPanelMail::OnGetAll() {
  m_bLockControls = true;
  m_iFailCount = 0;
  for (;;) {
    // Looked up anew on each pass, since the list may have gone during the frame's wait.
    const KVTCtrlList* view = m_ctrlView.Get();
    int rows = 0;
    if (view)
      for (int i = 0; i < view->GetChildCount(); ++i)
        if (const engine::SceneObject* r = view->GetChild(i); r && r->name() != KVTGridExtention::kRemovedName) ++rows;
    if (!view || m_iFailCount >= rows) {
      m_bLockControls = false;
      UpdateControls(false);
      co_return;
    }
    if (m_Msg.state == 0) {
      // While a request is pending this step is skipped, so only one mail is under way at a time.
      engine::SceneObject* row = view->GetVisibleChild(m_iFailCount);
      const auto* item = row ? row->GetComponent<KVTCtrlItemMail>() : nullptr;
      // A row that sends nothing (a confirmation, a refusal on the client) is passed over.
      if (!item || item->GetCategory() != 2 || !OnClickMailGet(text::ParseIntOr(text::FromAscii(row->name()), 0)))
        ++m_iFailCount;
    }
    co_await engine::WaitFrame{};
  }
}

void KVTPanelMail::OnClickListOrder() {
  // Swaps 0 and 1. It must come first, because ShowOrder and the request below both read the new
  // value.
  KVTDataManager::m_iMailListOrder = 1 - KVTDataManager::m_iMailListOrder;
  ShowOrder();
  KVTWebServer::inst()->RequestWebServerMailList(KVTDataManager::m_iMailListOrder);
  if (KVTDataManager* dm = KVTDataManager::inst()) dm->WriteOptionFile();
}

void KVTPanelMail::OnClickRefresh() { KVTWebServer::inst()->RequestWebServerMailList(KVTDataManager::m_iMailListOrder); }

void KVTPanelMail::OnClickMemo() {
  // This only sends the request; the memo popup shows itself when the list arrives.
  if (auto* memo = KVTCtrlManager::inst()->GetCtrl<KVTCtrlPopupMemo>(eCtrl::PopupMemoList)) memo->SetPopup();
}

KVTPanel* KVTPanelMail::Build(engine::SceneObject* root) {
  auto* panel = root->AddComponent<KVTPanelMail>();
  kvt::shell::ListLayout layout;
  layout.viewSize = {700, 450};
  layout.cellSize = {700, 90};
  panel->m_ctrlView = kvt::shell::BuildList(root, "List", layout);
  panel->m_pfItem = KVTCtrlItemMail::Template(root);
  panel->m_lblCount = kvt::club::MakeLabel(root, "lblCount", 300, 260);
  for (int i = 0; i < 4; ++i) {
    // Names count from 1 but the parameter from 0: btnTab3 sits at x = -300 + 120 * 2 = -60 and
    // sends 2, the category that OnGetAll receives.
    engine::SceneObject* tab = root->world().CreateObject("btnTab" + std::to_string(i + 1), root);
    tab->transform().localPosition = {-300.0f + 120.0f * static_cast<float>(i), 260, 0};
    tab->AddComponent<engine::ui::HitBox>()->size = {110, 50, 0};
    auto* msg = tab->AddComponent<Kavetor::KVTButtonMessage>();
    msg->target = root;
    msg->functionName = "OnClickTab";
    msg->parameter = i;
    msg->m_fCooldown = 0;
  }
  // Both buttons share one place and one handler; ShowOrder leaves just one of them visible.
  for (int i = 0; i < 2; ++i)
    panel->m_btnOrder[static_cast<size_t>(i)] =
        kvt::club::MakeButton(root, root, "btnOrder" + std::to_string(i), "OnClickListOrder", 200, -280, 100, 50);
  panel->m_btnGetAll = kvt::club::MakeButton(root, root, "btnGetAll", "OnClickGetAll", 60, -280, 120, 50)
                           ->AddComponent<engine::ui::ImageSwapButton>();
  kvt::club::MakeButton(root, root, "btnRefresh", "OnClickRefresh", -80, -280, 120, 50);
  kvt::club::MakeButton(root, root, "btnMemo", "OnClickMemo", -220, -280, 120, 50);
  return panel;
}
