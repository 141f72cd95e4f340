#include "modes/KVTModesRegistry.h"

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
#include "shell/KVTSceneRegistry.h"

namespace kvt::modes {

void Register() {
  KVTSceneRegistry::AddScreen<KVTPanelHome>(eKVTPanel::Home, "PanelHome", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen<KVTPanelMission>(eKVTPanel::Mission, "PanelMission", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen<KVTPanelMatch>(eKVTPanel::Match, "PanelMatch", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen<KVTPanelMatchArcade>(eKVTPanel::MatchArcade, "PanelMatchArcade", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen<KVTPanelMatchRanking>(eKVTPanel::MatchWorldRaking, "PanelMatchRanking", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen<KVTPanelMatchAMatch>(eKVTPanel::MatchAMatch, "PanelMatchAMatch", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen<KVTPanelMatchTournament>(eKVTPanel::MatchTournament, "PanelMatchTournament", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen<KVTPanelMatchTQLeague>(eKVTPanel::MatchTalvoLeague, "PanelMatchTQLeague", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen<KVTPanelMatchInfinity>(eKVTPanel::MatchInfinity, "PanelMatchInfinity", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen<KVTPanelOption>(eKVTPanel::Option, "PanelOption", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupWebView,
                            [](engine::SceneObject* root) -> KVTCtrl* { return root->AddComponent<KVTCtrlWebView>(); });
}

}  // namespace kvt::modes
