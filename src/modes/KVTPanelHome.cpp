#include "modes/KVTPanelHome.h"

#include "data/KVTDataManager.h"
#include "live/KVTCurrentMatchFile.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTTutorialManager.h"

KVTPanelHome::KVTPanelHome() {
  Handle("OnPopupOK", &KVTPanelHome::OnPopupOK);
  Handle("OnPopupCancel", &KVTPanelHome::OnPopupCancel);
}

void KVTPanelHome::OnShow() {
  KVTPanel::OnShow();
  KVTTutorialManager::inst()->StartTutorial();
}

void KVTPanelHome::OnUpdatePanel() {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  if (!cm || cm->IsShown(eCtrl::PopupLiveResult) || !KVTCurrentMatchFile::IsExistMatchFile()) return;
  const KVTDataManager* dm = KVTDataManager::inst();
  cm->ActivePopup(kMatchRecovery, sceneObject(), ePopupType::Warning,
                  dm ? dm->GetPopupMessage(u"matchRecovery") : std::u16string{},
                  dm ? dm->GetString(u"msg", u"confirm") : std::u16string{});
}

void KVTPanelHome::OnPopupOK(int handle) {
  if (handle == kMatchRecovery) KVTCurrentMatchFile::LoadCurrentMatchFile();
}
