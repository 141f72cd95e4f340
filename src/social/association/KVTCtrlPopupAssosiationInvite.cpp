/*
 * Opens the dialog through OpenEmpty and passes the name that Send receives to the server as an
 * association invite.
 */
#include "social/association/KVTCtrlPopupAssosiationInvite.h"

#include "server/KVTWebServer.h"

void KVTCtrlPopupAssosiationInvite::SetPopup() { OpenEmpty(); }

void KVTCtrlPopupAssosiationInvite::Send(const std::u16string& name) {
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerAssociationInvite(name);
}

KVTCtrl* KVTCtrlPopupAssosiationInvite::Build(engine::SceneObject* root) { return BuildDialog<KVTCtrlPopupAssosiationInvite>(root); }
