/*
 * Fills the model's and the ball's records from the engine; only the model's waits for
 * m_bEnableMatch.
 */
#include "live/KVTLiveObjects.h"

#include "live/KVTLiveManager.h"
#include "live/KVTLiveMarshalling.h"

void KVTLivePlayer::FixedTick() {
  if (KVTLiveManager::m_bEnableMatch) KVTLiveMarshalling::Interface_GetPRData(m_iIndex, m_data);
}

void KVTLiveBall::UpdateBall() {
  ++m_reads;
  KVTLiveMarshalling::Interface_GetBallData(m_data);
}
