#pragma once
// KVTCtrlBuffDesc: one buff notice (icon, title, optional description). Each fill shows it at
// alpha 0, waits its delay, makes it visible with the button sound, counts 3 s of display and
// fades it out in five frames during the last second, then hides it.
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlBuffDesc : public KVTCtrl {
 public:
  static constexpr float kDisplaySeconds = 3.0f;
  static constexpr float kFadeStep = 0.2f;  // alpha lost per frame in the last second
  static constexpr float kNewPlayerDelay = 0.5f;

  engine::Ref<engine::ui::SheetImage> m_sprIcon;
  engine::Ref<engine::ui::TextLabel> m_lblTitle;
  engine::Ref<engine::ui::TextLabel> m_lblDesc;  // may be missing on the template
  float m_popupTime = 0;
  float m_delayTime = 0;
  float m_alpha = 0;  // the alpha applied to the notice's panel
  engine::Ref<engine::SceneObject> m_parent;  // told "OnArrangeList" when the notice becomes visible

  void SetEventBuff(int index, const std::u16string& szDecs, float delayTime, engine::SceneObject* parent);
  // An id outside 10001..10005 shows its title without a benefit value.
  void SetAssosiationBuff(int index, const std::u16string& szDecs, int iBuffLevel, float deleTime, engine::SceneObject* parent);
  void SetNewPlayerData(engine::SceneObject* parent);

  bool IsVisibleNow() const;  // shown with its delay over

  engine::Routine Display();

  // A notice named `name` under `parent`: "sprIcon", "lblTitle" and (when asked) "lblDesc".
  static engine::SceneObject* Make(engine::SceneObject* parent, const std::string& name, bool withDesc);

 private:
  void Show(const std::string& icon, std::u16string title, float delayTime, engine::SceneObject* parent);
  void ApplyAlpha(float alpha);
};
