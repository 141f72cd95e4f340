/*
 * Runs the dialog of one collection event, from its texts and reward rows to its exchange, ranking
 * and reward requests. SetPopup stores the event id, and later steps use it to find the event in
 * the club manager's list or to name it to the server. UpdateControl copies the event's counts
 * into members and sets the buttons from them. Clicks send requests, and the receiver methods pass
 * the replies to the box dialog, the ranking dialog or a message.
 */
#include "economy/events/KVTCtrlPopupEvent.h"

#include "club/KVTClubManager.h"
#include "economy/KVTEconomyWidgets.h"
#include "modes/KVTRankingRows.h"
#include "economy/events/KVTCtrlPopupEventBox.h"
#include "economy/events/KVTCtrlPopupEventMyRank.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

using namespace kvt::economy::widgets;
namespace text = engine::text;

namespace {
// The result points into the club manager's list, so use it at once and don't keep it: replacing
// the list would leave it dangling. An absent manager, list or id gives null.
const CEvent* FindEvent(int eventID) {
  if (!KVTClubManager::HasInstance()) return nullptr;
  const auto& events = KVTClubManager::inst()->m_listEvent;
  if (!events) return nullptr;
  for (const CEvent& e : *events)
    if (e.GetInt(eKVTMSGEvent::EventID) == eventID) return &e;
  return nullptr;
}
}  // namespace

KVTCtrlPopupEvent::KVTCtrlPopupEvent() {
  Handle("OnClickExchange", &KVTCtrlPopupEvent::OnClickExchange);
  Handle("OnClickMyRank", &KVTCtrlPopupEvent::OnClickMyRank);
  Handle("OnClickGetReward", &KVTCtrlPopupEvent::OnClickGetReward);
  Handle("OnClickExit", &KVTCtrlPopupEvent::OnClickExit);
}

// The reward button starts disabled and is enabled only when UpdateControl finds an event that
// qualifies.
void KVTCtrlPopupEvent::OnCreate() { EnableButton(m_btnGetReward, false); }

void KVTCtrlPopupEvent::SetPopup(int eventID, const std::u16string& start, const std::u16string& end,
                                 const std::u16string& end2) {
  // Set before the update below, because UpdateControl looks the event up by this id.
  m_iEventID = eventID;
  sceneObject()->SetActive(true);
  bUpdateCtrl(true);  // a dialog already shown reads the new event too
  if (KVTCtrlManager::HasInstance()) KVTCtrlManager::inst()->SetCollider(sceneObject());
  const sDataItem item = KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetItem(eventID) : sDataItem{};
  SetLabel(m_lblTitle, text::Format(u"{0} ({1})", Str(u"item", item.szKeyName), text::Format(u"{0} ~ {1}", start, DropFive(end))));
  SetLabel(m_lblContentTitle1, Str(u"label", u"eventTitle1"));
  // The "until" text is itself a format string: the exchange deadline goes into it first, and the
  // result goes in brackets on the second line.
  SetLabel(m_lblContentTitle2,
           text::Format(u"{0}\n({1})", Str(u"label", u"eventTitle2"), text::Format(Str(u"time", u"until"), DropFive(end2))));
  SetLabel(m_lblContentDesc1, Str(u"label", u"eventDesc1"));
  SetLabel(m_lblContentDesc2, Str(u"label", u"eventDesc2"));
  SetLabel(m_lblContentDesc3, Str(u"label", u"eventDesc3"));
  for (const auto& icon : m_sprIcon) SetSprite(icon, u"Icon_Item_" + item.szKeyName);
  KVTCtrlList* view = m_ctrlView.Get();
  // The texts and icons above are already set, so without a list or reward table the dialog still
  // opens, with its reward rows unchanged.
  if (!view || !KVTDataManager::HasInstance()) return;
  view->DeleteAllItem();
  view->BeginAdd();
  const auto& rewards = KVTDataManager::inst()->m_mapEvent;
  const int rows = static_cast<int>(rewards.Count());
  for (int key = 0; key < rows; ++key) {
    // The rows are keyed 0, 1, 2 ...; a gap ends the list.
    const sDataEvent_Reward* reward = rewards.Find(key);
    if (!reward) break;
    engine::SceneObject* row = view->Adding(m_pfItem);
    if (!row) continue;
    row->SetName(std::to_string(key));
    row->SetActive(true);
    if (auto* r = row->GetComponent<KVTCtrlItemLeagueReward>())
      r->SetData(reward->szRank, reward->szKeyBenefit1, reward->iKeyBenefit1, reward->szKeyBenefit2);
  }
  view->EndAdd();
  if (engine::ui::CellGrid* grid = view->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
}

void KVTCtrlPopupEvent::UpdateControl() {
  if (const CEvent* e = FindEvent(m_iEventID)) {
    m_iEventFlag = e->GetInt(eKVTMSGEvent::EventFlag);
    m_iEventUseCount = e->GetInt(eKVTMSGEvent::EventUseCount);
    m_iEventRankCount = e->GetInt(eKVTMSGEvent::EventRankCount);
    m_iEventReward = e->GetInt(eKVTMSGEvent::EventReward);
    // A reward can be claimed only when the flag is 2, the reward field is still 0 and the ranking
    // count is above 0.
    EnableButton(m_btnGetReward, m_iEventFlag == 2 && m_iEventReward == 0 && m_iEventRankCount > 0);
  }
  for (size_t k = 0; k < 2; ++k) {
    // Integer division gives the number of whole exchanges: 137 items allow 13 at 10 each or 1 at
    // 100, and 9 items allow none, which disables both buttons.
    const int n = m_iEventUseCount / m_iItemNeeded[k];
    SetLabel(m_lblCount[k], text::Format(Str(u"event", u"enableExcahge"), n));
    EnableButton(m_btnExchange[k], n > 0);
  }
}

void KVTCtrlPopupEvent::OnClickExchange(int index) {
  // The index comes from the button's parameter and is checked before it is used on the
  // two-element array.
  if (index < 0 || index > 1) return;
  const CEvent* e = FindEvent(m_iEventID);
  // The count is read from the club manager's list again, not from m_iEventUseCount, so the test
  // uses the newest stored value. An event no longer listed counts as 0 and sends nothing.
  const int held = e ? e->GetInt(eKVTMSGEvent::EventUseCount) : 0;
  if (held >= m_iItemNeeded[static_cast<size_t>(index)])
    KVTWebServer::inst()->RequestWebServerEventItemExchange(m_iEventID, index);
}

void KVTCtrlPopupEvent::OnSuccessEventItemExchange(const CReceiveItemList& list) {
  if (auto* box = KVTCtrlManager::inst()->GetCtrl<KVTCtrlPopupEventBox>(eCtrl::PopupEventBox3D)) box->SetPopup(list);
}

void KVTCtrlPopupEvent::OnClickMyRank() { KVTWebServer::inst()->RequestWebServerEventItemRankList(m_iEventID); }

void KVTCtrlPopupEvent::OnReciveRank(const CEventRankerList& list) {
  if (auto* rank = KVTCtrlManager::inst()->GetCtrl<KVTCtrlPopupEventMyRank>(eCtrl::PopupEventMyRank)) rank->SetPopup(list);
}

void KVTCtrlPopupEvent::OnClickGetReward() {
  KVTWebServer::inst()->RequestWebServerEventItemRankReward(m_iEventID);
  // Disabled at once so that a second tap doesn't repeat the request. A later UpdateControl
  // decides again from the stored event.
  EnableButton(m_btnGetReward, false);
}

void KVTCtrlPopupEvent::OnReciveRankReward() {
  if (KVTCtrlManager::HasInstance() && KVTDataManager::HasInstance())
    KVTCtrlManager::inst()->ActiveMessage(KVTDataManager::inst()->GetClientMessage(u"receiveMail"));
}

void KVTCtrlPopupEvent::OnClickExit() {
  sceneObject()->SetActive(false);
  // Pairs with SetCollider in SetPopup, so a close that skips this leaves the dialog's collider
  // registered.
  if (KVTCtrlManager::HasInstance()) KVTCtrlManager::inst()->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupEvent::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupEvent>();
  popup->m_lblTitle = MakeLabel(root, "lblTitle");
  popup->m_lblContentTitle1 = MakeLabel(root, "lblContentTitle1");
  popup->m_lblContentDesc1 = MakeLabel(root, "lblContentDesc1");
  popup->m_lblContentTitle2 = MakeLabel(root, "lblContentTitle2");
  popup->m_lblContentDesc2 = MakeLabel(root, "lblContentDesc2");
  popup->m_lblContentDesc3 = MakeLabel(root, "lblContentDesc3");
  for (int k = 0; k < 2; ++k) {
    // Object names count from 1 but the click parameter from 0: "btnExchange1" sends 0, which
    // picks the cost of 10.
    const std::string n = std::to_string(k + 1);
    popup->m_lblCount[static_cast<size_t>(k)] = MakeLabel(root, "lblCount" + n);
    popup->m_sprIcon[static_cast<size_t>(k)] = MakeSprite(root, "sprIcon" + n);
    popup->m_btnExchange[static_cast<size_t>(k)] = MakeButton(root, root, "btnExchange" + n, "OnClickExchange", k);
  }
  popup->m_pfItem = [](engine::SceneObject* parent) { return KVTCtrlItemLeagueReward::Build(parent, "ItemLeagueReward")->sceneObject(); };
  popup->m_ctrlView = kvt::shell::BuildList(root, "RewardView", {{500, 300}, {500, 60}});
  popup->m_btnGetReward = MakeButton(root, root, "btnGetReward", "OnClickGetReward");
  MakeButton(root, root, "btnMyRank", "OnClickMyRank");
  MakeButton(root, root, "btnExit", "OnClickExit");
  root->SetActive(false);
  return popup;
}
