#pragma once
// KVTCtrlMenu: the home screen's main menu; its buttons move to the club, squad, match and
// player screens.
#include "shell/KVTCtrl.h"

class KVTCtrlMenu : public KVTCtrl {
 public:
  KVTCtrlMenu();

  void OnClickClubInfo();  // club record read, club-manage screen on tab 0, tutorial mission 5000
  void OnClickSquad();     // squad screen, tutorial mission 5006
  void OnClickMatch();     // match screen
  void OnClickManagement();  // player screen and the whole inventory
  void OnClickClubShotcut(int index);  // club-manage screen on that tab
};
