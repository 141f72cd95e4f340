#include "club/KVTClubRegistry.h"

#include "club/KVTClubHooks.h"
#include "club/KVTPanelClub.h"
#include "club/KVTPanelCreateClub.h"
#include "club/KVTPanelSquad.h"
#include "club/KVTTacticsManager.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::club {

void Register() {
  KVTSceneRegistry::AddScreen<KVTPanelCreateClub>(eKVTPanel::CreateClub, "PanelCreateClub");
  KVTSceneRegistry::AddScreen<KVTPanelClub>(eKVTPanel::ClubManage, "PanelClub");
  KVTSceneRegistry::AddScreen<KVTPanelSquad>(eKVTPanel::Squad, "PanelSquad");

  // The club state writes slot 0 of the tactics store from every club record and player list.
  KVTClubHooks::SetTeamTactics = [](int slot, const KVTClubHooks::TeamStyles& styles, const KVTClubHooks::Roles& roles) {
    if (KVTTacticsManager* tactics = KVTTacticsManager::inst()) tactics->SetTeamTactics(slot, styles, roles);
  };
  KVTClubHooks::SetPlayerID = [](int slot, const KVTClubHooks::SquadInts& ids) {
    if (KVTTacticsManager* tactics = KVTTacticsManager::inst()) tactics->SetPlayerID(slot, ids);
  };
  KVTClubHooks::SetPlayerFormation = [](int slot, const KVTClubHooks::SquadInts& slots) {
    if (KVTTacticsManager* tactics = KVTTacticsManager::inst()) tactics->SetPlayerFormation(slot, slots);
  };
  KVTClubHooks::SetPlayerTactics = [](int slot, const KVTClubHooks::SquadTexts& texts) {
    if (KVTTacticsManager* tactics = KVTTacticsManager::inst()) tactics->SetPlayerTactics(slot, texts);
  };
}

}  // namespace kvt::club
