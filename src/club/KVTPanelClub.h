#pragma once
// KVTPanelClub: the club-manage screen (screen ClubManage) with four tabs: club information
// (KVTCtrlMyInfo), season history, inventory and collection book. The last three are the tab
// controls their own screens fill. A guided entry opens the screen at a chosen tab.
#include <array>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "server/receivers/KVTPanelClubManageReceiver.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTPanel.h"

class KVTCtrlMyInfo;

class KVTPanelClub : public KVTPanel, public KVTPanelClubManageReceiver {
 public:
  static constexpr int kTabGroup = 1;
  static constexpr int kTabCount = 4;

  engine::Ref<KVTCtrlMyInfo> m_ctrlMyInfo;
  engine::Ref<KVTCtrl> m_ctrlHistory;
  engine::Ref<KVTCtrl> m_ctrlInven;
  engine::Ref<KVTCtrl> m_ctrlIllust;
  engine::Ref<engine::SceneObject> m_helpRoot;
  int m_iCurrentMainTab = 0;
  int m_iCurCategory = 0;  // the tab of the last guided entry
  bool m_bIsGuide = false;

  KVTPanelClub();

  void SetGuideEnter(int iCategory) override;
  void OnUpdatePanel() override;
  void OnClickTab(int idx);
  // The collection-book replies go on to the collection tab.
  void OnSetCollectionPlayerList(const CCollectionPlayerList& list) override;
  void OnSetCollectionPlayerRegister(int32_t param) override;
  void OnCollectionPlayerRegisterRefused() override;

  // The screen's objects under `root`: the tab controls "ctrlMyInfo", "ctrlHistory",
  // "ctrlInven", "ctrlIllust", the help object "helpRoot" and the tab toggles
  // "trmTab/btnTab1".."btnTab4" (group 1).
  static KVTPanel* Build(engine::SceneObject* root);

 private:
  KVTCtrl* Tab(int idx) const;
};
