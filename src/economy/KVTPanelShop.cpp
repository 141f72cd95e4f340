/*
 * Stores the category of a guided entry and makes the shop the manager's current screen.
 */
#include "economy/KVTPanelShop.h"

#include "shell/KVTPanelManager.h"

void KVTPanelShop::SetGuideEnter(int iCategory) {
  m_bIsGuide = true;
  m_iCurCategory = iCategory;
  KVTPanelManager::inst()->m_eCurPanel = eKVTPanel::Shop;
}
