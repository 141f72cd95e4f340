#pragma once
// KVTPanelLive: the live match screen (screen Live). Its show and per-frame steps replace the
// base ones without calling them: showing it raises no refresh flags and it never runs
// OnUpdateCard or OnUpdatePanel. So far it only has the give-up question that the back key
// asks; the match itself comes with the live-match work.
#include "shell/KVTPanel.h"

class KVTPanelLive : public KVTPanel {
 public:
  KVTPanelLive() { Handle("OnClickGiveup", &KVTPanelLive::OnClickGiveup); }

  void OnShow() override {}
  void Tick() override {}

  // Asks "giveup" in a Confirm popup with handle 0 and this screen as receiver; during the
  // basic tutorial only the toast "impossible".
  void OnClickGiveup();
};
