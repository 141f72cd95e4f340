#include "social/KVTSocialRegistry.h"

#include "shell/KVTSceneRegistry.h"
#include "social/KVTCtrlPopupMemo.h"
#include "social/KVTPanelAssosiation.h"
#include "social/friends/KVTPanelFriend.h"
#include "social/KVTPanelMail.h"

namespace kvt::social {

void Register() {
  KVTSceneRegistry::AddScreen<KVTPanelMail>(eKVTPanel::Mail, "PanelMail", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen(eKVTPanel::Friend, "PanelFriend", Kavetor::eKVTBGM::RANDOM, &KVTPanelFriend::Build);
  KVTSceneRegistry::AddScreen<KVTPanelAssosiation>(eKVTPanel::Assosiation, "PanelAssosiation", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupMemoList, &KVTCtrlPopupMemo::Build);
}

}  // namespace kvt::social
