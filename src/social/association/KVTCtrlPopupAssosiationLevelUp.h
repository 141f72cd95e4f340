#pragma once
// KVTCtrlPopupAssosiationLevelUp (slot PopupAssoLevelUp): the association level-up dialog.
#include <string>

#include "shell/KVTCtrl.h"

class KVTCtrlPopupAssosiationLevelUp : public KVTCtrl {
 public:
  KVTCtrlPopupAssosiationLevelUp();
  void SetPopup(int iLevel, int iContribution);
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
