#pragma once
// KVTCtrlPopupAssosiationDonation (slot PopupAssoDonation): the donation dialog.
#include <string>

#include "shell/KVTCtrl.h"

class KVTCtrlPopupAssosiationDonation : public KVTCtrl {
 public:
  KVTCtrlPopupAssosiationDonation();
  void SetPopup();
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
