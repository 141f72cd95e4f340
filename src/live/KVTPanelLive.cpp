#include "live/KVTPanelLive.h"

#include "data/KVTDataManager.h"
#include "shell/KVTCtrlManager.h"

void KVTPanelLive::OnClickGiveup() {
  KVTCtrlManager::inst()->ActivePopup(0, sceneObject(), ePopupType::Confirm,
                                      KVTDataManager::inst()->GetPopupMessage(u"giveup"));
}
