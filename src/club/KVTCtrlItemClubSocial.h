#pragma once
// KVTCtrlItemClubSocial: one club facility's row on the club information tab: its level (with
// "(MAX)" at the club level's limit), proceeds, and the countdown of a running upgrade, which
// asks for the club state again when it reaches zero. Its buttons reach the information tab as
// OnClickSocialUpgrade(kind) and OnClickSocialUpgradeComplete(kind).
#include <string>

#include "club/KVTClubTypes.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlItemClubSocial : public KVTCtrl {
 public:
  static constexpr const char* kCountdownRoutine = "StartUpgrade";
  static constexpr int kNoLimit = 100;  // the level limit of a club level missing from the table

  engine::Ref<engine::ui::TextLabel> m_lblLevel;
  engine::Ref<engine::ui::TextLabel> m_lblAddmoney;
  engine::Ref<engine::ui::TextLabel> m_lblUpgradeWaiting;
  engine::Ref<engine::ui::SheetImage> m_sprPicture;
  engine::Ref<engine::ui::ImageSwapButton> m_btnUpgrade;
  engine::Ref<engine::ui::ImageSwapButton> m_btnUpgradeComplete;
  float m_fSocialCool = 0;  // engine time at which the running upgrade ends; 0 when none
  eKVTClubSocial m_eKind = eKVTClubSocial::None;
  engine::Ref<engine::SceneObject> m_target;  // receives the buttons' operations

  KVTCtrlItemClubSocial();

  void SetData(int iLevel, int iCool, int iSuccess);
  engine::Routine StartUpgrade();
  void OnClickUpgrade();
  void OnClickUpgradeComplete();

  // "{0}:{1:D2}:{2:D2}" of whole hours, minutes and seconds.
  static std::u16string FormatDuration(int seconds);

  // A row of facility `kind` named `name` under `parent`, with the labels "lblLevel",
  // "lblAddmoney", "lblUpgradeWaiting", the picture "sprPicture" and the buttons "btnUpgrade"
  // and "btnUpgradeComplete"; its buttons reach `target`.
  static KVTCtrlItemClubSocial* Build(engine::SceneObject* parent, const std::string& name, eKVTClubSocial kind,
                                      engine::SceneObject* target);

 private:
  void ShowCountdown(float remain);
};
