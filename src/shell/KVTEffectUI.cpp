/*
 * One reference, `instance`, holds the whole state: empty means the next play must build a copy,
 * set means it only needs showing. EndEffect clears it at once, so a play right after it builds a
 * new copy.
 */
#include "shell/KVTEffectUI.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "shell/KVTAudioManager.h"

void KVTEffectUI::OnCreate() {
  if (engine::SceneObject* e = effect.Get()) e->SetActive(false);
}

void KVTEffectUI::ReadyEffect() {
  if (instance) return;
  engine::SceneObject* e = effect.Get();
  if (!e || !effectPrefab) return;
  engine::SceneObject* copy = effectPrefab(sceneObject());
  if (!copy) return;
  // The parent is settled first because the local position and angles written next are relative to
  // it.
  if (copy->parent() != sceneObject()) copy->SetParent(sceneObject());
  copy->transform().localPosition = e->transform().localPosition;
  copy->transform().localAngles = e->transform().localAngles;
  copy->transform().localScale = engine::Vector3::One();
  instance = copy;
}

void KVTEffectUI::PlayEffect() {
  if (!instance) ReadyEffect();
  if (engine::SceneObject* i = instance.Get()) i->SetActive(true);
  if (Kavetor::KVTAudioManager::HasInstance()) Kavetor::KVTAudioManager::inst()->PlayAudioClip(eAudio, 1.0f, 1.0f);
}

void KVTEffectUI::EndEffect() {
  if (engine::SceneObject* i = instance.Get()) world().Destroy(i);
  instance.Reset();
}
