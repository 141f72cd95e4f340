/*
 * Binds message names to methods and turns each screen button into one SetCurPanel request through
 * GoTo, which does nothing while there is no panel manager.
 */
#include "shell/KVTCtrlContextMenu.h"

#include "shell/KVTPanelManager.h"

namespace {
void GoTo(eKVTPanel panel) {
  if (KVTPanelManager* pm = KVTPanelManager::inst()) pm->SetCurPanel(panel);
}
}  // namespace

KVTCtrlContextMenu::KVTCtrlContextMenu() {
  // The strings are the keys by which messages find these methods, so renaming a method must leave
  // its string unchanged for existing senders.
  Handle("OnClickShop", &KVTCtrlContextMenu::OnClickShop);
  Handle("OnClickMail", &KVTCtrlContextMenu::OnClickMail);
  Handle("OnClickCabinet", &KVTCtrlContextMenu::OnClickCabinet);
  Handle("OnClickMission", &KVTCtrlContextMenu::OnClickMission);
  Handle("OnClickFriend", &KVTCtrlContextMenu::OnClickFriend);
  Handle("OnClickOption", &KVTCtrlContextMenu::OnClickOption);
  Handle("OnClickAssosiation", &KVTCtrlContextMenu::OnClickAssosiation);
  // This name and DisableCtrl are bound to empty methods, so neither message changes the screen.
  Handle("OnClickBackground", &KVTCtrlContextMenu::OnClickBackground);
  Handle("DisableCtrl", &KVTCtrlContextMenu::DisableCtrl);
}

void KVTCtrlContextMenu::OnClickShop() { GoTo(eKVTPanel::Shop); }
void KVTCtrlContextMenu::OnClickMail() { GoTo(eKVTPanel::Mail); }
void KVTCtrlContextMenu::OnClickCabinet() { GoTo(eKVTPanel::Cabinet); }
void KVTCtrlContextMenu::OnClickMission() { GoTo(eKVTPanel::Mission); }
void KVTCtrlContextMenu::OnClickFriend() { GoTo(eKVTPanel::Friend); }
void KVTCtrlContextMenu::OnClickOption() { GoTo(eKVTPanel::Option); }
void KVTCtrlContextMenu::OnClickAssosiation() { GoTo(eKVTPanel::Assosiation); }
