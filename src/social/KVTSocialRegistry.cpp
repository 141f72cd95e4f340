#include "social/KVTSocialRegistry.h"

#include "server/KVTReply.h"
#include "server/KVTReplyRoutes.h"
#include "server/KVTWebServer.h"
#include "shell/KVTReplyList.h"
#include "shell/KVTSceneRegistry.h"
#include "social/KVTCtrlPopupMemo.h"
#include "social/KVTPanelAssosiation.h"
#include "social/KVTPanelFriend.h"
#include "social/KVTPanelMail.h"

namespace kvt::social {
namespace {

void OnMemoList(const KVTReply& reply) {
  if (auto* popup = KVTReply::Popup<KVTCtrlPopupMemo>(eCtrl::PopupMemoList))
    popup->SetList(KVTMakeReplyList(CMemoList(reply.json)));
}

}  // namespace

void Register() {
  KVTSceneRegistry::AddScreen<KVTPanelMail>(eKVTPanel::Mail, "PanelMail");
  KVTSceneRegistry::AddScreen<KVTPanelFriend>(eKVTPanel::Friend, "PanelFriend");
  KVTSceneRegistry::AddScreen<KVTPanelAssosiation>(eKVTPanel::Assosiation, "PanelAssosiation");
  KVTSceneRegistry::AddCtrl(eCtrl::PopupMemoList, &KVTCtrlPopupMemo::Build);
  KVTReplyRoutes::Set(eKVTMessage::MemoList, {eReplyHandling::Standard, &OnMemoList});
}

}  // namespace kvt::social
