/*
 * Fills the scene registry with the builders of the mode screens and popups, and reaches into two
 * places beyond it: the club screen gains a history tab, and the club state's event hook is led to
 * the home screen. The registry receives function pointers and a closure, so no screen is made at
 * this point. The club part wraps the entry it finds for ClubManage, so that screen has to be
 * registered before Register runs.
 */
#include "modes/KVTModesRegistry.h"

#include "club/KVTClubHooks.h"
#include "club/KVTPanelClub.h"
#include "modes/KVTCtrlHistory.h"
#include "modes/KVTCtrlPopupCheckMacro.h"
#include "modes/KVTCtrlPopupDailyCheck.h"
#include "modes/KVTCtrlPopupLeaugeReward.h"
#include "modes/KVTCtrlPopupPlayerRank.h"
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
#include "shell/KVTPanelManager.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::modes {

namespace {

// The club screen's season-history tab is this subsystem's control.
void AddHistoryToClubScreen() {
  // The club screen's builder is wrapped, not replaced: a new builder calls the present one and
  // then adds the tab. With no ClubManage entry there is nothing to wrap, and the screen gets no
  // history tab.
  const KVTSceneRegistry::ScreenEntry* club = KVTSceneRegistry::Screen(eKVTPanel::ClubManage);
  if (!club) return;
  // Copied by value because the lambda outlives this call, while `club` points into the registry,
  // where the AddScreen below writes the same key.
  KVTSceneRegistry::ScreenPrefab prefab = club->prefab;
  KVTSceneRegistry::AddScreen(eKVTPanel::ClubManage, club->objectName, club->music,
                              [prefab](engine::SceneObject* root) -> KVTPanel* {
                                KVTPanel* screen = prefab(root);
                                // The tab is looked for after the wrapped builder has run, so
                                // children made by that builder are found as well.
                                engine::SceneObject* tab = root->FindChild("ctrlHistory");
                                auto* panel = dynamic_cast<KVTPanelClub*>(screen);
                                // A second Register wraps the wrapper, and this code then runs
                                // twice on one root. The test for a KVTCtrlHistory already on the
                                // tab keeps the outer run from building over the inner one.
                                if (tab && panel && !tab->GetComponent<KVTCtrlHistory>())
                                  panel->m_ctrlHistory = KVTCtrlHistory::Build(tab);
                                return screen;
                              });
}

}  // namespace

void Register() {
  AddHistoryToClubScreen();
  KVTSceneRegistry::AddScreen(eKVTPanel::Home, "PanelHome", Kavetor::eKVTBGM::RANDOM, &KVTPanelHome::Build);
  KVTSceneRegistry::AddScreen(eKVTPanel::Mission, "PanelMission", Kavetor::eKVTBGM::RANDOM, &KVTPanelMission::Build);
  KVTSceneRegistry::AddScreen(eKVTPanel::Match, "PanelMatch", Kavetor::eKVTBGM::RANDOM, &KVTPanelMatch::Build);
  KVTSceneRegistry::AddScreen(eKVTPanel::MatchArcade, "PanelMatchArcade", Kavetor::eKVTBGM::RANDOM, &KVTPanelMatchArcade::Build);
  KVTSceneRegistry::AddScreen(eKVTPanel::MatchWorldRaking, "PanelMatchRanking", Kavetor::eKVTBGM::RANDOM,
                              &KVTPanelMatchRanking::Build);
  KVTSceneRegistry::AddScreen(eKVTPanel::MatchAMatch, "PanelMatchAMatch", Kavetor::eKVTBGM::RANDOM, &KVTPanelMatchAMatch::Build);
  KVTSceneRegistry::AddScreen(eKVTPanel::MatchTournament, "PanelMatchTournament", Kavetor::eKVTBGM::RANDOM,
                              &KVTPanelMatchTournament::Build);
  KVTSceneRegistry::AddScreen(eKVTPanel::MatchTalvoLeague, "PanelMatchTQLeague", Kavetor::eKVTBGM::RANDOM,
                              &KVTPanelMatchTQLeague::Build);
  KVTSceneRegistry::AddScreen(eKVTPanel::MatchInfinity, "PanelMatchInfinity", Kavetor::eKVTBGM::RANDOM, &KVTPanelMatchInfinity::Build);
  KVTSceneRegistry::AddScreen(eKVTPanel::Option, "PanelOption", Kavetor::eKVTBGM::RANDOM, &KVTPanelOption::Build);
  // Controls are keyed by eCtrl alone, without an object name or music. Callers name both the key
  // and the class, as in GetCtrl<KVTCtrlPopupCheckMacro>(eCtrl::PopupCheckMacro), so a key must
  // stay paired with the class its builder makes.
  KVTSceneRegistry::AddCtrl(eCtrl::PopupCheckMacro, &KVTCtrlPopupCheckMacro::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupFindOpponent, &KVTPopupFindOpponent::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupPlayerRank, &KVTCtrlPopupPlayerRank::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupTQLeagueResult, &KVTCtrlPopupTQLeagueResult::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupTQLeagueReward, &KVTCtrlPopupTQLeaugeReward::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupInfinityRank, &KVTCtrlPopupInfinityRank::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupInfinityResult, &KVTCtrlPopupInfinityResult::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupLeagueReward, &KVTCtrlPopupLeaugeReward::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupLeagueResult, &KVTCtrlPopupWorldRankingResult::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupTourReward, &KVTCtrlPopupTourReward::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupTourVS, &KVTCtrlPopupTourVS::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupInfinityReward, &KVTCtrlPopupInfinityReward::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupWebView, &KVTCtrlWebView::Build);
  KVTSceneRegistry::AddCtrl(eCtrl::PopupDailyCheck, &KVTCtrlPopupDailyCheck::Build);
  // The club state's new event list reaches the home side list while home is shown.
  KVTClubHooks::OnHomeEventInfo = [](const std::vector<CEvent>&) {
    // The screen is looked up at each call and nothing is captured, so the hook holds no pointer
    // to a home screen that may be gone. The list passed in serves only as a signal, as
    // SetEventInfo takes no argument.
    KVTPanelManager* pm = KVTPanelManager::inst();
    if (auto* home = pm ? pm->GetPanel<KVTPanelHome>(eKVTPanel::Home) : nullptr)
      if (KVTCtrlHomeListItem* side = home->m_ctrlHomeItemList.Get()) side->SetEventInfo();
  };
}

}  // namespace kvt::modes
