#pragma once
// KVTPanelShop: the shop screen (screen Shop). So far only the guided entry at a category tab;
// the catalogue comes with the shop work.
#include "server/receivers/KVTPanelShopReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelShop : public KVTPanel, public KVTPanelShopReceiver {
 public:
  bool m_bIsGuide = false;  // opened at a chosen tab
  int m_iCurCategory = 0;

  // Marks the guided entry and makes Shop the current screen (the switch follows in the screen
  // manager's next per-frame step).
  void SetGuideEnter(int iCategory) override;
};
