#pragma once
// KVTCtrlPopupSignup (slot PopupSignup): the terms popup of the first start. Agree is enabled
// only while both check boxes are checked; each terms page opens in the web view; Exit and
// Done end the application.
#include <array>

#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/ToggleSwitch.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupSignup : public KVTCtrl {
 public:
  engine::Ref<engine::ui::ImageSwapButton> m_btnAgree;
  std::array<engine::Ref<engine::ui::ToggleSwitch>, 2> m_chkButton;

  KVTCtrlPopupSignup();

  void OnCreate() override;
  void SetPopup();
  void OnClickCheckBox();
  void OnClickView(int index);
  void OnClickAgree();
  void OnClickExit();
  void OnClickDone();

  // The popup's objects under `root`: the check boxes "chkTerms0" and "chkTerms1", the
  // buttons "btnView0", "btnView1", "btnAgree", "btnExit" and "btnDone".
  static KVTCtrl* Build(engine::SceneObject* root);
};
