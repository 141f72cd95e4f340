/*
 * Fills one list row from an event record or an item count, and opens the event dialog from the
 * row's detail button. SetEventData keeps the three dates in the row and puts the event id in the
 * button's parameter; a tap brings that id to OnClickEventDetail, which passes it on with the kept
 * dates. SetData and SetInvenData touch neither the dates nor the parameter, so a row filled by
 * them alone has no event to open.
 */
#include "economy/events/KVTCtrlEventItemInfo.h"

#include "economy/KVTEconomyWidgets.h"
#include "economy/events/KVTCtrlPopupEvent.h"
#include "shell/KVTCtrlManager.h"

using namespace kvt::economy::widgets;
namespace text = engine::text;

namespace {
// Without a data manager this gives a default record, so callers can read szKeyName without a
// check.
sDataItem Item(int id) { return KVTDataManager::HasInstance() ? KVTDataManager::inst()->GetItem(id) : sDataItem{}; }
KVTCtrlPopupEvent* EventDialog() {
  return KVTCtrlManager::HasInstance() ? KVTCtrlManager::inst()->GetCtrl<KVTCtrlPopupEvent>(eCtrl::PopupEvent) : nullptr;
}
}  // namespace

KVTCtrlEventItemInfo::KVTCtrlEventItemInfo() {
  Handle("OnClickEventDetail", &KVTCtrlEventItemInfo::OnClickEventDetail);
}

void KVTCtrlEventItemInfo::SetEventData(const CEvent& e) {
  szEventStartDate = e.GetText(eKVTMSGEvent::EventStartDate);
  szEventEndDate = e.GetText(eKVTMSGEvent::EventEndDate);
  szEventExchangeDate = e.GetText(eKVTMSGEvent::EventExchageDate);
  const int flag = e.GetInt(eKVTMSGEvent::EventFlag);
  // Flag 0 only hides the row; the labels below are still filled. Flag 1 reads as in progress and
  // every other value as ended.
  sceneObject()->SetActive(flag != 0);
  const std::u16string state = Str(u"eventState", flag == 1 ? u"progress" : u"end");
  const int id = e.GetInt(eKVTMSGEvent::EventID);
  const sDataItem item = Item(id);
  SetSprite(m_sprIcon, u"Icon_Item_" + item.szKeyName);
  SetLabel(m_lblItemName, text::Format(u"({0}) ", state) + Str(u"item", item.szKeyName));
  SetLabel(m_lblItemDesc, text::Format(u"{0} ~ {1}", szEventStartDate, DropFive(szEventEndDate)));
  SetLabel(m_lblCount, text::Format(u"{0:n0}", e.GetInt(eKVTMSGEvent::EventUseCount)));
  SetLabel(m_lblTotal, text::Format(u"{0:n0}P", e.GetInt(eKVTMSGEvent::EventRankCount)));
  if (Kavetor::KVTButtonMessage* detail = m_btnDetail.Get()) detail->parameter = id;
  // An open dialog works on its own copies of the event's counts, so it is told to read them
  // again.
  if (KVTCtrlPopupEvent* dialog = EventDialog(); dialog && dialog->IsShown()) dialog->bUpdateCtrl(true);
}

void KVTCtrlEventItemInfo::SetInvenData(int itemID, int itemCount, int maxCount) {
  const sDataItem item = Item(itemID);
  SetSprite(m_sprIcon, u"Icon_Item_" + item.szKeyName);
  SetLabel(m_lblItemName, Str(u"item", item.szKeyName));
  // A maxCount of 0 drops the limit: 5 of 20 shows "5/20" and the unit, 5 with limit 0 just "5"
  // and the unit.
  SetLabel(m_lblCount, maxCount != 0 ? text::Format(u"{0:n0}/{1:n0} {2}", itemCount, maxCount, Str(u"item", u"EA"))
                                     : text::Format(u"{0:n0} {1}", itemCount, Str(u"item", u"EA")));
}

void KVTCtrlEventItemInfo::SetData(const CEvent& e) {
  sceneObject()->SetActive(true);
  const sDataItem item = Item(e.GetInt(eKVTMSGEvent::EventID));
  SetSprite(m_sprIcon, u"Icon_Item_" + item.szKeyName);
  SetLabel(m_lblItemName, Str(u"item", item.szKeyName));
  SetLabel(m_lblItemDesc, text::Format(u"{0} ~ {1}", e.GetText(eKVTMSGEvent::EventStartDate),
                                       DropFive(e.GetText(eKVTMSGEvent::EventEndDate))));
}

void KVTCtrlEventItemInfo::OnClickEventDetail(int eventID) {
  if (KVTCtrlPopupEvent* dialog = EventDialog())
    dialog->SetPopup(eventID, szEventStartDate, szEventEndDate, szEventExchangeDate);
}

engine::SceneObject* KVTCtrlEventItemInfo::BuildRow(engine::SceneObject* parent) {
  engine::SceneObject* row = Node(parent, "EventItemInfo");
  auto* info = row->AddComponent<KVTCtrlEventItemInfo>();
  info->m_sprIcon = MakeSprite(row, "sprIcon");
  info->m_lblItemName = MakeLabel(row, "lblItemName");
  info->m_lblItemDesc = MakeLabel(row, "lblItemDesc");
  info->m_lblCount = MakeLabel(row, "lblCount");
  info->m_lblTotal = MakeLabel(row, "lblTotal");
  MakeButton(row, row, "btnDetail", "OnClickEventDetail");
  // Looked up by name, so the button must be made first and under this same name.
  info->m_btnDetail = row->Find("btnDetail")->GetComponent<Kavetor::KVTButtonMessage>();
  return row;
}
