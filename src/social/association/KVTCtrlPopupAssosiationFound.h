#pragma once
// KVTCtrlPopupAssosiationFound (slot PopupAssoFound): founds an association under the typed name (the name rules and the word filter first).
// The name field is emptied when the dialog is hidden.
#include <string>

#include "social/association/KVTAssosiationNameDialog.h"

class KVTCtrlPopupAssosiationFound : public KVTAssosiationNameDialog {
 public:
  void SetPopup();

  // The dialog's objects under `root`: the input "inpClubName", the buttons "btnApply" and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);

 protected:
  void Send(const std::u16string& name) override;
};
