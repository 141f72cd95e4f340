#include "modes/KVTModesRegistry.h"

#include "modes/KVTCtrlPopupCheckMacro.h"
#include "modes/KVTCtrlPopupTourReward.h"
#include "modes/KVTCtrlPopupTourVS.h"
#include "modes/KVTCtrlPopupWorldRankingResult.h"
#include "modes/KVTCtrlWebView.h"
#include "modes/KVTPanelHome.h"
#include "modes/KVTPanelMatch.h"
#include "modes/KVTPanelMatchAMatch.h"
#include "modes/KVTPanelMatchArcade.h"
#include "modes/KVTPanelMatchInfinity.h"
#include "modes/KVTPanelMatchRanking.h"
#include "modes/KVTPanelMatchTQLeague.h"
#include "modes/KVTPanelMatchTournament.h"
#include "modes/KVTPanelMission.h"
#include "modes/KVTPanelOption.h"
#include "modes/KVTPopupFindOpponent.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::modes {

void Register() {
  KVTSceneRegistry::AddScreen<KVTPanelHome>(eKVTPanel::Home, "PanelHome", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen<KVTPanelMission>(eKVTPanel::Mission, "PanelMission", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen(eKVTPanel::Match, "PanelMatch", Kavetor::eKVTBGM::RANDOM, &KVTPanelMatch::Build);
  KVTSceneRegistry::AddScreen(eKVTPanel::MatchArcade, "PanelMatchArcade", Kavetor::eKVTBGM::RANDOM, &KVTPanelMatchArcade::Build);
  KVTSceneRegistry::AddScreen<KVTPanelMatchRanking>(eKVTPanel::MatchWorldRaking, "PanelMatchRanking", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen(eKVTPanel::MatchAMatch, "PanelMatchAMatch", Kavetor::eKVTBGM::RANDOM, &KVTPanelMatchAMatch::Build);
  KVTSceneRegistry::AddScreen(eKVTPanel::MatchTournament, "PanelMatchTournament", Kavetor::eKVTBGM::RANDOM,
                              &KVTPanelMatchTournament::Build);
  KVTSceneRegistry::AddScreen<KVTPanelMatchTQLeague>(eKVTPanel::MatchTalvoLeague, "PanelMatchTQLeague", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen(eKVTPanel::MatchInfinity, "PanelMatchInfinity", Kavetor::eKVTBGM::RANDOM, &KVTPanelMatchInfinity::Build);
  KVTSceneRegistry::AddScreen<KVTPanelOption>(eKVTPanel::Option, "PanelOption", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupCheckMacro, &KVTCtrlPopupCheckMacro::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupFindOpponent, &KVTPopupFindOpponent::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupInfinityRank, &KVTCtrlPopupInfinityRank::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupInfinityResult, &KVTCtrlPopupInfinityResult::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupLeagueResult, &KVTCtrlPopupWorldRankingResult::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupTourReward, &KVTCtrlPopupTourReward::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupTourVS, &KVTCtrlPopupTourVS::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupWebView,
                            [](engine::SceneObject* root) -> KVTCtrl* { return root->AddComponent<KVTCtrlWebView>(); });
}

}  // namespace kvt::modes
