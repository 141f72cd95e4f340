/*
 * Shows what a club level-up changes as pairs of old and new values. SetPopup takes the old level
 * and card capacity from KVTClubManager and the new ones from its argument, looks up the table row
 * of each level for the remaining values, fills the labels and shows the popup last. OnClickExit
 * only hides it.
 */
#include "club/KVTCtrlPopupLevelup.h"

#include <string>

#include "club/KVTClubManager.h"
#include "club/KVTClubWidgets.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "platform/KVTAnalyticsManager.h"
#include "shell/KVTCtrlManager.h"

namespace ui = engine::ui;
namespace text = engine::text;

using kvt::club::SetLabel;

KVTCtrlPopupLevelup::KVTCtrlPopupLevelup() { Handle("OnClickExit", &KVTCtrlPopupLevelup::OnClickExit); }

// If the manager already held the new record, both sides of each pair would be equal and the
// facility line would be hidden.
void KVTCtrlPopupLevelup::SetPopup(const CClubInfo& newClubInfo) {
  const KVTClubManager* club = KVTClubManager::inst();
  const KVTDataManager* dm = KVTDataManager::inst();
  const int oldLevel = club ? club->GetClubLevel() : 0;
  const int newLevel = newClubInfo.GetInt(eKVTMSGClubInfo::Level);
  const int oldCapacity = club ? club->GetClubPlayerCardMaxCount() : 0;
  const int newCapacity = newClubInfo.GetInt(eKVTMSGClubInfo::PlayerCardMaxCount);
  // Without a data manager both rows are default ones, so the popup still opens, with equal values
  // on the two sides.
  const sDataClubLevel oldRow = dm ? dm->GetClubLevel(oldLevel) : sDataClubLevel{};
  const sDataClubLevel newRow = dm ? dm->GetClubLevel(newLevel) : sDataClubLevel{};
  const std::u16string sec = dm ? dm->GetString(u"time", u"sec") : std::u16string{};

  SetLabel(m_lblLevel, text::Format(u"{0}", newLevel));
  SetLabel(m_lblContent1, text::Format(u"{0} ▶ {1}", oldCapacity, newCapacity));
  SetLabel(m_lblContent2, text::Format(u"{0} ▶ {1}", oldRow.iStamina, newRow.iStamina));
  // The values come first and the unit is passed twice, so the placeholders are out of order: 30
  // and 25 with the unit "s" give "30s ▶ 25s".
  SetLabel(m_lblContent3, text::Format(u"{0}{2} ▶ {1}{3}", oldRow.iCondiCooltime, newRow.iCondiCooltime, sec, sec));
  // The line is switched on as well as off, because the same popup object serves later level-ups.
  // Limits 3 and 3 hide it; 3 and 4 show "Lv.3 ▶ Lv.4".
  const bool limitChanged = oldRow.iSocialLevelLimit != newRow.iSocialLevelLimit;
  if (engine::SceneObject* sub = m_objSubContent.Get()) sub->SetActive(limitChanged);
  if (limitChanged)
    SetLabel(m_lblContent4, text::Format(u"Lv.{0} ▶ Lv.{1}", oldRow.iSocialLevelLimit, newRow.iSocialLevelLimit));
  if (KVTAnalyticsManager* analytics = KVTAnalyticsManager::Existing()) analytics->SetLevelup(newLevel);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetShown(eCtrl::PopupLevelup, true);
}

void KVTCtrlPopupLevelup::OnClickExit() {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetShown(eCtrl::PopupLevelup, false);
}

KVTCtrl* KVTCtrlPopupLevelup::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupLevelup>();
  using kvt::club::MakeLabel;
  popup->m_lblLevel = MakeLabel(root, "lblLevel", 0, 160);
  popup->m_lblContent1 = MakeLabel(root, "lblContent1", 0, 100);
  popup->m_lblContent2 = MakeLabel(root, "lblContent2", 0, 60);
  popup->m_lblContent3 = MakeLabel(root, "lblContent3", 0, 20);
  popup->m_objSubContent = root->world().CreateObject("objSubContent", root);
  // Placed under objSubContent, not the root, so that switching that one object hides the whole
  // line.
  popup->m_lblContent4 = MakeLabel(popup->m_objSubContent.Get(), "lblContent4", 0, -20);
  kvt::club::MakeButton(root, root, "btnExit", "OnClickExit", 0, -120);
  return popup;
}
