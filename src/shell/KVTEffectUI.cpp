#include "shell/KVTEffectUI.h"

#include "engine/GameObject.h"
#include "engine/World.h"

void KVTEffectUI::OnCreate() {
  if (engine::GameObject* e = effect.Get()) e->SetActive(false);
}

void KVTEffectUI::ReadyEffect() {
  if (instance) return;
  engine::GameObject* e = effect.Get();
  if (!e || !effectPrefab) return;
  engine::GameObject* copy = effectPrefab(gameObject());
  if (!copy) return;
  if (copy->parent() != gameObject()) copy->SetParent(gameObject());
  copy->transform().localPosition = e->transform().localPosition;
  copy->transform().localEulerAngles = e->transform().localEulerAngles;
  copy->transform().localScale = engine::Vector3::One();
  instance = copy;
}

void KVTEffectUI::PlayEffect() {
  if (!instance) ReadyEffect();
  if (engine::GameObject* i = instance.Get()) i->SetActive(true);
}

void KVTEffectUI::EndEffect() {
  if (engine::GameObject* i = instance.Get()) world().Destroy(i);
  instance.Reset();
}
