#pragma once
// KVTCtrlIllustrated: the collection-book tab of the club-manage screen: a filterable list of the
// book's base players, a detail area with the chosen player's profile and five grade rows, the
// registration of one row and of every registrable row. KVTCtrlItemCollectionItem is one entry
// of the list, KVTCtrlItemCollectionRegister one grade row.
#include <array>
#include <string>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/DropDownList.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTPanelClubManageReceiver.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlList;

class KVTCtrlItemCollectionItem : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lbName;
  engine::Ref<engine::SceneObject> m_sprEnable;
  engine::Ref<engine::ui::SheetImage> m_sprPicture, m_sprNation, m_sprUniform, m_sprUniformCover;
  std::array<engine::Ref<engine::SceneObject>, 6> m_sprProgress;  // 0..4 one mark per row
  engine::Ref<engine::SceneObject> m_objHide, m_objVisible;

  void SetCollectionItem(KVTCtrlList* list, int baseID, const std::array<bool, 5>& progress, bool bEnable);
};

class KVTCtrlItemCollectionRegister : public KVTCtrl {
 public:
  engine::Ref<engine::ui::TextLabel> m_lblTitle;
  engine::Ref<engine::SceneObject> m_btnRegister;
  std::array<engine::Ref<engine::SceneObject>, 6> m_sprProgress;
  int m_playerLicenseBaseID = 0;
  int m_grade = 0;
  int m_playerID = 0;

  KVTCtrlItemCollectionRegister();
  void SetRegisterData(int baseID, int grade, int playerID, int rewardCount);
  void OnClickRegister();
  bool IsEnabled() const;
};

class KVTCtrlIllustrated : public KVTCtrl, public KVTPanelClubManageReceiver {
 public:
  // Seconds a registration of the register-all pass waits for its confirmation.
  static constexpr float kRegisterWait = 15.0f;

  engine::Ref<KVTCtrlList> m_ctrlView;
  KVTRowTemplate m_prefPlayer;
  engine::Ref<KVTCtrlList> m_ctrlViewRegister;
  KVTRowTemplate m_prefRegister, m_prefAddRegister1, m_prefAddRegister2;
  engine::Ref<engine::ui::TextLabel> m_lblCount;
  engine::Ref<engine::ui::DropDownList> m_popupList;
  engine::Ref<engine::ui::TextLabel> m_lblNation, m_lblNo, m_lblHeight, m_lblWeight, m_lblAge, m_lblPosition;
  std::array<engine::Ref<engine::SceneObject>, 2> m_AbilLabel;  // 0 goalkeeper, 1 field player
  std::array<engine::Ref<engine::SceneObject>, 6> m_AbilRoot;
  engine::Ref<engine::ui::ImageSwapButton> m_btnAllRegister;
  engine::Ref<engine::SceneObject> m_detailRoot;
  bool bEnable = false;
  int m_sortPos = 0;
  int m_sortOldPos = -1;
  bool bInitPos = false;
  int enableAllCnt = 0;
  int m_curlicenseBaseID = -1;
  bool bAutoegister = false;
  bool bRegisterSuccess = false;
  bool bRegisterEnded = false;  // the awaited registration was answered without success
  int m_allCount = 0, m_enableCount = 0;  // the counts of the last rebuild

  KVTCtrlIllustrated();
  void Start() override;
  void OnShow() override;
  void OnHide() override;

  void OnChangeSort1();
  void SetSort(int index);
  engine::Routine OnSetList();
  void OnClickCard(int idx);
  void OnSetCollectionPlayerList(const CCollectionPlayerList& list) override;
  void OnSetCollectionPlayerRegister(int32_t nParam) override;
  // A registration the server refused (a non-zero result).
  void OnCollectionPlayerRegisterRefused() override;
  void OnClickAutoRegister();
  engine::Routine OnAutoRegister();
  void Rebuild();

  static KVTCtrlIllustrated* Build(engine::SceneObject* root);

 private:
  int m_pendingBase = -1, m_pendingRow = -1;  // the single registration awaiting its reply
  friend class KVTCtrlItemCollectionRegister;
};
