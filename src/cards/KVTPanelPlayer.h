#pragma once
// KVTPanelPlayer: the player-card screen (screen Player). So far only its growth mode and the
// exit that the back button calls; the screen itself comes with the card-growth work.
#include "shell/KVTPanel.h"

class KVTPanelPlayer : public KVTPanel {
 public:
  enum class eMode { Base = 0, Addup = 1, Enhance = 2, Combine = 3, Exchange = 4, ExpAdd = 5 };

  eMode m_curMode = eMode::Base;

  // In a growth mode: back to Base and true; otherwise false and nothing changes.
  bool OnClickExit() {
    if (m_curMode == eMode::Base) return false;
    m_curMode = eMode::Base;
    return true;
  }
  // The back action: a growth mode is left first.
  bool OnBackAction() override { return OnClickExit(); }
  int GetCurMode() const override { return static_cast<int>(m_curMode); }
};
