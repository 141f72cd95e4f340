/*
 * Builds a ranking row and fills it from one ranker record, marking the user's own club. The club
 * id comparison decides both marks, the red rank and the check object.
 */
#include "economy/events/KVTCtrlItemRankFriend.h"

#include "club/KVTClubManager.h"
#include "economy/KVTEconomyWidgets.h"

using namespace kvt::economy::widgets;
namespace text = engine::text;

void KVTCtrlItemRankFriend::SetData(const CEventRanker& ranker) {
  // Without a club manager no row counts as the user's own.
  const bool own = KVTClubManager::HasInstance() &&
                   ranker.GetInt(eKVTMSGEventRanker::ClubID) == KVTClubManager::inst()->GetMyClubID();
  SetLabel(m_lblLevel, text::Format(u"Lv.{0}", ranker.GetText(eKVTMSGEventRanker::ClubLevel)));
  SetLabel(m_lblName, ranker.GetText(eKVTMSGEventRanker::ClubName));
  const std::u16string& rank = ranker.GetText(eKVTMSGEventRanker::Rank);
  // The bracketed codes are label markup: the first turns the text red and [-] ends the colour.
  SetLabel(m_lblRank, own ? text::Format(u"[ff0000]{0}[-]", rank) : rank);
  SetLabel(m_lblPoint, text::Format(u"{0}P", ranker.GetText(eKVTMSGEventRanker::EventCount)));
  SetSprite(m_sprNation, ranker.GetText(eKVTMSGEventRanker::ClubNation));
  // The emblem is only kept as a number; no image is set from it here.
  m_iEmblem = ranker.GetInt(eKVTMSGEventRanker::Emblem);
  SetShown(m_trmCheck, own);
}

engine::SceneObject* KVTCtrlItemRankFriend::BuildRow(engine::SceneObject* parent) {
  engine::SceneObject* row = Node(parent, "ItemRankFriend");
  auto* item = row->AddComponent<KVTCtrlItemRankFriend>();
  item->m_lblLevel = MakeLabel(row, "lblLevel");
  item->m_lblName = MakeLabel(row, "lblName");
  item->m_lblRank = MakeLabel(row, "lblRank");
  item->m_lblPoint = MakeLabel(row, "lblPoint");
  item->m_sprNation = MakeSprite(row, "sprNation");
  item->m_trmCheck = Node(row, "Check");
  return row;
}
