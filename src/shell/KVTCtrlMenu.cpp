#include "shell/KVTCtrlMenu.h"

#include "server/KVTWebServer.h"
#include "shell/KVTPanelManager.h"

namespace {

KVTWebServer* Server() { return KVTWebServer::inst(); }

// A tutorial mission reached: sent once per id in a run, whatever the reply.
void TutorialClear(int id) {
  KVTWebServer* server = Server();
  if (!server || !server->m_mapTutorial.emplace(id, id).second) return;
  server->RequestWebServer(eKVTMessage::MissionTutorialClear, {{u"MissionTutorialClearID", int64_t{id}}});
}

void GoTo(eKVTPanel panel) {
  if (KVTPanelManager* pm = KVTPanelManager::inst()) pm->SetCurPanel(panel);
}

void GuideClub(int category) {
  KVTPanelManager* pm = KVTPanelManager::inst();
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
  if (KVTWebServer* server = Server()) server->RequestWebServer(eKVTMessage::MyClubInfo);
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
  if (KVTWebServer* server = Server()) server->RequestWebServer(eKVTMessage::InventoryItemList, {{u"InventoryItemID", int64_t{0}}});
}

void KVTCtrlMenu::OnClickClubShotcut(int index) { GuideClub(index); }
