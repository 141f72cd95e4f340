#pragma once
// KVTCtrlPopupAssosiationUpgrade (slot PopupAssoUpgrade): the building upgrade dialog.
#include <string>

#include "shell/KVTCtrl.h"

class KVTCtrlPopupAssosiationUpgrade : public KVTCtrl {
 public:
  KVTCtrlPopupAssosiationUpgrade();
  void SetPopup(int buffIndex, int buffLevel, int iContribution);
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
