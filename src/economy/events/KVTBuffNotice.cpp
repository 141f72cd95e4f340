/*
 * Decides whether a buff notice is due by asking the club manager, then passes it to the overlay
 * as a named call.
 */
#include "economy/events/KVTBuffNotice.h"

#include <any>
#include <utility>

#include "club/KVTClubManager.h"
#include "economy/equipment/KVTEquipReveal.h"
#include "shell/KVTCtrlManager.h"

namespace kvt::economy {

bool IsBuffActive(int kind) {
  // Without a club manager no buff counts as running, so the conditional notice stays silent.
  const KVTClubManager* club = KVTClubManager::HasInstance() ? KVTClubManager::inst() : nullptr;
  return club && club->IsEnableBuff(static_cast<eKVTBuffEventID>(kind));
}

void RaiseEventBuff(int kind, float delaySeconds) {
  CallCtrl(eCtrl::PopupBuffDisplay, "SetPopupEventBuff", std::any(std::pair<int, float>{kind, delaySeconds}));
}

void RaiseEventBuffIfActive(int kind, float delaySeconds) {
  if (IsBuffActive(kind)) RaiseEventBuff(kind, delaySeconds);
}

}  // namespace kvt::economy
