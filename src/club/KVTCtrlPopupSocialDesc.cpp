/*
 * Presents the next upgrade of one facility and starts it. SetPopup remembers the facility in
 * m_index, fills the labels from the table rows of the current and the next level, then shows the
 * dialog. OnClickUpgrade works from m_index, so SetPopup has to run before it.
 */
#include "club/KVTCtrlPopupSocialDesc.h"

#include "club/KVTClubManager.h"
#include "club/KVTClubWidgets.h"
#include "club/KVTCtrlItemClubSocial.h"
#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"

namespace ui = engine::ui;

namespace {

// Without a club manager the facility counts as level 0, so the dialog describes the step to level
// 1.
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

}  // namespace

KVTCtrlPopupSocialDesc::KVTCtrlPopupSocialDesc() {
  Handle("OnClickUpgrade", &KVTCtrlPopupSocialDesc::OnClickUpgrade);
  Handle("OnClickExit", &KVTCtrlPopupSocialDesc::OnClickExit);
}

// The blocker is set here and not in SetPopup, so it does not depend on which caller shows the
// dialog.
void KVTCtrlPopupSocialDesc::OnShow() {
  KVTCtrl::OnShow();
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(sceneObject());
}

// Price and duration are stored in the row of the level to be reached: at level 2 the first label
// reads row 2 and the other three read row 3. The index is cast unchecked, so the caller must pass
// a valid eKVTClubSocial value.
void KVTCtrlPopupSocialDesc::SetPopup(engine::SceneObject* parent, int index) {
  m_parent = parent;
  m_index = static_cast<eKVTClubSocial>(index);
  const int level = Level(m_index);
  const sDataSocial next = SocialRow(level + 1);
  kvt::club::SetLabel(m_lblContent1, Proceeds(level));
  kvt::club::SetLabel(m_lblContent2, Proceeds(level + 1));
  kvt::club::SetLabel(m_lblContent3, engine::text::Format(u"{0:n0} SP", next.iCommission));
  kvt::club::SetLabel(m_lblContent4, KVTCtrlItemClubSocial::FormatDuration(next.iSecond));
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetShown(eCtrl::PopupSocialDesc, true);
}

// The price is looked up again at the click, so it follows the facility's level at that moment,
// not the one shown. SP equal to the price are enough: 500 cover 500. With too few SP, or no club
// manager, the message appears and this dialog stays open.
void KVTCtrlPopupSocialDesc::OnClickUpgrade() {
  const int price = SocialRow(Level(m_index) + 1).iCommission;
  const KVTClubManager* club = KVTClubManager::inst();
  if (club && club->GetSP() >= price) {
    if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerUpgradeSocial(m_index);
    // Closes without waiting for the server's reply.
    OnClickExit();
    return;
  }
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  const KVTDataManager* dm = KVTDataManager::inst();
  if (cm && dm) cm->ActivePopup(kNotEnoughSP, nullptr, ePopupType::Confirm, dm->GetPopupMessage(u"notEnoughSP"));
}

void KVTCtrlPopupSocialDesc::OnClickExit() { kvt::club::ClosePopup(eCtrl::PopupSocialDesc, sceneObject()); }

KVTCtrl* KVTCtrlPopupSocialDesc::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupSocialDesc>();
  engine::Ref<ui::TextLabel>* labels[] = {&popup->m_lblContent1, &popup->m_lblContent2, &popup->m_lblContent3,
                                          &popup->m_lblContent4};
  // Fills the four fields through their addresses, giving "lblContent1" to "lblContent4" at y =
  // 120, 70, 20 and -30.
  for (int i = 0; i < 4; ++i)
    *labels[i] = kvt::club::MakeLabel(root, "lblContent" + std::to_string(i + 1), 0, 120.0f - 50.0f * static_cast<float>(i));
  popup->m_btnUpgrade =
      kvt::club::MakeButton(root, root, "btnUpgrade", "OnClickUpgrade", -100, -120)->AddComponent<ui::ImageSwapButton>();
  kvt::club::MakeButton(root, root, "btnExit", "OnClickExit", 100, -120);
  return popup;
}
