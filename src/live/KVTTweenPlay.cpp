/*
 * Puts the object back to its created pose around each run, so a run cut short leaves no offset
 * for the next.
 */
#include "live/KVTTweenPlay.h"

#include "engine/SceneObject.h"

void KVTTweenPlay::OnCreate() {
  mEvent = sceneObject()->GetComponent<engine::ui::NamedTween>();
  if (mEvent) {
    // Leaves the starting to OnShow.
    mEvent->playAtStart = false;
    mEventName = mEvent->tweenName;
  }
  backupPos = transform().localPosition;
  backupScale = transform().localScale;
}

void KVTTweenPlay::Restore() {
  transform().localPosition = backupPos;
  transform().localScale = backupScale;
  transform().localAngles = {};
}

void KVTTweenPlay::OnShow() {
  if (!mEvent || mEventName.empty()) return;
  Restore();
  engine::ui::NamedTween::PlayEvent(sceneObject(), mEventName);
}

void KVTTweenPlay::OnHide() {
  if (!mEvent || mEventName.empty()) return;
  // Stopped before restoring, so the tween can't move the object again.
  engine::ui::NamedTween::StopEvent(sceneObject(), mEventName);
  Restore();
}
