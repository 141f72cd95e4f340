#include "club/KVTCtrlPopupLevelup.h"

#include <string>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/ClickRelay.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/SheetImage.h"
#include "platform/KVTAnalyticsManager.h"
#include "shell/KVTCtrlManager.h"

namespace ui = engine::ui;
namespace text = engine::text;

namespace {

void SetText(engine::Ref<ui::TextLabel>& label, std::u16string value) {
  if (ui::TextLabel* l = label.Get()) l->text = std::move(value);
}

}  // namespace

KVTCtrlPopupLevelup::KVTCtrlPopupLevelup() { Handle("OnClickExit", &KVTCtrlPopupLevelup::OnClickExit); }

void KVTCtrlPopupLevelup::SetPopup(const CClubInfo& newClubInfo) {
  const KVTClubManager* club = KVTClubManager::inst();
  const KVTDataManager* dm = KVTDataManager::inst();
  const int oldLevel = club ? club->GetClubLevel() : 0;
  const int newLevel = newClubInfo.GetInt(eKVTMSGClubInfo::Level);
  const int oldCapacity = club ? club->GetClubPlayerCardMaxCount() : 0;
  const int newCapacity = newClubInfo.GetInt(eKVTMSGClubInfo::PlayerCardMaxCount);
  const sDataClubLevel oldRow = dm ? dm->GetClubLevel(oldLevel) : sDataClubLevel{};
  const sDataClubLevel newRow = dm ? dm->GetClubLevel(newLevel) : sDataClubLevel{};
  const std::u16string sec = dm ? dm->GetString(u"time", u"sec") : std::u16string{};

  SetText(m_lblLevel, text::Format(u"{0}", newLevel));
  SetText(m_lblContent1, text::Format(u"{0} ▶ {1}", oldCapacity, newCapacity));
  SetText(m_lblContent2, text::Format(u"{0} ▶ {1}", oldRow.iStamina, newRow.iStamina));
  SetText(m_lblContent3, text::Format(u"{0}{2} ▶ {1}{3}", oldRow.iCondiCooltime, newRow.iCondiCooltime, sec, sec));
  const bool limitChanged = oldRow.iSocialLevelLimit != newRow.iSocialLevelLimit;
  if (engine::SceneObject* sub = m_objSubContent.Get()) sub->SetActive(limitChanged);
  if (limitChanged)
    SetText(m_lblContent4, text::Format(u"Lv.{0} ▶ Lv.{1}", oldRow.iSocialLevelLimit, newRow.iSocialLevelLimit));
  if (KVTAnalyticsManager* analytics = KVTAnalyticsManager::Existing()) analytics->SetLevelup(newLevel);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetShown(eCtrl::PopupLevelup, true);
}

void KVTCtrlPopupLevelup::OnClickExit() {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetShown(eCtrl::PopupLevelup, false);
}

KVTCtrl* KVTCtrlPopupLevelup::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupLevelup>();
  engine::World& world = root->world();
  auto label = [&](engine::SceneObject* parent, const char* name, float y) {
    engine::SceneObject* o = world.CreateObject(name, parent);
    o->transform().localPosition = {0, y, 0};
    return o->AddComponent<ui::TextLabel>();
  };
  popup->m_lblLevel = label(root, "lblLevel", 160);
  popup->m_lblContent1 = label(root, "lblContent1", 100);
  popup->m_lblContent2 = label(root, "lblContent2", 60);
  popup->m_lblContent3 = label(root, "lblContent3", 20);
  popup->m_objSubContent = world.CreateObject("objSubContent", root);
  popup->m_lblContent4 = label(popup->m_objSubContent.Get(), "lblContent4", -20);
  engine::SceneObject* exit = world.CreateObject("btnExit", root);
  exit->transform().localPosition = {0, -120, 0};
  exit->AddComponent<ui::HitBox>()->size = {160, 60, 0};
  auto* look = exit->AddComponent<ui::SheetImage>();
  look->width = 160;
  look->height = 60;
  auto* relay = exit->AddComponent<ui::ClickRelay>();
  relay->target = root;
  relay->functionName = "OnClickExit";
  return popup;
}
