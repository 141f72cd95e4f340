/*
 * Opens the shared name dialog empty and, through Send, asks the server to found an association
 * under the given name.
 */
#include "social/association/KVTCtrlPopupAssosiationFound.h"

#include "server/KVTWebServer.h"

void KVTCtrlPopupAssosiationFound::SetPopup() { OpenEmpty(); }

void KVTCtrlPopupAssosiationFound::Send(const std::u16string& name) {
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerAssociationFound(name);
}

KVTCtrl* KVTCtrlPopupAssosiationFound::Build(engine::SceneObject* root) { return BuildDialog<KVTCtrlPopupAssosiationFound>(root); }
