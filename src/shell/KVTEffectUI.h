#pragma once
// KVTEffectUI: an interface particle effect played by the reveal popups. The template
// `effect` is hidden at creation; the first play makes one live copy under this object (at
// the template's local position, scale 1) and every play shows it again; EndEffect destroys
// the copy at the end of the frame. Each play also plays its sound once.
#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "shell/eKVTAudioClip.h"

class KVTEffectUI : public engine::Component {
 public:
  // Copies the template under `parent` (set by the scene with the template).
  using EffectPrefab = std::function<engine::SceneObject*(engine::SceneObject* parent)>;

  float lifeTime = 0;  // read by the popups that time their steps on the effect
  bool loof = false;   // set in the scene; nothing depends on it
  Kavetor::eKVTAudioClip eAudio = Kavetor::eKVTAudioClip::None;  // played with the effect
  engine::Ref<engine::SceneObject> effect;
  EffectPrefab effectPrefab;
  engine::Ref<engine::SceneObject> instance;

  void ReadyEffect();
  void PlayEffect();
  void EndEffect();

  void OnCreate() override;
};
