#pragma once
// KVTCtrlPopupAssosiationChangeName (slot PopupAssoChangeName): renames the association; apply needs a fund of at least
// KVTGlobal::associationNameChangeCost and a name that passes the name rules and the word filter.
// The name field is emptied when the dialog is hidden.
#include <string>

#include "social/association/KVTAssosiationNameDialog.h"

class KVTCtrlPopupAssosiationChangeName : public KVTAssosiationNameDialog {
 public:
  engine::Ref<engine::ui::ImageSwapButton> m_btnApply;

  void SetPopup(int iContribution);

  // The dialog's objects under `root`: the input "inpClubName", the buttons "btnApply" and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);

 protected:
  void Send(const std::u16string& name) override;
};
