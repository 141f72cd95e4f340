#pragma once
// KVTCtrlPopupAssosiationChangeName (slot PopupAssoChangeName): the rename dialog.
#include <string>

#include "shell/KVTCtrl.h"

class KVTCtrlPopupAssosiationChangeName : public KVTCtrl {
 public:
  KVTCtrlPopupAssosiationChangeName();
  void SetPopup(int iContribution);
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
