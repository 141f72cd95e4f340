/*
 * Runs the end-of-match popup: it reports the result to the server step by step while the pages
 * show the match and what it earned. SetPopup clears the state of the last opening, starts
 * SendResult and fills page 1. The OnSet... receivers store each reply and raise a flag, and the
 * waiting routines poll those flags frame by frame. Page 2 compares the club's old data with the
 * replies and then writes the replies into the club manager, so it has to be filled after they
 * arrive. Confirm leads either back out of live mode or on to the reward panel. In the score and
 * statistic arrays index 1 is the user and index 0 the opponent.
 */
#include "live/KVTCtrlPopupLiveResult.h"

#include <algorithm>

#include "club/KVTClubManager.h"
#include "club/KVTClubWidgets.h"
#include "club/KVTCtrlAbiltySlider.h"
#include "club/KVTCardTemplates.h"
#include "club/KVTCtrlCard.h"
#include "club/KVTCtrlEmblem.h"
#include "club/KVTCtrlField.h"
#include "club/KVTCtrlPopupLevelup.h"
#include "data/KVTDataManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/ProgressBar.h"
#include "live/KVTCtrlPopupScorer.h"
#include "live/KVTCtrlStatisticSlider.h"
#include "live/KVTCurrentMatchFile.h"
#include "live/KVTLiveFields.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveMarshalling.h"
#include "live/KVTLiveState.h"
#include "live/KVTLiveTeam.h"
#include "server/KVTWebServer.h"
#include "shell/KVTAudioManager.h"
#include "shell/KVTBuffNotice.h"
#include "shell/KVTCtrlBackButton.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanelManager.h"

namespace text = engine::text;
using P = eKVTMSGPlayer;
using kvt::club::SetLabel;

namespace {

constexpr int kPrev = 0, kNext = 1, kConfirm = 2;
// Seconds that the automatic mode leaves each page standing before it moves on.
constexpr float kAutoWait = 3.0f;
constexpr int kClubExpBuff = 1, kPlayerExpBuff = 2;  // event buffs on match experience
constexpr int kExpBuff = 10002;                      // association buff: the training centre's bonus

// An object that was not built or is already gone is skipped, so callers need no null check of
// their own.
void Show(engine::Ref<engine::SceneObject>& obj, bool shown) {
  if (engine::SceneObject* o = obj.Get()) o->SetActive(shown);
}

// Experience to the next card level: 0 from level 150, else the next row's need for the card type.
int32_t NextExp(int32_t level, int32_t cardType) {
  // The need is stored in the row of the level to be reached: a card at level 12 reads row 13, and
  // one at 149 reads row 150, the last one asked for. Card types other than 1 and 2 get 0, as does
  // a call without the data manager.
  if (level >= 150) return 0;
  const KVTDataManager* dm = KVTDataManager::inst();
  if (!dm) return 0;
  const sDataPlayerLevel row = dm->GetPlayerLevel(level + 1);
  if (cardType == 2) return row.iNeedHeroExp;
  if (cardType == 1) return row.iNeedExp;
  return 0;
}

// Reads the row of the given level itself, unlike NextExp, which reads the row after it.
int32_t ClubNeed(int32_t level) {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm ? dm->GetClubLevel(level).iEXP : 0;
}

// Unchanged experience is read as a level that can take no more, so the numbers give way to MAX.
// Otherwise, with 80 before, 120 now, a need of 200 and 40 gained, the text is 120/200 followed by
// 40EXP; the bracketed codes only colour the parts.
std::u16string ExpText(int32_t oldExp, int32_t newExp, int32_t max, int32_t gained) {
  if (oldExp == newExp) return u"MAX";
  return text::Format(u"[00ff00]{0}[-]/{1} [00ff00]{2}EXP[-]", newExp, max, gained);
}

void SetMusic(Kavetor::eKVTBGM music) {
  if (Kavetor::KVTAudioManager* audio = Kavetor::KVTAudioManager::inst()) audio->UpdateBGM(music);
}

// Card positions built for page 2. Build passes this to the field, and squad entry i is put on
// position i.
constexpr int kSquadPositions = 18;

// A slot item of the page-2 field with its experience gauge "Ctrl_SliderExp": base and change
// bars, the labels rating, experience and level-up mark.
engine::SceneObject* GaugedFieldItem(engine::SceneObject* parent) {
  // Handed to BuildCardField in Build as the maker of its slot items. The gauge hangs on the item
  // and not on the card, and GetPlayerGauge finds it by the name "Ctrl_SliderExp", so that name
  // must stay the same in both places.
  engine::SceneObject* item = kvt::club::BuildFieldItem(parent);
  engine::World& world = item->world();
  engine::SceneObject* obj = world.CreateObject("Ctrl_SliderExp", item);
  obj->transform().localPosition = {0, -90, 0};
  auto* gauge = obj->AddComponent<KVTCtrlAbiltySlider>();
  gauge->m_sliderBase = world.CreateObject("sliderBase", obj)->AddComponent<engine::ui::ProgressBar>();
  gauge->m_sliderChange = world.CreateObject("sliderChange", obj)->AddComponent<engine::ui::ProgressBar>();
  gauge->m_lblContent1 = kvt::club::MakeLabel(obj, "lblContent1", 0, 24);
  gauge->m_lblContent2 = kvt::club::MakeLabel(obj, "lblContent2", 0, -12);
  gauge->m_lblContent3 = kvt::club::MakeLabel(obj, "lblContent3", 0, 48);
  // The wording is fixed here; SetPage2 just switches the label on or off for each card.
  gauge->m_lblContent3->text = u"LEVEL UP";
  return item;
}

}  // namespace

KVTCtrlPopupLiveResult::KVTCtrlPopupLiveResult() {
  // The click names must match the strings given to MakeButton in Build, since a button reaches
  // its method by name.
  Handle("OnClickPrev", &KVTCtrlPopupLiveResult::OnClickPrev);
  Handle("OnClickNext", &KVTCtrlPopupLiveResult::OnClickNext);
  Handle("OnClickScorer", &KVTCtrlPopupLiveResult::OnClickScorer);
  Handle("OnClickConfirm", &KVTCtrlPopupLiveResult::OnClickConfirm);
  Handle("SetPopup", &KVTCtrlPopupLiveResult::SetPopup);  // the live screen's hand-over
}

// A draw counts as not won: 2:1 for the user gives true, 1:1 gives false. Confirm offers no reward
// panel in that case.
bool KVTCtrlPopupLiveResult::IsWin() {
  const sGameState& s = KVTLiveState::m_State;
  return s.iScore[0] < s.iScore[1];
}

// ---------------------------------------------------------------- opening and the chain

void KVTCtrlPopupLiveResult::SetPopup(int type) {
  m_iType = type;
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  if (cm) cm->SetShown(eCtrl::PopupLiveResult, true);
  // The row whose index equals the type is shown and the other hidden, so the scorer button
  // appears for type 0 alone.
  for (size_t i = 0; i < m_buttonRoot.size(); ++i) Show(m_buttonRoot[i], static_cast<int>(i) == type);
  if (KVTPanelManager* pm = KVTPanelManager::inst())
    if (KVTPanel* live = pm->GetPanel(eKVTPanel::Live)) live->sceneObject()->SetActive(false);
  Show(m_sprWinner, false);
  // Marks both pages as unfilled, so each is built anew the first time it is shown in this
  // opening.
  m_bSetPage.assign(m_trmPage.size(), false);
  for (auto& page : m_trmPage) Show(page, false);
  for (auto& button : m_btnButtons) Show(button, false);
  nMatchResultTime = 0;
  // The flags must be down before SendResult starts. One left up from an earlier match would let
  // its step pass without waiting for the new reply.
  bSuccessMatchResult = bSuccessRewardListResult = bSuccessClubExpResult = bSuccessPlayerExpResult = false;
  m_bChainFailed = m_bRewardListFailed = false;
  // Replies of an earlier match are dropped as well, so page 2 cannot mix them with the new ones.
  m_newClubInfo = CClubInfo{};
  m_newPlayerList = CPlayerList{};
  m_cMatchExp = CMatchExp{};
  StartRoutine(SendResult(type), "SendResult");
  SetPage1();
}

void KVTCtrlPopupLiveResult::OnHide() {
  // The routines act on the popup by themselves: left running after it is hidden, BeginAutoProcess
  // could still turn the page and press Confirm.
  StopAllRoutines();
  KVTCtrl::OnHide();
}

engine::Routine KVTCtrlPopupLiveResult::SendResult(int type) {
  if (type == 0) {
    // A live match gathers its records from the player models. For the other type this block is
    // skipped, and the lists and count already held in the members are what gets reported.
    listRecordPlayerID.clear();
    listRecordGoal.clear();
    listRecordAssist.clear();
    if (const KVTLiveManager* live = KVTLiveManager::inst())
      for (const auto& model : live->m_cLiveInfo.allPlayerModel) {
        // Team 0 is the user's side here. Players who did not take part are left out. The three
        // lists grow together, so entry k of each belongs to the same player.
        if (!model || model->m_iTeam != 0 || !model->m_bIsPlayed) continue;
        listRecordPlayerID.push_back(model->m_iPlayerID);
        listRecordGoal.push_back(model->m_iGoals);
        listRecordAssist.push_back(model->m_iAssists);
      }
    nRecordCount = static_cast<int32_t>(listRecordPlayerID.size());
  }
  // Written before the first request goes out, so a chain that stops at any later step still
  // leaves the data to report again.
  KVTCurrentMatchFile::WriteCurrentMatchFile(nRecordCount, listRecordPlayerID, listRecordGoal, listRecordAssist);
  KVTWebServer* ws = KVTWebServer::inst();
  if (!ws) co_return;
  const KVTLiveTeam::OpponentTeam& opp = KVTLiveTeam::Opponent();
  const eKVTMatchType matchType = opp.eMatchType;
  const int32_t clubID = opp.iClubID;
  // Copied before the first wait, as are the match type and club id, so all four requests describe
  // the same match even if the shared state changes in between.
  const int32_t home = KVTLiveState::m_State.iScore[1];
  const int32_t away = KVTLiveState::m_State.iScore[0];

  // One step: sent, then waited for until its flag is set or its request has left the slot
  // without setting it.
  struct Step {
    eKVTMessage kind;
    const bool* flag;
  };
  // The order of this table is the order of sending, and its index picks the request in the switch
  // below. Both must be changed together, along with the test for step 3, the reward list.
  const Step steps[4] = {{eKVTMessage::MatchResult, &bSuccessMatchResult},
                         {eKVTMessage::MatchResultClubExp, &bSuccessClubExpResult},
                         {eKVTMessage::MatchResultPlayerExp, &bSuccessPlayerExpResult},
                         {eKVTMessage::MatchResultRewardList, &bSuccessRewardListResult}};
  for (int s = 0; s < 4; ++s) {
    switch (s) {
      case 0:
        ws->RequestWebServerMatchResult(matchType, clubID, home, away, nRecordCount, listRecordPlayerID,
                                        listRecordGoal, listRecordAssist);
        break;
      // The time value comes with the reply to the first step. It is read here and in the later
      // steps after that flag is up, so it is already filled in.
      case 1: ws->RequestWebServerMatchResultClubExp(matchType, clubID, home, away, nMatchResultTime); break;
      case 2: ws->RequestWebServerMatchResultPlayerExp(matchType, clubID, home, away, nMatchResultTime); break;
      default: ws->RequestWebServerMatchResultRewardList(matchType, clubID, home, away, nMatchResultTime); break;
    }
    // Until the request has been noticed in the slot at least once, its absence does not count as
    // a failure; it may not have got there yet.
    bool seen = false;
    int gone = 0;  // frames since the request left the slot
    // The request may leave the slot slightly before its reply raises the flag, so one frame of
    // absence is allowed. If it is present up to frame 5, frame 6 makes gone 1 and waits on; at
    // frame 7 gone becomes 2 and, with the flag still down, the step has failed. Seeing the
    // request again sets the count back to 0.
    while (!*steps[s].flag) {
      if (KVTWebServer::IsExistSameMessage(steps[s].kind)) {
        seen = true;
        gone = 0;
      } else if (seen && ++gone > 1) {
        engine::Log::Warning("Match result: \"" + std::string(KVTMessageTable::GetName(steps[s].kind)) +
                             "\" was answered without success; the result stays in currentMatch.inl");
        m_bChainFailed = true;
        // Kept apart from the general failure because OnClickConfirm must know that asking for the
        // reward list again would be pointless.
        if (s == 3) m_bRewardListFailed = true;
        ShowWayOut();
        co_return;
      }
      co_await engine::WaitFrame{};
    }
  }
  // BeginAutoProcess watches the same flags and may have opened page 2 before this line runs. That
  // page has no Next button, so it is not switched on again there.
  if (!(m_trmPage[1] && m_trmPage[1]->IsActive())) Show(m_btnButtons[kNext], true);
}

// Swaps Next for Confirm: without complete replies page 2 has nothing to compare, and the user can
// still leave.
void KVTCtrlPopupLiveResult::ShowWayOut() {
  Show(m_btnButtons[kNext], false);
  Show(m_btnButtons[kConfirm], true);
}

void KVTCtrlPopupLiveResult::OnSetMatchResult(int32_t nParam) {
  // The value is stored before the flag goes up, because the flag lets SendResult build the next
  // request from it. The other receivers keep the same order.
  nMatchResultTime = nParam;
  bSuccessMatchResult = true;
}

void KVTCtrlPopupLiveResult::OnSetMatchClubExp(const CClubInfo& newClubInfo, const CMatchExp& cMatchExp) {
  m_newClubInfo = newClubInfo;
  m_cMatchExp = cMatchExp;
  bSuccessClubExpResult = true;
}

void KVTCtrlPopupLiveResult::OnSetMatchPlayerExp(const CPlayerList& newPlayerList, const CMatchExp& cMatchExp) {
  m_newPlayerList = newPlayerList;
  // Just the player figure is taken over. Replacing the whole record would lose the club
  // experience stored by the earlier reply.
  m_cMatchExp.SetInt(eKVTMSGMatchExp::PlayerExp, cMatchExp.GetInt(eKVTMSGMatchExp::PlayerExp));
  bSuccessPlayerExpResult = true;
}

void KVTCtrlPopupLiveResult::OnSetMatchRewardList() { bSuccessRewardListResult = true; }

// ---------------------------------------------------------------- pages

void KVTCtrlPopupLiveResult::SetPage1() {
  // Showing and filling are separate. Coming back from page 2 makes the page visible again but
  // skips the filling, so the music and the automatic mode are not started a second time.
  Show(m_trmPage[0], true);
  if (m_bSetPage.empty()) m_bSetPage.assign(m_trmPage.size(), false);
  if (m_bSetPage[0]) return;
  m_bSetPage[0] = true;
  const KVTClubManager* club = KVTClubManager::inst();
  const KVTLiveTeam::OpponentTeam& opp = KVTLiveTeam::Opponent();
  if (KVTCtrlEmblem* emblem = m_ctrlEmblem[0].Get(); emblem && club) emblem->SetEmblem(club->GetTeamEmblem());
  // For an AMatch the opponent's emblem is looked up by club id, given as text; other match types
  // carry an emblem number.
  if (KVTCtrlEmblem* emblem = m_ctrlEmblem[1].Get()) {
    if (opp.eMatchType == eKVTMatchType::AMatch)
      emblem->SetEmblemOther(eEmblemPart::BG, std::to_string(opp.iClubID), true);
    else
      emblem->SetEmblem(opp.iEmblem);
  }
  SetLabel(m_lblTeamName[0], club ? club->GetClubName() : std::u16string{});
  SetLabel(m_lblTeamName[1], opp.szName);
  const sGameState& s = KVTLiveState::m_State;
  SetLabel(m_lblScore, text::Format(u"{0}:{1}", s.iScore[1], s.iScore[0]));
  struct Row {
    int32_t home, away;
    bool percent;
  };
  // The user's figure comes first in each row, and the row number is the bar number. The user's
  // possession is raised by one here just as in IsMissionClear, so the number on screen is the one
  // the mission check uses.
  const Row rows[kBars] = {
      {s.iShootCount[1], s.iShootCount[0], false},   {s.iShootOnTarget[1], s.iShootOnTarget[0], false},
      {s.iPossetion[1] + 1, s.iPossetion[0], true},  {s.iPassRate[1], s.iPassRate[0], true},
      {s.iTacklesRate[1], s.iTacklesRate[0], false}, {s.iIntercepting[1], s.iIntercepting[0], false},
      {s.iFoulCount[1], s.iFoulCount[0], false},     {s.iCornerKicks[1], s.iCornerKicks[0], false},
      {s.iFreeKicks[1], s.iFreeKicks[0], false},     {s.iPenaltyKicks[1], s.iPenaltyKicks[0], false},
  };
  for (int i = 0; i < kBars; ++i)
    if (KVTCtrlStatisticSlider* bar = m_resulBar[static_cast<size_t>(i)].Get())
      bar->SetReaultStatistic(rows[i].home, rows[i].away, rows[i].percent);
  // Passes and tackles show the rate with its counts.
  struct Counts {
    int bar;
    const int32_t *success, *all, *rate;
  };
  // The bar numbers 3 and 4 refer to the rows above and must follow them if the rows are
  // reordered. These labels replace the texts that SetReaultStatistic has just set.
  const Counts counts[] = {{3, s.iPassSuccess, s.iPassAll, s.iPassRate},
                           {4, s.iTacklesSuccess, s.iTacklesAll, s.iTacklesRate}};
  for (const Counts& c : counts) {
    KVTCtrlStatisticSlider* bar = m_resulBar[static_cast<size_t>(c.bar)].Get();
    if (!bar) continue;
    // With 8 of 10 and a rate of 80, the user's side reads 80% (8/10) and the opponent's side is
    // mirrored as (8/10) 80%.
    SetLabel(bar->m_lblStats[0], text::Format(u"{2}% ({0}/{1})", c.success[1], c.all[1], c.rate[1]));
    SetLabel(bar->m_lblStats[1], text::Format(u"({0}/{1}) {2}%", c.success[0], c.all[0], c.rate[0]));
  }
  if (IsWin()) {
    Show(m_sprWinner, true);
    SetMusic(Kavetor::eKVTBGM::Victory);
  } else {
    // A draw gets the defeat music too, since IsWin needs a lead.
    SetMusic(Kavetor::eKVTBGM::Defeat);
  }
  const KVTLiveManager* live = KVTLiveManager::inst();
  if (live && live->IsAutoEnable()) StartRoutine(BeginAutoProcess(), "BeginAutoProcess");
}

void KVTCtrlPopupLiveResult::SetPage2() {
  Show(m_trmPage[1], true);
  Show(m_btnButtons[kPrev], true);
  Show(m_btnButtons[kConfirm], true);
  Show(m_btnButtons[kNext], false);
  if (m_bSetPage.size() < 2) m_bSetPage.assign(m_trmPage.size(), false);
  // The fill below must run once per opening. It ends by writing the new data into the club, so a
  // second run would compare the new values with themselves and show no gain.
  if (m_bSetPage[1]) return;
  m_bSetPage[1] = true;
  KVTClubManager* club = KVTClubManager::inst();

  // The club.
  const int32_t oldLevel = club ? club->GetClubLevel() : 0;
  const int32_t oldExp = club ? club->GetClubLevelExp() : 0;
  const int32_t newLevel = m_newClubInfo.GetInt(eKVTMSGClubInfo::Level);
  const int32_t newExp = m_newClubInfo.GetInt(eKVTMSGClubInfo::Exp);
  const int32_t gained = oldExp == newExp ? 0 : m_cMatchExp.GetInt(eKVTMSGMatchExp::ClubExp);
  int32_t need = 0;
  if (oldLevel < newLevel) {
    need = ClubNeed(newLevel);
    // After a level-up the bar starts empty and shows what is left over. With a need of 100 at the
    // old level, 80 held and 50 gained, it shows 80 + 50 - 100 = 30 against the need of the new
    // level. The old level's need is taken off once, whatever the number of levels risen.
    if (auto* bar = m_ctrlSliderClub.Get()) bar->SetValue(0, oldExp + gained - ClubNeed(oldLevel), need, true);
    KVTCtrlManager* cm = KVTCtrlManager::inst();
    if (auto* levelup = cm ? cm->GetCtrl<KVTCtrlPopupLevelup>(eCtrl::PopupLevelup) : nullptr)
      levelup->SetPopup(m_newClubInfo);
  } else {
    need = ClubNeed(oldLevel);
    // Without a level-up the old experience is the base part and the gain the changed part of the
    // bar.
    if (auto* bar = m_ctrlSliderClub.Get()) bar->SetValue(oldExp, gained, need, true);
  }
  SetLabel(m_lblClubLevel, text::Format(u"[030303]Lv.[-]{0}", newLevel));
  SetLabel(m_lblClubExp, ExpText(oldExp, newExp, need, gained));

  // The squad players, each on the card position of its squad position.
  KVTCtrlField* field = m_ctrlField.Get();
  // Cards from an earlier opening are removed first, since the loop below places a card for each
  // squad entry it accepts.
  if (field) field->DeleteAllItem();
  const KVTLiveManager* live = KVTLiveManager::inst();
  const KVTDataManager* dm = KVTDataManager::inst();
  const std::u16string point = dm ? dm->GetString(u"match", u"point") : std::u16string{};
  if (live && field) {
    const auto& squad = live->m_cLiveInfo.listMyPlayer;
    for (size_t i = 0; i < squad.size(); ++i) {
      // Empty entries are skipped without closing the gap, because i is also the card position and
      // the engine's player number.
      if (!squad[i]) continue;
      const CPlayer& oldCard = *squad[i];
      if (oldCard.GetInt(P::Formation) > 998) continue;
      const int32_t id = oldCard.GetInt(P::ID);
      // A player missing from the reply is compared with his own old card and so shows no gain.
      const CPlayer* newCard = &oldCard;
      for (const auto& c : m_newPlayerList.cPlayer)
        if (c && c->GetInt(P::ID) == id) {
          newCard = c.get();
          break;
        }
      const eKVTRollPos role = club ? club->GetMyPlayerRollPos(id) : eKVTRollPos::None;
      if (!kvt::live::AddSlotCard(*field, static_cast<int>(i), role, oldCard)) continue;
      // The gauge is reached through the card on the position, so this works only after
      // AddSlotCard has placed one.
      KVTCtrlAbiltySlider* gauge = GetPlayerGauge(static_cast<int>(i));
      if (!gauge) continue;
      const int32_t oldLv = oldCard.GetInt(P::Level), newLv = newCard->GetInt(P::Level);
      if (auto* mark = gauge->m_lblContent3.Get()) mark->sceneObject()->SetActive(oldLv < newLv);
      // The engine is asked for the rating only while a match is enabled and for positions it has.
      // Otherwise the zeroed record stands and the rating shows 0.
      sPlayerData data{};
      // Squad position i is engine player i of the user's side.
      if (i < static_cast<size_t>(KVTLiveEngine::kTeamPlayers) && KVTLiveManager::m_bEnableMatch)
        KVTLiveMarshalling::Interface_GetPRDataFinal(static_cast<int32_t>(i), data);
      if (auto* rating = gauge->m_lblContent1.Get()) rating->text = text::Format(point, data.playerPoint);
      const int32_t oldPExp = oldCard.GetInt(P::LevelExp), newPExp = newCard->GetInt(P::LevelExp);
      // The reply carries one player figure, which is shown for each player whose experience
      // changed.
      const int32_t pGained = oldPExp == newPExp ? 0 : m_cMatchExp.GetInt(eKVTMSGMatchExp::PlayerExp);
      const int32_t cardType = oldCard.GetInt(P::CardType);
      int32_t max = 0;
      if (oldLv < newLv) {
        max = NextExp(newLv, cardType);
        // Same carry-over as for the club: with a need of 200, 170 held and 60 gained, the bar
        // shows 30 against the next need.
        gauge->SetValue(0, oldPExp + pGained - NextExp(oldLv, cardType), max, true);
      } else {
        max = NextExp(oldLv, cardType);
        gauge->SetValue(oldPExp, pGained, max, true);
      }
      if (auto* exp = gauge->m_lblContent2.Get()) exp->text = ExpText(oldPExp, newPExp, max, pGained);
    }
  }
  if (club) {
    // The new data goes into the club only now, after the old level, experience and cards have
    // been read for the comparison.
    club->ReplaceMyClub(m_newClubInfo);
    club->UpdateMyPlayerList(m_newPlayerList);
    kvt::shell::ShowEventBuffIfActive(kClubExpBuff, 0.0f);
    kvt::shell::ShowEventBuffIfActive(kPlayerExpBuff, 0.1f);
    if (const int level = club->IsEnableAssosiationBuff_EXP(); level > 0) kvt::shell::ShowAssosiationBuff(kExpBuff, level, 0.3f);
  }
}

// Climbs from the card to its anchor and from there to the slot item, then looks for the gauge
// beside the anchor. A break in that path gives null.
KVTCtrlAbiltySlider* KVTCtrlPopupLiveResult::GetPlayerGauge(int cardPos) const {
  const KVTCtrlField* field = m_ctrlField.Get();
  const KVTCtrlCard* card = field ? kvt::live::CardOn(*field, cardPos) : nullptr;
  engine::SceneObject* anchor = card ? card->sceneObject()->parent() : nullptr;
  engine::SceneObject* item = anchor ? anchor->parent() : nullptr;
  engine::SceneObject* gauge = item ? item->Find("Ctrl_SliderExp") : nullptr;
  return gauge ? gauge->GetComponent<KVTCtrlAbiltySlider>() : nullptr;
}

void KVTCtrlPopupLiveResult::OnClickNext() {
  Show(m_trmPage[0], false);
  SetPage2();
}

// Puts the buttons back to the state of page 1 after the chain. Page 1 is already filled by now,
// so SetPage1 just shows it.
void KVTCtrlPopupLiveResult::OnClickPrev() {
  Show(m_trmPage[1], false);
  Show(m_btnButtons[kPrev], false);
  Show(m_btnButtons[kConfirm], false);
  Show(m_btnButtons[kNext], true);
  SetPage1();
}

void KVTCtrlPopupLiveResult::OnClickScorer() {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  if (auto* scorer = cm ? cm->GetCtrl<KVTCtrlPopupScorer>(eCtrl::PopupScorer) : nullptr) scorer->SetPopup();
}

// ---------------------------------------------------------------- the end

bool KVTCtrlPopupLiveResult::IsMissionClear(const sDataArcadeMission& data) {
  // All four minimums have to be met, and equal is enough. A stored possession of 54 counts as 55
  // and so meets a demand of 55.
  const sGameState& s = KVTLiveState::m_State;
  return s.iScore[1] >= data.iScore && s.iPossetion[1] + 1 >= data.iPossetion && s.iShootCount[1] >= data.iShooting &&
         s.iPassRate[1] >= data.iPassSuccessRate;
}

void KVTCtrlPopupLiveResult::GoBack() {
  KVTPanelManager* pm = KVTPanelManager::inst();
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  // The back button is used to leave the current panel, except on the home panel, where there is
  // nothing to go back from.
  if (pm && pm->GetCurPanel() != eKVTPanel::Home)
    if (auto* back = cm ? cm->GetCtrl<KVTCtrlBackButton>(eCtrl::BackButton) : nullptr) back->OnClickBack();
  if (KVTLiveManager* live = KVTLiveManager::inst()) live->EndLiveMode();
  if (cm) cm->SetShown(eCtrl::PopupLiveResult, false);
}

void KVTCtrlPopupLiveResult::OnClickConfirm() {
  // Once the reward list has been answered the report is complete, so the file goes whether the
  // match was won or not.
  if (bSuccessRewardListResult) KVTCurrentMatchFile::DeleteCurrentMatchFile();
  // A loss or a draw; or a chain stopped by a failed step that no reward list can follow.
  const bool rewardPossible = bSuccessRewardListResult || (!bSuccessMatchResult && !m_bRewardListFailed);
  if (!IsWin() || !rewardPossible) {
    GoBack();
    return;
  }
  StopRoutine("SendResult");
  const KVTLiveTeam::OpponentTeam& opp = KVTLiveTeam::Opponent();
  KVTWebServer* ws = KVTWebServer::inst();
  if (opp.eMatchType == eKVTMatchType::Arcade && ws) {
    std::array<int32_t, 5> clear{};
    const KVTDataManager* dm = KVTDataManager::inst();
    bool send = true;
    // An arcade event has the single mission 10, reported in the first place with the other four
    // left at 0. If its record cannot be found, nothing is sent.
    if (KVTLiveManager::m_bArcadeEvent) {
      const sDataArcadeMission* mission = dm ? dm->m_mapArcadeMission.Find(10) : nullptr;
      send = mission != nullptr;
      if (mission) clear[0] = IsMissionClear(*mission) ? 1 : 0;
    } else if (dm) {
      size_t k = 0;
      // Otherwise the first five missions fill the places in the order of the map; places without
      // a mission stay 0.
      for (const auto& [id, mission] : dm->m_mapArcadeMission) {
        if (k >= clear.size()) break;
        clear[k++] = IsMissionClear(mission) ? 1 : 0;
      }
    }
    if (send) ws->RequestWebServerArcadeMissionClear(opp.iClubID, clear[0], clear[1], clear[2], clear[3], clear[4]);
  }
  // The match result was not accepted, so there is no time value from the server and 0 is sent in
  // its place.
  if (!bSuccessMatchResult && ws) {
    const sGameState& s = KVTLiveState::m_State;
    ws->RequestWebServerMatchResultRewardList(opp.eMatchType, opp.iClubID, s.iScore[1], s.iScore[0], 0);
  }
  // Hidden before the wait so that a second press cannot send the requests again. ShowWayOut
  // brings it back if the wait fails.
  Show(m_btnButtons[kConfirm], false);
  StartRoutine(BeginRequestReward(), "BeginRequestReward");
}

engine::Routine KVTCtrlPopupLiveResult::BeginRequestReward() {
  bool seen = false;
  int gone = 0;
  // After a complete chain the flag is already up and the loop is passed at once. Otherwise it
  // waits as SendResult does, with the same single frame of grace.
  while (!bSuccessRewardListResult) {
    if (KVTWebServer::IsExistSameMessage(eKVTMessage::MatchResultRewardList)) {
      seen = true;
      gone = 0;
    } else if (seen && ++gone > 1) {
      engine::Log::Warning("Match result: the reward list was answered without success; the result stays in currentMatch.inl");
      // With the reward list marked as failed, the next press of Confirm finds no reward possible
      // and goes back instead of asking again.
      m_bChainFailed = m_bRewardListFailed = true;
      ShowWayOut();
      co_return;
    }
    co_await engine::WaitFrame{};
  }
  KVTCurrentMatchFile::DeleteCurrentMatchFile();
  if (KVTPanelManager* pm = KVTPanelManager::inst()) pm->SetCurPanel(eKVTPanel::LiveReward);
  if (KVTLiveManager* live = KVTLiveManager::inst()) live->EndLiveMode();
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetShown(eCtrl::PopupLiveResult, false);
}

engine::Routine KVTCtrlPopupLiveResult::BeginAutoProcess() {
  auto autoOn = [] {
    const KVTLiveManager* live = KVTLiveManager::inst();
    return live && live->IsAutoEnable();
  };
  // Adds up frame times to three seconds. The setting is looked at in each frame, so switching the
  // automatic mode off leaves the page to the user.
  for (float t = 0; t < kAutoWait; t += world().time().deltaTime) {
    if (!autoOn()) co_return;
    co_await engine::WaitFrame{};
  }
  while (!(bSuccessClubExpResult && bSuccessPlayerExpResult && bSuccessRewardListResult)) co_await engine::WaitFrame{};
  // Reached only when the club, player and reward replies are in, so page 2 has its data and
  // Confirm can go straight to the reward. After a failed step the user has to press Confirm.
  OnClickNext();
  for (float t = 0; t < kAutoWait; t += world().time().deltaTime) {
    if (!autoOn()) co_return;
    co_await engine::WaitFrame{};
  }
  OnClickConfirm();
}

// ---------------------------------------------------------------- the scene

KVTCtrl* KVTCtrlPopupLiveResult::Build(engine::SceneObject* root) {
  using kvt::club::MakeButton;
  using kvt::club::MakeLabel;
  engine::World& world = root->world();
  auto* popup = root->AddComponent<KVTCtrlPopupLiveResult>();
  popup->m_sprWinner = world.CreateObject("sprWinner", root);
  popup->m_lblScore = MakeLabel(root, "lblScore", 0, 200);
  popup->m_lblTeamName[0] = MakeLabel(root, "lblTeamName0", -200, 200);
  popup->m_lblTeamName[1] = MakeLabel(root, "lblTeamName1", 200, 200);
  for (int p = 0; p < 2; ++p) popup->m_trmPage[static_cast<size_t>(p)] = world.CreateObject("Page" + std::to_string(p + 1), root);
  for (int i = 0; i < kBars; ++i) {
    engine::SceneObject* bar = world.CreateObject("Bar" + std::to_string(i), popup->m_trmPage[0].Get());
    // The bars are stacked downwards 30 units apart: bar 0 at 150, bar 9 at 150 - 270 = -120.
    bar->transform().localPosition = {0, 150.0f - 30.0f * static_cast<float>(i), 0};
    popup->m_resulBar[static_cast<size_t>(i)] = KVTCtrlStatisticSlider::Build(bar);
  }
  engine::SceneObject* page2 = popup->m_trmPage[1].Get();
  popup->m_lblClubLevel = MakeLabel(page2, "lblClubLevel", -200, 150);
  popup->m_lblClubExp = MakeLabel(page2, "lblClubExp", 0, 150);
  popup->m_ctrlSliderClub = world.CreateObject("SliderClub", page2)->AddComponent<KVTCtrlAbiltySlider>();
  popup->m_ctrlField = kvt::live::BuildCardField(page2, "ctrlField", kSquadPositions, GaugedFieldItem);
  for (int s = 0; s < 2; ++s)
    popup->m_ctrlEmblem[static_cast<size_t>(s)] =
        KVTCtrlEmblem::Build(root, "ctrlEmblem" + std::to_string(s), 96);
  popup->m_btnButtons[kPrev] = MakeButton(root, root, "btnPrev", "OnClickPrev", -250, -250);
  popup->m_btnButtons[kNext] = MakeButton(root, root, "btnNext", "OnClickNext", 250, -250);
  popup->m_btnButtons[kConfirm] = MakeButton(root, root, "btnConfirm", "OnClickConfirm", 0, -250);
  // The live form offers the scorer list; the resumed one has none to show.
  for (int t = 0; t < 2; ++t)
    popup->m_buttonRoot[static_cast<size_t>(t)] = world.CreateObject("Buttons" + std::to_string(t), root);
  // The button sits in the row of type 0 and disappears with it, but its click still goes to the
  // popup on the root.
  MakeButton(popup->m_buttonRoot[0].Get(), root, "btnScorer", "OnClickScorer", 0, 250);
  return popup;
}
