/*
 * Lets the player combine two stored items and sends the request for it. SetPopup takes the first
 * item from a storage row, OnClickItemSelect opens the picker, and SetSelectedItem takes the
 * second row, builds the preview and enables the combine button. OnClickApply checks the price and
 * asks for confirmation; the request goes out in OnPopupOK, which then closes the popup without
 * waiting for the outcome. m_itemID2 stays -1 until a second item is chosen, and both of these
 * last steps stop on that value.
 */
#include "economy/equipment/KVTCtrlPopupItemCombine.h"

#include "club/KVTClubManager.h"
#include "club/KVTCtrlFieldItemRows.h"
#include "economy/equipment/KVTCtrlItemCabinet.h"
#include "economy/equipment/KVTCtrlPopupCabinetSelectItem.h"
#include "economy/equipment/KVTEquipBuild.h"
#include "economy/equipment/KVTEquipText.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

namespace {

namespace text = engine::text;
using kvt::economy::Text;

// Highest type that the preview lists for two items at kMaxLevel.
constexpr int kRareType = 3;
constexpr int kTopGrowingGrade = 5;  // from this grade on the preview keeps the grade

void SetLabel(const engine::Ref<engine::ui::TextLabel>& label, std::u16string value, bool shown) {
  if (engine::ui::TextLabel* l = label.Get()) {
    l->text = std::move(value);
    l->sceneObject()->SetActive(shown);
  }
}

}  // namespace

KVTCtrlPopupItemCombine::KVTCtrlPopupItemCombine() {
  Handle("OnClickItemSelect", &KVTCtrlPopupItemCombine::OnClickItemSelect);
  Handle("OnClickApply", &KVTCtrlPopupItemCombine::OnClickApply);
  Handle("OnClickExit", &KVTCtrlPopupItemCombine::OnClickExit);
  Handle("OnPopupOK", &KVTCtrlPopupItemCombine::OnPopupOK);
}

// Copies the ID and the values out of the row instead of keeping the row, so the later steps do
// not depend on it. Opening again drops an earlier second item, its icon and the preview.
void KVTCtrlPopupItemCombine::SetPopup(engine::SceneObject* parent, KVTCtrlItemCabinet* row) {
  if (!row) return;
  sceneObject()->SetActive(true);
  if (KVTCtrlList* preview = m_listNation.Get()) preview->DeleteAllItem();
  // Paired with ReleaseCollider in OnClickExit; each way of closing has to pass through there.
  KVTCtrlManager::inst()->SetCollider(sceneObject());
  if (KVTCtrlFieldItemEquip* second = m_ctrlItem2.Get()) second->sceneObject()->SetActive(false);
  if (engine::ui::ImageSwapButton* b = m_btnCombine.Get()) b->SetIsEnabled(false);
  SetLabel(m_lblResult, Text(u"itemCombine", u"select"), true);
  m_parent = parent;
  const CCabinet& data = row->m_data;
  m_itemID1 = row->GetID();
  m_itemID2 = -1;
  m_itemType = data.GetInt(eKVTMSGCabinet::Type);
  m_itemWearType = data.GetInt(eKVTMSGCabinet::WearType);
  m_itemPosType = data.GetInt(eKVTMSGCabinet::PosType);
  m_itemGrade = data.GetInt(eKVTMSGCabinet::Grade);
  m_itemLevel = data.GetInt(eKVTMSGCabinet::Level);
  m_itemLevelFail = data.GetInt(eKVTMSGCabinet::LevelFail);
  if (KVTCtrlFieldItemEquip* first = m_ctrlItem1.Get())
    first->SetData(m_itemType, m_itemWearType, m_itemPosType, m_itemGrade, m_itemLevel, -1, 0);
  // Grades past the price table combine at a price the server knows.
  const std::optional<int> price = kvt::economy::CombinePrice(m_itemGrade);
  // A grade without a table price shows "?" but does not bar the combination.
  if (engine::ui::TextLabel* l = m_lblPrice.Get()) l->text = price ? text::Format(u"{0:n0}", *price) : std::u16string(u"?");
}

void KVTCtrlPopupItemCombine::OnClickItemSelect() {
  // The first item's ID goes along with the type and grade that the second one has to share.
  if (auto* pick = KVTCtrlManager::inst()->GetCtrl<KVTCtrlPopupCabinetSelectItem>(eCtrl::PopupCabinetSelectItem))
    pick->SetPopup(m_itemID1, m_itemType, m_itemGrade);
}

// May be called again to change the choice: the new ID replaces the old one, and the preview is
// emptied first so that icons of the earlier choice do not pile up.
void KVTCtrlPopupItemCombine::SetSelectedItem(KVTCtrlItemCabinet* row) {
  if (!row) return;
  const CCabinet& data = row->m_data;
  m_itemID2 = row->GetID();
  const int grade = data.GetInt(eKVTMSGCabinet::Grade);
  const int level = data.GetInt(eKVTMSGCabinet::Level);
  if (KVTCtrlFieldItemEquip* second = m_ctrlItem2.Get()) {
    second->SetData(data.GetInt(eKVTMSGCabinet::Type), data.GetInt(eKVTMSGCabinet::WearType),
                    data.GetInt(eKVTMSGCabinet::PosType), grade, level, -1, 0);
    second->sceneObject()->SetActive(true);
  }
  KVTCtrlList* preview = m_listNation.Get();
  if (preview) preview->DeleteAllItem();
  if (engine::ui::TextLabel* l = m_lblResult.Get()) l->sceneObject()->SetActive(false);
  // Adds one preview icon, with position 0 and no socket; without a list or a template it does
  // nothing.
  auto add = [&](int type, int wear, int g, int lv) {
    if (!preview || !m_prefNation) return;
    engine::SceneObject* o = preview->AddItem(m_prefNation);
    if (!o) return;
    o->SetActive(true);
    if (auto* icon = o->GetComponent<KVTCtrlFieldItemEquip>()) icon->SetData(type, wear, 0, g, lv, -1, 0);
  };
  // Two items at level 10 can rise in type. For type 1 this lists types 1, 2 and 3 in three wear
  // types each, nine icons: type 1 at level 10, the higher types at level 0. For type 3 just three
  // icons remain.
  if (level == kMaxLevel && m_itemLevel == kMaxLevel) {
    for (int t = m_itemType; t <= kRareType; ++t)
      for (int wear = 0; wear < 3; ++wear) add(t, wear, grade, t == m_itemType ? kMaxLevel : 0);
  } else if (grade < kTopGrowingGrade) {
    // Below grade 5 the grade may stay or rise by one: grade 3 lists grades 3 and 4, six icons at
    // level 0.
    for (int g = grade; g <= grade + 1; ++g)
      for (int wear = 0; wear < 3; ++wear) add(m_itemType, wear, g, 0);
  } else {
    // From grade 5 on the preview shows the same grade, one icon for each of the three wear types.
    for (int wear = 0; wear < 3; ++wear) add(m_itemType, wear, grade, 0);
  }
  // Arranged once, after the last icon has been added.
  if (engine::ui::CellGrid* grid = preview ? preview->m_grid.Get() : nullptr) Kavetor::KVTGridController::ArrangeGrid(grid, true);
  SetLabel(m_lblResult, Text(u"itemCombine", u"normal1"), true);
  if (engine::ui::ImageSwapButton* b = m_btnCombine.Get()) b->SetIsEnabled(true);
}

void KVTCtrlPopupItemCombine::OnClickApply() {
  if (m_itemID2 == -1) return;
  const std::optional<int> price = kvt::economy::CombinePrice(m_itemGrade);
  const KVTClubManager* club = KVTClubManager::inst();
  // A known price needs a club with enough SP, so a missing club counts as too little. An unknown
  // price skips this test and is left to the server.
  if (price && (!club || club->GetSP() < *price)) {
    // No object is given to receive the answer, and the handle differs from kConfirmHandle, so
    // this notice cannot start a combination.
    KVTCtrlManager::inst()->ActivePopup(kNotEnoughSPHandle, nullptr, ePopupType::Confirm, Text(u"popupMsg", u"notEnoughSP"));
    return;
  }
  KVTCtrlManager::inst()->ActivePopup(kConfirmHandle, sceneObject(), ePopupType::Confirm, Text(u"popupMsg", u"continue"));
}

void KVTCtrlPopupItemCombine::OnPopupOK(int handle) {
  // The second item is tested again because the answer comes later than the question, and SetPopup
  // may have reset the choice in between.
  if (handle != kConfirmHandle || m_itemID2 == -1) return;
  KVTWebServer::inst()->RequestWebServerCombineEquipment(m_itemID1, m_itemID2);
  OnClickExit();
}

void KVTCtrlPopupItemCombine::OnClickExit() {
  sceneObject()->SetActive(false);
  KVTCtrlManager::inst()->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupItemCombine::Build(engine::SceneObject* root) {
  using namespace kvt::economy;
  if (auto* layer = root->GetComponent<engine::ui::WidgetLayer>()) layer->depth = 15;
  auto* popup = root->AddComponent<KVTCtrlPopupItemCombine>();
  popup->m_ctrlItem1 = KVTCtrlItemCabinet::MakeIcon(root, "Item1")->GetComponent<KVTCtrlFieldItemEquip>();
  engine::SceneObject* second = KVTCtrlItemCabinet::MakeIcon(root, "Item2");
  second->transform().localPosition = {160, 150, 0};
  popup->m_ctrlItem2 = second->GetComponent<KVTCtrlFieldItemEquip>();
  popup->m_lblResult = Node(root, "lblResult")->AddComponent<engine::ui::TextLabel>();
  popup->m_lblPrice = Node(root, "lblPrice")->AddComponent<engine::ui::TextLabel>();
  popup->m_listNation = kvt::shell::BuildList(root, "Preview", {{400, 200}, {100, 100}, engine::ui::ScrollArea::Movement::Vertical, 4, false});
  MessageButton(root, root, "btnSelect", "OnClickItemSelect")->transform().localPosition = {160, 50, 0};
  engine::SceneObject* combine = MessageButton(root, root, "btnCombine", "OnClickApply");
  combine->transform().localPosition = {0, -260, 0};
  popup->m_btnCombine = combine->AddComponent<engine::ui::ImageSwapButton>();
  MessageButton(root, root, "btnExit", "OnClickExit")->transform().localPosition = {220, 260, 0};
  // SetSelectedItem looks for a KVTCtrlFieldItemEquip on what this template makes; an object
  // without one would appear as an icon with no data.
  popup->m_prefNation = [](engine::SceneObject* parent) { return KVTCtrlItemCabinet::MakeIcon(parent, "preview"); };
  root->SetActive(false);
  return popup;
}
