#pragma once
// KVTCtrlGoalPlayer: the goal or assist banner of the live screen (timed, 3.8 s) and a fixed row
// of the scorer popup.
#include "club/KVTCtrlEmblem.h"
#include "engine/Ref.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTLivePlayer;

class KVTCtrlGoalPlayer : public KVTCtrl {
 public:
  static constexpr float kBannerSeconds = 3.8f;

  engine::Ref<KVTCtrlEmblem> m_ctrlEmblem;
  engine::Ref<engine::ui::SheetImage> m_sprPicture, m_sprUniform, m_sprUniformCover;
  engine::Ref<engine::ui::TextLabel> m_lblName, m_lblTime, m_lblDesc1;
  engine::Ref<engine::SceneObject> m_objPictureRoot;
  bool m_isStataic = false;
  float m_displayTime = 0;

  void SetGoalPlayer(bool isGoaler, KVTLivePlayer* player, int min);
  void Tick() override;
  static KVTCtrlGoalPlayer* Build(engine::World& world, engine::SceneObject* parent, const char* name);
};
