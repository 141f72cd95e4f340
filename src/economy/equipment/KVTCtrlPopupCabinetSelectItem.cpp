/*
 * Offers the partners for a combination by copying matching rows out of the storage screen's list,
 * with no request to the server. SetPopup fills the list at once and closes again if nothing fits.
 * A tap or a details click records the chosen id, OnClickApply hands that row to the combination
 * popup, and OnHide clears rows and selection for the next opening. The storage screen's list has
 * to be filled beforehand, as it is the only source.
 */
#include "economy/equipment/KVTCtrlPopupCabinetSelectItem.h"

#include <string>

#include "economy/KVTPanelCabinet.h"
#include "economy/equipment/KVTCtrlItemCabinet.h"
#include "economy/equipment/KVTCtrlPopupItemCombine.h"
#include "economy/equipment/KVTCtrlPopupItemDesc.h"
#include "economy/equipment/KVTEquipBuild.h"
#include "economy/equipment/KVTEquipText.h"
#include "engine/ui/UI.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"
#include "shell/KVTPanelManager.h"

KVTCtrlPopupCabinetSelectItem::KVTCtrlPopupCabinetSelectItem() {
  Handle("OnClickCabinetList", &KVTCtrlPopupCabinetSelectItem::OnClickCabinetList);
  Handle("OnClickCabientDesc", &KVTCtrlPopupCabinetSelectItem::OnClickCabientDesc);
  Handle("OnClickApply", &KVTCtrlPopupCabinetSelectItem::OnClickApply);
  Handle("OnClickExit", &KVTCtrlPopupCabinetSelectItem::OnClickExit);
}

KVTCtrlItemCabinet* KVTCtrlPopupCabinetSelectItem::GetRow(int id) const {
  return KVTCtrlItemCabinet::InList(m_ctrlView.Get(), id);
}

void KVTCtrlPopupCabinetSelectItem::SetPopup(int itemID, int type, int grade) {
  sceneObject()->SetActive(true);
  KVTCtrlManager::inst()->SetCollider(sceneObject());
  KVTCtrlList* view = m_ctrlView.Get();
  const KVTPanelManager* pm = KVTPanelManager::HasInstance() ? KVTPanelManager::inst() : nullptr;
  const KVTPanelCabinet* storage = pm ? pm->GetPanel<KVTPanelCabinet>(eKVTPanel::Cabinet) : nullptr;
  // Counts the rows really added. It also stays 0 when the storage screen, the list or the row
  // template is missing, so those cases end in the same message and close as an empty result.
  int taken = 0;
  if (view && storage && m_pfItem) {
    view->DeleteAllItem();
    view->BeginAdd();
    if (const KVTCtrlList* source = storage->m_ctrlView.Get()) {
      for (int i = 0; i < source->GetChildCount(); ++i) {
        const engine::SceneObject* obj = source->GetChild(i);
        // Deleted rows can linger under this name and must not be offered.
        if (!obj || obj->name() == "remove") continue;
        const auto* item = obj->GetComponent<KVTCtrlItemCabinet>();
        // For item 7 of type 1 and grade 3, a row with id 9, type 1 and grade 3 passes, while item
        // 7 itself and a grade 4 item are left out.
        if (!item || item->GetID() == itemID || item->m_iType != type || item->m_iGrade != grade) continue;
        // The new row keeps its own copy of the record, so a later change to the storage row does
        // not reach it.
        if (KVTCtrlItemCabinet::AddTo(*view, m_pfItem, item->m_data)) ++taken;
      }
    }
    view->EndAdd();
    if (engine::ui::CellGrid* grid = view->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
  }
  if (taken == 0) {
    KVTCtrlManager::inst()->ActiveMessage(kvt::economy::Text(u"clientMsg", u"notEquip"));
    // The popup was activated and had claimed the collider at the top, so leaving goes through
    // OnClickExit to undo both.
    OnClickExit();
  }
}

// Unchecks the previous row while its id is still known, then takes the new one. Both the row tap
// and the details button pass through here, so at most one id is selected.
void KVTCtrlPopupCabinetSelectItem::OnClickCabinetList(int idx) {
  if (m_iSelectedItem != -1 && m_iSelectedItem != idx)
    if (KVTCtrlItemCabinet* old = GetRow(m_iSelectedItem)) old->SetChecked(false);
  m_iSelectedItem = idx;
  if (engine::ui::ImageSwapButton* b = m_btnSelect.Get()) b->SetIsEnabled(true);
}

void KVTCtrlPopupCabinetSelectItem::OnClickCabientDesc(int idx) {
  OnClickCabinetList(idx);
  KVTCtrlItemCabinet* row = GetRow(idx);
  if (!row) return;
  // The details button is separate from the row's toggle, so the check has to be set by hand here.
  row->SetChecked(true);
  if (auto* desc = KVTCtrlManager::inst()->GetCtrl<KVTCtrlPopupItemDesc>(eCtrl::PopupItemDesc))
    desc->SetPopupByCabinet(sceneObject(), row);
}

// The row is handed over before OnClickExit because hiding the popup drops its rows. Without a
// selection, or when the combination popup is not shown, this merely closes.
void KVTCtrlPopupCabinetSelectItem::OnClickApply() {
  KVTCtrlItemCabinet* row = m_iSelectedItem != -1 ? GetRow(m_iSelectedItem) : nullptr;
  KVTCtrlManager* controls = KVTCtrlManager::inst();
  if (row && controls->IsShown(eCtrl::PopupItemCombine))
    if (auto* combine = controls->GetCtrl<KVTCtrlPopupItemCombine>(eCtrl::PopupItemCombine)) combine->SetSelectedItem(row);
  OnClickExit();
}

void KVTCtrlPopupCabinetSelectItem::OnClickExit() {
  sceneObject()->SetActive(false);
  KVTCtrlManager::inst()->ReleaseCollider(sceneObject());
}

void KVTCtrlPopupCabinetSelectItem::OnHide() {
  if (KVTCtrlList* view = m_ctrlView.Get()) view->DeleteAllItem();
  if (engine::ui::ImageSwapButton* b = m_btnSelect.Get()) b->SetIsEnabled(false);
  // SetPopup does not reset the selection itself; without this, an id from the last opening would
  // still count as chosen.
  m_iSelectedItem = -1;
}

KVTCtrl* KVTCtrlPopupCabinetSelectItem::Build(engine::SceneObject* root) {
  using namespace kvt::economy;
  if (auto* layer = root->GetComponent<engine::ui::WidgetLayer>()) layer->depth = 18;
  auto* popup = root->AddComponent<KVTCtrlPopupCabinetSelectItem>();
  popup->m_ctrlView = kvt::shell::BuildList(root, "ItemList", {{400, 400}, {400, 100}});
  engine::SceneObject* select = MessageButton(root, root, "btnSelect", "OnClickApply");
  select->transform().localPosition = {0, -260, 0};
  popup->m_btnSelect = select->AddComponent<engine::ui::ImageSwapButton>();
  MessageButton(root, root, "btnExit", "OnClickExit")->transform().localPosition = {220, 260, 0};
  engine::Ref<engine::SceneObject> target = root;
  // Rows are made long after Build returns, so the root is captured as a Ref and resolved per row.
  // The two messages must match names registered in the constructor.
  popup->m_pfItem = [target](engine::SceneObject* parent) {
    return KVTCtrlItemCabinet::Make(parent, target.Get(), "OnClickCabinetList", "OnClickCabientDesc");
  };
  root->SetActive(false);
  return popup;
}
