/*
 * Fills a fixed sheet of day cells from the daily reward table each time the popup is shown, so a
 * later call with a new count redraws the same cells. SetPopup takes the modal blocker, then pairs
 * cell i with table row i and hands both to the cell, which looks up the item and works out its
 * own check mark. OnClickExit gives the blocker back. Build must have run first, since it creates
 * the cells and the references that SetPopup walks.
 */
#include "modes/KVTCtrlPopupDailyCheck.h"

#include <string>

#include "engine/text/Text.h"
#include "modes/KVTModesScene.h"
#include "shell/KVTCtrlManager.h"

using engine::text::Format;

void KVTCtrlItemDaily::SetData(const sDataDaily& data, bool bIsReward, int nDailyCount) {
  const KVTDataManager* dm = KVTDataManager::inst();
  if (!dm) return;
  const sDataItem item = dm->GetItem(data.iReward);
  if (item.iID == 0) return;
  const std::u16string name = dm->GetString(u"item", item.szKeyName);
  // A single item shows its name with the item's first description in brackets; any other count
  // goes on the line above the name, so a count of 3 gives "3", then the name.
  if (auto* l = m_lblName.Get())
    l->text = data.iCount == 1 ? Format(u"{0}\n({1})", name, dm->GetString(u"item", item.szKeyDes1))
                               : Format(u"{0}\n{1}", data.iCount, name);
  if (auto* l = m_lblDay.Get()) l->text = Format(dm->GetString(u"label", u"days"), data.iID);
  if (auto* s = m_sprIcon.Get()) s->spriteName = engine::text::ToUtf8(Format(u"Icon_Item_{0}", item.szKeyType));
  // Cells are refilled on every showing, so the marker is hidden first and only the day being paid
  // turns it on again.
  modes_scene::SetShown(m_sprReward ? m_sprReward->sceneObject() : nullptr, false);
  float check = 1;
  // With a count of 5 and bIsReward set, days 1 to 4 keep the check, day 5 shows the marker
  // without a check and day 6 on shows neither. With bIsReward false, day 5 is checked too.
  if (data.iID > nDailyCount) {
    check = 0;
  } else if (data.iID == nDailyCount && bIsReward) {
    modes_scene::SetShown(m_sprReward ? m_sprReward->sceneObject() : nullptr, true);
    check = 0;
  }
  // The mark is hidden through its alpha, so its object stays active.
  if (auto* s = m_sprCheckMark.Get()) s->SetAlpha(check);
}

KVTCtrlPopupDailyCheck::KVTCtrlPopupDailyCheck() { Handle("OnClickExit", &KVTCtrlPopupDailyCheck::OnClickExit); }

void KVTCtrlPopupDailyCheck::SetPopup(bool bIsReward, int nDailyCount) {
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(sceneObject());
  const KVTDataManager* dm = KVTDataManager::inst();
  // Without a data manager the list is empty and the loop below hides all the cells.
  const std::vector<sDataDaily> rows = dm ? dm->GetDailyList() : std::vector<sDataDaily>{};
  for (size_t i = 0; i < m_ctrlItemDaily.size(); ++i) {
    KVTCtrlItemDaily* cell = m_ctrlItemDaily[i].Get();
    if (!cell) continue;
    // Table rows past kCells have no cell and are not shown.
    if (i < rows.size()) {
      cell->SetData(rows[i], bIsReward, nDailyCount);
      cell->sceneObject()->SetActive(true);
    } else {
      cell->sceneObject()->SetActive(false);
    }
  }
}

void KVTCtrlPopupDailyCheck::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupDailyCheck::Build(engine::SceneObject* root) {
  using namespace modes_scene;
  auto* popup = root->AddComponent<KVTCtrlPopupDailyCheck>();
  popup->m_lblTitle = Label(root, "lblTitle", {0, 300, 0});
  engine::SceneObject* days = Node(root, "Days");
  for (int i = 0; i < kCells; ++i) {
    engine::SceneObject* o = Node(days, "Day" + std::to_string(i + 1),
                                  {static_cast<float>(-450 + 150 * (i % 7)), static_cast<float>(220 - 110 * (i / 7)), 0});
    auto* cell = o->AddComponent<KVTCtrlItemDaily>();
    cell->m_lblDay = Label(o, "lblDay");
    cell->m_lblName = Label(o, "lblName");
    cell->m_sprIcon = Node(o, "sprIcon")->AddComponent<engine::ui::SheetImage>();
    cell->m_sprCheckMark = Node(o, "sprCheckMark")->AddComponent<engine::ui::SheetImage>();
    cell->m_sprReward = Node(o, "sprReward")->AddComponent<engine::ui::SheetImage>();
    popup->m_ctrlItemDaily[static_cast<size_t>(i)] = cell;
  }
  Button(root, root, "btnExit", "OnClickExit", {560, 300, 0});
  return popup;
}
