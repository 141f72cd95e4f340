#include "club/KVTCtrlPopupSocialDesc.h"

#include "club/KVTClubManager.h"
#include "club/KVTCtrlItemClubSocial.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/ClickRelay.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/SheetImage.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"

namespace ui = engine::ui;

namespace {

int Level(eKVTClubSocial kind) {
  const KVTClubManager* club = KVTClubManager::inst();
  return club ? club->GetClubSocial(kind) : 0;
}

sDataSocial SocialRow(int level) {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm ? dm->GetSocial(level) : sDataSocial{};
}

std::u16string Proceeds(int level) {
  const KVTDataManager* dm = KVTDataManager::inst();
  return engine::text::Format(dm ? dm->GetString(u"social", u"proceeds") : std::u16string{}, SocialRow(level).iAddmoney);
}

void SetText(engine::Ref<ui::TextLabel>& label, std::u16string text) {
  if (ui::TextLabel* l = label.Get()) l->text = std::move(text);
}

}  // namespace

KVTCtrlPopupSocialDesc::KVTCtrlPopupSocialDesc() {
  Handle("OnClickUpgrade", &KVTCtrlPopupSocialDesc::OnClickUpgrade);
  Handle("OnClickExit", &KVTCtrlPopupSocialDesc::OnClickExit);
}

void KVTCtrlPopupSocialDesc::OnShow() {
  KVTCtrl::OnShow();
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(sceneObject());
}

void KVTCtrlPopupSocialDesc::SetPopup(engine::SceneObject* parent, int index) {
  m_parent = parent;
  m_index = static_cast<eKVTClubSocial>(index);
  const int level = Level(m_index);
  const sDataSocial next = SocialRow(level + 1);
  SetText(m_lblContent1, Proceeds(level));
  SetText(m_lblContent2, Proceeds(level + 1));
  SetText(m_lblContent3, engine::text::Format(u"{0:n0} SP", next.iCommission));
  SetText(m_lblContent4, KVTCtrlItemClubSocial::FormatDuration(next.iSecond));
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetShown(eCtrl::PopupSocialDesc, true);
}

void KVTCtrlPopupSocialDesc::OnClickUpgrade() {
  const int price = SocialRow(Level(m_index) + 1).iCommission;
  const KVTClubManager* club = KVTClubManager::inst();
  if (club && club->GetSP() >= price) {
    if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerUpgradeSocial(m_index);
    OnClickExit();
    return;
  }
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  const KVTDataManager* dm = KVTDataManager::inst();
  if (cm && dm) cm->ActivePopup(kNotEnoughSP, nullptr, ePopupType::Confirm, dm->GetPopupMessage(u"notEnoughSP"));
}

void KVTCtrlPopupSocialDesc::OnClickExit() {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) {
    cm->SetShown(eCtrl::PopupSocialDesc, false);
    cm->ReleaseCollider(sceneObject());
  }
}

KVTCtrl* KVTCtrlPopupSocialDesc::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupSocialDesc>();
  engine::World& world = root->world();
  engine::Ref<ui::TextLabel>* labels[] = {&popup->m_lblContent1, &popup->m_lblContent2, &popup->m_lblContent3,
                                          &popup->m_lblContent4};
  for (int i = 0; i < 4; ++i) {
    engine::SceneObject* o = world.CreateObject("lblContent" + std::to_string(i + 1), root);
    o->transform().localPosition = {0, 120.0f - 50.0f * static_cast<float>(i), 0};
    *labels[i] = o->AddComponent<ui::TextLabel>();
  }
  auto button = [&](const char* name, const char* message, float x) {
    engine::SceneObject* o = world.CreateObject(name, root);
    o->transform().localPosition = {x, -120, 0};
    o->AddComponent<ui::HitBox>()->size = {160, 60, 0};
    auto* look = o->AddComponent<ui::SheetImage>();
    look->width = 160;
    look->height = 60;
    auto* relay = o->AddComponent<ui::ClickRelay>();
    relay->target = root;
    relay->functionName = message;
    return o;
  };
  popup->m_btnUpgrade = button("btnUpgrade", "OnClickUpgrade", -100)->AddComponent<ui::ImageSwapButton>();
  button("btnExit", "OnClickExit", 100);
  return popup;
}
