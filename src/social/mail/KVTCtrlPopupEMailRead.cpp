/*
 * Shows one received memo and passes its two actions on to other popups. SetPopup stores the
 * memo's id and its sender, which the buttons read later, so it must run before a click means
 * anything. Reply hands the sender to the compose popup, delete hands the id to the memo list, and
 * both then close this popup through OnClickExit. No request is sent to the server from here.
 */
#include "social/mail/KVTCtrlPopupEMailRead.h"

#include "club/KVTClubWidgets.h"
#include "engine/SceneObject.h"
#include "engine/ui/WidgetLayer.h"
#include "shell/KVTCtrlManager.h"
#include "social/mail/KVTCtrlPopupEMail.h"
#include "social/mail/KVTCtrlPopupMemo.h"

namespace ui = engine::ui;

KVTCtrlPopupEMailRead::KVTCtrlPopupEMailRead() {
  Handle("OnClickReply", &KVTCtrlPopupEMailRead::OnClickReply);
  Handle("OnClickDelete", &KVTCtrlPopupEMailRead::OnClickDelete);
  Handle("OnClickExit", &KVTCtrlPopupEMailRead::OnClickExit);
}

void KVTCtrlPopupEMailRead::SetPopup(const CMemoDetail& memo) {
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(sceneObject());
  m_memoID = memo.GetInt(eKVTMSGMemoDetail::ID);
  m_sendClubID = memo.GetInt(eKVTMSGMemoDetail::ClubID);
  m_szSendName = memo.GetText(eKVTMSGMemoDetail::SendUserName);
  kvt::club::SetLabel(m_lblSendName, m_szSendName);
  kvt::club::SetLabel(m_lblContents, memo.GetText(eKVTMSGMemoDetail::Text));
}

void KVTCtrlPopupEMailRead::OnClickReply() {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  if (auto* compose = cm ? cm->GetCtrl<KVTCtrlPopupEMail>(eCtrl::PopupMemoSend) : nullptr) {
    // The shown name is used while the label exists; the stored copy stands in if the label is
    // gone.
    const ui::TextLabel* name = m_lblSendName.Get();
    compose->SetPopup(m_sendClubID, name ? name->text : m_szSendName);
  }
  OnClickExit();
}

void KVTCtrlPopupEMailRead::OnClickDelete() {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  // OnClickMemoDel needs the memo's row in the list to send anything. This popup closes either
  // way, and a refused delete shows up as the row coming back in the list.
  if (auto* list = cm ? cm->GetCtrl<KVTCtrlPopupMemo>(eCtrl::PopupMemoList) : nullptr) list->OnClickMemoDel(m_memoID);
  OnClickExit();
}

void KVTCtrlPopupEMailRead::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupEMailRead::Build(engine::SceneObject* root) {
  if (auto* layer = root->GetComponent<ui::WidgetLayer>()) layer->depth = 33;
  auto* popup = root->AddComponent<KVTCtrlPopupEMailRead>();
  popup->m_lblSendName = kvt::club::MakeLabel(root, "lblSendName", 0, 150);
  popup->m_lblContents = kvt::club::MakeLabel(root, "lblContents", 0, 0);
  popup->m_lblContents->parseMarkup = false;
  kvt::club::MakeButton(root, root, "btnReply", "OnClickReply", -200, -180);
  kvt::club::MakeButton(root, root, "btnDelete", "OnClickDelete", 0, -180);
  kvt::club::MakeButton(root, root, "btnExit", "OnClickExit", 200, -180);
  return popup;
}
