#pragma once
// KVTCtrlTutorial: one tutorial step, on an object named after its step enumerator under the
// tutorial control. Showing it types its text (category "tutorial", key = the object's name);
// its next and skip buttons and its tap area work only once the text has been typed.
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"
#include "shell/eKVTPanel.h"

enum class eCtrlTutorialType { Basic = 0, Sub = 1, Interact = 2, Timeout = 3 };

class KVTCtrlTutorial : public KVTCtrl {
 public:
  eKVTPanel m_eActivePanel = eKVTPanel::Home;  // where a step of any type but Sub may be shown
  eCtrlTutorialType m_eType = eCtrlTutorialType::Basic;
  engine::Ref<engine::ui::TextLabel> m_lblText;
  engine::Ref<engine::ui::ImageSwapButton> m_btnNext;
  engine::Ref<engine::ui::ImageSwapButton> m_btnSkip;
  engine::Ref<engine::SceneObject> m_objClickNext;   // a tap area that goes on to the next step
  engine::Ref<engine::SceneObject> m_rootCollider;   // its children are blocker sprites
  float m_fTimeOut = 5.0f;
  float m_fStartTime = 0.0f;                         // game time when the step was shown

  KVTCtrlTutorial();

  void SetEnable(bool bEnable);
  // The end event of the text's typing: the buttons enabled, the tap area shown (not for
  // Timeout steps).
  void OnLabelAnimEnd();
  float GetEndTime() const { return m_fStartTime + m_fTimeOut; }
};
