/*
 * Fills one notice row with its two texts and its button parameter, and lets the player dismiss
 * it.
 */
#include "modes/KVTCtrlNoticesItem.h"

#include "data/KVTDataManager.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTGridController.h"

KVTCtrlNoticesItem::KVTCtrlNoticesItem() { Handle("OnClickExit", &KVTCtrlNoticesItem::OnClickExit); }

void KVTCtrlNoticesItem::SetNoticesData(KVTCtrlList* parentList, int iTabIndex, const std::u16string& szParam) {
  // Kept for OnClickExit, which must lay out this list again once the row is hidden.
  m_parentList = parentList;
  if (auto* button = sceneObject()->GetComponent<Kavetor::KVTButtonMessage>()) button->parameter = iTabIndex;
  const KVTDataManager* dm = KVTDataManager::inst();
  // A missing child or label is skipped; without the data manager the texts become empty.
  auto set = [&](const char* child, const std::u16string& text) {
    if (engine::SceneObject* o = sceneObject()->FindChild(child))
      if (auto* label = o->GetComponent<engine::ui::TextLabel>()) label->text = text;
  };
  set("lblContent1", dm ? dm->GetString(u"notices", szParam + u"1") : u"");
  set("lblContent2", dm ? dm->GetString(u"notices", u"goClubmanager") : u"");
}

void KVTCtrlNoticesItem::OnClickExit() {
  // The row stays in the list under its name, so KVTCtrlHomeListItem::AddNotices can show it
  // again. Laying out after hiding lets the grid take the change into account.
  sceneObject()->SetActive(false);
  if (KVTCtrlList* list = m_parentList.Get()) Kavetor::KVTGridController::ArrangeGrid(list->m_grid.Get(), true);
}
