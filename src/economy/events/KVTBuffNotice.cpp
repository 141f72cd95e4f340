#include "economy/events/KVTBuffNotice.h"

#include <any>
#include <utility>

#include "club/KVTClubManager.h"
#include "shell/KVTCtrlManager.h"

namespace kvt::economy {

bool IsBuffActive(int kind) {
  const KVTClubManager* club = KVTClubManager::HasInstance() ? KVTClubManager::inst() : nullptr;
  return club && club->IsEnableBuff(static_cast<eKVTBuffEventID>(kind));
}

void RaiseEventBuff(int kind, float delaySeconds) {
  if (!KVTCtrlManager::HasInstance()) return;
  if (KVTCtrl* overlay = KVTCtrlManager::inst()->GetCtrl(eCtrl::PopupBuffDisplay))
    overlay->sceneObject()->Broadcast("SetPopupEventBuff", std::any(std::pair<int, float>{kind, delaySeconds}), false);
}

void RaiseEventBuffIfActive(int kind, float delaySeconds) {
  if (IsBuffActive(kind)) RaiseEventBuff(kind, delaySeconds);
}

}  // namespace kvt::economy
