#pragma once
// KVTPanelShop: the shop screen (screen Shop): the catalogue the server sends, one row per
// item spread over six tabs, the club's VIP level with its bar, the shop event's countdown and
// banners, the honour balance on tab 5, the purchase taps (the free card bought at once, the
// others through the purchase dialog) and the immediate use of bought match or condition
// points from the mailbox.
#include <any>
#include <array>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTPanelShopReceiver.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"
#include "shell/KVTPanel.h"

class KVTPanelShop : public KVTPanel, public KVTPanelShopReceiver {
 public:
  static constexpr int kTabCount = 6;
  static constexpr int kHonorTab = 5;
  static constexpr int kTabGroup = 1;
  static constexpr int kFreeCard = 10004;      // bought at once, without the dialog
  static constexpr int kRefreshAfterBuy = 40011;  // its purchase asks for the catalogue again
  static constexpr int kVIPTop = 24;           // past the last VIP row
  static constexpr int kVIPMax = 25;           // from kVIPMaxPoints on
  static constexpr int kVIPMaxPoints = 1100000;
  static constexpr int kMatchPointsShort = 10;
  static constexpr int kConditionShort = 40;

  KVTRowTemplate m_pfItem;
  engine::Ref<KVTCtrlList> m_ctrlView;
  engine::Ref<engine::ui::ScrollArea> m_scrollMenu;
  engine::Ref<engine::ui::ProgressBar> m_sliderVIP;
  engine::Ref<engine::ui::TextLabel> m_lblVIPLevel, m_lblVIPLevelExp;
  std::vector<engine::Ref<engine::SceneObject>> m_trmEventBanner;
  engine::Ref<engine::ui::TextLabel> m_lblEventCooltime;
  std::array<engine::Ref<engine::SceneObject>, 2> m_BottomMenu;
  engine::Ref<engine::ui::TextLabel> m_lblHonorPoint;
  CShopList m_cShopList;
  int m_iCurCategory = 0;
  int m_iShopVIPLevel = 0;
  CShopBuyCoolList m_cShopBuyCoolList;
  bool m_bIsGuide = false;
  bool bEventProgress = false;
  int m_nSelectedIndex = 0;
  std::u16string curReceivedItem;  // "MP" or "CP" once chosen; never cleared

  KVTPanelShop();

  void OnCreate() override;
  void OnHide() override;
  void Tick() override;
  void OnUpdatePanel() override;
  void SetGuideEnter(int iCategory) override;
  void SetList(const std::any& list) override;
  void SetBuyCool(const CShopBuyCoolList& list) override;
  void SetEventCool(int32_t remainSec) override;
  void OnClickTab(int tabIdx);
  void SetShopVIP(int nShopVIP);
  void OnClickPurchase(int idx);
  void OnSuccessBuy(int32_t iResult, const std::any& kObject) override;
  void OnClickVIP();
  void OnPopupOK(int handle);
  void SetMailList(const CMailList& list) override;

  void OnSetList(const CShopList& list);
  engine::Routine StartEventCoolTime(int remainSec);

  // The screen's objects under `root`: the tab toggles "trmTab/btnTab1".."btnTab6" (group 1),
  // the list "ShopView", the VIP bar and labels with "btnVIP", two event banners, the event
  // countdown, the two bottom bars and the honour line.
  static KVTPanel* Build(engine::SceneObject* root);

 private:
  const CShop* FindShop(int id) const;
  void ShowBanners(bool shown);
};
