#include "club/KVTPanelSquad.h"

#include "club/KVTCardManager.h"

void KVTPanelSquad::OnClickSaveSquadAll() { KVTCardManager::m_bChangedLineup = false; }
