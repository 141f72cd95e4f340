/*
 * Runs the opponent search as a routine that wakes every frame and shares m_bFinding with the
 * reply handler. StartFindGame raises the flag and starts the routine; OnSuccessFindOpponent only
 * lowers it, and the routine itself hides the popup on its next pass.
 */
#include "modes/KVTPopupFindOpponent.h"

#include "engine/World.h"
#include "engine/text/Text.h"
#include "modes/KVTModesScene.h"
#include "server/KVTWebServer.h"

void KVTPopupFindOpponent::StartFindGame(eKVTMatchType eType, int iJoinArea) {
  sceneObject()->SetActive(true);
  m_eType = eType;
  m_iParam = iJoinArea;
  m_bFinding = true;
  // A search still running would keep its own counter and send a second request, so the routine of
  // that name is stopped before a new one starts.
  StopRoutine("StartGame");
  StartRoutine(StartGame(), "StartGame");
}

void KVTPopupFindOpponent::OnSuccessFindOpponent(int32_t /*iResult*/) { m_bFinding = false; }

engine::Routine KVTPopupFindOpponent::StartGame() {
  int counter = 0;
  float elapsed = 0.0f;
  bool sent = false;
  if (auto* label = m_lblFindCount.Get()) label->text = u"0";
  while (true) {
    if (!m_bFinding) {
      sceneObject()->SetActive(false);
      co_return;
    }
    elapsed += world().time().deltaTime;
    if (elapsed >= 1.0f) {
      elapsed = 0.0f;
      ++counter;
      if (auto* label = m_lblFindCount.Get()) label->text = engine::text::Format(u"{0}", counter);
      if (!sent) {
        if (KVTWebServer* ws = KVTWebServer::inst()) {
          if (m_eType == eKVTMatchType::Infinity) ws->RequestWebServerInfinityMatchTeamInfo(m_iParam);
          else if (m_eType == eKVTMatchType::WorldRanking) ws->RequestWebServerLeagueMatchTeamSearch();
        }
        // The flag is local to the routine, so a restarted search sends its request again.
        sent = true;
      }
    }
    co_await engine::WaitFrame{};
  }
}

KVTCtrl* KVTPopupFindOpponent::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTPopupFindOpponent>();
  popup->m_lblFindCount = modes_scene::Label(root, "lblFindCount");
  return popup;
}
