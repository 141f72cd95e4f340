#pragma once
// KVTCtrlMyInfo: the club information tab of the club-manage screen: name, creation day, nation,
// introduction, emblem, the three uniforms, honour points, level and experience, and the three
// facility rows; the entries to renaming, the emblem and uniform editors and the honour shop.
#include <array>
#include <string>

#include "club/KVTClubTypes.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTCtrl.h"

class KVTCtrlEmblem;
class KVTCtrlItemClubSocial;
class KVTCtrlUniform;

class KVTCtrlMyInfo : public KVTCtrl {
 public:
  static constexpr int kIntroduceMission = 5001;
  static constexpr int kSocialCompleteMission = 5002;  // + the facility kind

  engine::Ref<engine::ui::TextLabel> m_lblClubName;
  engine::Ref<engine::ui::TextLabel> m_lblCreateDay;
  engine::Ref<engine::ui::TextLabel> m_lblClubLevel;
  engine::Ref<engine::ui::TextLabel> m_lblLevelExp;
  engine::Ref<engine::ui::TextLabel> m_lblNation;
  engine::Ref<engine::ui::TextLabel> m_lblHonorPoint;
  engine::Ref<engine::ui::TextField> m_inpIntroduce;
  engine::Ref<engine::SceneObject> m_trmChangeClubName;  // shown only while renaming is offered
  engine::Ref<engine::ui::ProgressBar> m_sldLevelExp;
  engine::Ref<engine::SceneObject> m_ctrlFieldUpgrade;  // grid of "Slot1".."Slot3", each with "ptCardPos"
  engine::Ref<KVTCtrlEmblem> m_ctrlMyEmblem;
  std::array<engine::Ref<KVTCtrlUniform>, 3> m_ctrlMyUniform;  // home, away, goalkeeper

  KVTCtrlMyInfo();

  void UpdateControl() override;
  void OnClickClubIntroduce();
  void OnClickChangeClubName();
  void OnClickEmblemEdit();
  void OnClickUniformEdit();
  void OnClickHonorShopOpen();
  void OnClickSocialUpgrade(int idx);
  void OnClickSocialUpgradeComplete(int idx);

  // The facility row held by "Slot{k}/ptCardPos" of the facility field; null when none.
  KVTCtrlItemClubSocial* GetSocialRow(eKVTClubSocial kind) const;

  // The tab's objects under `root` (see the fields; the facility field is "ctrlFieldUpgrade"
  // with one row per facility).
  static KVTCtrlMyInfo* Build(engine::SceneObject* root);
};
