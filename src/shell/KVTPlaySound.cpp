/*
 * Routes an object's show step and named pointer events to one Play function, which plays the clip
 * when the event is the chosen trigger.
 */
#include "shell/KVTPlaySound.h"

#include "shell/KVTAudioManager.h"

namespace Kavetor {

KVTPlaySound::KVTPlaySound() {
  Handle("OnClick", &KVTPlaySound::OnClick);
  Handle("OnHover", &KVTPlaySound::OnHover);
  Handle("OnPress", &KVTPlaySound::OnPress);
}

void KVTPlaySound::OnShow() { Play(Trigger::OnShow); }
void KVTPlaySound::OnClick() { Play(Trigger::OnClick); }
// One hover event serves two triggers: true means the pointer entered, false that it left. OnPress
// splits the same way.
void KVTPlaySound::OnHover(bool over) { Play(over ? Trigger::OnMouseOver : Trigger::OnMouseOut); }
void KVTPlaySound::OnPress(bool pressed) { Play(pressed ? Trigger::OnPress : Trigger::OnRelease); }

void KVTPlaySound::Play(Trigger on) {
  if (!enabled() || on != trigger) return;
  if (KVTAudioManager* audio = KVTAudioManager::inst()) audio->PlayAudioClip(audioClip, 1.0f, 1.0f);
}

}  // namespace Kavetor
