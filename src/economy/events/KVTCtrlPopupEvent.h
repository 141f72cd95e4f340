/*
 * Declares a dialog that is both a screen control and the receiver of its own server replies. The
 * OnClick methods send requests, and the methods overridden from the receiver take the answers.
 * Both sides share the event id and the counts that UpdateControl copies from the club manager.
 */
#pragma once
// KVTCtrlPopupEvent: the item-collection event dialog (control PopupEvent): the event's period,
// its explanation, the ranking rewards, the exchanges of 10 and 100 event items, the ranking
// and the ranking reward of an ended event.
#include <array>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "server/receivers/KVTCtrlPopupEventReceiver.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlPopupEvent : public KVTCtrl, public KVTCtrlPopupEventReceiver {
 public:
  // The values equal the exchange button's index and the position of its cost in m_iItemNeeded: 0
  // costs 10 items, 1 costs 100.
  enum class eEventExchange { Random = 0, GP100 = 1 };

  engine::Ref<engine::ui::TextLabel> m_lblTitle;
  engine::Ref<engine::ui::TextLabel> m_lblContentTitle1, m_lblContentDesc1;
  engine::Ref<engine::ui::TextLabel> m_lblContentTitle2, m_lblContentDesc2, m_lblContentDesc3;
  std::array<engine::Ref<engine::ui::TextLabel>, 2> m_lblCount;
  std::array<engine::Ref<engine::ui::SheetImage>, 2> m_sprIcon;
  KVTRowTemplate m_pfItem;  // KVTCtrlItemLeagueReward
  engine::Ref<KVTCtrlList> m_ctrlView;
  engine::Ref<engine::ui::ImageSwapButton> m_btnGetReward;
  std::array<engine::Ref<engine::ui::ImageSwapButton>, 2> m_btnExchange;
  int m_iEventID = 0;
  // UpdateControl divides by these costs, so neither may be 0.
  std::array<int, 2> m_iItemNeeded = {10, 100};
  // Copies from the last event UpdateControl found, all 0 until then.
  int m_iEventFlag = 0, m_iEventReward = 0, m_iEventUseCount = 0, m_iEventRankCount = 0;

  KVTCtrlPopupEvent();

  void OnCreate() override;
  // The date end2 is the exchange deadline, shown apart from the period from start to end.
  void SetPopup(int eventID, const std::u16string& start, const std::u16string& end, const std::u16string& end2);
  void UpdateControl() override;
  void OnClickExchange(int index);
  void OnSuccessEventItemExchange(const CReceiveItemList& list) override;
  void OnClickMyRank();
  void OnReciveRank(const CEventRankerList& list) override;
  void OnClickGetReward();
  void OnReciveRankReward() override;
  void OnClickExit();

  static KVTCtrl* Build(engine::SceneObject* root);
};
