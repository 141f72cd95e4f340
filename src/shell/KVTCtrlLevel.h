#pragma once
// KVTCtrlLevel: the home screen's plate with the club's name, level and emblem, filled by the reserved
// update after it is shown. It is not an overlay slot, so a club record change does not refresh
// it while it stays shown.
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlLevel : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblID;  // club name
  engine::Ref<engine::ui::TextLabel> m_lblLv;  // "Lv." and the level
  engine::Ref<KVTCtrl> m_ctrlEmblem;            // the club emblem (a KVTEmblemView)

  void UpdateControl() override { SetControl(); }
  void SetControl();
};
