#pragma once
// KVTCtrlPopupCoupon (slot PopupCoupon): the coupon entry popup. Apply sends the typed code
// ("ReceiveCoupon") when it is made only of English letters and digits; the success reply
// says the goods went to the mailbox and closes the popup. Showing and hiding it empty the
// input.
#include "engine/Ref.h"
#include "engine/ui/TextField.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupCoupon : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextField> m_inpCoupon;

  KVTCtrlPopupCoupon();

  void SetPopup();         // input emptied, shown over its modal blocker
  void OnClickApply();     // the code checked and sent
  void OnClickExit();      // hidden, blocker released
  void OnSuccessConpon();  // the reply of ReceiveCoupon
  void OnHide() override;  // input emptied

  // The popup's objects under `root`: the input "inpCoupon" and the buttons "btnApply" and
  // "btnExit".
  static KVTCtrl* Build(engine::SceneObject* root);
};
