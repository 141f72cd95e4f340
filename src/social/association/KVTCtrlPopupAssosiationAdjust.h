#pragma once
// KVTCtrlPopupAssosiationAdjust (slot PopupAssoAdjust): the building buff dialog.
#include <string>

#include "shell/KVTCtrl.h"

class KVTCtrlPopupAssosiationAdjust : public KVTCtrl {
 public:
  KVTCtrlPopupAssosiationAdjust();
  void SetPopup(int buffIndex, int buffLevel, int iContribution, int iMemberCount);
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
