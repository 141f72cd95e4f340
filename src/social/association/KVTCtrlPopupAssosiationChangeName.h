#pragma once
// KVTCtrlPopupAssosiationChangeName (slot PopupAssoChangeName): renames the association; apply needs a fund of at least
// KVTGlobal::associationNameChangeCost and a name that passes the name rules and the word filter.
// The name field is emptied when the dialog is hidden.
#include <string>

#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextField.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupAssosiationChangeName : public KVTCtrl {
 public:
  engine::Ref<engine::ui::ImageSwapButton> m_btnApply;
  engine::Ref<engine::ui::TextField> m_inpClubName;

  KVTCtrlPopupAssosiationChangeName();
  void SetPopup(int iContribution);
  void OnClickApply();
  void OnClickExit();
  void OnHide() override;

  // The dialog's objects under `root`: the input "inpClubName", the buttons "btnApply" and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);
};
