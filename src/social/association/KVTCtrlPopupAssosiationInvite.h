#pragma once
// KVTCtrlPopupAssosiationInvite (slot PopupAssoInvite): the invite-a-club dialog.
#include <string>

#include "shell/KVTCtrl.h"

class KVTCtrlPopupAssosiationInvite : public KVTCtrl {
 public:
  KVTCtrlPopupAssosiationInvite();
  void SetPopup();
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
