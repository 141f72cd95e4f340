/*
 * Lists the rewards of one tournament and checks the row that matches the club's standing.
 * SetPopup stores the tournament type, the tournament the club joined and its rank; UpdateControl
 * then rebuilds the list from the shared reward table, keeping the rows of that type. Each row
 * decides through IsMine whether it gets the check. SetPopup therefore has to come before the
 * refresh, or the rows are built from the earlier values.
 */
#include "modes/KVTCtrlPopupTourReward.h"

#include <string>

#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "modes/KVTModesScene.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

namespace {

// Without a data manager the text is empty, so labels go blank but callers need no check.
std::u16string Text(std::u16string_view category, std::u16string_view key) {
  const KVTDataManager* data = KVTDataManager::inst();
  return data ? data->GetString(category, key) : std::u16string{};
}

}  // namespace

bool KVTCtrlItemTourReward::IsMine(int rowRank, int iType, int myJoin, int myRank) {
  if (iType != myJoin) return false;  // a standing counts only in the tournament it was earned in
  // The row of rank 32 also takes the ranks beyond it: rank 57 checks row 32, while rank 8 checks
  // only a row of rank 8. A rank above 32 in number has no exact match to wait for.
  return rowRank == myRank || (rowRank == kLastPaidRank && myRank >= kLastPaidRank);
}

void KVTCtrlItemTourReward::SetData(const sDataTournament& data, int iType, int myJoin, int myRank) {
  if (auto* l = m_lblGrade.Get()) l->text = data.szRank;
  // Item name, a space, then the count with its unit directly behind it.
  if (auto* l = m_lblReward1.Get())
    l->text = Text(u"item", data.szKeyRewardItem) + u" " + data.szKeyRewardCount + Text(u"item", u"EA");
  // The amount is text, so no reward is recognised by the exact string "0" and shown as a dash
  // without a unit.
  if (auto* l = m_lblReward2.Get())
    l->text = data.szKeyRewardSP == u"0" ? u"-" : data.szKeyRewardSP + u" " + Text(u"item", u"SP");
  // Alpha is written both ways, 1 or 0, so the mark's look never depends on its starting colour.
  if (auto* mark = m_sprCheckMark.Get()) mark->color.a = IsMine(data.iRank, iType, myJoin, myRank) ? 1.0f : 0.0f;
}

KVTCtrlPopupTourReward::KVTCtrlPopupTourReward() { Handle("OnClickExit", &KVTCtrlPopupTourReward::OnClickExit); }

void KVTCtrlPopupTourReward::OnCreate() { modes_scene::SetShown(m_pfItem.Get(), false); }

void KVTCtrlPopupTourReward::SetPopup(int type, int myJoin, int myRank) {
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) controls->SetCollider(sceneObject());
  // These three values are what UpdateControl filters and checks by. Before the first call
  // m_myJoin is -1 and m_type 0, which differ, so no row would be checked.
  m_type = type;
  m_myJoin = myJoin;
  m_myRank = myRank;
  // Type 0 has its own title; any other type gets the second one.
  if (auto* l = m_lblTitle.Get()) l->text = Text(u"label", type == 0 ? u"euroleague" : u"championleague");
}

void KVTCtrlPopupTourReward::UpdateControl() {
  KVTCtrlList* list = m_ctrlView.Get();
  const KVTDataManager* data = KVTDataManager::inst();
  if (!list || !data || !m_rowTemplate) return;
  list->DeleteAllItem();
  list->BeginAdd();
  const auto& rows = data->m_listTour;
  for (size_t i = 0; i < rows.size(); ++i) {
    // The table holds the rows of all tournaments. Names keep the table index, so if rows 0 and 1
    // belong to another type the first row shown is named "2".
    if (rows[i].iType != m_type) continue;
    engine::SceneObject* row = list->Adding(m_rowTemplate);
    if (!row) continue;
    row->SetName(std::to_string(i));
    row->SetActive(true);
    if (auto* item = row->GetComponent<KVTCtrlItemTourReward>()) item->SetData(rows[i], m_type, m_myJoin, m_myRank);
  }
  list->EndAdd();
  Kavetor::KVTGridController::ArrangeGrid(list->m_grid.Get(), true);
}

void KVTCtrlPopupTourReward::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) controls->ReleaseCollider(sceneObject());
}

namespace {

// Used for both the template and the list rows, so the two have the same parts; only the active
// flag differs.
engine::SceneObject* MakeRewardRow(engine::SceneObject* parent, bool active) {
  engine::SceneObject* row = parent->world().CreateObject("objRow", parent, active);
  auto* item = row->AddComponent<KVTCtrlItemTourReward>();
  item->m_lblGrade = modes_scene::Label(row, "lblGrade", {-150, 0, 0});
  item->m_lblReward1 = modes_scene::Label(row, "lblReward1");
  item->m_lblReward2 = modes_scene::Label(row, "lblReward2", {100, 0, 0});
  item->m_sprCheckMark = modes_scene::Node(row, "sprCheckMark", {180, 0, 0})->AddComponent<engine::ui::SheetImage>();
  return row;
}

}  // namespace

KVTCtrl* KVTCtrlPopupTourReward::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupTourReward>();
  popup->m_lblTitle = modes_scene::Label(root, "lblTitle", {0, 250, 0});
  // Created inactive under the popup itself, outside the list, so clearing the list does not
  // concern it.
  popup->m_pfItem = MakeRewardRow(root, false);
  popup->m_rowTemplate = [](engine::SceneObject* parent) { return MakeRewardRow(parent, true); };
  kvt::shell::ListLayout layout;
  layout.viewSize = {400, 400};
  layout.cellSize = {400, 60};
  KVTCtrlList* list = kvt::shell::BuildList(root, "lstReward", layout);
  popup->m_ctrlView = list;
  modes_scene::Button(root, root, "btnExit", "OnClickExit", {220, 250, 0});
  return popup;
}
