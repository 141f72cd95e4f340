/*
 * Switches between an event list and an item list and rebuilds each from the club manager's stored
 * data. A tab click shows one view and sends that tab's request; the rows change later, when
 * OnSetEventItem or OnSetInvenItem is called. Both rebuild in the same order: check, clear, add
 * and fill rows named by id, then arrange the grid.
 */
#include "economy/events/KVTCtrlInventory.h"

#include "club/KVTClubManager.h"
#include "economy/KVTEconomyWidgets.h"
#include "economy/events/KVTCtrlEventItemInfo.h"
#include "server/KVTWebServer.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

using namespace kvt::economy::widgets;

namespace {
void Arrange(KVTCtrlList* view) {
  if (engine::ui::CellGrid* grid = view->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
}
}  // namespace

KVTCtrlInventory::KVTCtrlInventory() { Handle("OnClickInvenTab", &KVTCtrlInventory::OnClickInvenTab); }

void KVTCtrlInventory::OnClickInvenTab(int index) {
  m_curTab = index;
  if (KVTCtrlList* events = m_ctrlEventView.Get()) events->sceneObject()->SetActive(index == 0);
  if (KVTCtrlList* items = m_ctrlItemView.Get()) items->sceneObject()->SetActive(index == 1);
  KVTWebServer* server = KVTWebServer::inst();
  // Without a server the tab has still switched, and its view keeps the rows it had.
  if (!server) return;
  if (index == 1) server->RequestWebServerInventoryItemList(0);
  if (index == 0) server->RequestWebServerEventItemList();
}

// Selecting the current tab again restores which view is visible and repeats that tab's request.
void KVTCtrlInventory::UpdateControl() { OnClickInvenTab(m_curTab); }

void KVTCtrlInventory::OnSetEventItem() {
  KVTCtrlList* view = m_ctrlEventView.Get();
  const KVTClubManager* club = KVTClubManager::HasInstance() ? KVTClubManager::inst() : nullptr;
  // These checks come before the clear, so a hidden control or an absent or empty list leaves the
  // present rows alone.
  if (!IsShown() || !view || !club || !club->m_listEvent || club->m_listEvent->empty()) return;
  view->DeleteAllItem();
  const auto& events = *club->m_listEvent;
  // Walks the list backwards, so the event stored last is added first.
  for (auto it = events.rbegin(); it != events.rend(); ++it) {
    engine::SceneObject* row = view->AddItem(m_ctrlEventItem_pref);
    if (!row) continue;
    row->SetName(std::to_string(it->GetInt(eKVTMSGEvent::EventID)));
    row->SetActive(true);
    if (auto* info = row->GetComponent<KVTCtrlEventItemInfo>()) info->SetEventData(*it);
  }
  Arrange(view);
}

void KVTCtrlInventory::OnSetInvenItem() {
  KVTCtrlList* view = m_ctrlItemView.Get();
  const KVTClubManager* club = KVTClubManager::HasInstance() ? KVTClubManager::inst() : nullptr;
  if (!IsShown() || !view || !club || !club->m_listInven || club->m_listInven->empty()) return;
  view->DeleteAllItem();
  for (const CInventory& item : *club->m_listInven) {
    const int count = item.GetInt(eKVTMSGInventory::InventoryItemCount);
    // Items with a count of 0 get no row. The old rows are already gone here, so a list of nothing
    // but zero counts leaves the view empty.
    if (count == 0) continue;
    engine::SceneObject* row = view->AddItem(m_ctrlInvenItem_pref);
    if (!row) continue;
    const int id = item.GetInt(eKVTMSGInventory::InventoryItemID);
    row->SetName(std::to_string(id));
    row->SetActive(true);
    if (auto* info = row->GetComponent<KVTCtrlEventItemInfo>())
      info->SetInvenData(id, count, item.GetInt(eKVTMSGInventory::InventoryItemCountLimit));
  }
  Arrange(view);
}

KVTCtrlInventory* KVTCtrlInventory::Build(engine::SceneObject* root) {
  auto* inven = root->AddComponent<KVTCtrlInventory>();
  // The parameters 0 and 1 are the m_curTab values that OnClickInvenTab compares with.
  MakeButton(root, root, "btnInvenTab1", "OnClickInvenTab", 0);
  MakeButton(root, root, "btnInvenTab2", "OnClickInvenTab", 1);
  inven->m_ctrlEventView = kvt::shell::BuildList(root, "EventView", {{600, 700}, {600, 120}});
  inven->m_ctrlItemView = kvt::shell::BuildList(root, "ItemView", {{600, 700}, {600, 120}});
  // Both lists use the same row; whether it shows an event or an item depends on the setter called
  // after AddItem.
  inven->m_ctrlEventItem_pref = &KVTCtrlEventItemInfo::BuildRow;
  inven->m_ctrlInvenItem_pref = &KVTCtrlEventItemInfo::BuildRow;
  return inven;
}
