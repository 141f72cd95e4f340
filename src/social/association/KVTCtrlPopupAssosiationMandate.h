#pragma once
// KVTCtrlPopupAssosiationMandate (slot PopupAssoMandate): the role hand-over dialog.
#include <string>

#include "shell/KVTCtrl.h"

class KVTCtrlPopupAssosiationMandate : public KVTCtrl {
 public:
  KVTCtrlPopupAssosiationMandate();
  void SetPopup(int userID, const std::u16string& strName);
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
