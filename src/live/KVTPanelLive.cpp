#include "live/KVTPanelLive.h"

#include "data/KVTDataManager.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTTutorialManager.h"

void KVTPanelLive::OnClickGiveup() {
  if (KVTTutorialManager::inst()->IsProgress(eTutorialStage::Basic)) {
    KVTCtrlManager::inst()->ActiveMessage(KVTDataManager::inst()->GetClientMessage(u"impossible"));
    return;
  }
  KVTCtrlManager::inst()->ActivePopup(0, sceneObject(), ePopupType::Confirm,
                                      KVTDataManager::inst()->GetPopupMessage(u"giveup"));
}
