#pragma once
// KVTTweenPlay: replays the named tween of its object each time the object is shown, from the
// position and scale the object was created with, and stops it when the object is hidden.
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/NamedTween.h"

class KVTTweenPlay : public engine::Component {
 public:
  std::string mEventName;
  engine::Ref<engine::ui::NamedTween> mEvent;
  engine::Vector3 backupPos{};
  engine::Vector3 backupScale = engine::Vector3::One();

  void OnCreate() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void Restore();
};
