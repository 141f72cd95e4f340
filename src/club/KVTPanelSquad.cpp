#include "club/KVTPanelSquad.h"

#include "club/KVTCardManager.h"

KVTPanelSquad::KVTPanelSquad() {
  Handle("OnClickSetPieces", &KVTPanelSquad::OnClickSetPieces);
  Handle("OnClickSaveSquadAll", &KVTPanelSquad::OnClickSaveSquadAll);
}

void KVTPanelSquad::OnClickSaveSquadAll() { KVTCardManager::m_bChangedLineup = false; }
