/*
 * Connects the social screens and controls to the functions that build them. Each entry stores a
 * slot and a pointer to a Build function, so registering creates no scene objects itself. The same
 * call also installs the handler for the reply to a memo delete, which finds its control through
 * one of the slots registered here.
 */
#include "social/KVTSocialRegistry.h"

#include "server/KVTReplyRoutes.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTSceneRegistry.h"
#include "social/mail/KVTCtrlPopupMemo.h"
#include "social/association/KVTPanelAssosiation.h"
#include "social/association/KVTCtrlPopupAssosiationFound.h"
#include "social/association/KVTCtrlPopupAssosiationChangeName.h"
#include "social/association/KVTCtrlPopupAssosiationChangeEmblem.h"
#include "social/association/KVTCtrlPopupAssosiationInvite.h"
#include "social/association/KVTCtrlPopupAssosiationDonation.h"
#include "social/association/KVTCtrlPopupAssosiationLevelUp.h"
#include "social/association/KVTCtrlPopupAssosiationUpgrade.h"
#include "social/association/KVTCtrlPopupAssosiationAdjust.h"
#include "social/association/KVTCtrlPopupAssosiationMandate.h"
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
  // Controls need just a slot and a builder, without the name and music that screens take. The
  // slot is also the key for GetCtrl, as the DeleteMemo handler below shows for PopupMemoList.
  KVTSceneRegistry::AddCtrl(eCtrl::PopupMemoList, &KVTCtrlPopupMemo::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::Chat, &KVTCtrlChat::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupChatting, &KVTCtrlPopupChatting::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PupupClubInfo, &KVTCtrlPopupClubInfo::Build);
  // The send and read slots are named after memos but are served by the EMail classes, so
  // searching for the slot name alone does not lead to the class to change.
  KVTSceneRegistry::AddCtrl(eCtrl::PopupMemoSend, &KVTCtrlPopupEMail::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupMemoRead, &KVTCtrlPopupEMailRead::Build);
  // Each association dialog has its own slot, so two different dialogs never replace one another
  // in the registry. A new dialog needs its own enumerator, its include above and a line here.
  KVTSceneRegistry::AddCtrl(eCtrl::PopupAssoFound, &KVTCtrlPopupAssosiationFound::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupAssoChangeName, &KVTCtrlPopupAssosiationChangeName::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupAssoChangeEmblem, &KVTCtrlPopupAssosiationChangeEmblem::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupAssoInvite, &KVTCtrlPopupAssosiationInvite::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupAssoDonation, &KVTCtrlPopupAssosiationDonation::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupAssoLevelUp, &KVTCtrlPopupAssosiationLevelUp::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupAssoUpgrade, &KVTCtrlPopupAssosiationUpgrade::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupAssoAdjust, &KVTCtrlPopupAssosiationAdjust::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupAssoMandate, &KVTCtrlPopupAssosiationMandate::Build);
  // A refused delete shows its memo row again (the row is hidden when the delete is sent).
  KVTReplyRoutes::Set(eKVTMessage::DeleteMemo, {eReplyHandling::BeforeResult, [](const KVTReply& r) {
                        // The manager and the control are looked up when the reply arrives, not
                        // captured while registering, because registration runs before the game
                        // scene is built. If either is missing by then, the handler does nothing.
                        // The result is passed on without being tested here, so telling success
                        // from refusal is left to OnDeleteMemo.
                        KVTCtrlManager* cm = KVTCtrlManager::inst();
                        // The type asked for is the class whose Build was registered for
                        // PopupMemoList above; changing one means changing the other.
                        if (auto* list = cm ? cm->GetCtrl<KVTCtrlPopupMemo>(eCtrl::PopupMemoList) : nullptr)
                          list->OnDeleteMemo(r.result);
                      }});
}

}  // namespace kvt::social
