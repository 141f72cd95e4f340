/*
 * Keeps the home side list current by name: an entry is looked up, added from its template only
 * when missing, and switched on or off instead of being deleted. The contents of event rows, buff
 * icons and items in use are left to the KVTHomeHooks functions, which may be unset; notice rows
 * are filled by KVTCtrlNoticesItem. SetEventBuffInfo hides all icons of the small view, including
 * the association ones, so SetAssosiationBuffInfo has to run after it for those to show.
 */
#include "modes/KVTCtrlHomeListItem.h"

#include "club/KVTClubManager.h"
#include "engine/text/Text.h"
#include "modes/KVTCtrlNoticesItem.h"
#include "modes/KVTHomeHooks.h"
#include "shell/KVTGridController.h"

void KVTCtrlHomeListItem::OnCreate() {
  for (const auto& view : m_ctrlUsingItem)
    if (view) view->SetActive(false);
}

// Returns null when there is no list, or when the name is missing and no row can be made. A row
// found by name comes back in whatever active state it had, so callers set that state themselves.
engine::SceneObject* KVTCtrlHomeListItem::FindOrAdd(KVTCtrlList* list, const KVTRowTemplate& prefab,
                                                    const std::string& name) {
  if (!list) return nullptr;
  if (engine::SceneObject* row = list->GetListItem(name)) return row;
  if (!prefab) return nullptr;
  engine::SceneObject* row = list->AddItem(prefab);
  if (row) row->SetName(name);
  return row;
}

void KVTCtrlHomeListItem::Arrange(KVTCtrlList* list) {
  if (list) Kavetor::KVTGridController::ArrangeGrid(list->m_grid.Get(), true);
}

void KVTCtrlHomeListItem::SetUsingItem() {
  // View and column are paired by position: view 0 gets column 55, view 1 column 57, view 2 column
  // 54.
  for (size_t i = 0; i < m_ctrlUsingItem.size(); ++i)
    if (engine::SceneObject* view = m_ctrlUsingItem[i].Get(); view && KVTHomeHooks::SetUsingItem)
      KVTHomeHooks::SetUsingItem(view, kUsingItemColumns[i]);
  Arrange(m_ctrlLongView.Get());
}

void KVTCtrlHomeListItem::SetEventBuffInfo(const CBuffEventInfoList& cBuffList) {
  KVTCtrlList* view = m_ctrlSmallView.Get();
  if (!view) return;
  for (int i = 0; i < view->GetChildCount(); ++i)
    if (engine::SceneObject* icon = view->GetChild(i)) icon->SetActive(false);
  for (const CBuffEventInfo& buff : cBuffList.cBuffEventInfo) {
    engine::SceneObject* icon = FindOrAdd(view, m_prepBuffInfo, std::to_string(buff.GetInt(eKVTMSGBuffEventInfo::BuffEventID)));
    if (!icon) continue;
    icon->SetActive(true);
    if (KVTHomeHooks::SetEventBuff) KVTHomeHooks::SetEventBuff(icon, buff);
  }
  Arrange(view);
}

void KVTCtrlHomeListItem::SetAssosiationBuffInfo() {
  const KVTClubManager* club = KVTClubManager::inst();
  KVTCtrlList* view = m_ctrlSmallView.Get();
  if (!club || !view || !club->cAssociationBuildingInfo) return;
  const CAssociationBuildingInfo& info = *club->cAssociationBuildingInfo;
  for (int i = 0; i < 5; ++i) {
    // Level and seconds lie in pairs from column 3 on: building 0 uses columns 3 and 4, building 2
    // uses 7 and 8 and the icon named "10003".
    const int level = info.GetInt(3 + 2 * i), seconds = info.GetInt(4 + 2 * i);
    // No seconds left means no icon is added or switched on; hiding older icons is left to
    // SetEventBuffInfo.
    if (seconds == 0) continue;
    engine::SceneObject* icon = FindOrAdd(view, m_prepBuffInfo, std::to_string(kAssociationBuffBase + i));
    if (!icon) continue;
    icon->SetActive(true);
    if (KVTHomeHooks::SetAssosiationBuff) KVTHomeHooks::SetAssosiationBuff(icon, kAssociationBuffBase + i, level, seconds);
  }
  Arrange(view);
}

void KVTCtrlHomeListItem::SetEventInfo() {
  const KVTClubManager* club = KVTClubManager::inst();
  KVTCtrlList* view = m_ctrlLongView.Get();
  if (!club || !view || !club->m_listEvent || club->m_listEvent->empty()) return;
  const std::vector<CEvent>& events = *club->m_listEvent;
  // Going backwards adds the newest entries of the vector's end first; rows that already exist are
  // only refreshed.
  for (auto it = events.rbegin(); it != events.rend(); ++it) {
    engine::SceneObject* row = FindOrAdd(view, m_ctrlEventItemPref, std::to_string(it->GetInt(eKVTMSGEvent::EventID)));
    if (!row) continue;
    if (KVTHomeHooks::SetEventItem) KVTHomeHooks::SetEventItem(row, *it);
    // Events that are not running get a row too, but a hidden one, which a later call can switch
    // on under the same id.
    row->SetActive(it->GetInt(eKVTMSGEvent::EventFlag) == 1);
  }
  Arrange(view);
}

void KVTCtrlHomeListItem::AddNotices(const std::u16string& szNotices, int tabIndex) {
  KVTCtrlList* view = m_ctrlLongView.Get();
  if (!view) return;
  const std::string name = engine::text::ToUtf8(szNotices);
  engine::SceneObject* row = view->GetListItem(name);
  // Text and tab index are set only when the row is made. A later call with the same name just
  // shows the row again, with its first tab index.
  if (!row && m_ctrlNoticesPref) {
    row = view->AddItem(m_ctrlNoticesPref);
    if (row) {
      row->SetName(name);
      if (auto* notice = row->GetComponent<KVTCtrlNoticesItem>()) notice->SetNoticesData(view, tabIndex, szNotices);
    }
  }
  if (row) row->SetActive(true);
  Arrange(view);
}

void KVTCtrlHomeListItem::RemoveNotices(const std::u16string& szNotices) {
  KVTCtrlList* view = m_ctrlLongView.Get();
  if (!view) return;
  // Hidden, not deleted, so AddNotices finds it again by the same UTF-8 name.
  if (engine::SceneObject* row = view->GetListItem(engine::text::ToUtf8(szNotices))) row->SetActive(false);
  Arrange(view);
}
