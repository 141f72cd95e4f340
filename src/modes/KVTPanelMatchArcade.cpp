/*
 * Drives the arcade stage screen from server replies and button presses. Showing it requests the
 * stage list; the reply stores that list, restarts the event countdown and refills the current tab
 * through OnClickTab, which also selects a stage and requests its missions. Both start buttons
 * lead through a popup to OnPopupOK, then to an opponent request whose reply, SetOpponentTeam,
 * begins the match. Nearly every step depends on m_eCurTab and on m_iSelectedItem, the stage id
 * derived from it, so the tab must be set before a stage is selected.
 */
#include "modes/KVTPanelMatchArcade.h"

#include <algorithm>
#include <string>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "data/KVTLocalLabel.h"
#include "engine/World.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/ToggleSwitch.h"
#include "engine/text/Text.h"
#include "live/KVTLiveManager.h"
#include "modes/KVTMatchStartFlow.h"
#include "modes/KVTModesAIClub.h"
#include "modes/KVTModesScene.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

namespace {

using engine::text::Format;
using Tab = KVTPanelMatchArcade::eTab;

constexpr int kTutorialArcadeMission = 5015;
constexpr int kEventMission = 10;
// This number and the next serve both as mission ids and as text keys in the "arcademission"
// category, so the ids and the text table have to change together.
constexpr int kAllFiveMission = 5;
constexpr int kDifficultyMission = 6;
constexpr int kClaimWithDifficultyMessage = 34;

KVTDataManager* Data() { return KVTDataManager::inst(); }
// Yields an empty string while there is no data manager, so callers can build labels without
// checking for it.
std::u16string Text(std::u16string_view category, std::u16string_view key) {
  return Data() ? Data()->GetString(category, key) : std::u16string{};
}
std::u16string Text(std::u16string_view category, int number) {
  return Data() ? Data()->GetString(category, number) : std::u16string{};
}
std::u16string ModeName(int tab) { return Text(u"arcademission", Format(u"mode{0}", tab)); }
void Toast(const std::u16string& text) {
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) controls->ActiveMessage(text);
}
void Enable(engine::ui::ImageSwapButton* button, bool enabled) {
  if (button) button->SetIsEnabled(enabled);
}

// The countdown text of an event with `left` seconds: days and hours, hours and minutes, or
// minutes and seconds.
std::u16string CoolText(long long left) {
  // Splits the seconds by successive remainders and shows just the two largest units. For example
  // 93784 gives 1 day, 2 hours, 3 minutes and 4 seconds, and is shown as 1 day and 2 hours;
  // exactly 3600 already uses the hour form, with 0 minutes.
  const long long days = left / 86400;
  long long rest = left % 86400;
  const long long hours = rest / 3600;
  rest %= 3600;
  const long long minutes = rest / 60;
  const long long seconds = rest % 60;
  std::u16string shown;
  if (days > 0) shown = Format(Text(u"remainTime", u"day"), days, hours);
  else if (hours > 0) shown = Format(Text(u"remainTime", u"hour"), hours, minutes);
  else shown = Format(u"{0}{1} {2}{3}", minutes, Text(u"time", u"min"), seconds, Text(u"time", u"sec"));
  return Text(u"label", u"period") + u": " + shown;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Rows

void KVTCtrlItemMatchArcade::SetArcadeData(const sDataArcade& data, int missionProgress, bool isEvent) {
  // A stage id holds the tab plus one in its thousands and the row in the remainder: 2007 is row 7
  // of the second tab, shown as number 8 with the grade "Amateur".
  const int row = data.iID % 1000;
  if (auto* l = m_lblTeamName.Get()) l->text = Text(u"player", row);
  if (auto* l = m_lblLevel.Get()) l->text = Format(u"[030303]Lv.[-]{0}", data.iLevel);
  if (auto* l = m_lblNumber.Get()) l->text = Format(u"{0}", row + 1);
  m_szPhoto = Format(u"{0}", row);
  int percent = 0;
  if (!isEvent) {
    // On a normal tab the progress counts completed missions from 0 to 5. A value of 3 lights the
    // first three marks and gives 60 percent; the completion mark needs exactly 5.
    for (int i = 0; i < 5; ++i) modes_scene::SetShown(m_sprProgress[static_cast<size_t>(i)].Get(), i < missionProgress);
    modes_scene::SetShown(m_sprCompl.Get(), missionProgress == 5);
    percent = missionProgress * 20;
  } else {
    // An event stage has a single mission, so its progress is not a count out of five: a positive
    // value lights all the marks together, and 1 means complete.
    for (auto& mark : m_sprProgress) modes_scene::SetShown(mark.Get(), missionProgress > 0);
    modes_scene::SetShown(m_sprCompl.Get(), missionProgress == 1);
    percent = 100;
  }
  if (auto* l = m_lblProgress.Get()) l->text = Format(Text(u"arcademission", u"progress"), percent);
  static const char16_t* kGrades[] = {u"Beginner", u"Amateur", u"Expert", u"Master", u"Pro", u"Event"};
  const int grade = data.iID / 1000;
  // Thousands outside 1 to 6 fall back to the first grade name, which keeps the index inside the
  // array.
  if (auto* l = m_lblGrade.Get()) l->text = (grade >= 1 && grade <= 6) ? kGrades[grade - 1] : kGrades[0];
}

// Fills one mission row. The tab decides how the title is built and which index a claim sends,
// while a completed mission is hidden instead of being marked. A mission id that is not in the
// table leaves the default record in use.
void KVTCtrlItemMatchArcadeMission::SetMissionData(int curTab, int missionID, bool bEnable, bool bComplete) {
  const KVTDataManager* data = Data();
  sDataArcadeMission mission{};
  if (data)
    if (const sDataArcadeMission* found = data->m_mapArcadeMission.Find(missionID)) mission = *found;
  const std::u16string rewardName = data ? Text(u"item", data->GetItem(mission.iReward).szKeyName) : std::u16string{};
  std::u16string title;
  if (curTab == static_cast<int>(Tab::Event)) {
    title = missionID == kDifficultyMission
                ? Format(Text(u"arcademission", kDifficultyMission), ModeName(5), 30)
                : Text(u"arcademission", missionID);
    // The event's one mission is claimed with index 0, whatever its mission id is.
    m_iClaimIndex = 0;
  } else {
    if (missionID == kDifficultyMission) {
      // The clamp keeps the lookup within the five normal tabs' entries of the reward table.
      const size_t tab = static_cast<size_t>(std::clamp(curTab, 0, 4));
      title = Format(Text(u"arcademission", kDifficultyMission), ModeName(curTab), KVTGlobal::m_arcadeDifficultyReward[tab]);
    } else if (missionID == kAllFiveMission) {
      title = Format(Text(u"arcademission", kAllFiveMission), 5);
    } else {
      title = Text(u"arcademission", mission.iID);
    }
    // Stored here because the claim button has no fixed parameter; the handler installed in Build
    // reads this field when it is pressed.
    m_iClaimIndex = mission.iID;
  }
  if (auto* l = m_lblTitle.Get()) {
    // Left-aligned; the right-to-left language aligns right and keeps each wrapped line in
    // its reading order.
    l->text = title;
    // The pivot is set on each fill, so a row that was right-aligned before goes back to the left
    // when the language no longer needs it. The text must already be in the label, since the
    // wrapping below starts from it.
    l->pivot = engine::ui::Pivot::Left;
    if (KVTDataStrings::IsAlignRight()) {
      l->pivot = engine::ui::Pivot::Right;
      l->text = KVTLocalLabel::WrapRightToLeft(l->text, 0, [l] { l->UpdateTextSettings(); });
    }
  }
  Enable(m_btnReward.Get(), bEnable);
  // The amount is written only when it is above 1: three items show as "3" and the name, a single
  // one as the name alone.
  if (auto* l = m_lblReward.Get())
    l->text = mission.iRewardCount > 1 ? Format(u"{0} {1}", mission.iRewardCount, rewardName) : rewardName;
  // Hiding a row leaves the grid unarranged, so callers run ArrangeMissions once they have filled
  // their rows.
  sceneObject()->SetActive(!bComplete);
}

// ---------------------------------------------------------------------------------------------
// Screen

KVTPanelMatchArcade::KVTPanelMatchArcade() {
  // These names must match the strings given to the buttons in Build; renaming one side alone
  // disconnects the button.
  Handle("OnClickTab", &KVTPanelMatchArcade::OnClickTabButton);
  Handle("OnClickArcadeItem", &KVTPanelMatchArcade::OnClickArcadeItem);
  Handle("OnClickGetReward", &KVTPanelMatchArcade::OnClickGetReward);
  Handle("OnClickStart", &KVTPanelMatchArcade::OnClickStart);
  Handle("OnClickAutoMatchStart", &KVTPanelMatchArcade::OnClickAutoMatchStart);
  Handle("OnPopupOK", &KVTPanelMatchArcade::OnPopupOK);
}

void KVTPanelMatchArcade::OnCreate() {
  KVTPanel::OnCreate();
  if (auto* event = m_btnTabs[static_cast<size_t>(Tab::Event)].Get()) event->sceneObject()->SetActive(false);
  // Passing true for complete is what hides the mission rows until a mission list arrives.
  for (int n = 0; n < kMissionRows; ++n)
    if (auto* row = m_missionRows[static_cast<size_t>(n)].Get()) row->SetMissionData(static_cast<int>(m_eCurTab), n, false, true);
  // The 50 stage rows serve every tab by row index; they are dressed from the first tab.
  if (const KVTDataManager* data = Data())
    for (const auto& entry : data->m_mapArcade) {
      const sDataArcade& stage = entry.second;
      // Keeps the ids of the first tab alone, so 1000 to 1049 dress rows 0 to 49. The bounds check
      // below skips ids with no row behind them.
      if (stage.iID < 1000 || stage.iID > 1999) continue;
      const size_t row = static_cast<size_t>(stage.iID % 1000);
      if (row >= m_rows.size() || !m_rows[row]) continue;
      m_rows[row]->SetArcadeData(stage, 0, m_eCurTab == Tab::Event);
      m_rows[row]->m_iParam = static_cast<int>(row);
      // Rows stay hidden until OnClickTab knows the progress and decides which of them to show.
      m_rows[row]->sceneObject()->SetActive(false);
    }
  ArrangeMissions();
  if (KVTCtrlList* stages = m_ctrlStages.Get())
    if (engine::ui::CellGrid* grid = stages->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
  // Start is enabled by selecting a stage, auto start only by a mission reply with nothing left to
  // complete.
  Enable(m_btnStart.Get(), false);
  Enable(m_btnAutoStart.Get(), false);
}

void KVTPanelMatchArcade::ShowTabLook(eTab tab) {
  const auto t = static_cast<size_t>(tab);
  KVTCtrlTabButton* button = t < m_btnTabs.size() ? m_btnTabs[t].Get() : nullptr;
  // A value beyond the buttons, such as Num, does nothing.
  if (!button) return;
  if (auto* toggle = button->sceneObject()->GetComponent<engine::ui::ToggleSwitch>()) toggle->SetValue(true);
  button->SetButton();
}

void KVTPanelMatchArcade::OnShow() {
  KVTPanel::OnShow();
  // Num equals no real tab, so the OnClickTab call made by the coming reply is not dropped as a
  // repeated click and the rows are filled again.
  m_ePreTab = eTab::Num;
  ShowTabLook(m_eCurTab);
  if (KVTWebServer* ws = KVTWebServer::inst()) {
    ws->RequestWebServerArcadeInfo();
    ws->RequestWebServerInventoryItemList(0);
  }
}

// Counts the unbroken run of cleared records from the front, so the records must be in stage
// order. With 73 cleared, 73 / 50 gives tab 1; an empty list gives tab 0 as long as the table has
// stages.
int KVTPanelMatchArcade::ReachedTab(const CArcadeList& list, size_t tableSize) {
  size_t i = 0;
  const size_t count = list.cArcade.size();
  // A record missing from the list counts as not cleared.
  while (i < tableSize && i < count && list.cArcade[i].GetInt(eKVTMSGArcade::CompleteProgress) != 0) ++i;
  if (i == tableSize) return kTabs;  // every stage of the table is cleared
  return static_cast<int>(i / kStagesPerTab);
}

void KVTPanelMatchArcade::SetArcadeData(int32_t nArcadeEventCool, const CArcadeList& list) {
  // Must be set before SetArcadeList, which reads it to decide whether the event tab is shown.
  m_eventCoolTime = static_cast<float>(nArcadeEventCool);
  SetArcadeList(list);
  // The old countdown is stopped first so that two of them never write the same label. It is
  // started again even for a time of 0, in which case it goes straight to closing the event tab.
  StopRoutine("StartCoolTime");
  StartRoutine(StartCoolTime(), "StartCoolTime");
}

void KVTPanelMatchArcade::SetArcadeList(const CArcadeList& list) {
  m_list = list;
  const KVTDataManager* data = Data();
  m_iReachedTab = ReachedTab(list, data ? data->m_mapArcade.Count() : 0);
  for (int t = 0; t < kTabs; ++t)
    if (KVTCtrlTabButton* tab = m_btnTabs[static_cast<size_t>(t)].Get()) tab->SetEnable(t <= m_iReachedTab);
  // The event tab follows the remaining time and not the stage progress, so this overrides what
  // the loop above set for it.
  if (auto* event = m_btnTabs[static_cast<size_t>(Tab::Event)].Get()) {
    event->sceneObject()->SetActive(m_eventCoolTime > 0);
    event->SetEnable(m_eventCoolTime > 0);
  }
  // Keeps the selected row through this refresh. OnClickTab turns the flag back on, so a later
  // change of tab starts at row 0.
  bInitPos = false;
  OnClickTab(static_cast<int>(m_eCurTab));
  const KVTLiveManager* live = KVTLiveManager::inst();
  // While auto play is on, a new stage list is what schedules the next match. Stopping the earlier
  // routine restarts the wait instead of running two of them.
  if (live && live->IsAutoEnable()) {
    StopRoutine("BeginAutoProcess");
    StartRoutine(BeginAutoProcess(), "BeginAutoProcess");
  }
}

int KVTPanelMatchArcade::BasePosition(int tab) const {
  // Event records are the last 50 of the list: with 300 records the event starts at 250, while tab
  // 2 starts at 100. A list shorter than 50 gives a negative event base, which OnClickTab catches
  // by its position check.
  const int count = m_list ? static_cast<int>(m_list->cArcade.size()) : 0;
  return tab == static_cast<int>(eTab::Event) ? count - kStagesPerTab : tab * kStagesPerTab;
}

bool KVTPanelMatchArcade::OnClickTab(int tab) {
  if (!m_list || tab < 0 || tab >= kTabs) return true;  // nothing before the first stage list
  m_eCurTab = static_cast<eTab>(tab);
  // A click on the tab already shown ends here, unless a claimed reward has set
  // m_bJustPropertyChanged and the rows need filling again.
  if (!m_bJustPropertyChanged && m_eCurTab == m_ePreTab) return true;
  m_ePreTab = m_eCurTab;
  if (bInitPos) m_curSelected = 0;
  bInitPos = true;
  // Has to follow the change of m_eCurTab, because the stage id is computed from it; this call
  // also requests the missions of the selected stage.
  OnClickArcadeItem(m_curSelected);
  if (m_curSelected >= 0 && static_cast<size_t>(m_curSelected) < m_rows.size() && m_rows[static_cast<size_t>(m_curSelected)])
    if (auto* toggle = m_rows[static_cast<size_t>(m_curSelected)]->sceneObject()->GetComponent<engine::ui::ToggleSwitch>())
      toggle->SetValue(true);
  // The position moves on only past cleared stages. At the first uncleared record it stops, so the
  // later stages of the tab read that same record and count as uncleared too.
  const int base = BasePosition(tab);
  const int count = static_cast<int>(m_list->cArcade.size());
  const bool isEvent = m_eCurTab == eTab::Event;
  int n = 0;
  bool showNext = true;
  if (const KVTDataManager* data = Data())
    for (const auto& entry : data->m_mapArcade) {
      const sDataArcade& stage = entry.second;
      if (stage.iID / 1000 != tab + 1) continue;
      const size_t row = static_cast<size_t>(stage.iID % 1000);
      if (row >= m_rows.size() || !m_rows[row]) continue;
      KVTCtrlItemMatchArcade* item = m_rows[row].Get();
      const int position = base + n;
      if (position < 0 || position >= count) {  // no record for this stage: it stays hidden
        item->sceneObject()->SetActive(false);
        continue;
      }
      const int progress = m_list->cArcade[static_cast<size_t>(position)].GetInt(eKVTMSGArcade::CompleteProgress);
      if (progress != 0) {
        item->sceneObject()->SetActive(true);
        item->SetArcadeData(stage, progress, isEvent);
        item->m_iParam = static_cast<int>(row);
        ++n;
      } else {
        // Shows the first uncleared stage as the next one to play and hides those after it. With
        // three cleared, rows 0 to 2 show their progress, row 3 is open and row 4 onwards is
        // hidden.
        item->sceneObject()->SetActive(showNext);
        showNext = false;
        item->SetArcadeData(stage, 0, isEvent);
      }
    }
  // After a claim the second argument is false, so the stage list is not sent back to its top. The
  // flag can be cleared only after this use.
  if (KVTCtrlList* stages = m_ctrlStages.Get())
    if (engine::ui::CellGrid* grid = stages->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, !m_bJustPropertyChanged);
  m_bJustPropertyChanged = false;
  return true;
}

void KVTPanelMatchArcade::OnClickArcadeItem(int itemIndex) {
  if (!m_list || itemIndex < 0 || itemIndex >= kStagesPerTab) return;
  m_curSelected = itemIndex;
  // Rebuilds the stage id from tab and row: row 7 of tab 2 is 7 + 2000 + 1000 = 3007. The mission,
  // claim and opponent requests all send this value.
  m_iSelectedItem = itemIndex + static_cast<int>(m_eCurTab) * 1000 + 1000;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerArcadeMissionList(m_iSelectedItem);
  Enable(m_btnStart.Get(), true);
  // Completion of the newly chosen stage is not known yet; SetArcadeMission turns the button on
  // again if its missions are done.
  Enable(m_btnAutoStart.Get(), false);
}

void KVTPanelMatchArcade::ArrangeMissions() {
  if (KVTCtrlList* missions = m_ctrlMissions.Get())
    if (engine::ui::CellGrid* grid = missions->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
}

void KVTPanelMatchArcade::SetArcadeMission(const CArcadeMissionList& list) {
  if (list.cArcadeMission.empty()) {
    ArrangeMissions();
    return;
  }
  const CArcadeMission& flags = list.cArcadeMission.front();
  const int tab = static_cast<int>(m_eCurTab);
  auto row = [&](int n) { return m_missionRows[static_cast<size_t>(n)].Get(); };
  // The record holds two columns per mission, first whether the reward can be claimed and then
  // whether it is complete. Mission 3 therefore reads columns 7 and 8.
  auto flag = [&](int column) { return flags.GetInt(column) == 1; };
  int uncompleted = 0;
  if (m_eCurTab != eTab::Event) {
    for (int n = 0; n < 5; ++n) {
      const bool clear = flag(1 + 2 * n);
      const bool complete = flag(2 + 2 * n);
      if (auto* r = row(n)) r->SetMissionData(tab, n, clear, complete);
      if (!complete) ++uncompleted;
    }
    // This row summarises the five above it: its own button stays off, and it disappears once none
    // of them is left uncompleted.
    if (auto* r = row(5)) r->SetMissionData(tab, kAllFiveMission, false, uncompleted <= 0);
  } else {
    // The event uses just the first pair of columns and the first row; the next five rows are
    // hidden by passing complete as true.
    const bool complete = flag(2);
    if (auto* r = row(0)) r->SetMissionData(5, kEventMission, flag(1), complete);
    if (!complete) ++uncompleted;
    for (int n = 1; n <= 5; ++n)
      if (auto* r = row(n)) r->SetMissionData(5, n, false, true);
  }
  // The difficulty reward is shown only on row 49, the last stage of a tab, and only while a
  // mission there is still open.
  if (auto* r = row(6)) r->SetMissionData(tab, kDifficultyMission, false, uncompleted < 1 || m_curSelected != 49);
  // Only ever enables: the button was switched off when the stage was selected.
  if (uncompleted == 0) Enable(m_btnAutoStart.Get(), true);
  ArrangeMissions();
}

void KVTPanelMatchArcade::OnClickGetReward(int missionIndex) {
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerArcadeMissionComplete(m_iSelectedItem, missionIndex);
}

void KVTPanelMatchArcade::OnSuccessGetReward(int32_t /*iResult*/, int32_t nParam) {
  const std::u16string mail = Data() ? Data()->GetClientMessage(u"receiveMail") : std::u16string{};
  if (nParam == 1 || nParam == 2 || nParam == 4 || nParam == 5) {
    Toast(mail);
  } else if (nParam == 3 || nParam == 6) {
    // Results 3 and 6 show an additional message naming the current mode before the mailbox one.
    Toast(Format(Data() ? Data()->GetClientMessage(kClaimWithDifficultyMessage) : u"", ModeName(static_cast<int>(m_eCurTab))));
    Toast(mail);
  }
  // Lets the next OnClickTab refill the tab already shown, and keeps the list's place while it
  // does so.
  m_bJustPropertyChanged = true;
}

void KVTPanelMatchArcade::OpenStartConfirm() {
  // The price rises with the tab: the base cost plus 0 for Beginner up to plus 4 for PRO, while
  // the event pays the base alone. The result is kept because OnPopupOK and BeginAutoProcess check
  // against it later.
  m_iFinalMP = m_eCurTab == eTab::Event ? KVTMatchStartFlow::Cost(eStartMode::Arcade).matchPoint
                                        : KVTMatchStartFlow::Cost(eStartMode::Arcade).matchPoint + static_cast<int>(m_eCurTab);
  KVTMatchStartFlow::OpenConfirm(sceneObject(), m_iFinalMP, KVTMatchStartFlow::Cost(eStartMode::Arcade).conditionShown);
}

void KVTPanelMatchArcade::OnClickStart() {
  // A second press replaces the running check, so two confirm popups are not opened by parallel
  // routines. The popup opens from the callback, once the check has run it.
  StopRoutine("CheckMacroAndStart");
  StartRoutine(KVTMatchStartFlow::CheckMacroAndStart([this] { OpenStartConfirm(); }), "CheckMacroAndStart");
}

void KVTPanelMatchArcade::RequestOpponent() {
  // The manual and automatic starts meet here; the match itself begins when the reply reaches
  // SetOpponentTeam.
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerArcadeMatchTeamInfo(m_iSelectedItem);
}

void KVTPanelMatchArcade::OnPopupOK(int handle) {
  const KVTMatchStartFlow::sCost& cost = KVTMatchStartFlow::Cost(eStartMode::Arcade);
  switch (handle) {
    case KVTMatchStartFlow::kHandleStart:
      if (KVTMatchStartFlow::CheckPoints(sceneObject(), m_iFinalMP, cost.conditionMin)) RequestOpponent();
      break;
    // Accepting this popup goes ahead without calling CheckPoints a second time.
    case KVTMatchStartFlow::kHandleShortCP: RequestOpponent(); break;
    case KVTMatchStartFlow::kHandleAutoStart:
      // Match points only: a shortage of condition does not stop the auto start.
      if (KVTMatchStartFlow::CheckPoints(sceneObject(), m_iFinalMP, 0)) {
        // Must come before the request, because SetOpponentTeam looks at this flag to decide
        // whether to report the use of an auto match.
        if (KVTLiveManager* live = KVTLiveManager::inst()) live->SetAutoEnable(true);
        RequestOpponent();
      }
      break;
    default: break;
  }
}

void KVTPanelMatchArcade::OnClickAutoMatchStart() {
  const KVTClubManager* club = KVTClubManager::inst();
  // A missing club manager counts as having no tickets, so the player gets the same message.
  const int tickets = club ? club->GetInvenCount(kAutoTicket) : 0;
  if (tickets <= 0) {
    Toast(Data() ? Data()->GetClientMessage(u"notEnoughAuto") : u"");
    return;
  }
  if (KVTCtrlManager* controls = KVTCtrlManager::inst())
    controls->ActivePopup(KVTMatchStartFlow::kHandleAutoStart, sceneObject(), ePopupType::Confirm,
                          Format(Data() ? Data()->GetPopupMessage(u"startAutoMatch") : u"", tickets));
}

engine::Routine KVTPanelMatchArcade::BeginAutoProcess() {
  float elapsed = 0.0f;
  // Waits three seconds frame by frame, looking at the flag each time, so switching auto play off
  // during the pause cancels the next match.
  while (elapsed < 3.0f) {
    const KVTLiveManager* live = KVTLiveManager::inst();
    if (!live || !live->IsAutoEnable()) co_return;
    elapsed += world().time().deltaTime;
    co_await engine::WaitFrame{};
  }
  // Fetched again after the wait, since either manager may be absent by the time the routine
  // resumes.
  KVTLiveManager* live = KVTLiveManager::inst();
  const KVTClubManager* club = KVTClubManager::inst();
  if (!live || !club) co_return;
  // Match points are checked before tickets. Either shortage switches auto play off, so the next
  // stage list does not schedule another attempt.
  if (club->GetClubMatchPoint() < m_iFinalMP) {
    live->SetAutoEnable(false);
    if (KVTCtrlManager* controls = KVTCtrlManager::inst())
      controls->ActivePopup(KVTMatchStartFlow::kHandleShortMP, nullptr, ePopupType::Confirm,
                            Data() ? Data()->GetPopupMessage(u"notEnoughMP") : u"");
  } else if (club->GetInvenCount(kAutoTicket) <= 0) {
    live->SetAutoEnable(false);
    Toast(Data() ? Data()->GetClientMessage(u"notEnoughAuto") : u"");
  } else {
    RequestOpponent();
  }
}

void KVTPanelMatchArcade::SetOpponentTeam(const CMatchAddStatsList& stats) {
  const KVTDataManager* data = Data();
  const sDataArcade* stage = data ? data->m_mapArcade.Find(m_iSelectedItem) : nullptr;
  if (!stage) return;  // no such stage: no match
  const int id = m_iSelectedItem;
  // The opponent's condition depends on the id range: 45 for ids below 2000, 65 below 3000 and 100
  // for the rest, the event included.
  const int condition = id < 2000 ? 45 : id < 3000 ? 65 : 100;
  CClubInfo club = kvt::modes::MakeAIClub(id, Text(u"player", id % 1000), stage->iLevel, condition);
  KVTLiveManager* live = KVTLiveManager::inst();
  if (!live) return;
  // Set before the live mode is started, so the flag already describes this match when that
  // routine runs.
  KVTLiveManager::m_bArcadeEvent = m_eCurTab == eTab::Event;
  StartRoutine(live->BeginLiveMode(eKVTMatchType::Arcade, stats, club, CPlayerList{}));
  if (KVTWebServer* ws = KVTWebServer::inst()) {
    // Reported once per match started and not when the player confirms, so a chain of automatic
    // matches reports each one.
    if (live->IsAutoEnable()) ws->RequestWebServerUsingAutoMatch();
    ws->RequestWebServerMissionTutorialClear(kTutorialArcadeMission);
  }
}

engine::Routine KVTPanelMatchArcade::StartCoolTime() {
  // The end is fixed as a point in world time and the remainder is recomputed from it, so uneven
  // frames do not add up to an error.
  const double end = m_eventCoolTime + world().time().time;
  while (m_eventCoolTime > 0) {
    const double left = std::max(0.0, end - world().time().time);
    // Setting the field to 0 ends the loop, but only after the label has been written a last time
    // with zero.
    if (left <= 0) m_eventCoolTime = 0;
    if (auto* label = m_lblCool.Get()) label->text = CoolText(static_cast<long long>(left));
    co_await engine::WaitFrame{};
  }
  if (auto* event = m_btnTabs[static_cast<size_t>(eTab::Event)].Get()) {
    event->SetEnable(false);
    event->sceneObject()->SetActive(false);
  }
  // A player still on the closing tab is moved to the first one. The button's look is set
  // separately because OnClickTab changes only the content, and bInitPos makes it select row 0.
  if (m_eCurTab == eTab::Event) {
    ShowTabLook(eTab::Beginner);
    bInitPos = true;
    OnClickTab(static_cast<int>(eTab::Beginner));
  }
}

KVTPanel* KVTPanelMatchArcade::Build(engine::SceneObject* root) {
  using namespace modes_scene;
  auto* screen = root->AddComponent<KVTPanelMatchArcade>();
  engine::SceneObject* tabs = Node(root, "Tabs", {0, 300, 0});
  for (int t = 0; t < kTabs; ++t) {
    // The loop index is both the button's parameter and its eTab value. The buttons run from x =
    // -500 to 500 in steps of 200.
    engine::SceneObject* b = ParamButton(tabs, root, "btnTab" + std::to_string(t + 1), "OnClickTab", t,
                                         {static_cast<float>(-500 + 200 * t), 0, 0});
    b->AddComponent<engine::ui::ToggleSwitch>()->group = kTabGroup;
    auto* look = b->AddComponent<KVTCtrlTabButton>();
    look->m_lblTitle = Label(b, "lblTitle");
    engine::SceneObject* lock = Node(b, "sprLock");
    lock->SetActive(false);
    look->m_sprLock = lock->AddComponent<engine::ui::SheetImage>();
    screen->m_btnTabs[static_cast<size_t>(t)] = look;
  }
  // Needs the loop above to have run, since the label hangs under the event tab's button, which is
  // used here without a check.
  screen->m_lblCool = Label(screen->m_btnTabs[static_cast<size_t>(eTab::Event)]->sceneObject(), "lblCool");
  KVTCtrlList* stageList = kvt::shell::BuildList(root, "StageList", {{400, 500}, {400, 60}});
  stageList->transform().localPosition = {-300, 0, 0};
  screen->m_ctrlStages = stageList;
  engine::SceneObject* list = stageList->GetGridRoot();
  for (int r = 0; r < kStagesPerTab; ++r) {
    engine::SceneObject* o = ParamButton(list, root, std::to_string(r), "OnClickArcadeItem", r);
    o->AddComponent<engine::ui::ToggleSwitch>()->group = kStageGroup;
    auto* item = o->AddComponent<KVTCtrlItemMatchArcade>();
    item->m_lblNumber = Label(o, "lblNumber");
    item->m_lblGrade = Label(o, "lblGrade");
    item->m_lblTeamName = Label(o, "lblTeamName");
    item->m_lblLevel = Label(o, "lblLevel");
    item->m_lblProgress = Label(o, "lblProgress");
    item->m_sprCompl = Node(o, "sprCompl");
    for (int i = 0; i < 5; ++i) item->m_sprProgress[static_cast<size_t>(i)] = Node(o, "sprProgress" + std::to_string(i));
    // Rows are appended in index order, so a row's place in m_rows equals its button parameter and
    // the last three digits of its stage id.
    screen->m_rows.emplace_back(item);
  }
  kvt::shell::ListLayout missionLayout{{400, 500}, {400, 70}};
  missionLayout.scrollBar = false;
  KVTCtrlList* missionList = kvt::shell::BuildList(root, "MissionList", missionLayout);
  missionList->transform().localPosition = {300, 0, 0};
  screen->m_ctrlMissions = missionList;
  engine::SceneObject* missions = missionList->GetGridRoot();
  for (int n = 0; n < kMissionRows; ++n) {
    engine::SceneObject* o = Node(missions, std::to_string(n));
    auto* item = o->AddComponent<KVTCtrlItemMatchArcadeMission>();
    item->m_lblTitle = Label(o, "lblTitle");
    item->m_lblTitle->width = 360;
    item->m_lblReward = Label(o, "lblReward");
    engine::SceneObject* claim = Node(o, "btnReward", {150, 0, 0});
    claim->AddComponent<engine::ui::HitBox>()->size = {80, 60, 0};
    screen->m_missionRows[static_cast<size_t>(n)] = item;
    item->m_btnReward = claim->AddComponent<engine::ui::ImageSwapButton>();
    // The claim sends the row's claim index, known only when the row is filled.
    auto* relay = claim->AddComponent<engine::ui::ClickRelay>();
    relay->target = o;
    relay->functionName = "OnClickClaim";
    // Reads the index at the moment of the click, so the claim matches whatever mission
    // SetMissionData last put in this row.
    item->SetHandler("OnClickClaim", [item, root](const engine::CallArg&) {
      if (auto* arcade = root->GetComponent<KVTPanelMatchArcade>()) arcade->OnClickGetReward(item->m_iClaimIndex);
    });
  }
  screen->m_btnStart = Button(root, root, "btnStart", "OnClickStart", {400, -300, 0})->AddComponent<engine::ui::ImageSwapButton>();
  screen->m_btnAutoStart =
      Button(root, root, "btnAutoStart", "OnClickAutoMatchStart", {200, -300, 0})->AddComponent<engine::ui::ImageSwapButton>();
  return screen;
}
