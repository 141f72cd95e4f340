/*
 * Builds a row of three labels and fills them with the texts of one ranking reward.
 */
#include "economy/events/KVTCtrlItemLeagueReward.h"

#include "economy/KVTEconomyWidgets.h"

using namespace kvt::economy::widgets;
namespace text = engine::text;

void KVTCtrlItemLeagueReward::SetData(const std::u16string& szRank, const std::u16string& szReward1, int count,
                                      const std::u16string& szReward2) {
  SetLabel(m_lblRank, szRank);
  // With a count of 3 this gives the item text, the card text and "3" joined directly to the unit
  // text.
  SetLabel(m_lblReward1, Str(u"item", szReward1) + u" " + Str(u"item", u"card") +
                             text::Format(u" {0}{1}", count, Str(u"item", u"EA")));
  // Unlike szReward1, this is not a text key: it is printed as it comes.
  SetLabel(m_lblReward2, szReward2.empty() ? std::u16string(u"-") : szReward2 + u" " + Str(u"item", u"GP"));
}

engine::SceneObject* KVTCtrlItemLeagueReward::BuildRow(engine::SceneObject* parent) {
  engine::SceneObject* row = Node(parent, "ItemLeagueReward");
  auto* item = row->AddComponent<KVTCtrlItemLeagueReward>();
  item->m_lblRank = MakeLabel(row, "lblRank");
  item->m_lblReward1 = MakeLabel(row, "lblReward1");
  item->m_lblReward2 = MakeLabel(row, "lblReward2");
  return row;
}
