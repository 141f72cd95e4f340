/*
 * Turns the menu's named button messages into screen changes and server requests, through small
 * helpers that do nothing when the server or panel manager singleton is absent.
 */
#include "shell/KVTCtrlMenu.h"

#include "server/KVTWebServer.h"
#include "shell/KVTPanelManager.h"

namespace {

KVTWebServer* Server() { return KVTWebServer::inst(); }

// A tutorial mission reached (the builder sends each id once per run).
void TutorialClear(int id) {
  if (KVTWebServer* server = Server()) server->RequestWebServerMissionTutorialClear(id);
}

void GoTo(eKVTPanel panel) {
  if (KVTPanelManager* pm = KVTPanelManager::inst()) pm->SetCurPanel(panel);
}

void GuideClub(int category) {
  KVTPanelManager* pm = KVTPanelManager::inst();
  // The club screen is entered through SetGuideEnter, not SetCurPanel, because the tab has to
  // travel with the request.
  if (KVTPanel* club = pm ? pm->GetPanel(eKVTPanel::ClubManage) : nullptr) club->SetGuideEnter(category);
}

}  // namespace

KVTCtrlMenu::KVTCtrlMenu() {
  Handle("OnClickClubInfo", &KVTCtrlMenu::OnClickClubInfo);
  Handle("OnClickSquad", &KVTCtrlMenu::OnClickSquad);
  Handle("OnClickMatch", &KVTCtrlMenu::OnClickMatch);
  Handle("OnClickManagement", &KVTCtrlMenu::OnClickManagement);
  Handle("OnClickClubShotcut", &KVTCtrlMenu::OnClickClubShotcut);
}

void KVTCtrlMenu::OnClickClubInfo() {
  if (KVTWebServer* server = Server()) server->RequestWebServerMyClubInfo();
  GuideClub(0);
  TutorialClear(5000);
}

void KVTCtrlMenu::OnClickSquad() {
  GoTo(eKVTPanel::Squad);
  TutorialClear(5006);
}

void KVTCtrlMenu::OnClickMatch() { GoTo(eKVTPanel::Match); }

void KVTCtrlMenu::OnClickManagement() {
  GoTo(eKVTPanel::Player);
  // Sent after the screen change and independent of it: the request goes out even when GoTo found
  // no panel manager.
  if (KVTWebServer* server = Server()) server->RequestWebServerInventoryItemList(0);
}

void KVTCtrlMenu::OnClickClubShotcut(int index) { GuideClub(index); }
