/*
 * Shows one association member as a row that can be tapped in two places. The row itself sends
 * "OnClickMemberList" and its detail button "OnClickMemberDetails", both to the same target and
 * both with the member's club id as parameter. Template builds the objects and wires the messages;
 * SetData fills in the ids, so the buttons carry no member until it has run.
 */
#include "social/association/KVTCtrlItemAssosiationMember.h"

#include "club/KVTClubManager.h"
#include "club/KVTClubWidgets.h"
#include "club/KVTCtrlEmblem.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/HitBox.h"
#include "social/association/KVTAssosiationRowWidgets.h"
#include "social/friends/KVTCtrlItemFriend.h"

namespace {

using engine::text::Format;
using M = eKVTMSGAssociationMember;

std::u16string Text(std::u16string_view category, std::u16string_view key) {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm ? dm->GetString(category, key) : std::u16string{};
}

}  // namespace

void KVTCtrlItemAssosiationMember::SetData(const CAssociationMember& member) {
  if (KVTCtrlEmblem* emblem = m_ctrlEmblem.Get()) emblem->SetEmblem(member.GetInt(M::ClubEmblem));
  kvt::club::SetLabel(m_lblClubName, member.GetText(M::ClubName));
  m_szItemName = member.GetText(M::ClubName);
  // The nation text is parsed first and the result looked up for its display name. Without a data
  // manager the label is left untouched, so it keeps whatever it showed before.
  if (const KVTDataManager* dm = KVTDataManager::inst())
    kvt::club::SetLabel(m_lblNation, dm->GetNationCode(KVTGlobal::ParseClubNation(member.GetText(M::ClubNation))).szName);
  kvt::club::SetLabel(m_lblClubLevel, Format(u"[030303]Lv.[-]{0}", member.GetInt(M::ClubLevel)));
  kvt::club::SetLabel(m_lblClubDesc, member.GetText(M::ClubIntroduce));

  // The flags are compared as text: anything but exactly "0" counts as set, an empty text
  // included. Leader is tested first, so a member with both flags is shown as leader. The last
  // branch clears the label for ordinary members on a row filled before.
  if (member.GetText(M::Leader) != u"0") kvt::club::SetLabel(m_lblState, Text(u"label", u"leader"));
  else if (member.GetText(M::SubLeader) != u"0") kvt::club::SetLabel(m_lblState, Text(u"label", u"subLeader"));
  else kvt::club::SetLabel(m_lblState, u"");

  // The n0 format asks for grouped digits without decimals, so 1234567 reads like 1,234,567.
  kvt::club::SetLabel(m_lblFunds, Format(u"{0:n0}", member.GetInt(M::Contribution)));

  const int clubId = member.GetInt(M::ClubID);
  const KVTClubManager* club = KVTClubManager::inst();
  if (Kavetor::KVTButtonMessage* detail = m_btnDetail.Get()) {
    detail->parameter = clubId;
    // The user's own club gets no detail button. The state is set both ways, so a row that showed
    // the user before gets its button back for another member. Without a club manager the button
    // stays visible for everyone.
    detail->sceneObject()->SetActive(!(club && clubId == club->GetMyClubID()));
  }
  // Set for the user's own row too, which therefore still responds to a tap on the row.
  if (Kavetor::KVTButtonMessage* select = m_btnSelect.Get()) select->parameter = clubId;

  // Uses the friend list's wording, so a change to that text function also changes this row.
  if (m_lblLastConn) kvt::club::SetLabel(m_lblLastConn, KVTCtrlItemFriend::LastConnectionText(member.GetInt(M::ConnectTime)));
}

KVTRowTemplate KVTCtrlItemAssosiationMember::Template(engine::SceneObject* target) {
  return [target](engine::SceneObject* parent) {
    engine::SceneObject* o = parent->world().CreateObject("ItemAssosiationMember", parent);
    auto* row = o->AddComponent<KVTCtrlItemAssosiationMember>();
    // The hit box and the select message sit on the row object itself, so the whole 900 by 100
    // area responds. Unlike the buttons from MakeMessageButton, the row is given no
    // ImageSwapButton and has no enabled state to set through LookOf.
    o->AddComponent<engine::ui::HitBox>()->size = {900, 100, 0};
    auto* select = o->AddComponent<Kavetor::KVTButtonMessage>();
    select->target = target;
    select->functionName = "OnClickMemberList";
    row->m_btnSelect = select;
    row->m_ctrlEmblem = KVTCtrlEmblem::Build(o, "ctrlEmblem", 64);
    row->m_lblClubName = kvt::club::MakeLabel(o, "lblClubName", -250, 20);
    row->m_lblNation = kvt::club::MakeLabel(o, "lblNation", -250, -20);
    row->m_lblClubLevel = kvt::club::MakeLabel(o, "lblClubLevel", -50, 20);
    row->m_lblClubDesc = kvt::club::MakeLabel(o, "lblClubDesc", -50, -20);
    row->m_lblState = kvt::club::MakeLabel(o, "lblState", 100, 20);
    row->m_lblFunds = kvt::club::MakeLabel(o, "lblFunds", 100, -20);
    row->m_lblLastConn = kvt::club::MakeLabel(o, "lblLastConn", 220, 20);
    row->m_btnDetail = kvt::social::MakeMessageButton(o, target, "btnDetail", "OnClickMemberDetails", 380, 0);
    return o;
  };
}
