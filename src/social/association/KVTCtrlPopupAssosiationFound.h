#pragma once
// KVTCtrlPopupAssosiationFound (slot PopupAssoFound): founds an association under the typed name (the name rules and the word filter first).
// The name field is emptied when the dialog is hidden.
#include <string>

#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextField.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupAssosiationFound : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextField> m_inpClubName;

  KVTCtrlPopupAssosiationFound();
  void SetPopup();
  void OnClickApply();
  void OnClickExit();
  void OnHide() override;

  // The dialog's objects under `root`: the input "inpClubName", the buttons "btnApply" and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);
};
