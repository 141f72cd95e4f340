#pragma once
// KVTCtrlTacticsButton: the left/right option selector of one private-tactics instruction. The
// chosen option (1-based) is shown and sent, by the operation name m_MethodName with the option
// as its one integer argument, to m_parent.
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlTacticsButton : public KVTCtrl {
 public:
  engine::Ref<engine::SceneObject> m_parent;
  std::string m_MethodName;
  engine::Ref<engine::SceneObject> m_btnLeft, m_btnRight;
  engine::Ref<engine::ui::TextLabel> m_lblSelected;
  std::vector<std::u16string> m_strLabelParam;  // option keys of the "label" texts, in order
  int m_iCurSelected = 0;

  KVTCtrlTacticsButton();

  // An index outside 1 .. the option count is ignored.
  void SetSelected(int index);
  void OnClickLeft() { SetSelected(m_iCurSelected - 1); }
  void OnClickRight() { SetSelected(m_iCurSelected + 1); }
};
