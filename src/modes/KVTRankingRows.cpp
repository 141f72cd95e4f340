/*
 * Builds the ranking, title and reward rows in code and turns server or table records into label
 * text. A row comes from its static Build, which creates the child objects and stores references
 * to the parts that are refilled later. A SetData overload then fills it, and may do so again with
 * another record. The club row's overloads share SetCommon and differ in rank, score and trophies,
 * while both title row fillers end in Bind.
 */
#include "modes/KVTRankingRows.h"

#include "club/KVTClubManager.h"
#include "club/KVTCtrlEmblem.h"
#include "engine/World.h"
#include "engine/ui/HitBox.h"
#include "modes/KVTModesText.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCheckboxOption.h"
#include "shell/KVTCtrlList.h"
#include "club/KVTCtrlField.h"

namespace {

using engine::text::Format;
using modes_text::Set;
using modes_text::Text;

engine::ui::TextLabel* NewLabel(engine::SceneObject* parent, const char* name, float x = 0, float y = 0) {
  engine::SceneObject* o = parent->world().CreateObject(name, parent);
  o->transform().localPosition = {x, y, 0};
  return o->AddComponent<engine::ui::TextLabel>();
}
engine::ui::SheetImage* NewSprite(engine::SceneObject* parent, const char* name) {
  return parent->world().CreateObject(name, parent)->AddComponent<engine::ui::SheetImage>();
}
// Without a club manager no row counts as the player's own.
bool IsMyClub(int clubID) {
  const KVTClubManager* club = KVTClubManager::inst();
  return club && club->GetMyClubID() == clubID;
}
// Returns a reference, so the out-of-range case needs a string that outlives the call; the static
// empty one serves for that. The index is checked for a negative value before the cast to size_t,
// where -1 would become a huge number.
const std::u16string& Entry(const std::vector<std::u16string>& entries, int index) {
  static const std::u16string none;
  return index >= 0 && static_cast<size_t>(index) < entries.size() ? entries[static_cast<size_t>(index)] : none;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Club ranking row

void KVTCtrlItemRankFriend::SetCommon(int clubID, const std::u16string& clubName, int level, const std::u16string& nation,
                                      int emblem) {
  m_szItemName = clubName;
  // The colour tag ends before the number, so it covers just the prefix: level 12 gives
  // "[030303]Lv.[-]12".
  Set(m_lblLevel, Format(u"[030303]Lv.[-]{0}", level));
  Set(m_lblNation, modes_text::NationName(nation));
  Set(m_lblClubName, clubName);
  if (KVTCtrlEmblem* e = m_ctrlEmblem.Get()) e->SetEmblem(emblem);
  const bool mine = IsMyClub(clubID);
  // Colour and mark are set for both outcomes, so a row refilled with another club loses the red
  // rank and the mark of the player's own club. The mark is hidden through its alpha and its
  // object stays active.
  if (engine::ui::TextLabel* rank = m_lblRank.Get()) rank->color = mine ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
  modes_text::SetAlpha(m_sprCheckMark.Get(), mine ? 1.0f : 0.0f);
}

void KVTCtrlItemRankFriend::SetData(const CLeagueRanker& data) {
  using C = eKVTMSGLeagueRanker;
  SetCommon(data.GetInt(C::ClubID), data.GetText(C::ClubName), data.GetInt(C::ClubLevel), data.GetText(C::ClubNation),
            data.GetInt(C::Emblem));
  // The rank shown is the previous league rank, and 0 stands for no rank and appears as "-". The
  // same number picks the trophy below, so label and trophy agree.
  const int prevRank = data.GetInt(C::PrevLeagueRank);
  Set(m_lblRank, prevRank == 0 ? std::u16string(u"-") : Format(u"{0}", prevRank));
  Set(m_lblScore, Format(u"{0}P", data.GetInt(C::WorldRankingPoint)));
  Set(m_lblGoal, Format(u"{0}", data.GetInt(C::Goals)));
  Set(m_lblLost, Format(u"{0}", data.GetInt(C::Conceded)));
  // All trophies are hidden first, because a refilled row may still show the one of its former
  // club.
  for (auto& trophy : m_trmTropy)
    if (trophy) trophy->SetActive(false);
  // Ranks count from 1 and the array from 0: rank 2 shows m_trmTropy[1], which Build names
  // "trmTropy2". Rank 0 and ranks from 4 on show none, and the range check also keeps the index
  // inside the array.
  if (prevRank >= 1 && prevRank <= 3)
    if (engine::SceneObject* trophy = m_trmTropy[static_cast<size_t>(prevRank - 1)].Get()) trophy->SetActive(true);
}

// The rank arrives as text here and is shown unchanged. The goal and conceded labels and the
// trophies are not touched, so they keep whatever the row held before; in a freshly built row the
// trophies are hidden.
void KVTCtrlItemRankFriend::SetData(const CEventRanker& data) {
  using C = eKVTMSGEventRanker;
  SetCommon(data.GetInt(C::ClubID), data.GetText(C::ClubName), data.GetInt(C::ClubLevel), data.GetText(C::ClubNation),
            data.GetInt(C::Emblem));
  Set(m_lblRank, data.GetText(C::Rank));
  Set(m_lblScore, Format(u"{0}P", data.GetInt(C::EventCount)));
}

void KVTCtrlItemRankFriend::SetData(const CInfinityRanker& data) {
  using C = eKVTMSGInfinityRanker;
  SetCommon(data.GetInt(C::ClubID), data.GetText(C::ClubName), data.GetInt(C::ClubLevel), data.GetText(C::ClubNation),
            data.GetInt(C::Emblem));
  Set(m_lblRank, data.GetText(C::Rank));
  // The count is followed directly by its unit from the text table, with no space between them.
  Set(m_lblScore, Format(u"{0}{1}", data.GetInt(C::Count), Text(u"label", u"winShot")));
}

KVTCtrlItemRankFriend* KVTCtrlItemRankFriend::Build(engine::SceneObject* parent, const std::string& name) {
  engine::SceneObject* obj = parent->world().CreateObject(name, parent, false);
  auto* row = obj->AddComponent<KVTCtrlItemRankFriend>();
  row->m_ctrlEmblem = KVTCtrlEmblem::Build(obj, "ctrlEmblem", 64);
  row->m_lblClubName = NewLabel(obj, "lblClubName", -80, 15);
  row->m_lblRank = NewLabel(obj, "lblRank", -180, 0);
  row->m_lblScore = NewLabel(obj, "lblScore", 120, 0);
  row->m_lblGoal = NewLabel(obj, "lblGoal", 180, 0);
  row->m_lblLost = NewLabel(obj, "lblLost", 220, 0);
  row->m_lblLevel = NewLabel(obj, "lblLevel", -80, -15);
  row->m_lblNation = NewLabel(obj, "lblNation", 0, -15);
  row->m_sprCheckMark = NewSprite(obj, "sprCheckMark");
  for (size_t i = 0; i < row->m_trmTropy.size(); ++i) {
    // The three trophies share the x position of the rank label, -180, and start hidden. That
    // works because the league overload shows at most one of them at a time.
    engine::SceneObject* trophy = parent->world().CreateObject("trmTropy" + std::to_string(i + 1), obj);
    trophy->transform().localPosition = {-180, 0, 0};
    trophy->SetActive(false);
    row->m_trmTropy[i] = trophy;
  }
  // The row is switched on last, when its parts exist and its references are set.
  obj->SetActive(true);
  return row;
}

// ---------------------------------------------------------------------------------------------
// Title row

void KVTCtrlItemLeagueList::Bind(engine::SceneObject* panelRoot, KVTCtrl* checkRoot, int count,
                                 const std::u16string& title, bool mine) {
  // The radio part is wired only if the row has an option and the caller passed a control to group
  // it under; title, button and highlight are still set without it.
  if (auto* option = sceneObject()->GetComponent<KVTCheckboxOption>(); option && checkRoot) {
    option->m_iID = count;
    engine::SceneObject* groupRoot = nullptr;
    // The checkbox group sits on the grid root, which a list and a field each expose through their
    // own class, so both types are tried. For another control type groupRoot stays null and
    // m_listRoot keeps its value.
    if (auto* list = dynamic_cast<KVTCtrlList*>(checkRoot)) groupRoot = list->GetGridRoot();
    else if (auto* field = dynamic_cast<KVTCtrlField*>(checkRoot)) groupRoot = field->GetGridRoot();
    if (groupRoot) option->m_listRoot = groupRoot->GetComponent<KVTCheckbox>();
  }
  // Build sets just the function name of the button. The receiver and the row index are known only
  // here, so a click can be routed correctly only after Bind has run.
  if (auto* msg = sceneObject()->GetComponent<Kavetor::KVTButtonMessage>()) {
    msg->target = panelRoot;
    msg->parameter = count;
  }
  // Build keeps no reference to the title label, so it is found by its child name; renaming
  // "lblTitle" in one place would leave the title unset. The player's own row gets its title
  // wrapped in a colour tag.
  if (engine::SceneObject* label = sceneObject()->FindChild("lblTitle"))
    if (auto* l = label->GetComponent<engine::ui::TextLabel>()) l->text = mine ? Format(u"[FFA800]{0}[-]", title) : title;
  sceneObject()->SetActive(true);
  modes_text::SetAlpha(m_sprCheck.Get(), mine ? 1.0f : 0.0f);
}

void KVTCtrlItemLeagueList::SetData(const sDataTalvoLeague& data, engine::SceneObject* panelRoot, KVTCtrl* checkRoot,
                                    int count, bool bIsMyTalvoLeague) {
  Bind(panelRoot, checkRoot, count, Text(u"leaguename", data.szKeyLeagueName), bIsMyTalvoLeague);
}

// Differs from the league version in the text group the title key is looked up in, "group" in
// place of "leaguename".
void KVTCtrlItemLeagueList::SetData_Infinity(const sDataInfinityReward& data, engine::SceneObject* panelRoot,
                                             KVTCtrl* checkRoot, int count, bool bIsMyArea) {
  Bind(panelRoot, checkRoot, count, Text(u"group", data.szKeyGroupName), bIsMyArea);
}

KVTCtrlItemLeagueList* KVTCtrlItemLeagueList::Build(engine::SceneObject* parent, const std::string& name,
                                                    const std::string& functionName) {
  engine::SceneObject* obj = parent->world().CreateObject(name, parent, false);
  obj->AddComponent<engine::ui::HitBox>()->size = {200, 60, 0};
  auto* row = obj->AddComponent<KVTCtrlItemLeagueList>();
  auto* option = obj->AddComponent<KVTCheckboxOption>();
  engine::SceneObject* mark = parent->world().CreateObject("sprCheckMark", obj);
  mark->AddComponent<engine::ui::SheetImage>();
  // The row carries two marks: "sprCheckMark" belongs to the radio option, while "sprCheck" below
  // is faded in by Bind for the player's own league or area.
  option->m_trmCheckmark = mark;
  auto* msg = obj->AddComponent<Kavetor::KVTButtonMessage>();
  msg->functionName = functionName;
  NewLabel(obj, "lblTitle");
  row->m_sprCheck = NewSprite(obj, "sprCheck");
  obj->SetActive(true);
  return row;
}

// ---------------------------------------------------------------------------------------------
// Reward row

void KVTCtrlItemLeagueReward::SetData(const std::u16string& szRank, const std::u16string& szRewardGP,
                                      const std::u16string& szRewardSP) {
  Set(m_lblRank, szRank);
  // The amount is compared as text, so exactly "0" becomes "-"; "500" becomes "500", a space and
  // the GP text.
  Set(m_lblReward1, szRewardGP == u"0" ? std::u16string(u"-") : szRewardGP + u" " + Text(u"item", u"GP"));
  Set(m_lblReward2, szRewardSP == u"0" ? std::u16string(u"-") : szRewardSP + u" " + Text(u"item", u"SP"));
}

void KVTCtrlItemLeagueReward::SetData(const std::u16string& szRank, const std::u16string& szReward1, int count,
                                      const std::u16string& szReward2) {
  Set(m_lblRank, szRank);
  // Joins the item name, the word for card and the count with its unit: a count of 3 ends the text
  // in " 3" followed directly by the EA text. The GP amount below treats an empty string as no
  // reward, unlike the overload above, which tests for "0".
  Set(m_lblReward1, Text(u"item", szReward1) + u" " + Text(u"item", u"card") + Format(u" {0}{1}", count, Text(u"item", u"EA")));
  Set(m_lblReward2, szReward2.empty() ? std::u16string(u"-") : szReward2 + u" " + Text(u"item", u"GP"));
}

// Each of the three lists is checked on its own, so an index past the end of a shorter list blanks
// that label and the others still show their entries.
void KVTCtrlItemLeagueReward::SetData_Infinity(const sDataInfinityReward& data, int index) {
  Set(m_lblRank, Entry(data.szRankName, index));
  Set(m_lblReward1, Entry(data.szKeyReward1, index));
  Set(m_lblReward2, Entry(data.szKeyReward2, index));
}

KVTCtrlItemLeagueReward* KVTCtrlItemLeagueReward::Build(engine::SceneObject* parent, const std::string& name) {
  engine::SceneObject* obj = parent->world().CreateObject(name, parent, false);
  auto* row = obj->AddComponent<KVTCtrlItemLeagueReward>();
  row->m_lblRank = NewLabel(obj, "lblRank", -150, 0);
  row->m_lblReward1 = NewLabel(obj, "lblReward1", 0, 0);
  row->m_lblReward2 = NewLabel(obj, "lblReward2", 150, 0);
  obj->SetActive(true);
  return row;
}
