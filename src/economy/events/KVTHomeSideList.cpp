/*
 * Connects the home screen to the controls of its side list through hook functions.
 * RegisterHomeSideList fills the hooks; when one is called, a helper finds the control on the
 * given object or adds it and binds its parts, and the data is then passed on to that control. The
 * home screen's objects thus need no controls of their own beforehand. The reward box differs: its
 * control comes from the control manager.
 */
#include "economy/events/KVTHomeSideList.h"

#include <string>

#include "economy/events/KVTCtrlBuffDesc.h"
#include "economy/events/KVTCtrlEventBuff.h"
#include "economy/events/KVTCtrlEventItemInfo.h"
#include "economy/events/KVTCtrlPopupEventBox.h"
#include "economy/events/KVTCtrlUsingItemInfo.h"
#include "engine/SceneObject.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "modes/KVTHomeHooks.h"
#include "shell/KVTCtrlManager.h"

namespace kvt::economy {

namespace {

// The club record columns of the items in use this folder shows; the subscription column has
// no item row.
constexpr int kAddExpItem = 55;
constexpr int kQuickViewItem = 57;

// Gives null both for a missing child and for a child without the component, so a template may
// leave parts out and the matching reference stays empty.
template <class T>
T* Part(engine::SceneObject* row, const std::string& name) {
  engine::SceneObject* part = row->FindChild(name);
  return part ? part->GetComponent<T>() : nullptr;
}

// Finds or adds: a row that already has the control is returned as it is, so the parts are bound
// by name once and later fills only replace the data.
KVTCtrlEventItemInfo* EventRow(engine::SceneObject* row) {
  if (auto* info = row->GetComponent<KVTCtrlEventItemInfo>()) return info;
  auto* info = row->AddComponent<KVTCtrlEventItemInfo>();
  info->m_sprIcon = Part<engine::ui::SheetImage>(row, "sprIcon");
  info->m_lblItemName = Part<engine::ui::TextLabel>(row, "lblName");
  info->m_lblItemDesc = Part<engine::ui::TextLabel>(row, "lblPeriod");
  return info;
}

// The icon gets its own notice, hidden until a tap.
KVTCtrlEventBuff* BuffIcon(engine::SceneObject* icon) {
  if (auto* buff = icon->GetComponent<KVTCtrlEventBuff>()) return buff;
  auto* buff = icon->AddComponent<KVTCtrlEventBuff>();
  buff->m_sprIcon = Part<engine::ui::SheetImage>(icon, "sprIcon");
  engine::SceneObject* desc = icon->FindChild("BuffDesc");
  // A notice already present in the template is used; one is made only where the child is missing.
  if (!desc) desc = KVTCtrlBuffDesc::Make(icon, "BuffDesc", true);
  buff->m_popupBuffDesc = desc->GetComponent<KVTCtrlBuffDesc>();
  desc->SetActive(false);
  return buff;
}

// Same find-or-add as EventRow, for the views of items in use.
KVTCtrlUsingItemInfo* UsingItem(engine::SceneObject* view) {
  if (auto* item = view->GetComponent<KVTCtrlUsingItemInfo>()) return item;
  auto* item = view->AddComponent<KVTCtrlUsingItemInfo>();
  item->m_lblName = Part<engine::ui::TextLabel>(view, "lblName");
  item->m_lblDesc = Part<engine::ui::TextLabel>(view, "lblDesc");
  return item;
}

}  // namespace

// Has to run before the home screen calls the hooks. Running it again only assigns the same
// functions anew.
void RegisterHomeSideList() {
  KVTHomeHooks::SetEventItem = [](engine::SceneObject* row, const CEvent& e) {
    if (row) EventRow(row)->SetData(e);
  };
  KVTHomeHooks::SetEventBuff = [](engine::SceneObject* icon, const CBuffEventInfo& info) {
    if (icon) BuffIcon(icon)->SetEventBuffData(info);
  };
  KVTHomeHooks::SetAssosiationBuff = [](engine::SceneObject* icon, int buffID, int level, int seconds) {
    if (icon) BuffIcon(icon)->SetAssosiationBuffData(buffID, level, seconds);
  };
  KVTHomeHooks::SetUsingItem = [](engine::SceneObject* view, int column) {
    // A column other than 55 or 57 is ignored before UsingItem runs, so such a view does not even
    // get a control.
    if (view && (column == kAddExpItem || column == kQuickViewItem)) UsingItem(view)->SetUsingItemInfo(column);
  };
  KVTHomeHooks::OpenEventBox = [](const CReceiveItemList& list) {
    // Without a control manager or the box control the list is dropped silently.
    if (!KVTCtrlManager::HasInstance()) return;
    if (auto* box = KVTCtrlManager::inst()->GetCtrl<KVTCtrlPopupEventBox>(eCtrl::PopupEventBox3D)) box->SetPopup(list);
  };
}

}  // namespace kvt::economy
