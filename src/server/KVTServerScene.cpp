/*
 * Connects the server client to the game scene: one function creates the web server object, the
 * other registers screen, popups and reply routes. Registration passes Build functions, not
 * finished objects, so it can run before there is a scene.
 */
#include "server/KVTServerScene.h"

#include "server/KVTAccountRequests.h"
#include "server/KVTCtrlPopupCoupon.h"
#include "server/KVTCtrlPopupSignup.h"
#include "server/KVTPanelLogin.h"
#include "server/KVTWebServer.h"
#include "server/catalogue/KVTCatalogue.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::server {

KVTWebServer* BuildWebServer(engine::World& world) {
  return world.CreateObject(KVTWebServer::kTypeName)->AddComponent<KVTWebServer>();
}

void Register() {
  KVTSceneRegistry::AddScreen(eKVTPanel::Login, "PanelLogin", Kavetor::eKVTBGM::LOGIN, &KVTPanelLogin::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupSignup, &KVTCtrlPopupSignup::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupCoupon, &KVTCtrlPopupCoupon::Build);
  RegisterAccountRoutes();
  kvt::catalogue::RegisterRoutes();
}

}  // namespace kvt::server
