#pragma once
// KVTCtrlPopupCheckMacro (slot PopupCheckMacro): the number pad that must be answered before a
// start the auto-play check found suspicious. It shows a two-digit number; typing it clears
// the record of start times and the waiting flag. There is no cancel and no limit on tries.
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupCheckMacro : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblText;   // the number to type
  engine::Ref<engine::ui::TextLabel> m_lblInput;  // the digits typed so far
  int m_iRandNumber = 0;                          // 10 to 98

  KVTCtrlPopupCheckMacro();

  // Shows the pad over a modal blocker with a new number and an empty input.
  void SetPopup();
  // A digit 0 to 9, or -1 to empty the input.
  void OnClickNumberPad(int index);

  static KVTCtrl* Build(engine::SceneObject* root);
};
