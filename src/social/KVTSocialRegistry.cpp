#include "social/KVTSocialRegistry.h"

#include "server/KVTReplyRoutes.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTSceneRegistry.h"
#include "social/mail/KVTCtrlPopupMemo.h"
#include "social/association/KVTPanelAssosiation.h"
#include "social/friends/KVTPanelFriend.h"
#include "social/mail/KVTPanelMail.h"
#include "social/chat/KVTCtrlChat.h"
#include "social/chat/KVTCtrlPopupChatting.h"
#include "social/chat/KVTCtrlPopupClubInfo.h"
#include "social/mail/KVTCtrlPopupEMail.h"
#include "social/mail/KVTCtrlPopupEMailRead.h"

namespace kvt::social {

void Register() {
  KVTSceneRegistry::AddScreen(eKVTPanel::Mail, "PanelMail", Kavetor::eKVTBGM::RANDOM, &KVTPanelMail::Build);
  KVTSceneRegistry::AddScreen(eKVTPanel::Friend, "PanelFriend", Kavetor::eKVTBGM::RANDOM, &KVTPanelFriend::Build);
  KVTSceneRegistry::AddScreen(eKVTPanel::Assosiation, "PanelAssosiation", Kavetor::eKVTBGM::RANDOM, &KVTPanelAssosiation::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupMemoList, &KVTCtrlPopupMemo::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::Chat, &KVTCtrlChat::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupChatting, &KVTCtrlPopupChatting::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PupupClubInfo, &KVTCtrlPopupClubInfo::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupMemoSend, &KVTCtrlPopupEMail::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupMemoRead, &KVTCtrlPopupEMailRead::Build);
  // A refused delete shows its memo row again (the row is hidden when the delete is sent).
  KVTReplyRoutes::Set(eKVTMessage::DeleteMemo, {eReplyHandling::BeforeResult, [](const KVTReply& r) {
                        KVTCtrlManager* cm = KVTCtrlManager::inst();
                        if (auto* list = cm ? cm->GetCtrl<KVTCtrlPopupMemo>(eCtrl::PopupMemoList) : nullptr)
                          list->OnDeleteMemo(r.result);
                      }});
}

}  // namespace kvt::social
