#pragma once
// KVTCtrlAuto (slot PopupAuto): the overlay shown while the arcade mode plays matches by
// itself: two icons turning clockwise in 45-degree steps every 0.1 s, and on the arcade screen
// the count of automatic-match tickets.
#include <array>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTTurningIcon.h"
#include "shell/eKVTPanel.h"

class KVTCtrlAuto : public KVTCtrl {
 public:
  std::array<engine::Ref<engine::ui::SheetImage>, 2> m_sprLoading;  // the turning icons
  std::array<engine::Ref<engine::ui::TextLabel>, 2> m_lblCount;   // 1: the arcade count
  int m_iDegree = 45;     // step angle
  float m_fSpeed = 0.1f;  // step interval, seconds
  std::array<engine::Ref<engine::SceneObject>, 2> m_objMode;  // 0 outside the arcade screen, 1 on it
  float m_fRotate = 0;    // current angle, degrees

  // Shows or hides the overlay; at most one turning routine runs.
  void SetAutoEnable(bool enable);
  void RotateIcon();

 private:
  void StartLoadingUpdateForce();  // the turning routine "LoadingUpdateForce"
  void FollowPanel();              // the arcade look follows the requested screen
  eKVTPanel m_remembered = eKVTPanel::Match;
};
