/*
 * Lets the player pick a stored item for one wear slot of a card. SetPopup only notes the card and
 * slot and asks the server; the reply arrives in SetList, which shows the popup and starts the
 * OnSetList routine to rebuild the rows or refresh them in place. Taps set m_iSelectedItem, which
 * the equip request, the details view and the removal after a sale all use, with -1 meaning none.
 * A confirmed equip closes the popup.
 */
#include "economy/equipment/KVTCtrlPopupCabinet.h"

#include <string>

#include "club/KVTCardManager.h"
#include "data/KVTDataManager.h"
#include "economy/equipment/KVTCtrlItemCabinet.h"
#include "economy/equipment/KVTCtrlPopupItemDesc.h"
#include "economy/equipment/KVTEquipBuild.h"
#include "economy/equipment/KVTEquipText.h"
#include "engine/ui/UI.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

// These strings have to match the messages the buttons are given in Build, since a button names
// its handler by text. The server replies, SetList and OnSuccessEquip, are plain virtual calls and
// need no entry.
KVTCtrlPopupCabinet::KVTCtrlPopupCabinet() {
  Handle("OnClickCabinetList", &KVTCtrlPopupCabinet::OnClickCabinetList);
  Handle("OnClickCabientDesc", &KVTCtrlPopupCabinet::OnClickCabientDesc);
  Handle("OnChangedUpdate", &KVTCtrlPopupCabinet::OnChangedUpdate);
  Handle("OnClickEquip", &KVTCtrlPopupCabinet::OnClickEquip);
  Handle("OnClickExit", &KVTCtrlPopupCabinet::OnClickExit);
}

KVTCtrlItemCabinet* KVTCtrlPopupCabinet::GetRow(int id) const {
  return KVTCtrlItemCabinet::InList(m_ctrlView.Get(), id);
}

void KVTCtrlPopupCabinet::SetPopup(int playerID, int type) {
  // The slot has to be stored by the time the reply arrives, because OnSetList filters the records
  // by it.
  m_iSelectedSlot = type;
  m_iPlayerID = playerID;
  KVTWebServer::inst()->RequestWebServerCabinetList();
}

void KVTCtrlPopupCabinet::OpenFromDetail(const Opening& opening) { SetPopup(opening.playerID, opening.index); }

void KVTCtrlPopupCabinet::SetList(const CCabinetList& list) {
  sceneObject()->SetActive(true);
  KVTCtrlManager::inst()->SetCollider(sceneObject());
  // Ends a build still waiting for its frame, so that two quick replies do not both add their
  // rows.
  StopRoutine("OnSetList");
  StartRoutine(OnSetList(list), "OnSetList");
}

// The list is taken by value because the routine outlives the SetList call and still reads the
// records after its wait.
engine::Routine KVTCtrlPopupCabinet::OnSetList(CCabinetList list) {
  // After a property change the rows stay and only changed ones are refilled, which keeps the
  // selection and the list as they were. The details are then opened again from the refreshed row,
  // and the flag is cleared so the next reply rebuilds in full.
  if (m_bJustPropertyChanged) {
    KVTCtrlItemCabinet::RefillChanged(m_ctrlView.Get(), list);
    if (m_iSelectedItem != -1) OnClickCabientDesc(m_iSelectedItem);
    m_bJustPropertyChanged = false;
    co_return;
  }
  if (KVTCtrlList* view = m_ctrlView.Get()) view->DeleteAllItem();
  co_await engine::WaitFrame{};
  // Fetched anew, since the list may have gone during the frame spent waiting.
  KVTCtrlList* view = m_ctrlView.Get();
  if (!view || !m_pfItem) co_return;
  view->BeginAdd();
  for (const CCabinet& record : list.cCabinet) {
    if (record.GetInt(eKVTMSGCabinet::WearType) != m_iSelectedSlot) continue;
    KVTCtrlItemCabinet::AddTo(*view, m_pfItem, record);
  }
  view->EndAdd();
  UpdateControls();
  if (engine::ui::CellGrid* grid = view->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
}

// Drops the selection and closes the popup when nothing is left to choose. Rows named "remove" are
// deleted ones that can still be children of the list, so counting them would keep an empty popup
// open.
void KVTCtrlPopupCabinet::UpdateControls() {
  m_iSelectedItem = -1;
  if (engine::ui::ImageSwapButton* b = m_btnEquip.Get()) b->SetIsEnabled(false);
  const KVTCtrlList* view = m_ctrlView.Get();
  int rows = 0;
  if (view)
    for (int i = 0; i < view->GetChildCount(); ++i)
      if (const engine::SceneObject* row = view->GetChild(i); row && row->name() != "remove") ++rows;
  if (rows == 0) {
    KVTCtrlManager::inst()->ActiveMessage(kvt::economy::Text(u"clientMsg", kEmptyMessage));
    OnClickExit();
  }
}

void KVTCtrlPopupCabinet::OnClickCabinetList(int idx) {
  m_iSelectedItem = idx;
  if (engine::ui::ImageSwapButton* b = m_btnEquip.Get()) b->SetIsEnabled(true);
}

void KVTCtrlPopupCabinet::OnClickCabientDesc(int idx) {
  // The old row has to be unchecked before OnClickCabinetList overwrites the id it is found by.
  if (m_iSelectedItem != -1 && m_iSelectedItem != idx)
    if (KVTCtrlItemCabinet* old = GetRow(m_iSelectedItem)) old->SetChecked(false);
  OnClickCabinetList(idx);
  KVTCtrlItemCabinet* row = GetRow(idx);
  if (!row) return;
  row->SetChecked(true);
  if (auto* desc = KVTCtrlManager::inst()->GetCtrl<KVTCtrlPopupItemDesc>(eCtrl::PopupItemDesc))
    desc->SetPopupByCabinet(sceneObject(), row);
}

void KVTCtrlPopupCabinet::OnChangedUpdate(int type) {
  if (type == 2) {
    // Nothing is redrawn yet; the flag makes the next SetList refresh in place.
    m_bJustPropertyChanged = true;
  } else if (type == 1) {
    // The sold row is deleted first because UpdateControls resets the selected id to -1. Selling
    // the last fitting item thus also closes the popup.
    if (m_iSelectedItem != -1)
      if (KVTCtrlList* view = m_ctrlView.Get()) view->DeleteItem(m_iSelectedItem);
    UpdateControls();
  }
}

void KVTCtrlPopupCabinet::OnClickEquip() {
  if (m_iSelectedItem == -1) return;
  KVTWebServer::inst()->RequestWebServerWearEquipment(m_iPlayerID, m_iSelectedItem, m_iSelectedSlot);
}

// Runs on the server's confirmation; OnClickEquip itself only sends the request and leaves the
// popup open.
void KVTCtrlPopupCabinet::OnSuccessEquip() {
  KVTCardManager::bChangedJustProperty = true;
  KVTWebServer::inst()->RequestWebServerMissionTutorialClear(kWearMission);
  OnClickExit();
}

// Undoes the activation and the collider claim made in SetList, so both go together.
void KVTCtrlPopupCabinet::OnClickExit() {
  sceneObject()->SetActive(false);
  KVTCtrlManager::inst()->ReleaseCollider(sceneObject());
}

void KVTCtrlPopupCabinet::OnHide() {
  if (KVTCtrlList* view = m_ctrlView.Get()) view->DeleteAllItem();
  if (engine::ui::ImageSwapButton* b = m_btnEquip.Get()) b->SetIsEnabled(false);
}

KVTCtrl* KVTCtrlPopupCabinet::Build(engine::SceneObject* root) {
  using namespace kvt::economy;
  if (auto* layer = root->GetComponent<engine::ui::WidgetLayer>()) layer->depth = 15;
  auto* popup = root->AddComponent<KVTCtrlPopupCabinet>();
  popup->m_ctrlView = kvt::shell::BuildList(root, "ItemList", {{400, 400}, {400, 100}});
  popup->m_btnEquip = MessageButton(root, root, "btnEquip", "OnClickEquip")->AddComponent<engine::ui::ImageSwapButton>();
  popup->m_btnEquip->sceneObject()->transform().localPosition = {0, -260, 0};
  MessageButton(root, root, "btnExit", "OnClickExit")->transform().localPosition = {220, 260, 0};
  // The template outlives Build, so it holds a Ref and resolves the root each time it makes a row.
  engine::Ref<engine::SceneObject> target = root;
  popup->m_pfItem = [target](engine::SceneObject* parent) {
    return KVTCtrlItemCabinet::Make(parent, target.Get(), "OnClickCabinetList", "OnClickCabientDesc");
  };
  root->SetActive(false);
  return popup;
}
