#pragma once
// KVTPanelHome: the home screen (screen Home). So far the base screen, its reply receiver and
// the start of its arrival sequence (the tutorial); its contents come with its own work.
#include "server/receivers/KVTPanelHomeReceiver.h"
#include "shell/KVTPanel.h"
#include "shell/KVTTutorialManager.h"

class KVTPanelHome : public KVTPanel, public KVTPanelHomeReceiver {
 public:
  // The arrival sequence starts with the tutorial: the basic tour on a first arrival, else the
  // stage watcher.
  void OnShow() override {
    KVTPanel::OnShow();
    KVTTutorialManager::inst()->StartTutorial();
  }
};
