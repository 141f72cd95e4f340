#pragma once
// KVTPanelCreateClub: the club-creation screen (screen CreateClub). So far the base screen; its contents come with its own work.
#include "server/KVTClubNameReceiver.h"
#include "shell/KVTPanel.h"

class KVTPanelCreateClub : public KVTPanel, public KVTClubNameReceiver {
 public:
  // The answer of the club-name check: true when the name is free.
  void OnDuplicateClubNameSuccess(bool /*bIsSuccess*/) override {}
};
