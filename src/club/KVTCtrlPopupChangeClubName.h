#pragma once
// KVTCtrlPopupChangeClubName (slot PopupChangeClubName): the rename popup. A name that passes
// the club-name check is sent with ChangeClubName; the reply closes the popup.
#include "engine/Ref.h"
#include "engine/ui/TextField.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupChangeClubName : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextField> m_inpClubName;

  KVTCtrlPopupChangeClubName();

  void OnHide() override;  // the input is emptied
  void SetPopup();
  void OnClickApply();
  void OnClickExit();
  // The reply of ChangeClubName.
  void OnSuccessChangeClubName();

  // The popup's objects under `root`: the input "inpClubName", the buttons "btnApply" and "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);
};
