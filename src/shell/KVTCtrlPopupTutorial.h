#pragma once
// KVTCtrlPopupTutorial: the tutorial control (slot PopupTutorial); its children are the step
// objects, each carrying a KVTCtrlTutorial, whose buttons reach it by operation name. A next
// tap less than 0.3 s after the last accepted one is ignored.
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "shell/KVTCtrl.h"

class KVTCtrlPopupTutorial : public KVTCtrl {
 public:
  static constexpr float kTapGuard = 0.3f;

  engine::Ref<engine::SceneObject> m_initCollider;  // a blocker shown between the end of a stage and the next
  engine::Ref<engine::SceneObject> m_btnSkip;       // the skip button's node
  float m_fUpdateTime = 0.0f;                       // seconds since the last accepted next tap, while shown

  KVTCtrlPopupTutorial();

  // The control on `root` (the slot's fresh object) with every stage's step objects
  // (KVTTutorialSteps.cpp).
  static KVTCtrlPopupTutorial* Build(engine::SceneObject* root);

  void OnCreate() override;  // every step object hidden
  void OnShow() override;    // the skip button, except on the live match screens
  void Tick() override;      // counts m_fUpdateTime; no reserved update

  void OnClickAddStep();
  void OnClickSkip();
  void OnClickExit();
  void OnClickBaseSkip();

  // Shows or hides the control and the step object named strName; true when that step now
  // counts as shown (see the .cpp).
  bool SetEnable(const std::string& strName, bool bEnable);
};
