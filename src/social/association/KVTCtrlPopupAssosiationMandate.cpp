/*
 * Gives a role to one member in two steps. SetPopup stores the member and preselects sub-leader,
 * the toggles change the role, and OnClickApply opens a confirmation that names both member and
 * role. Only OnPopupOK sends a request, after which it closes the dialog.
 */
#include "social/association/KVTCtrlPopupAssosiationMandate.h"

#include "data/KVTDataManager.h"
#include "engine/SceneObject.h"
#include "engine/text/Text.h"
#include "engine/ui/WidgetLayer.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "social/association/KVTAssosiationDialogParts.h"

namespace asso = kvt::social::asso;

KVTCtrlPopupAssosiationMandate::KVTCtrlPopupAssosiationMandate() {
  Handle("OnClickType", &KVTCtrlPopupAssosiationMandate::OnClickType);
  Handle("OnClickApply", &KVTCtrlPopupAssosiationMandate::OnClickApply);
  Handle("OnPopupOK", &KVTCtrlPopupAssosiationMandate::OnPopupOK);
  Handle("OnClickExit", &KVTCtrlPopupAssosiationMandate::OnClickExit);
}

void KVTCtrlPopupAssosiationMandate::SetPopup(int userID, const std::u16string& strName) {
  asso::Open(*this);
  m_strName = strName;
  m_iID = userID;
  asso::InitToggle(kTabGroup);
  // Applying without touching a toggle therefore asks for sub-leader, and a leader choice from an
  // earlier opening does not carry over.
  m_iSelectIndex = kSubLeader;
}

void KVTCtrlPopupAssosiationMandate::OnClickType(int idx) { m_iSelectIndex = idx; }

void KVTCtrlPopupAssosiationMandate::OnClickApply() {
  if (m_iSelectIndex == 0) return;
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  const KVTDataManager* dm = KVTDataManager::inst();
  if (!cm || !dm) return;
  const std::u16string role = asso::Label(m_iSelectIndex == kLeader ? u"leader" : u"subLeader");
  // The role goes out as the popup's handle and comes back as the argument of OnPopupOK;
  // sceneObject() names this dialog's object to the popup.
  cm->ActivePopup(m_iSelectIndex, sceneObject(), ePopupType::Confirm,
                  engine::text::Format(dm->GetPopupMessage(u"assosiationMandate"), m_strName, role));
}

void KVTCtrlPopupAssosiationMandate::OnPopupOK(int handle) {
  if (KVTWebServer* ws = KVTWebServer::inst()) {
    // Goes by the handle rather than m_iSelectIndex, so the request is for the role that the
    // question named. Any other handle sends nothing and just closes the dialog.
    if (handle == kSubLeader) ws->RequestWebServerAssociationSubLeaderChange(m_iID);
    if (handle == kLeader) ws->RequestWebServerAssociationLeaderChange(m_iID);
  }
  OnClickExit();
}

void KVTCtrlPopupAssosiationMandate::OnClickExit() { asso::Close(*this); }

KVTCtrl* KVTCtrlPopupAssosiationMandate::Build(engine::SceneObject* root) {
  if (auto* layer = root->GetComponent<engine::ui::WidgetLayer>()) layer->depth = 33;
  auto* popup = root->AddComponent<KVTCtrlPopupAssosiationMandate>();
  asso::MakeToggle(root, "btnTab1", kTabGroup, "OnClickType", kSubLeader, -100, 60);
  asso::MakeToggle(root, "btnTab2", kTabGroup, "OnClickType", kLeader, 100, 60);
  asso::MakeButton(root, "btnApply", "OnClickApply", -100, -100);
  asso::MakeButton(root, "btnExit", "OnClickExit", 100, -100);
  return popup;
}
