/*
 * Runs the infinity ladder screen, its three popups and the home summary. User actions arrive
 * through handlers registered by name, and most of them end in a request to the web server. The
 * replies come back through OnSetAreaInfo, which repaints the map and the club's own values, and
 * OnSetRankerList, which sends rows either to the screen or to the overall popup. OnShow has to
 * run before an area reply, because it finds the map nodes that the reply writes to. The selected
 * and joined areas are static, so they are shared by all instances of the panel. An area id is ten
 * times the group plus the column, and much of the code here splits it that way.
 */
#include "modes/KVTPanelMatchInfinity.h"

#include <string>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/ToggleSwitch.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveTeam.h"
#include "modes/KVTRewardTiers.h"
#include "modes/KVTMatchStartFlow.h"
#include "modes/KVTModesAIClub.h"
#include "modes/KVTModesScene.h"
#include "modes/KVTPopupFindOpponent.h"
#include "modes/KVTRankingRows.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCheckboxOption.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"
#include "shell/KVTPanelManager.h"

namespace {

using engine::text::Format;
using I = eKVTMSGInfinityInfo;

constexpr int kOffMessage = 101;       // "serverMsg": the season is closed
constexpr int kNotJoinedMessage = 150;
constexpr int kWrongGroupMessage = 151;

// The data manager may be absent. The helpers below then give an empty string or nation 0, so
// their callers need no check of their own.
KVTDataManager* Data() { return KVTDataManager::inst(); }
std::u16string Text(std::u16string_view category, std::u16string_view key) {
  return Data() ? Data()->GetString(category, key) : std::u16string{};
}
std::u16string Text(std::u16string_view category, int number) {
  return Data() ? Data()->GetString(category, number) : std::u16string{};
}
void Toast(const std::u16string& text) {
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) controls->ActiveMessage(text);
}
int AreaNation(int area) { return Data() ? Data()->GetInfinityData(area).iNation : 0; }
engine::ui::TextLabel* ChildLabel(engine::SceneObject* o, const char* name) {
  engine::SceneObject* c = o ? o->FindChild(name) : nullptr;
  return c ? c->GetComponent<engine::ui::TextLabel>() : nullptr;
}
void SetLabel(engine::SceneObject* o, const char* name, const std::u16string& text) {
  if (auto* l = ChildLabel(o, name)) l->text = text;
}
// The ranking list rebuilt: one row per ranker, named by `nameColumn`, laid out from the top.
void FillRanking(KVTCtrlList* view, const KVTRowTemplate& rowTemplate, const CInfinityRankerList* list,
                 eKVTMSGInfinityRanker nameColumn) {
  // A null list still goes through the clear, the empty add and the arranging, so passing null is
  // the way to blank the view.
  if (!view) return;
  view->DeleteAllItem();
  view->BeginAdd();
  if (list && rowTemplate)
    for (const CInfinityRanker& r : list->cInfinityRanker) {
      engine::SceneObject* row = view->Adding(rowTemplate);
      // Leaving the loop rather than the function keeps EndAdd paired with BeginAdd when a row
      // can't be made.
      if (!row) break;
      // The row's object name comes from a column the caller picks: the screen uses the club id,
      // the overall popup the range id.
      row->SetName(engine::text::ToUtf8(r.GetText(nameColumn)));
      if (auto* item = row->GetComponent<KVTCtrlItemRankFriend>()) item->SetData(r);
    }
  view->EndAdd();
  if (engine::ui::CellGrid* grid = view->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
}
KVTRowTemplate RankRowTemplate() {
  // Build returns the control, while a row template has to hand back the scene object that carries
  // it.
  return [](engine::SceneObject* parent) { return KVTCtrlItemRankFriend::Build(parent, "ranker")->sceneObject(); };
}

}  // namespace

KVTPanelMatchInfinity::KVTPanelMatchInfinity() {
  // These strings are the link to the buttons: Build gives the same names to Button and
  // ParamButton, so a handler must be renamed in both places.
  Handle("OnClickSelectArea", &KVTPanelMatchInfinity::OnClickSelectArea);
  Handle("OnClickGroupRank", &KVTPanelMatchInfinity::OnClickGroupRank);
  Handle("OnClickTotalRank", &KVTPanelMatchInfinity::OnClickTotalRank);
  Handle("OnClickRankingSort", &KVTPanelMatchInfinity::OnClickRankingSort);
  Handle("OnClickJoinArea", &KVTPanelMatchInfinity::OnClickJoinArea);
  Handle("OnClickStart", &KVTPanelMatchInfinity::OnClickStart);
  Handle("OnClickReward", &KVTPanelMatchInfinity::OnClickReward);
  Handle("OnClickExit", &KVTPanelMatchInfinity::OnClickExit);
  Handle("OnPopupOK", &KVTPanelMatchInfinity::OnPopupOK);
}

// The bands are lower bounds, and group g runs from entry g - 1 up to, but not including, entry g.
// If the entries began 0, 20, 40, group 2 would take levels 20 to 39. The last entry serves only
// as an upper bound, which is why a group equal to the size is refused.
bool KVTPanelMatchInfinity::IsLevelInGroup(int level, int group) {
  const auto& bands = KVTGlobal::m_infinityGroupLvLimit;
  if (group < 1 || group >= static_cast<int>(bands.size())) return false;
  return level >= bands[static_cast<size_t>(group - 1)] && level < bands[static_cast<size_t>(group)];
}

// Area 23 splits into group 2 and column 3 and is read from [1][2]. Ids without a valid column,
// such as 0 or the group key 20, give null, as does a node that OnShow has not found. Callers must
// test the result.
engine::SceneObject* KVTPanelMatchInfinity::AreaNode(int area) const {
  const int g = area / 10, c = area % 10;
  if (g < 1 || g > 4 || c < 1 || c > 4) return nullptr;
  return m_arrayArea[static_cast<size_t>(g - 1)][static_cast<size_t>(c - 1)].Get();
}

// Finds the nodes by the names Build gave them and resets their labels, so old counts and owners
// don't stay up while the new reply is on its way. The request goes last, once the nodes that
// OnSetAreaInfo needs are stored.
void KVTPanelMatchInfinity::OnShow() {
  KVTPanel::OnShow();
  for (int g = 1; g <= 4; ++g) {
    engine::SceneObject* group = m_rootGroup ? m_rootGroup->FindChild("Group" + std::to_string(g)) : nullptr;
    if (!group) continue;
    for (int c = 1; c <= 4; ++c) {
      const int area = 10 * g + c;
      engine::SceneObject* node = group->FindChild("SelectArea" + std::to_string(area));
      m_arrayArea[static_cast<size_t>(g - 1)][static_cast<size_t>(c - 1)] = node;
      if (!node) continue;
      SetLabel(node, "sprIcon", Format(u"{0}", AreaNation(area)));
      SetLabel(node, "lblAreaName", Text(u"nation", AreaNation(area)));
      // OnSetAreaInfo writes counts and owners only when they are above zero, so an area with none
      // keeps these two defaults.
      SetLabel(node, "lblCount", u"0");
      SetLabel(node, "lblOwner", u"-");
      modes_scene::SetShown(node->FindChild("sprMyZone"), false);
    }
  }
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerInfinityInfo();
}

// Takes the season reply in stages: store it, stop if the season is closed, set the screen up for
// a joined or unjoined club, announce a new streak, then fill the map. The stored info is read
// again later by SetOpponentTeam to work out the computer opponent's level.
void KVTPanelMatchInfinity::OnSetAreaInfo(const CInfinityInfo& info, const CInfinityAreaInfoList& areas) {
  m_cInfinityInfo = info;
  m_cInfinityAreaInfoList = areas;
  for (int i = 0; i < 7; ++i) iMyInfo[static_cast<size_t>(i)] = info.GetInt(i);
  // The flag outlives this call: OnClickJoinArea and OnClickStart both test it. A closed season
  // returns here, leaving the controls and the joined area as they were.
  m_bIsOff = info.GetInt(I::Off) == 1;
  if (m_bIsOff) {
    Toast(Text(u"serverMsg", kOffMessage));
    return;
  }
  // An area id of 0 means the club has not joined an area.
  const int joined = info.GetInt(I::AreaID);
  const int curCount = info.GetInt(I::CurCount);
  // Group names are keyed in tens, so area 23 looks up 2 * 10 = 20.
  if (auto* l = m_lblTitle.Get())
    l->text = Format(u"{0}{2} {1}{3} {4}", info.GetInt(I::Year), info.GetInt(I::Round), Text(u"label", u"year"),
                     Text(u"label", u"season"), Text(u"group", (joined / 10) * 10));
  if (joined != 0) {
    if (auto* b = m_btnJoin.Get()) b->sceneObject()->SetActive(false);
    modes_scene::SetShown(m_objMyInfo.Get(), true);
    if (auto* b = m_btnStart.Get()) b->SetIsEnabled(true);
    // Must be set before the call below, because OnClickSelectArea enables the join button while
    // this is still 0.
    m_iJoinArea = joined;
    // Selecting the club's own area also requests its ranking, so the list opens on that area.
    OnClickSelectArea(joined);
    if (engine::SceneObject* node = AreaNode(joined))
      if (auto* toggle = node->GetComponent<engine::ui::ToggleSwitch>()) toggle->SetValue(true);
    // Visits all sixteen slots, not just the joined one, so that a marker left on another area is
    // switched off.
    for (const auto& group : m_arrayArea)
      for (const auto& node : group)
        if (node) modes_scene::SetShown(node->FindChild("sprMyZone"), node.Get() == AreaNode(joined));
    m_sprArea = Format(u"{0}", AreaNation(joined));
    const std::u16string shot = Text(u"label", u"winShot");
    if (auto* l = m_lblWinStreak.Get()) l->text = Format(u"{0}{2}/{1}{3}", curCount, info.GetInt(I::MaxCount), shot, shot);
    if (auto* l = m_lblWins.Get()) l->text = Format(u"{0}{1}", info.GetInt(I::Win), shot);
  } else {
    Toast(Data() ? Data()->GetClientMessage(kNotJoinedMessage) : u"");
    if (auto* b = m_btnJoin.Get()) {
      b->sceneObject()->SetActive(true);
      // The button is visible but stays disabled until an area is picked. OnClickSelectArea
      // enables it, which works because m_iJoinArea is set to 0 below.
      b->SetIsEnabled(false);
    }
    modes_scene::SetShown(m_objMyInfo.Get(), false);
    if (auto* b = m_btnStart.Get()) b->SetIsEnabled(false);
    m_iJoinArea = 0;
    // The group id is the one Build gives to the area toggles.
    InitToggle(kAreaToggleGroup);
  }
  // -1 means no reply has been handled yet. The first count becomes the baseline, so opening the
  // screen on a running streak shows no notice: a first reply of 3 is silent, and a following 4
  // brings up the notice and becomes the new baseline.
  if (m_oldCount == -1) m_oldCount = curCount;
  if (curCount > 0 && curCount != m_oldCount) {
    m_oldCount = curCount;
    SetLabel(m_trmWinningAlram.Get(), "lblText", Format(Text(u"label", u"infinityAlram"), curCount));
    modes_scene::SetShown(m_trmWinningAlram.Get(), true);
  }
  int joinCount = 0;
  using A = eKVTMSGInfinityAreaInfo;
  for (const CInfinityAreaInfo& a : areas.cInfinityAreaInfo) {
    const int area = a.GetInt(A::AreaID);
    engine::SceneObject* node = AreaNode(area);
    // An id outside the map, or one whose node was not found, is skipped.
    if (!node) continue;
    // Kept for the description text, which is written after the loop once the joined area's entry
    // has been seen.
    if (area == joined) joinCount = a.GetInt(A::AreaJoinCount);
    if (a.GetInt(A::AreaJoinCount) > 0) SetLabel(node, "lblCount", Format(u"{0}", a.GetInt(A::AreaJoinCount)));
    if (a.GetInt(A::MaxCount) > 0)
      SetLabel(node, "lblOwner", Format(u"{0} ({1})", a.GetText(A::MaxCountClubName), a.GetInt(A::MaxCount)));
  }
  if (joined != 0) {
    const int g = (joined / 10) * 10;
    if (auto* l = m_lblDesc1.Get()) l->text = Format(Text(u"label", u"infinityDecs1"), joinCount - 1, joinCount - 1);
    // For area 23 and a streak of 4, g is 20 and the text receives 30, 4 and 34: the group's base
    // level, the streak and their sum. SetOpponentTeam computes the opponent's level with the same
    // sum, so change both together.
    if (auto* l = m_lblDesc2.Get()) l->text = Format(Text(u"label", u"infinityDecs2"), g + 10, curCount, g + 10 + curCount);
  }
}

// Reached from the map buttons and also called directly by OnSetAreaInfo and OnClickRankingSort,
// so it must work without a real click. An index of 0 means no area and is ignored.
void KVTPanelMatchInfinity::OnClickSelectArea(int index) {
  if (index == 0) return;
  m_iSelectedArea = index;
  // Only a club without an area can join one, so for a joined club the button is left alone.
  if (m_iJoinArea == 0)
    if (auto* b = m_btnJoin.Get()) b->SetIsEnabled(true);
  // The rows arrive later through OnSetRankerList; only the heading changes at once.
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerInfinityRankerList(index, m_sortPos);
  rankerListType = 0;
  if (auto* l = m_lblRankType.Get()) l->text = Text(u"nation", AreaNation(index));
}

// Does for a group what OnClickSelectArea does for an area. Setting the list type to 1 makes a
// later change of sort order repeat this request instead of the area's.
void KVTPanelMatchInfinity::OnClickGroupRank(int group) {
  if (group == 0) return;
  m_iSelectedGroup = group;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerInfinityRankerList(group, m_sortPos);
  rankerListType = 1;
  if (auto* l = m_lblRankType.Get()) l->text = Text(u"group", group);
}

// Nothing appears yet: SetPopup only sends the request, and the popup becomes visible when its
// rows reach OnSetList.
void KVTPanelMatchInfinity::OnClickTotalRank() {
  if (KVTCtrlManager* controls = KVTCtrlManager::inst())
    if (auto* popup = controls->GetCtrl<KVTCtrlPopupInfinityRank>(eCtrl::PopupInfinityRank)) popup->SetPopup();
}

// Stores the new order first and then replays the last selection, since the handlers read
// m_sortPos when they build their request. Picking the current order again sends nothing. With no
// area selected yet, the order is just kept for the next request.
void KVTPanelMatchInfinity::OnClickRankingSort(int index) {
  if (index == m_sortPos) return;
  m_sortPos = index;
  if (rankerListType != 0) OnClickGroupRank(m_iSelectedGroup);
  else OnClickSelectArea(m_iSelectedArea);
}

void KVTPanelMatchInfinity::RebuildRanking(const CInfinityRankerList* list) {
  FillRanking(m_ctrlView.Get(), m_template, list, eKVTMSGInfinityRanker::ClubID);
}

// Area, group and overall rankings share this one reply, and the range id of the first row tells
// where it belongs: 0 goes to the overall popup, other ids to the screen's list. An empty reply
// has no row to read, so it counts as -1 and clears the screen's list.
void KVTPanelMatchInfinity::OnSetRankerList(const CInfinityRankerList& list) {
  const auto& rows = list.cInfinityRanker;
  const int range = rows.empty() ? -1 : rows.front().GetInt(eKVTMSGInfinityRanker::RangeID);
  if (range == -1) {
    RebuildRanking(nullptr);
  } else if (range == 0) {
    if (KVTCtrlManager* controls = KVTCtrlManager::inst())
      if (auto* popup = controls->GetCtrl<KVTCtrlPopupInfinityRank>(eCtrl::PopupInfinityRank)) popup->OnSetList(list);
  } else {
    RebuildRanking(&list);
  }
}

void KVTPanelMatchInfinity::OnClickJoinArea() {
  if (m_bIsOff) {
    Toast(Text(u"serverMsg", kOffMessage));
    return;
  }
  // Keeps the group part within 1 to 4: 23 / 10 is 2, while 0, the value before any selection,
  // stops here.
  if (m_iSelectedArea < 10 || m_iSelectedArea > 49) return;
  const KVTClubManager* club = KVTClubManager::inst();
  // The level is tested before the question is asked, so a club of the wrong level gets the
  // message and no popup.
  if (!club || !IsLevelInGroup(club->GetClubLevel(), m_iSelectedArea / 10)) {
    Toast(Data() ? Data()->GetClientMessage(kWrongGroupMessage) : u"");
    return;
  }
  // Nothing is joined at this point. OnPopupOK sends the request when it receives this same
  // handle.
  if (KVTCtrlManager* controls = KVTCtrlManager::inst())
    controls->ActivePopup(KVTMatchStartFlow::kHandleJoinArea, sceneObject(), ePopupType::Confirm,
                          Format(Data() ? Data()->GetPopupMessage(u"areaJoin") : u"", Text(u"nation", AreaNation(m_iSelectedArea))));
}

void KVTPanelMatchInfinity::OnClickStart() {
  // m_iJoinArea is filled by OnSetAreaInfo, so a start is refused until a reply has named a joined
  // area.
  if (m_iJoinArea <= 0 || m_bIsOff) return;
  // Stopping the routine by name first means a second press replaces a pending check instead of
  // running two, which could open the confirm popup twice.
  StopRoutine("CheckMacroAndStart");
  StartRoutine(KVTMatchStartFlow::CheckMacroAndStart([this] {
                 const KVTMatchStartFlow::sCost& cost = KVTMatchStartFlow::Cost(eStartMode::Infinity);
                 KVTMatchStartFlow::OpenConfirm(sceneObject(), cost.matchPoint, cost.conditionShown);
               }),
               "CheckMacroAndStart");
}

// Passes the group, not the area: 23 becomes 2, and a club without an area passes 0.
void KVTPanelMatchInfinity::OnClickReward() {
  if (KVTCtrlManager* controls = KVTCtrlManager::inst())
    if (auto* popup = controls->GetCtrl<KVTCtrlPopupInfinityReward>(eCtrl::PopupInfinityReward)) popup->SetPopup(m_iJoinArea / 10);
}

// Closes the streak notice, not the screen; the button sits inside the notice but reports to the
// panel.
void KVTPanelMatchInfinity::OnClickExit() { modes_scene::SetShown(m_trmWinningAlram.Get(), false); }

// One entry point for the confirm popups, told apart by the handle they were opened with. Handles
// not listed are ignored.
void KVTPanelMatchInfinity::OnPopupOK(int handle) {
  const KVTMatchStartFlow::sCost& cost = KVTMatchStartFlow::Cost(eStartMode::Infinity);
  // Shared by the two handles that lead to a match, so both search with the same match type and
  // the joined area.
  auto search = [this] {
    if (KVTCtrlManager* controls = KVTCtrlManager::inst())
      if (auto* popup = controls->GetCtrl<KVTPopupFindOpponent>(eCtrl::PopupFindOpponent))
        popup->StartFindGame(eKVTMatchType::Infinity, m_iJoinArea);
  };
  switch (handle) {
    case KVTMatchStartFlow::kHandleStart:
      // The search starts only if the points check passes. The case below goes straight to the
      // search without checking again.
      if (KVTMatchStartFlow::CheckPoints(sceneObject(), cost.matchPoint, cost.conditionMin)) search();
      break;
    case KVTMatchStartFlow::kHandleShortCP: search(); break;
    case KVTMatchStartFlow::kHandleJoinArea:
      // The area is read now, not carried by the popup, so the selection must still be the one
      // named in the question.
      if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerInfinityAreaJoin(m_iSelectedArea);
      break;
    default: break;
  }
}

void KVTPanelMatchInfinity::SetOpponentTeam(const CMatchAddStatsList& stats, const CClubInfo& club,
                                            const CPlayerList& players) {
  // Both overloads set this flag themselves before live mode begins, so neither depends on what
  // the previous match left there.
  KVTLiveTeam::Opponent().isAI = false;
  if (KVTLiveManager* live = KVTLiveManager::inst())
    StartRoutine(live->BeginLiveMode(eKVTMatchType::Infinity, stats, club, players));
}

// Used when no club comes with the stats: the opponent is made up from the season info and gets an
// empty player list.
void KVTPanelMatchInfinity::SetOpponentTeam(const CMatchAddStatsList& stats) {
  const int curCount = m_cInfinityInfo.GetInt(I::CurCount);
  // The level rises by one per streak step. Area 23 with a streak of 4 gives 20 + 10 + 4 = 34, and
  // the name below is given number 5, the match about to be played.
  const int level = (m_cInfinityInfo.GetInt(I::AreaID) / 10) * 10 + 10 + curCount;
  CClubInfo club = kvt::modes::MakeAIClub(m_iJoinArea, Format(Text(u"label", u"infinityAI"), curCount + 1), level, 45);
  KVTLiveTeam::Opponent().isAI = true;
  if (KVTLiveManager* live = KVTLiveManager::inst())
    StartRoutine(live->BeginLiveMode(eKVTMatchType::Infinity, stats, club, CPlayerList{}));
}

// Creates the node tree under root and stores the parts that the methods use. The names Group,
// SelectArea and the label names must match the lookups in OnShow and OnSetAreaInfo, which skip a
// missing child without any error.
KVTPanel* KVTPanelMatchInfinity::Build(engine::SceneObject* root) {
  using namespace modes_scene;
  auto* screen = root->AddComponent<KVTPanelMatchInfinity>();
  engine::SceneObject* map = Node(root, "Map");
  screen->m_rootGroup = map;
  for (int g = 1; g <= 4; ++g) {
    engine::SceneObject* group = Node(map, "Group" + std::to_string(g));
    for (int c = 1; c <= 4; ++c) {
      const int area = 10 * g + c;
      // The id is both part of the name and the parameter handed to OnClickSelectArea. Each group
      // forms a row: area 23 lands at x = -300 + 300 = 0 and y = 300 - 200 = 100.
      engine::SceneObject* node = ParamButton(group, root, "SelectArea" + std::to_string(area), "OnClickSelectArea", area,
                                              {static_cast<float>(-300 + 100 * c), static_cast<float>(300 - 100 * g), 0});
      node->AddComponent<engine::ui::ToggleSwitch>()->group = kAreaToggleGroup;
      for (const char* label : {"sprIcon", "lblAreaName", "lblCount", "lblOwner"}) Label(node, label);
      Node(node, "sprMyZone")->SetActive(false);
    }
    ParamButton(group, root, "btnGroupRank", "OnClickGroupRank", g);
  }
  screen->m_lblRankType = Label(root, "lblRankType");
  screen->m_lblTitle = Label(root, "lblTitle");
  screen->m_btnJoin = Button(root, root, "btnJoin", "OnClickJoinArea", {300, -300, 0})->AddComponent<engine::ui::ImageSwapButton>();
  screen->m_btnStart = Button(root, root, "btnStart", "OnClickStart", {450, -300, 0})->AddComponent<engine::ui::ImageSwapButton>();
  engine::SceneObject* mine = Node(root, "MyInfo");
  screen->m_objMyInfo = mine;
  screen->m_lblWinStreak = Label(mine, "lblWinStreak");
  screen->m_lblWins = Label(mine, "lblWins");
  screen->m_lblDesc1 = Label(mine, "lblDesc1");
  screen->m_lblDesc2 = Label(mine, "lblDesc2");
  screen->m_ctrlView = kvt::shell::BuildList(root, "RankList", {{500, 400}, {500, 80}});
  screen->m_template = RankRowTemplate();
  Button(root, root, "btnReward", "OnClickReward", {150, -300, 0});
  engine::SceneObject* notice = Node(root, "WinningAlram");
  Label(notice, "lblText");
  // Placed under the notice so that it shows and hides with it, while root stays the target
  // because the panel holds the handler.
  Button(notice, root, "btnExit", "OnClickExit");
  notice->SetActive(false);
  screen->m_trmWinningAlram = notice;
  Button(root, root, "btnTotalRank", "OnClickTotalRank", {0, -300, 0});
  return screen;
}

// ---------------------------------------------------------------------------------------------
// Overall ranking popup

KVTCtrlPopupInfinityRank::KVTCtrlPopupInfinityRank() {
  Handle("OnClickTab", &KVTCtrlPopupInfinityRank::OnClickTab);
  Handle("OnClickExit", &KVTCtrlPopupInfinityRank::OnClickExit);
}

// Goes through the tab handler so that opening and switching tabs send the same kind of request.
void KVTCtrlPopupInfinityRank::SetPopup() {
  m_iCurrentMainTab = 1;
  OnClickTab(1);
}

// Range 0 asks for the overall ranking, and the tab number takes the place of the sort order. The
// reply travels through the panel's OnSetRankerList, which recognises range 0 and calls OnSetList.
void KVTCtrlPopupInfinityRank::OnClickTab(int idx) {
  m_iCurrentMainTab = idx;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerInfinityRankerList(0, idx);
}

// Also runs for a tab change while the popup is open, so showing it again must do no harm. The
// collider set here is released in OnClickExit.
void KVTCtrlPopupInfinityRank::OnSetList(const CInfinityRankerList& list) {
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) controls->SetCollider(sceneObject());
  FillRanking(m_ctrlView.Get(), m_template, &list, eKVTMSGInfinityRanker::RangeID);
}

void KVTCtrlPopupInfinityRank::OnClickExit() {
  // InitToggle is called on the current panel, with the group id that the popup's own tabs carry.
  if (KVTPanelManager* pm = KVTPanelManager::inst())
    if (KVTPanel* screen = pm->GetPanel(pm->GetCurPanel())) screen->InitToggle(kTabGroup);
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) controls->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupInfinityRank::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupInfinityRank>();
  popup->m_ctrlView = kvt::shell::BuildList(root, "RankList", {{500, 400}, {500, 80}});
  popup->m_template = RankRowTemplate();
  for (int t = 1; t <= 2; ++t)
    modes_scene::ParamButton(root, root, "btnTab" + std::to_string(t), "OnClickTab", t)
        ->AddComponent<engine::ui::ToggleSwitch>()
        ->group = KVTCtrlPopupInfinityRank::kTabGroup;
  modes_scene::Button(root, root, "btnExit", "OnClickExit");
  return popup;
}

// ---------------------------------------------------------------------------------------------
// Season result popup

KVTCtrlPopupInfinityResult::KVTCtrlPopupInfinityResult() { Handle("OnClickExit", &KVTCtrlPopupInfinityResult::OnClickExit); }

void KVTCtrlPopupInfinityResult::SetPopup(const CNewInfinitySeason& s, int nParam) {
  using S = eKVTMSGNewInfinitySeason;
  // Comes before the nParam test, so the alarm is updated even when the texts are not filled in.
  if (KVTClubManager* club = KVTClubManager::inst()) club->UpdateMyAlarm(eKVTMSGMyClubAlarm::NewInfinitySeason);
  sceneObject()->SetActive(true);
  // Any value but 0 shows the popup with its labels as they are.
  if (nParam != 0) return;
  const int g = s.GetInt(S::SeasonAreaID) / 10;
  const std::u16string group = Text(u"group", g * 10);
  if (auto* l = m_lblSeason.Get())
    l->text = Format(u"{0} {1} {2} {3} {4} [FFA800]{5}[-]", s.GetInt(S::SeasonYear), Text(u"label", u"year"),
                     s.GetInt(S::SeasonRound), Text(u"label", u"season"), group, Text(u"panel", 13));
  if (auto* l = m_lblRank.Get()) l->text = Format(u"{0}", s.GetInt(S::SeasonMaxCountTotalRank));
  // Builds two lines, the best streak with its rank and the wins with theirs. The counts are the
  // same for both calls below; only the ranks differ, group first and then overall.
  auto result = [&](int maxRank, int winRank) {
    return Format(u"{0} {1} / {2}\n{3} {4} / {5}", s.GetInt(S::SeasonMaxCount), Text(u"label", u"streak"),
                  Format(Text(u"tour", u"finishrank"), maxRank), s.GetInt(S::SeasonWin), Text(u"label", u"wins"),
                  Format(Text(u"tour", u"finishrank"), winRank));
  };
  if (auto* l = m_lblResult1.Get()) l->text = result(s.GetInt(S::SeasonMaxCountRank), s.GetInt(S::SeasonWinRank));
  if (auto* l = m_lblResult2.Get()) l->text = result(s.GetInt(S::SeasonMaxCountTotalRank), s.GetInt(S::SeasonWinTotalRank));
  const KVTDataManager* data = Data();
  auto rewardRow = [&](int groupId) -> const sDataInfinityReward* {
    // Returns the first row with the id, or null if there is no data or no match; the reward texts
    // then become "-".
    if (!data) return nullptr;
    for (const sDataInfinityReward& row : data->m_listInfinityReward)
      if (row.iGroup == groupId) return &row;
    return nullptr;
  };
  // The reward text of a tier; "-" when the rank has no tier (or the tier has no reward).
  auto reward = [](const sDataInfinityReward* row, const std::vector<std::u16string>& texts, std::optional<size_t> tier,
                   size_t noRewardTier) -> std::u16string {
    // The empty tier must be ruled out before it is read. With a limit of 7, tiers 0 to 6 can give
    // a text and 7 gives "-" even if a text exists for it. The last test covers a row with fewer
    // texts than tiers.
    if (!row || !tier || *tier >= noRewardTier || *tier >= texts.size()) return u"-";
    return texts[*tier];
  };
  const sDataInfinityReward* groupRow = rewardRow(g);
  // Ids 1 to 4 are the map's groups; 5 is the row for the overall ranking.
  const sDataInfinityReward* overallRow = rewardRow(5);
  const auto& gb = KVTGlobal::m_infinityGroupReward;
  const auto& ob = KVTGlobal::m_infinityOverallReward;
  auto upperTier = [](int rank, std::span<const int> bounds) {
    return kvt::modes::RewardTier(rank, bounds, kvt::modes::eTierBound::Upper);
  };
  // The streak reward comes first, then the wins reward. The empty vectors are needed because the
  // arguments are evaluated before reward() can test the row for null.
  if (auto* l = m_lblContent1.Get())
    l->text = Format(u"{0} / {1}",
                     reward(groupRow, groupRow ? groupRow->szKeyReward1 : std::vector<std::u16string>{},
                            upperTier(s.GetInt(S::SeasonMaxCountRank), gb), gb.size()),
                     reward(groupRow, groupRow ? groupRow->szKeyReward2 : std::vector<std::u16string>{},
                            upperTier(s.GetInt(S::SeasonWinRank), gb), gb.size()));
  if (auto* l = m_lblContent2.Get())
    l->text = Format(u"{0} / {1}",
                     reward(overallRow, overallRow ? overallRow->szKeyReward1 : std::vector<std::u16string>{},
                            upperTier(s.GetInt(S::SeasonMaxCountTotalRank), ob), 7),
                     reward(overallRow, overallRow ? overallRow->szKeyReward2 : std::vector<std::u16string>{},
                            upperTier(s.GetInt(S::SeasonWinTotalRank), ob), 7));
}

void KVTCtrlPopupInfinityResult::OnClickExit() { sceneObject()->SetActive(false); }

KVTCtrl* KVTCtrlPopupInfinityResult::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupInfinityResult>();
  popup->m_lblSeason = modes_scene::Label(root, "lblSeason");
  popup->m_lblRank = modes_scene::Label(root, "lblRank");
  popup->m_lblResult1 = modes_scene::Label(root, "lblResult1");
  popup->m_lblResult2 = modes_scene::Label(root, "lblResult2");
  popup->m_lblContent1 = modes_scene::Label(root, "lblContent1");
  popup->m_lblContent2 = modes_scene::Label(root, "lblContent2");
  modes_scene::Button(root, root, "btnExit", "OnClickExit");
  return popup;
}

// ---------------------------------------------------------------------------------------------
// Reward table popup

KVTCtrlPopupInfinityReward::KVTCtrlPopupInfinityReward() {
  Handle("OnClickTitle", &KVTCtrlPopupInfinityReward::OnClickTitle);
  Handle("OnClickExit", &KVTCtrlPopupInfinityReward::OnClickExit);
}

void KVTCtrlPopupInfinityReward::SetPopup(int iJoinGroup) {
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) {
    controls->SetShown(eCtrl::PopupInfinityReward, true);
    controls->SetCollider(sceneObject());
  }
  m_iJoinGroup = iJoinGroup;
  // UpdateControl returns at once unless this flag is up, so it has to be set before the update is
  // asked for.
  bUpdated = true;
  bUpdateCtrl(true);
}

void KVTCtrlPopupInfinityReward::UpdateControl() {
  if (!bUpdated) return;
  // Cleared before the checks below, so if the list, data or template is missing, the rebuild
  // waits for the next SetPopup.
  bUpdated = false;
  KVTCtrlList* titles = m_ctrlViewTitle.Get();
  const KVTDataManager* data = Data();
  if (!titles || !data || !m_pfItemList) return;
  titles->DeleteAllItem();
  titles->BeginAdd();
  engine::SceneObject* joined = nullptr;
  for (size_t i = 0; i < data->m_listInfinityReward.size(); ++i) {
    const sDataInfinityReward& row = data->m_listInfinityReward[i];
    engine::SceneObject* obj = titles->Adding(m_pfItemList);
    if (!obj) break;
    // The index doubles as the row's name and as the argument of OnClickTitle, which uses it to
    // look up the same table. The rows must therefore stay in table order.
    obj->SetName(std::to_string(i));
    const int index = static_cast<int>(i);
    const bool mine = row.iGroup == m_iJoinGroup;
    if (auto* item = obj->GetComponent<KVTCtrlItemLeagueList>()) item->SetData_Infinity(row, sceneObject(), titles, index, mine);
    // The club's own group selects itself, which fills the reward list on the right. If no row
    // matches, joined stays null and is passed on that way.
    if (!mine) continue;
    joined = obj;
    OnClickTitle(index);
    modes_scene::CheckTitleRow(titles, obj);
  }
  titles->EndAdd();
  Kavetor::KVTGridController::ArrangeAndPositioningGrid(titles, joined, 0.3f);
}

void KVTCtrlPopupInfinityReward::OnClickTitle(int idx) {
  curSelected = idx;
  KVTCtrlList* rewards = m_ctrlViewReward.Get();
  const KVTDataManager* data = Data();
  if (!rewards || !m_pfItemReward) return;
  const bool known = data && idx >= 0 && static_cast<size_t>(idx) < data->m_listInfinityReward.size();
  // An unknown index gives a default row rather than an early return, so the old rewards are still
  // replaced. The rows use this local copy, not the table entry.
  const sDataInfinityReward row = known ? data->m_listInfinityReward[static_cast<size_t>(idx)] : sDataInfinityReward{};
  rewards->DeleteAllItem();
  rewards->BeginAdd();
  // Seven tiers are drawn for each title, and n tells the item which one it shows.
  for (int n = 0; n < 7; ++n) {
    engine::SceneObject* obj = rewards->Adding(m_pfItemReward);
    if (!obj) break;
    obj->SetName(std::to_string(n));
    if (auto* item = obj->GetComponent<KVTCtrlItemLeagueReward>()) item->SetData_Infinity(row, n);
  }
  rewards->EndAdd();
  if (engine::ui::CellGrid* grid = rewards->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
}

void KVTCtrlPopupInfinityReward::OnClickExit() {
  if (KVTCtrlManager* controls = KVTCtrlManager::inst()) {
    // Undoes both steps of SetPopup, showing and setting the collider.
    controls->SetShown(eCtrl::PopupInfinityReward, false);
    controls->ReleaseCollider(sceneObject());
  }
}

KVTCtrl* KVTCtrlPopupInfinityReward::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupInfinityReward>();
  popup->m_ctrlViewTitle = kvt::shell::BuildList(root, "TitleList", {{200, 400}, {200, 60}});
  popup->m_ctrlViewReward = kvt::shell::BuildList(root, "RewardList", {{400, 400}, {400, 60}});
  if (engine::SceneObject* rewards = popup->m_ctrlViewReward->sceneObject()) rewards->transform().localPosition = {250, 0, 0};
  popup->m_pfItemList = [](engine::SceneObject* parent) {
    // The title rows are given the handler's name here, so it must match the one registered in the
    // constructor.
    return KVTCtrlItemLeagueList::Build(parent, "group", "OnClickTitle")->sceneObject();
  };
  popup->m_pfItemReward = [](engine::SceneObject* parent) {
    return KVTCtrlItemLeagueReward::Build(parent, "reward")->sceneObject();
  };
  modes_scene::Button(root, root, "btnExit", "OnClickExit", {350, 250, 0});
  return popup;
}

// ---------------------------------------------------------------------------------------------
// Home summary

void KVTCtrlDisplayInfinityInfo::SetData(const CHomeInfinityInfo& info) {
  using H = eKVTMSGHomeInfinityInfo;
  const int rank = info.GetInt(H::Rank), total = info.GetInt(H::TotalRank);
  // A previous rank of 0 means there was none. Replacing it with 100000 makes a first ranking
  // count as a rise: rank 40 is not greater than 100000, so the up mark is chosen.
  const int prev = info.GetInt(H::PrevRank) == 0 ? 100000 : info.GetInt(H::PrevRank);
  const int prevTotal = info.GetInt(H::PrevTotalRank) == 0 ? 100000 : info.GetInt(H::PrevTotalRank);
  const std::u16string down = u"[00c0ff]▼[-]", up = u"[f13d3d]▲[-]";
  if (auto* l = m_lblRank.Get()) l->text = total == 0 ? u"-" : info.GetText(H::TotalRank);
  if (auto* l = m_lblRecord.Get())
    l->text = Format(u"[FFA800]{0}[-]/[00a2ff]{1}[-]", info.GetInt(H::CurCount), info.GetInt(H::MaxCount));
  // A higher number is a worse place, so moving from 12 to 15 shows the down mark. The group and
  // overall ranks are compared separately and can point in different directions.
  if (auto* l = m_lblRanking.Get())
    l->text = Format(u"{2}{0}/{3}{1} ", rank, total, rank > prev ? down : up, total > prevTotal ? down : up);
  // While the season is off, the new season mark takes the place of the shortcut, and the same
  // flag is handed to the club manager as the infinity lock.
  const bool off = info.GetInt(H::Off) != 0;
  modes_scene::SetShown(m_newSeason.Get(), off);
  modes_scene::SetShown(m_btnShotcut.Get(), !off);
  if (KVTClubManager* club = KVTClubManager::inst()) club->SetInfinityLock(off);
}

KVTCtrlDisplayInfinityInfo* KVTCtrlDisplayInfinityInfo::Build(engine::SceneObject* parent, const std::string& name) {
  engine::SceneObject* obj = modes_scene::Node(parent, name);
  auto* ctrl = obj->AddComponent<KVTCtrlDisplayInfinityInfo>();
  ctrl->m_lblRank = modes_scene::Label(obj, "lblRank", {-60, 0, 0});
  ctrl->m_lblRecord = modes_scene::Label(obj, "lblRecord", {60, 0, 0});
  ctrl->m_lblRanking = modes_scene::Label(obj, "lblRanking", {0, 40, 0});
  engine::SceneObject* mark = modes_scene::Node(obj, "newSeason", {0, -40, 0});
  // Hidden until SetData learns whether the season is off.
  mark->SetActive(false);
  ctrl->m_newSeason = mark;
  ctrl->m_btnShotcut = modes_scene::Node(obj, "btnShotcut", {0, -40, 0});
  return ctrl;
}
