/*
 * Shows the club's cabinet items as a list filtered by four tabs, and passes the one selected item
 * to the description and combine dialogs. OnUpdatePanel requests the list, SetList receives the
 * reply, and the routine OnSetList either refills changed rows or rebuilds them all. The selected
 * and the newly created item are kept as ids, with -1 for none, and are looked up again at each
 * use because a rebuild replaces the row objects. A successful combine stores the new item's id
 * and requests the list again, so that the rebuild can select it.
 */
#include "economy/KVTPanelCabinet.h"

#include <string>

#include "club/KVTClubManager.h"
#include "economy/equipment/KVTCtrlItemCabinet.h"
#include "economy/equipment/KVTCtrlPopupCabinetSell.h"
#include "economy/equipment/KVTCtrlPopupItemCombine.h"
#include "economy/equipment/KVTCtrlPopupItemDesc.h"
#include "economy/equipment/KVTEquipReveal.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "server/KVTWebServer.h"
#include "shell/KVTBuffNotice.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"
#include "shell/KVTReplyList.h"

namespace {

constexpr int kBuffEquipCombine = 7;  // event buff kind
constexpr float kCombineBuffDelay = 0.5f;

// Null when no control manager exists, so callers test the result before opening a dialog.
template <class T>
T* Ctrl(eCtrl slot) {
  return KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst()->GetCtrl<T>(slot) : nullptr;
}

void Arrange(KVTCtrlList* view) {
  if (engine::ui::CellGrid* grid = view ? view->m_grid.Get() : nullptr) Kavetor::KVTGridController::ArrangeGrid(grid, true);
}

}  // namespace

// These strings are the message names that Build gives to the buttons and rows, so both places
// must be changed together, including the spelling "OnClickCabientDesc".
KVTPanelCabinet::KVTPanelCabinet() {
  Handle("OnClickTab", &KVTPanelCabinet::OnClickTab);
  Handle("OnClickSelected", &KVTPanelCabinet::OnClickSelected);
  Handle("OnClickCabientDesc", &KVTPanelCabinet::OnClickCabientDesc);
  Handle("OnClickCombine", &KVTPanelCabinet::OnClickCombine);
  Handle("OnClickSellGradeType", &KVTPanelCabinet::OnClickSellGradeType);
  Handle("OnChangedUpdate", &KVTPanelCabinet::OnChangedUpdate);
}

KVTCtrlItemCabinet* KVTPanelCabinet::GetRow(int id) const {
  return KVTCtrlItemCabinet::InList(m_ctrlView.Get(), id);
}

// Rows named "remove" are still children of the list but no longer count as items; OnClickTab
// skips them too.
int KVTPanelCabinet::RowCount() const {
  const KVTCtrlList* view = m_ctrlView.Get();
  if (!view) return 0;
  int n = 0;
  for (int i = 0; i < view->GetChildCount(); ++i)
    if (const engine::SceneObject* row = view->GetChild(i); row && row->name() != "remove") ++n;
  return n;
}

// Works only while m_bInit is set and clears it at the end, so later updates do not send the
// request again until the flag is set. m_bUpdate stays on until a full rebuild has finished, which
// then also updates the club alarm.
void KVTPanelCabinet::OnUpdatePanel() {
  if (!m_bInit) return;
  m_bUpdate = true;
  KVTWebServer::inst()->RequestWebServerCabinetList();
  m_iCurCategory = 0;
  InitToggle();
  m_bInit = false;
}

void KVTPanelCabinet::OnHide() {
  if (KVTCtrlList* view = m_ctrlView.Get()) view->DeleteAllItem();
}

void KVTPanelCabinet::SetList(const std::any& list) {
  const CCabinetList* items = KVTReplyListAs<CCabinetList>(list, "PanelCabinet");
  if (!items) return;
  // A rebuild may still be waiting for its frame when the next reply comes; stopping it keeps two
  // routines from filling the same list.
  StopRoutine("OnSetList");
  StartRoutine(OnSetList(*items), "OnSetList");
}

// The list is taken by value because the routine can outlive the reply that SetList read it from.
engine::Routine KVTPanelCabinet::OnSetList(CCabinetList list) {
  KVTCtrlList* view = m_ctrlView.Get();
  if (!view) co_return;
  // After a property change the rows stay in place and only their contents are refilled. The
  // description is opened again for the selected item so that it shows the new values.
  if (m_bJustPropertyChanged) {
    KVTCtrlItemCabinet::RefillChanged(m_ctrlView.Get(), list);
    if (m_iSelectedItem != -1) OnClickCabientDesc(m_iSelectedItem);
    m_bJustPropertyChanged = false;
    co_return;
  }
  if (view->GetChildCount() > 0) {
    view->DeleteAllItem();
    // Gives the deleted rows a frame to go before new ones are added.
    co_await engine::WaitFrame{};
  }
  // Resolved again because the list may have gone during the wait.
  view = m_ctrlView.Get();
  if (!view || !m_pfItem) co_return;
  view->BeginAdd();
  for (const CCabinet& record : list.cCabinet) {
    KVTCtrlItemCabinet::AddTo(*view, m_pfItem, record);
  }
  view->EndAdd();
  // Applies the current tab to the new rows and also clears the selection, so the created item
  // must be selected after this call.
  OnClickTab(m_iCurCategory);
  UpdateControls(m_bUpdate);
  if (m_iCreatedItem != -1) {
    // If the row is not in this list, the id is kept and the next rebuild tries again.
    if (KVTCtrlItemCabinet* row = GetRow(m_iCreatedItem)) {
      OnClickSelected(m_iCreatedItem);
      // OnClickSelected only unchecks the previous row; normally the tapped row marks itself, so
      // it is done by hand here.
      row->SetChecked(true);
      m_iCreatedItem = -1;
    }
  }
  m_bUpdate = false;
}

void KVTPanelCabinet::OnClickTab(int tabIdx) {
  if (KVTCtrlList* view = m_ctrlView.Get()) {
    for (int i = 0; i < view->GetChildCount(); ++i) {
      engine::SceneObject* row = view->GetChild(i);
      if (!row || row->name() == "remove") continue;
      const auto* item = row->GetComponent<KVTCtrlItemCabinet>();
      // Tab 0 shows every item; tab 2, for example, shows only rows whose category is 2. A row
      // without the item component is hidden on tabs other than 0.
      row->SetActive(tabIdx == 0 || (item && item->GetCategory() == tabIdx));
    }
    view->RefreshAllItem();
  }
  m_iCurCategory = tabIdx;
  InitSelectedItem();
  Arrange(m_ctrlView.Get());
}

// The row is looked up before the id is reset, as the id is the only link to it. Combining needs a
// selection, so its button is disabled as well.
void KVTPanelCabinet::InitSelectedItem() {
  if (m_iSelectedItem != -1)
    if (KVTCtrlItemCabinet* row = GetRow(m_iSelectedItem)) row->SetChecked(false);
  m_iSelectedItem = -1;
  if (engine::ui::ImageSwapButton* b = m_btnCombine.Get()) b->SetIsEnabled(false);
}

void KVTPanelCabinet::UpdateControls(bool bOnce) {
  KVTClubManager* club = KVTClubManager::inst();
  // Shows the row count over the club's limit, for example "12/50"; without a club the limit reads
  // 0.
  if (engine::ui::TextLabel* l = m_lblCount.Get())
    l->text = engine::text::Format(u"{0}/{1}", RowCount(), club ? club->GetClubCabinetMaxCount() : 0);
  if (bOnce && club) club->UpdateMyAlarm(eKVTMSGMyClubAlarm::Cabinet);
}

void KVTPanelCabinet::OnClickSelected(int index) {
  if (m_iSelectedItem != -1 && m_iSelectedItem != index)
    if (KVTCtrlItemCabinet* old = GetRow(m_iSelectedItem)) old->SetChecked(false);
  m_iSelectedItem = index;
  if (engine::ui::ImageSwapButton* b = m_btnCombine.Get()) b->SetIsEnabled(true);
}

void KVTPanelCabinet::OnClickCabientDesc(int idx) {
  if (m_iSelectedItem != -1 && m_iSelectedItem != idx)
    if (KVTCtrlItemCabinet* old = GetRow(m_iSelectedItem)) old->SetChecked(false);
  m_iSelectedItem = idx;
  KVTCtrlItemCabinet* row = GetRow(idx);
  if (!row) return;
  row->SetChecked(true);
  if (auto* desc = Ctrl<KVTCtrlPopupItemDesc>(eCtrl::PopupItemDesc)) desc->SetPopupByCabinet(sceneObject(), row);
}

void KVTPanelCabinet::OnClickCombine() {
  KVTCtrlItemCabinet* row = m_iSelectedItem != -1 ? GetRow(m_iSelectedItem) : nullptr;
  if (!row) return;
  kvt::shell::ShowEventBuffIfActive(kBuffEquipCombine, kCombineBuffDelay);
  if (auto* combine = Ctrl<KVTCtrlPopupItemCombine>(eCtrl::PopupItemCombine)) combine->SetPopup(sceneObject(), row);
  // Kept for OnSuccessCombine, which passes it to the reveal when the server's answer arrives.
  m_tarrgetItemType = row->m_iType;
}

// The id of the first returned item is stored before the new request, so it is ready when the
// reply is built into rows. An empty result skips the reveal but still refreshes the list.
void KVTPanelCabinet::OnSuccessCombine(const CCabinetList& cCabinetList) {
  if (!cCabinetList.cCabinet.empty()) {
    kvt::economy::ShowCombineReveal({cCabinetList, m_tarrgetItemType});
    m_iCreatedItem = cCabinetList.cCabinet.front().GetInt(eKVTMSGCabinet::ID);
  }
  KVTWebServer::inst()->RequestWebServerCabinetList();
}

void KVTPanelCabinet::OnClickSellGradeType() {
  if (auto* sell = Ctrl<KVTCtrlPopupCabinetSell>(eCtrl::PopupCabinetSell)) sell->SetPopup();
}

// Type 2 only marks the next reply as a refill. Type 1 removes the selected row, which has to
// happen before InitSelectedItem resets its id. Either way the count is refreshed.
void KVTPanelCabinet::OnChangedUpdate(int type) {
  if (type == 2) {
    m_bJustPropertyChanged = true;
  } else if (type == 1) {
    if (m_iSelectedItem != -1)
      if (KVTCtrlList* view = m_ctrlView.Get()) view->DeleteItem(m_iSelectedItem);
    InitSelectedItem();
  }
  UpdateControls(false);
}

namespace {

engine::SceneObject* Node(engine::SceneObject* parent, const std::string& name) {
  return parent->world().CreateObject(name, parent);
}

// Returns the object rather than the button component, so that Build can add a toggle or swap
// button and set the position.
engine::SceneObject* MessageButton(engine::SceneObject* parent, engine::SceneObject* target, const std::string& name,
                                   const std::string& message, int parameter = 0) {
  engine::SceneObject* o = Node(parent, name);
  o->AddComponent<engine::ui::HitBox>()->size = {100, 60, 0};
  auto* b = o->AddComponent<Kavetor::KVTButtonMessage>();
  b->target = target;
  b->functionName = message;
  b->parameter = parameter;
  b->m_fCooldown = 0;
  return o;
}

}  // namespace

KVTPanel* KVTPanelCabinet::Build(engine::SceneObject* root) {
  auto* screen = root->AddComponent<KVTPanelCabinet>();
  KVTCtrlList* list = kvt::shell::BuildList(root, "ItemList", {{400, 500}, {400, 100}});
  screen->m_ctrlView = list;
  engine::SceneObject* tabs = Node(root, "Tabs");
  tabs->transform().localPosition = {0, 300, 0};
  // The index sent is one less than the number in the name: "btnTab1" sends 0, the tab for all
  // items. The positions run -150, -50, 50, 150, and the shared toggle group ties the four
  // together.
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject* tab = MessageButton(tabs, root, "btnTab" + std::to_string(i + 1), "OnClickTab", i);
    tab->transform().localPosition = {-150.0f + 100.0f * static_cast<float>(i), 0, 0};
    auto* toggle = tab->AddComponent<engine::ui::ToggleSwitch>();
    toggle->group = 1;
  }
  screen->m_lblCount = Node(root, "lblCount")->AddComponent<engine::ui::TextLabel>();
  engine::SceneObject* combine = MessageButton(root, root, "btnCombine", "OnClickCombine");
  combine->transform().localPosition = {-120, -300, 0};
  screen->m_btnCombine = combine->AddComponent<engine::ui::ImageSwapButton>();
  MessageButton(root, root, "btnSellGrade", "OnClickSellGradeType")->transform().localPosition = {120, -300, 0};
  // The row factory is stored on the screen and runs at each rebuild, so it holds a Ref and
  // resolves the target when a row is made.
  engine::Ref<engine::SceneObject> target = root;
  screen->m_pfItem = [target](engine::SceneObject* parent) {
    return KVTCtrlItemCabinet::Make(parent, target.Get(), "OnClickSelected", "OnClickCabientDesc");
  };
  return screen;
}
