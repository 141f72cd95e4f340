#pragma once
// KVTCtrlPopupAssosiationChangeEmblem (slot PopupAssoChangeEmblem): the emblem dialog.
#include <string>

#include "shell/KVTCtrl.h"

class KVTCtrlPopupAssosiationChangeEmblem : public KVTCtrl {
 public:
  KVTCtrlPopupAssosiationChangeEmblem();
  void SetPopup(const std::u16string& strAddress);
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
