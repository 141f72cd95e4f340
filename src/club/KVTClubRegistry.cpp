#include "club/KVTClubRegistry.h"

#include "club/KVTPanelClub.h"
#include "club/KVTPanelCreateClub.h"
#include "club/KVTPanelSquad.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::club {

void Register() {
  KVTSceneRegistry::AddScreen<KVTPanelCreateClub>(eKVTPanel::CreateClub, "PanelCreateClub");
  KVTSceneRegistry::AddScreen<KVTPanelClub>(eKVTPanel::ClubManage, "PanelClub");
  KVTSceneRegistry::AddScreen<KVTPanelSquad>(eKVTPanel::Squad, "PanelSquad");
}

}  // namespace kvt::club
