#pragma once
// KVTPanelHome: the home screen (screen Home). So far the base screen, its reply receiver, the
// start of its arrival sequence (the tutorial) and the offer to report an interrupted match;
// its other contents come with its own work.
#include "server/receivers/KVTPanelHomeReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelHome : public KVTPanel, public KVTPanelHomeReceiver {
 public:
  static constexpr int kMatchRecovery = 10;  // handle of the interrupted-match warning

  KVTPanelHome();

  // The arrival sequence starts with the tutorial: the basic tour on a first arrival, else the
  // stage watcher.
  void OnShow() override;
  // On every update while "currentMatch.inl" holds a match (and no result popup is reporting
  // one), the warning "matchRecovery" offers to report it.
  void OnUpdatePanel() override;
  // OK on the warning opens the result popup in its resume form; the file stays until that
  // popup's chain has finished.
  void OnPopupOK(int handle);
  void OnPopupCancel(int /*handle*/) {}
};
