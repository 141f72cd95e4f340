#pragma once
// KVTCtrlItemSquad: one row of the squad-preset list: the preset's number (with the "select"
// text on the edited preset's row) and a delete button hidden on that row. The row's own
// button and the delete button carry the preset number as their parameter.
#include "engine/Ref.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrl.h"

class KVTCtrlItemSquad : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblName;
  engine::Ref<Kavetor::KVTButtonMessage> m_trmDelete;

  // order: the preset number (shown 1-based); isEntries: this is the edited preset.
  void SetData(int order, bool isEntries);
};
