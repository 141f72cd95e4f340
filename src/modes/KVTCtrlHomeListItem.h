#pragma once
// KVTCtrlHomeListItem: the home screen's side list: a long view of event rows (named by event
// id) and notice rows (named by notice name), a small view of buff icons (named by buff id,
// the association building buffs 10001 to 10005) and three items in use.
#include <array>
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTCtrl.h"
#include "shell/KVTCtrlList.h"
#include "shell/KVTGridExtention.h"

class KVTCtrlHomeListItem : public KVTCtrl {
 public:
  static constexpr int kAssociationBuffBase = 10001;
  // The club record columns of the three items in use: experience item, quick view,
  // subscription.
  static constexpr std::array<int, 3> kUsingItemColumns{55, 57, 54};

  engine::Ref<KVTCtrlList> m_ctrlLongView;
  engine::Ref<KVTCtrlList> m_ctrlSmallView;
  KVTRowTemplate m_ctrlEventItemPref;
  KVTRowTemplate m_ctrlNoticesPref;
  std::array<engine::Ref<engine::SceneObject>, 3> m_ctrlUsingItem;
  KVTRowTemplate m_prepBuffInfo;

  void OnCreate() override;

  void SetUsingItem();
  // Hides every buff icon, then shows one per record.
  void SetEventBuffInfo(const CBuffEventInfoList& cBuffList);
  // One icon per association building whose buff still runs.
  void SetAssosiationBuffInfo();
  // The club state's events, from the last to the first; only running ones are shown. A
  // missing or empty list changes nothing.
  void SetEventInfo();
  void AddNotices(const std::u16string& szNotices, int tabIndex);
  void RemoveNotices(const std::u16string& szNotices);

 private:
  static engine::SceneObject* FindOrAdd(KVTCtrlList* list, const KVTRowTemplate& prefab, const std::string& name);
  static void Arrange(KVTCtrlList* list);
};
