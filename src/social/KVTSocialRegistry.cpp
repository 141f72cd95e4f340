#include "social/KVTSocialRegistry.h"

#include "shell/KVTSceneRegistry.h"
#include "social/KVTCtrlPopupMemo.h"
#include "social/KVTPanelAssosiation.h"
#include "social/KVTPanelFriend.h"
#include "social/KVTPanelMail.h"
#include "social/chat/KVTCtrlChat.h"
#include "social/chat/KVTCtrlPopupChatting.h"

namespace kvt::social {

void Register() {
  KVTSceneRegistry::AddScreen<KVTPanelMail>(eKVTPanel::Mail, "PanelMail", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen<KVTPanelFriend>(eKVTPanel::Friend, "PanelFriend", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen<KVTPanelAssosiation>(eKVTPanel::Assosiation, "PanelAssosiation", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupMemoList, &KVTCtrlPopupMemo::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::Chat, &KVTCtrlChat::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupChatting, &KVTCtrlPopupChatting::Build);
}

}  // namespace kvt::social
