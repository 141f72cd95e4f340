/*
 * Connects the club screens, popups and tactics store to the shell. Screens and popups are
 * registered as build functions under their panel or control id, so the shell can create them
 * without knowing their classes. The hooks lead data from the club state to the tactics manager.
 */
#include "club/KVTClubRegistry.h"

#include "club/KVTCardManager.h"
#include "club/KVTClubHooks.h"
#include "club/KVTClubManager.h"
#include "club/KVTCtrlEmblem.h"
#include "club/KVTCtrlPopupEmblem.h"
#include "club/KVTCtrlPopupSquadList.h"
#include "club/KVTCtrlPopupUniform.h"
#include "club/KVTCtrlPopupChangeClubName.h"
#include "club/KVTCtrlPopupLevelup.h"
#include "club/KVTCtrlPopupSocialDesc.h"
#include "club/KVTPanelClub.h"
#include "club/KVTPanelCreateClub.h"
#include "club/KVTPanelSquad.h"
#include "club/KVTTacticsManager.h"
#include "data/KVTDataManager.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::club {

// Has to run before the first club record or card list is stored: an empty hook drops its call,
// and slot 0 would stay unfilled until the next one arrives.
void Register() {
  KVTSceneRegistry::AddScreen(eKVTPanel::CreateClub, "PanelCreateClub", Kavetor::eKVTBGM::RANDOM, &KVTPanelCreateClub::Build);
  KVTSceneRegistry::AddScreen(eKVTPanel::ClubManage, "PanelClub", Kavetor::eKVTBGM::RANDOM, &KVTPanelClub::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupChangeClubName, &KVTCtrlPopupChangeClubName::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupSocialDesc, &KVTCtrlPopupSocialDesc::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupLevelup, &KVTCtrlPopupLevelup::Build);
  KVTSceneRegistry::AddScreen(eKVTPanel::Squad, "PanelSquad", Kavetor::eKVTBGM::RANDOM, &KVTPanelSquad::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupSquadList, &KVTCtrlPopupSquadList::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupEmblem, &KVTCtrlPopupEmblem::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupUniform, &KVTCtrlPopupUniform::Build);
  // The lambda adapts the emblem's Build to the general signature, returning the new emblem as a
  // plain KVTCtrl pointer.
  KVTSceneRegistry::SetEmblemPrefab(
      [](engine::SceneObject* parent, const std::string& name, int size) -> KVTCtrl* {
        return KVTCtrlEmblem::Build(parent, name, size);
      });

  // The club state writes slot 0 of the tactics store from every club record and player list.
  KVTClubHooks::SetTeamTactics = [](int slot, const KVTClubHooks::TeamStyles& styles, const KVTClubHooks::Roles& roles) {
    // The manager is looked up on each call and not captured, so the hook can be set before the
    // instance exists; a call made without an instance is dropped. The three hooks below work the
    // same way.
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
