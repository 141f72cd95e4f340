/*
 * Fills and shows the table of VIP levels. SetPopup rebuilds the rows from the data manager's VIP
 * list each time it opens and remembers the row of the given level in target. UpdateControl then
 * lays out the grid and scrolls to that row. SetPopup claims the collider for this popup and
 * OnClickExit releases it, so the two must stay paired.
 */
#include "economy/shop/KVTCtrlPopupVIP.h"

#include "economy/KVTEconomyWidgets.h"
#include "engine/ui/ToggleSwitch.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

using namespace kvt::economy::widgets;
namespace text = engine::text;

void KVTCtrlItemVIP::SetData(const sDataVIP& data) {
  m_iLevel = data.iLevel;
  SetLabel(m_lblLevel, text::Format(u"Lv.{0}", data.iLevel));
  SetLabel(m_lblUsedGP, text::Format(u"{0:n0} GP", data.iNeedGP));
  // A GP benefit carries its amount as plain text, so it is printed as it stands; for other types
  // the key is itself looked up among the item strings.
  if (data.szKeyBenefit1_Type == u"GP") {
    SetLabel(m_lblBenefit1, data.szKeyBenefit1 + u" " + Str(u"item", u"GP"));
  } else {
    SetLabel(m_lblBenefit1, Str(u"item", data.szKeyBenefit1) + u" " + Str(u"item", data.szKeyBenefit1_Type));
  }
  SetLabel(m_lblBenefit2, data.szKeyBenefit2);
}

engine::SceneObject* KVTCtrlItemVIP::BuildRow(engine::SceneObject* parent) {
  engine::SceneObject* row = Node(parent, "ItemVIP");
  auto* item = row->AddComponent<KVTCtrlItemVIP>();
  item->m_lblLevel = MakeLabel(row, "lblLevel");
  item->m_lblUsedGP = MakeLabel(row, "lblUsedGP");
  item->m_lblBenefit1 = MakeLabel(row, "lblBenefit1");
  item->m_lblBenefit2 = MakeLabel(row, "lblBenefit2");
  auto* toggle = row->AddComponent<engine::ui::ToggleSwitch>();
  toggle->group = 3;
  // Lets the group stay without a selection, as happens when no row has the club's level.
  toggle->allowAllOff = true;
  return row;
}

KVTCtrlPopupVIP::KVTCtrlPopupVIP() { Handle("OnClickExit", &KVTCtrlPopupVIP::OnClickExit); }

void KVTCtrlPopupVIP::SetPopup(int nShopVip) {
  sceneObject()->SetActive(true);
  if (KVTCtrlManager::HasInstance()) KVTCtrlManager::inst()->SetCollider(sceneObject());
  // Cleared before the early return below, so that UpdateControl never scrolls to a row of an
  // earlier opening.
  target.Reset();
  KVTCtrlList* view = m_ctrlView.Get();
  if (!view || !KVTDataManager::HasInstance()) return;
  view->DeleteAllItem();
  view->BeginAdd();
  int position = 0;
  for (const sDataVIP& data : KVTDataManager::inst()->GetShopVIPList()) {
    engine::SceneObject* row = view->Adding(m_pfItem);
    if (!row) continue;
    // The counter moves on only for rows really created, so the names run from 0 without gaps.
    row->SetName(std::to_string(position++));
    row->SetActive(true);
    if (auto* item = row->GetComponent<KVTCtrlItemVIP>()) item->SetData(data);
    if (data.iLevel == nShopVip) {
      if (auto* toggle = row->GetComponent<engine::ui::ToggleSwitch>()) toggle->Set(true);
      target = row;
    }
  }
  view->EndAdd();
}

void KVTCtrlPopupVIP::UpdateControl() {
  KVTCtrlList* view = m_ctrlView.Get();
  if (!view) return;
  if (engine::SceneObject* row = target.Get()) {
    Kavetor::KVTGridController::ArrangeAndPositioningGrid(view, row, kScrollThreshold);
  } else if (engine::ui::CellGrid* grid = view->m_grid.Get()) {
    Kavetor::KVTGridController::ArrangeGrid(grid, true);
  }
}

void KVTCtrlPopupVIP::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager::HasInstance()) KVTCtrlManager::inst()->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupVIP::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupVIP>();
  popup->m_pfItem = &KVTCtrlItemVIP::BuildRow;
  popup->m_ctrlView = kvt::shell::BuildList(root, "VIPView", {{500, 600}, {500, 80}});
  MakeButton(root, root, "btnExit", "OnClickExit");
  // Starts hidden; SetPopup activates it.
  root->SetActive(false);
  return popup;
}
