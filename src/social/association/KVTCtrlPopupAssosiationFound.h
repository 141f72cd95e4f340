#pragma once
// KVTCtrlPopupAssosiationFound (slot PopupAssoFound): the found-an-association dialog.
#include <string>

#include "shell/KVTCtrl.h"

class KVTCtrlPopupAssosiationFound : public KVTCtrl {
 public:
  KVTCtrlPopupAssosiationFound();
  void SetPopup();
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
