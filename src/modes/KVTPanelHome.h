#pragma once
// KVTPanelHome: the home screen (screen Home). So far the base screen and the start of its
// arrival sequence (the tutorial); its contents come with its own work.
#include "shell/KVTPanel.h"
#include "shell/KVTTutorialManager.h"

class KVTPanelHome : public KVTPanel {
 public:
  // The arrival sequence starts with the tutorial: the basic tour on a first arrival, else the
  // stage watcher.
  void OnShow() override {
    KVTPanel::OnShow();
    KVTTutorialManager::inst()->StartTutorial();
  }
};
