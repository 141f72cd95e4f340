/*
 * Lets the player try, keep, add and delete squad presets while the squad screen follows along.
 * Three numbers carry the state: KVTGlobal::m_squadCurEdit is the preset on the screen,
 * m_iSelected the row last chosen, and m_iCurSquad the preset to return to. A row click goes
 * through UpdateSquad, which moves the edited number and refreshes the panel; OnClickExit uses the
 * same path to go back unless Select was pressed. Adding and deleting change the store first, then
 * bring these numbers into line and rebuild the rows.
 */
#include "club/KVTCtrlPopupSquadList.h"

#include <algorithm>
#include <string>

#include "club/KVTCtrlItemSquad.h"
#include "club/KVTPanelSquad.h"
#include "data/Debug.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/UI.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"
#include "shell/KVTPanelManager.h"

namespace {

// Presets are numbered from 0 to this count less one. A missing store counts as 0, which makes the
// range checks below refuse every number.
int PresetCount() {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm && dm->m_lisSquadList ? static_cast<int>(dm->m_lisSquadList->Count()) : 0;
}

void EnableButton(engine::ui::ImageSwapButton* button, bool enabled) {
  if (button) button->SetIsEnabled(enabled);
}

}  // namespace

KVTCtrlPopupSquadList::KVTCtrlPopupSquadList() {
  Handle("OnClickSquadList", &KVTCtrlPopupSquadList::OnClickSquadList);
  Handle("OnClickSelect", &KVTCtrlPopupSquadList::OnClickSelect);
  Handle("OnClickExit", &KVTCtrlPopupSquadList::OnClickExit);
  Handle("OnClickAdd", &KVTCtrlPopupSquadList::OnClickAdd);
  Handle("OnClickDelete", &KVTCtrlPopupSquadList::OnClickDelete);
}

// Records the preset to return to before any row can be tried. The rows and m_iSelected are not
// set here; UpdateControl does that when it reaches the edited row.
void KVTCtrlPopupSquadList::SetDataSquadList() {
  sceneObject()->SetActive(true);
  KVTCtrlManager::inst()->SetCollider(sceneObject());
  m_bChange = false;
  EnableButton(m_btnSelect.Get(), false);
  m_iCurSquad = KVTGlobal::m_squadCurEdit;
}

void KVTCtrlPopupSquadList::UpdateControl() {
  KVTCtrlList* view = m_ctrlView.Get();
  const KVTDataManager* dm = KVTDataManager::inst();
  if (view && m_prefSquad) {
    view->DeleteAllItem();
    if (dm && dm->m_lisSquadList) {
      for (const auto& [number, item] : *dm->m_lisSquadList) {
        engine::SceneObject* row = view->AddItem(m_prefSquad);
        if (!row) continue;
        row->SetName(std::to_string(number));
        row->SetActive(true);
        const bool edited = number == KVTGlobal::m_squadCurEdit;
        if (auto* itemSquad = row->GetComponent<KVTCtrlItemSquad>()) itemSquad->SetData(number, edited);
        // Brings m_iSelected to the edited row after a rebuild. The squad panel is not refreshed
        // by this, as UpdateSquad returns at once for the preset already being edited.
        if (edited) OnClickSquadList(number);
      }
    }
    if (engine::ui::CellGrid* grid = view->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
  }
  EnableButton(m_btnAdd.Get(), PresetCount() < KVTGlobal::m_squadMaxCnt);
}

// Select becomes available once a row other than the opening preset is chosen; only
// SetDataSquadList turns it off again.
void KVTCtrlPopupSquadList::OnClickSquadList(int idx) {
  if (idx != m_iCurSquad) EnableButton(m_btnSelect.Get(), true);
  m_iSelected = idx;
  UpdateSquad(false);
}

// The force flag is for cases where the number is unchanged but the preset behind it is not, as
// after adding or deleting. The edited number is set before the panel is told, so the panel can
// already read the new one.
void KVTCtrlPopupSquadList::UpdateSquad(bool bForce) {
  if (!bForce && m_iSelected == KVTGlobal::m_squadCurEdit) return;
  if (m_iSelected < 0 || m_iSelected >= PresetCount()) {
    Debug::LogError("PopupSquadList: there is no preset " + std::to_string(m_iSelected) + " to edit");
    return;
  }
  KVTGlobal::m_squadCurEdit = m_iSelected;
  if (KVTPanelSquad* squad = KVTPanelManager::inst()->GetPanel<KVTPanelSquad>(eKVTPanel::Squad)) squad->OnUpdateSquad();
}

void KVTCtrlPopupSquadList::OnClickSelect() {
  if (m_iSelected == -1) return;
  UpdateSquad(false);
  // Must be set before OnClickExit, which would otherwise go back to the opening preset.
  m_bChange = true;
  OnClickExit();
}

// Opened on 1 with 3 being tried, closing without Select makes 1 the edited preset again and
// refreshes the panel. If nothing else was tried, UpdateSquad has nothing to do.
void KVTCtrlPopupSquadList::OnClickExit() {
  if (!m_bChange) {
    m_iSelected = m_iCurSquad;
    UpdateSquad(false);
  }
  sceneObject()->SetActive(false);
  KVTCtrlManager::inst()->ReleaseCollider(sceneObject());
}

void KVTCtrlPopupSquadList::OnClickAdd() {
  KVTDataManager* dm = KVTDataManager::inst();
  if (!dm || PresetCount() >= KVTGlobal::m_squadMaxCnt) return;
  dm->AddSquad();
  // The return point moves along, so closing without Select stays on the new preset. As
  // m_iSelected now equals the edited number, UpdateSquad would return early without the force
  // flag.
  m_iSelected = m_iCurSquad = KVTGlobal::m_squadCurEdit;
  UpdateSquad(true);
  UpdateControl();
}

void KVTCtrlPopupSquadList::OnClickDelete(int index) {
  KVTDataManager* dm = KVTDataManager::inst();
  // Taken before the deletion, so afterwards the highest valid number is count - 2. The check for
  // a single preset keeps that from going below 0.
  const int count = PresetCount();
  if (!dm || count <= 1) return;
  if (index < 0 || index >= count) {
    Debug::LogError("PopupSquadList: there is no preset " + std::to_string(index) + " to delete");
    return;
  }
  // The store renumbers the presets, keeps the edited one (or the one now in its place) and
  // makes it the saved one.
  const int editedBefore = KVTGlobal::m_squadCurEdit;
  dm->DeleteSquad(index);
  // Deleting a lower number shifts the return point down: opened on 3, deleting 1 makes it 2.
  // Deleting a higher one leaves it alone.
  if (index < m_iCurSquad)
    --m_iCurSquad;
  else if (index == m_iCurSquad)
    m_iCurSquad = KVTGlobal::m_squadCurEdit;  // the opening preset is gone: stay on the one shown
  m_iCurSquad = std::clamp(m_iCurSquad, 0, count - 2);
  // A deletion also ends a trial: the selection goes back to the return point, even if another row
  // was being tried.
  m_iSelected = m_iCurSquad;
  // The store keeps the edited number on the same preset, so the editor switches only when the
  // chosen preset is another one, or when the deleted preset was the one it showed (a tried row).
  const bool editedGone = index == editedBefore;
  // Worked out before UpdateSquad, which may change the edited number. Opened on 2 of 4 presets,
  // deleting 0 leaves the same preset edited as 1: no switch, but 1 differs from 2, so the panel
  // is only told of the new number.
  const bool switches = editedGone || m_iSelected != KVTGlobal::m_squadCurEdit;
  UpdateSquad(editedGone);
  // Without a switch the edited preset keeps its content, perhaps under a new number.
  if (!switches && KVTGlobal::m_squadCurEdit != editedBefore)
    if (KVTPanelSquad* squad = KVTPanelManager::inst()->GetPanel<KVTPanelSquad>(eKVTPanel::Squad)) squad->OnRenumberSquad();
  // UpdateSquad may have moved the edited number since the store saved its own, so it is recorded
  // again before saving. Closing without Select does not undo a deletion.
  KVTGlobal::m_squadSaved = KVTGlobal::m_squadCurEdit;
  dm->SaveSquad();
  UpdateControl();
}

namespace {

// For the fixed buttons, whose handlers take no argument. The rows use KVTButtonMessage instead,
// as their handlers need a preset number.
engine::SceneObject* MakeButton(engine::SceneObject* parent, engine::SceneObject* target, const std::string& name,
                                const std::string& message, float x, float y) {
  engine::SceneObject* button = parent->world().CreateObject(name, parent);
  button->transform().localPosition = {x, y, 0};
  button->AddComponent<engine::ui::HitBox>()->size = {120, 60, 0};
  auto* relay = button->AddComponent<engine::ui::ClickRelay>();
  relay->target = target;
  relay->functionName = message;
  return button;
}

}  // namespace

KVTCtrl* KVTCtrlPopupSquadList::Build(engine::SceneObject* root) {
  if (auto* layer = root->GetComponent<engine::ui::WidgetLayer>()) layer->depth = 30;
  auto* popup = root->AddComponent<KVTCtrlPopupSquadList>();
  // The 400 high view holds five rows of 80, the height the row factory below gives its hit box.
  KVTCtrlList* list = kvt::shell::BuildList(root, "SquadList", {{400, 400}, {400, 80}});
  list->sceneObject()->transform().localPosition = {0, 40, 0};
  popup->m_ctrlView = list;
  popup->m_btnSelect = MakeButton(root, root, "btnSelect", "OnClickSelect", -140, -220)
                           ->AddComponent<engine::ui::ImageSwapButton>();
  popup->m_btnAdd = MakeButton(root, root, "btnAdd", "OnClickAdd", 140, -220)->AddComponent<engine::ui::ImageSwapButton>();
  MakeButton(root, root, "btnExit", "OnClickExit", 220, 260);
  // The factory is kept and runs long after Build has returned, so it captures this reference by
  // value. Both row messages go to the popup's object, where the handlers are registered, not to
  // the row.
  engine::Ref<engine::SceneObject> target = root;
  popup->m_prefSquad = [target](engine::SceneObject* parent) {
    engine::World& w = parent->world();
    engine::SceneObject* row = w.CreateObject("row", parent);
    row->AddComponent<engine::ui::HitBox>()->size = {400, 80, 0};
    auto* pick = row->AddComponent<Kavetor::KVTButtonMessage>();
    pick->target = target;
    pick->functionName = "OnClickSquadList";
    auto* item = row->AddComponent<KVTCtrlItemSquad>();
    item->m_lblName = w.CreateObject("lblName", row)->AddComponent<engine::ui::TextLabel>();
    engine::SceneObject* del = w.CreateObject("btnDelete", row);
    del->transform().localPosition = {160, 0, 0};
    del->AddComponent<engine::ui::HitBox>()->size = {60, 60, 0};
    auto* delMsg = del->AddComponent<Kavetor::KVTButtonMessage>();
    delMsg->target = target;
    delMsg->functionName = "OnClickDelete";
    item->m_trmDelete = delMsg;
    return row;
  };
  return popup;
}
