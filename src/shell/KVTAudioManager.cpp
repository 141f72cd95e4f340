/*
 * Keeps one current and one previous music source and fades between them. UpdateBGM or the end of
 * a track leads to OnShuffleBGM, which swaps the sources and raises m_bChangeBGM; Tick then moves
 * the volumes frame by frame until the new track reaches the shared music volume. Muting works by
 * setting that same shared volume to zero.
 */
#include "shell/KVTAudioManager.h"

#include "data/KVTDataManager.h"
#include "engine/World.h"
#include "shell/KVTShellTrace.h"

namespace Kavetor {

void KVTAudioManager::OnCreate() {
  m_prevBGM.Reset();
  m_curBGM.Reset();
  SetVolumeBGM(KVTDataManager::m_fVolumeBGM);
  SetVolumeEffect(KVTDataManager::m_fVolumeEffect);
}

void KVTAudioManager::SetVolumeBGM(float fValue) {
  KVTDataManager::m_fVolumeBGM = fValue;
  if (m_curBGM) m_curBGM->volume = fValue;
}

void KVTAudioManager::SetVolumeEffect(float fValue) {
  KVTDataManager::m_fVolumeEffect = fValue;
  world().audio().interfaceVolume = fValue;
}

void KVTAudioManager::UpdateBGM(eKVTBGM eCurBGM) {
  if (eCurBGM == m_eCurBGM) return;
  m_eCurBGM = eCurBGM;
  const auto slot = static_cast<size_t>(eCurBGM);
  if (slot >= m_audioBGM.size()) return;
  if (m_audioBGM[slot].Get() != m_curBGM.Get()) OnShuffleBGM(eCurBGM);
}

void KVTAudioManager::OnShuffleBGM(eKVTBGM eBGM) {
  // Only one previous source is kept, so a track still fading out from an earlier change is cut
  // off here before its place is taken.
  if (engine::AudioSource* prev = m_prevBGM.Get()) {
    prev->volume = 0;
    prev->Stop();
  }
  size_t slot = static_cast<size_t>(eBGM);
  if (eBGM == eKVTBGM::RANDOM) {
    // A count of 0 gives START and 8 gives BGM8, after which the count wraps to 0.
    slot = static_cast<size_t>(iSuffleCount) + static_cast<size_t>(eKVTBGM::START);
    iSuffleCount = (iSuffleCount + 1) % 9;
  }
  engine::AudioSource* next = slot < m_audioBGM.size() ? m_audioBGM[slot].Get() : nullptr;
  // The playing track again (a fixed track that ended, or a looping one past the time-out):
  // fading it out would stop the very source that restarts.
  if (next && next == m_curBGM.Get()) {
    m_prevBGM.Reset();
    // A looping track past its time-out is still playing, so just its clock restarts; an ended one
    // fades in again from silence.
    if (next->isPlaying()) {
      m_fBGMTimeOut = 0;
      return;
    }
    next->volume = 0;
    next->Play();
    m_bChangeBGM = true;
    return;
  }
  m_prevBGM = m_curBGM;
  m_curBGM = next;
  KVTShellTrace::Write(std::string("music ") + BGMName(static_cast<eKVTBGM>(slot)));
  if (next) {
    next->volume = 0;
    next->Play();
  }
  m_bChangeBGM = true;
}

void KVTAudioManager::Tick() {
  const float dt = world().time().deltaTime;
  // With no current source nothing advances, so an empty slot stays silent until another track is
  // requested.
  if (engine::AudioSource* cur = m_curBGM.Get();
      cur && (!cur->isPlaying() || (cur->loop && m_fBGMTimeOut > kTrackTimeOut)))
    OnShuffleBGM(m_eCurBGM);
  m_fBGMTimeOut += dt;
  if (!m_bChangeBGM) return;
  m_fBGMTimeOut = 0;
  if (engine::AudioSource* prev = m_prevBGM.Get()) {
    // At the default 0.5 per second, a volume of 0.8 takes 1.6 seconds to fade out.
    prev->volume -= fChangeTime * dt;
    if (prev->volume <= 0) {
      prev->volume = 0;
      prev->Stop();
    }
  }
  if (engine::AudioSource* cur = m_curBGM.Get()) {
    const float target = KVTDataManager::m_fVolumeBGM;
    if (cur->volume == target) return;  // the fade stays marked as running
    cur->volume += fChangeTime * dt;
    if (cur->volume >= target) {
      cur->volume = target;
      m_bChangeBGM = false;
    }
  }
}

void KVTAudioManager::SetBGMEnable(bool bEnable) {
  if (!bEnable) {
    if (m_bMuted) return;
    // The volume must be saved first because SetVolumeBGM overwrites the shared setting.
    m_fSaveVolum = KVTDataManager::m_fVolumeBGM;
    SetVolumeBGM(0);
    m_bMuted = true;
    KVTDataManager::m_fMutedVolumeBGM = m_fSaveVolum;
    return;
  }
  if (!m_bMuted) return;
  m_bMuted = false;
  KVTDataManager::m_fMutedVolumeBGM.reset();
  SetVolumeBGM(m_fSaveVolum);
  m_fSaveVolum = 0;
}

engine::AudioSource* KVTAudioManager::PlayAudioClip(eKVTAudioClip eAudioClip, float volume, float pitch) {
  if (eAudioClip == eKVTAudioClip::None) return nullptr;
  const auto slot = static_cast<size_t>(eAudioClip);
  if (slot >= m_audioClip.size() || !m_audioClip[slot]) return nullptr;
  return world().audio().PlayInterfaceSound(*m_audioClip[slot], volume, pitch);
}

}  // namespace Kavetor
