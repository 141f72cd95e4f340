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
  KVTSceneRegistry::AddScreen<KVTPanelHome>(eKVTPanel::Home, "PanelHome");
  KVTSceneRegistry::AddScreen<KVTPanelMission>(eKVTPanel::Mission, "PanelMission");
  KVTSceneRegistry::AddScreen<KVTPanelMatch>(eKVTPanel::Match, "PanelMatch");
  KVTSceneRegistry::AddScreen<KVTPanelMatchArcade>(eKVTPanel::MatchArcade, "PanelMatchArcade");
  KVTSceneRegistry::AddScreen<KVTPanelMatchRanking>(eKVTPanel::MatchWorldRaking, "PanelMatchRanking");
  KVTSceneRegistry::AddScreen<KVTPanelMatchAMatch>(eKVTPanel::MatchAMatch, "PanelMatchAMatch");
  KVTSceneRegistry::AddScreen<KVTPanelMatchTournament>(eKVTPanel::MatchTournament, "PanelMatchTournament");
  KVTSceneRegistry::AddScreen<KVTPanelMatchTQLeague>(eKVTPanel::MatchTalvoLeague, "PanelMatchTQLeague");
  KVTSceneRegistry::AddScreen<KVTPanelMatchInfinity>(eKVTPanel::MatchInfinity, "PanelMatchInfinity");
  KVTSceneRegistry::AddScreen<KVTPanelOption>(eKVTPanel::Option, "PanelOption");
  KVTSceneRegistry::AddCtrl(eCtrl::PopupWebView,
                            [](engine::SceneObject* root) -> KVTCtrl* { return root->AddComponent<KVTCtrlWebView>(); });
}

}  // namespace kvt::modes
