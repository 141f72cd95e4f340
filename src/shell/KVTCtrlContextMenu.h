#pragma once
// KVTCtrlContextMenu: the home screen's side menu. Each button makes one screen current; the
// home screen shows and hides the badges that mark new content.
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/SheetImage.h"
#include "shell/KVTCtrl.h"

class KVTCtrlContextMenu : public KVTCtrl {
 public:
  // Badges of new content: mail, cabinet, friend, mission, shop.
  std::vector<engine::Ref<engine::ui::SheetImage>> m_sprNewAlarm;

  KVTCtrlContextMenu();

  void OnClickShop();
  void OnClickMail();
  void OnClickCabinet();
  void OnClickMission();
  void OnClickFriend();
  void OnClickOption();
  void OnClickAssosiation();
  void OnClickBackground() {}
  void DisableCtrl() {}
};
