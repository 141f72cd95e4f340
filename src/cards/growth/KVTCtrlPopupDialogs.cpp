#include "cards/growth/KVTCtrlPopupCardPair.h"
#include "cards/growth/KVTCtrlPopupExchange.h"
#include "cards/growth/KVTDetailCard.h"
#include "club/KVTCtrlCard.h"

void KVTCtrlPopupExchange::SetTargetCard(int targetIdx) {
  if (KVTCtrlCard* card = EnsureDetailCard(m_fpCardDetail, sceneObject(), "Target")) card->CopyPlayerData(eDisplayCardType::Detail, targetIdx);
}

void KVTCtrlPopupCardPair::SetTargetCard(int targetIdx) {
  m_targetIdx = targetIdx;
  if (KVTCtrlCard* card = EnsureDetailCard(m_detailPlayerScr1, sceneObject(), "Target")) card->CopyPlayerData(eDisplayCardType::Detail, targetIdx);
  if (KVTCtrlCard* src = EnsureDetailCard(m_detailPlayerScr2, sceneObject(), "Source")) src->Clear();
  m_bReady = true;
}

void KVTCtrlPopupCardPair::SetSourceCard(KVTCtrlCard* card) {
  KVTCtrlCard* src = m_detailPlayerScr2.Get();
  if (!card || !src) return;
  src->CopyPlayerData(eDisplayCardType::Detail, card->GetIndex());
}

int KVTCtrlPopupCardPair::SourceID() const {
  const KVTCtrlCard* src = m_detailPlayerScr2.Get();
  return src && src->GetID() > 0 ? src->GetID() : 0;
}
