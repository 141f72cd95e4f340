/*
 * Shows a group's league table day by day, starts matches against clubs in it, and runs two
 * popups, one for the finished season and one for the rewards of each league. OnShow requests the
 * league info, SetTalvoLeagueInfo stores the club's own league, group and day and requests the
 * table, and SetTQLeagueClubList builds the rows. The table reply does not say which league it
 * belongs to, so the master and world flags, set by the buttons, decide how it is read. A row's
 * match button leads through the confirm popup to a request for the opponent and then to live
 * mode.
 */
#include "modes/KVTPanelMatchTQLeague.h"

#include <charconv>

#include "club/KVTClubManager.h"
#include "club/KVTCtrlEmblem.h"
#include "data/KVTGlobal.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/ToggleSwitch.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveTeam.h"
#include "modes/KVTCtrlPopupPlayerRank.h"
#include "modes/KVTMatchStartFlow.h"
#include "modes/KVTModesScene.h"
#include "modes/KVTModesText.h"
#include "modes/KVTRankingRows.h"
#include "modes/KVTRewardTiers.h"
#include "server/KVTWebServer.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCheckboxOption.h"
#include "shell/KVTCtrlTabButton.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

namespace {

using engine::text::Format;
using modes_text::Set;
using modes_text::Text;

const KVTMatchStartFlow::sCost& LeagueCost() { return KVTMatchStartFlow::Cost(eStartMode::Talvo); }

// The reward table row of a league (row n - 1 for league n), or none outside the table.
const sDataTalvoLeague* RewardRow(int league) {
  // League numbers start at 1 and rows at 0: with 5 rows, leagues 1 and 5 give rows 0 and 4, while
  // 0 and 6 give null. The lower bound is tested first so that league 0 cannot reach the
  // subtraction.
  const KVTDataManager* data = KVTDataManager::inst();
  if (!data || league < 1 || static_cast<size_t>(league) > data->m_listTalvoLeague.size()) return nullptr;
  return &data->m_listTalvoLeague[static_cast<size_t>(league - 1)];
}
const std::u16string* Entry(const std::vector<std::u16string>& entries, size_t k) {
  // A reward row may hold fewer entries than there are tiers. The null for a missing entry becomes
  // "-" in Amount and "0" in the reward popup.
  return k < entries.size() ? &entries[k] : nullptr;
}
// A reward amount with its unit, "-" for none.
std::u16string Amount(const std::u16string* amount, const char16_t* unit) {
  // The amount is compared as text, so only the exact string "0" counts as none.
  if (!amount || *amount == u"0") return u"-";
  return *amount + u" " + Text(u"item", unit);
}
std::u16string Season(int year, int round, const std::u16string& league) {
  return Format(u"{0} {1} {2} {3}  {4}", year, Text(u"label", u"year"), round, Text(u"label", u"season"), league);
}
std::u16string LeagueAndGroup(const char16_t* colour, int league, int group) {
  // The group text is itself a pattern that takes the group number, so it is formatted first and
  // then placed after the coloured league name.
  return Format(u"[{0}]{1}[-] {2}", std::u16string(colour), Text(u"leaguename", league),
                Format(Text(u"tqleague", u"group"), group));
}
// Returns its argument so that Build can create, hide and store a part in one expression.
engine::SceneObject* Shown(engine::SceneObject* o, bool shown) {
  modes_scene::SetShown(o, shown);
  return o;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Table row

void KVTCtrlItemTQLeagueClub::SetData(int nTQLeague, int nGroup, const CTQLeagueClub& club) {
  using C = eKVTMSGTalvoLeagueClub;
  if (KVTCtrlEmblem* e = m_ctrlEmblem.Get()) e->SetEmblem(club.GetInt(C::Emblem));
  const int rank = club.GetInt(C::Rank);
  // Rank 10 is shown as a dash, although the number still goes into the arrow choice below.
  Set(m_lblRank, rank == 10 ? std::u16string(u"-") : club.GetText(C::Rank));
  Set(m_lblClubName, club.GetText(C::ClubName));
  Set(m_lblLevel, Format(u"[030303]Lv.[-]{0}", club.GetInt(C::ClubLevel)));
  Set(m_lblNation, modes_text::NationName(club.GetText(C::ClubNation)));
  Set(m_lblWin, club.GetText(C::Win));
  Set(m_lblDraw, club.GetText(C::Draw));
  Set(m_lblLose, club.GetText(C::Lose));
  Set(m_lblGoals, club.GetText(C::Goals));
  Set(m_lblLost, club.GetText(C::Conceded));
  // The score is worked out here rather than read from the reply, and a loss still earns a point:
  // 4 wins, 2 draws and 1 loss give 12 + 4 + 1 = 17.
  Set(m_lblScore, Format(u"{0}", 3 * club.GetInt(C::Win) + 2 * club.GetInt(C::Draw) + club.GetInt(C::Lose)));

  // Hidden first, so that only a won match brings it back.
  modes_scene::SetShown(m_sprWin.Get(), false);
  bool matchShown = false;
  auto result = [](const char16_t* key, const char16_t* colour) {
    // The colour is the second argument but comes first in the text, hence the swapped
    // placeholders.
    return Format(u"[{1}]{0}[-]", Text(u"label", key), std::u16string(colour));
  };
  // State 1 is the only one that offers the match button; 2, 3 and 4 show a coloured result. An
  // unknown state leaves the label as it was.
  switch (club.GetInt(C::MatchState)) {
    case 0: Set(m_lblMatchState, u""); break;
    case 1:
      Set(m_lblMatchState, Text(u"label", u"challenge"));
      matchShown = true;
      break;
    case 2:
      Set(m_lblMatchState, result(u"Win", u"f13d3d"));
      modes_scene::SetShown(m_sprWin.Get(), true);
      break;
    case 3: Set(m_lblMatchState, result(u"Draw", u"b7b7b7")); break;
    case 4: Set(m_lblMatchState, result(u"Lose", u"00c0ff")); break;
    default: break;
  }
  const KVTClubManager* me = KVTClubManager::inst();
  const int clubID = club.GetInt(C::ClubID);
  // The mark on my own club's row is switched through its alpha, so the object itself stays
  // active. Without a club manager no row is marked.
  modes_text::SetAlpha(m_sprCheckMark.Get(), me && me->GetMyClubID() == clubID ? 1.0f : 0.0f);
  if (Kavetor::KVTButtonMessage* button = m_btnMatch.Get()) {
    // The club id travels as the button's parameter and comes back as idx in OnClickTQLeagueMatch.
    button->parameter = clubID;
    button->sceneObject()->SetActive(matchShown);
  }

  // Every arrow and trophy is cleared first so that exactly one marker is visible afterwards.
  for (auto& arrow : m_trmArraw) modes_scene::SetShown(arrow.Get(), false);
  for (auto& trophy : m_trmTropy) modes_scene::SetShown(trophy.Get(), false);
  // The state is the step in league number that the rank leads to: -1 lights the down arrow and 1
  // the up arrow. Otherwise the top three of the master league get a trophy, so rank 2 shows
  // trmTropy2, and all others get the stay arrow.
  switch (KVTGlobal::GetTQLeagueState(nTQLeague, nGroup, rank)) {
    case -1: modes_scene::SetShown(m_trmArraw[2].Get(), true); break;
    case 1: modes_scene::SetShown(m_trmArraw[0].Get(), true); break;
    default:
      if (nTQLeague == KVTPanelMatchTQLeague::kMasterLeague && rank >= 1 && rank <= 3)
        modes_scene::SetShown(m_trmTropy[static_cast<size_t>(rank - 1)].Get(), true);
      else
        modes_scene::SetShown(m_trmArraw[1].Get(), true);
      break;
  }
}

KVTCtrlItemTQLeagueClub* KVTCtrlItemTQLeagueClub::Build(engine::SceneObject* parent, const std::string& name,
                                                        engine::SceneObject* screen) {
  using namespace modes_scene;
  engine::SceneObject* obj = parent->world().CreateObject(name, parent, false);
  auto* row = obj->AddComponent<KVTCtrlItemTQLeagueClub>();
  row->m_ctrlEmblem = KVTCtrlEmblem::Build(obj, "ctrlEmblem", 48);
  float x = -300;
  // Pairs each label name with the field that receives it, so the order here is the column order.
  // The eleven labels start at x -300 and step by 55, ending at 250, left of the match button at
  // 330.
  for (auto [label, field] : {std::pair{"lblRank", &row->m_lblRank}, {"lblClubName", &row->m_lblClubName},
                              {"lblLevel", &row->m_lblLevel}, {"lblNation", &row->m_lblNation}, {"lblWin", &row->m_lblWin},
                              {"lblDraw", &row->m_lblDraw}, {"lblLose", &row->m_lblLose}, {"lblGoals", &row->m_lblGoals},
                              {"lblLost", &row->m_lblLost}, {"lblScore", &row->m_lblScore},
                              {"lblMatchState", &row->m_lblMatchState}}) {
    *field = Label(obj, label, {x, 0, 0});
    x += 55;
  }
  row->m_sprCheckMark = Node(obj, "sprCheckMark")->AddComponent<engine::ui::SheetImage>();
  // The click is sent to the screen, not to the row, because the screen owns the handler. The
  // parameter 0 is a placeholder until SetData puts in the club id.
  engine::SceneObject* match = ParamButton(obj, screen, "btnMatch", "OnClickTQLeagueMatch", 0, {330, 0, 0});
  row->m_btnMatch = match->GetComponent<Kavetor::KVTButtonMessage>();
  // This order fixes the indexes SetData relies on: 0 up, 1 stay, 2 down.
  const char* arrows[] = {"trmArrawUp", "trmArrawStay", "trmArrawDown"};
  for (size_t i = 0; i < 3; ++i) {
    row->m_trmArraw[i] = Shown(Node(obj, arrows[i], {-340, 0, 0}), false);
    row->m_trmTropy[i] = Shown(Node(obj, "trmTropy" + std::to_string(i + 1), {-340, 0, 0}), false);
  }
  row->m_sprWin = Shown(Node(obj, "sprWin"), false);
  obj->SetActive(true);
  return row;
}

// ---------------------------------------------------------------------------------------------
// Screen

KVTPanelMatchTQLeague::KVTPanelMatchTQLeague() {
  // The names must match the strings used in Build, including that of the match button inside each
  // row. OnPopupOK is reached from the confirm popup instead.
  Handle("OnClickTQLeagueDaily", &KVTPanelMatchTQLeague::OnClickTQLeagueDaily);
  Handle("OnClickTQLeagueMatch", &KVTPanelMatchTQLeague::OnClickTQLeagueMatch);
  Handle("OnClickMasterLeague", &KVTPanelMatchTQLeague::OnClickMasterLeague);
  Handle("OnClickWorldLeague", &KVTPanelMatchTQLeague::OnClickWorldLeague);
  Handle("OnClickReward", &KVTPanelMatchTQLeague::OnClickReward);
  Handle("OnClickPlayerRank", &KVTPanelMatchTQLeague::OnClickPlayerRank);
  Handle("OnPopupOK", &KVTPanelMatchTQLeague::OnPopupOK);
}

void KVTPanelMatchTQLeague::Start() {
  // Tabs are collected in child order, so index i stands for day i + 1. Clearing first keeps a
  // second run from adding them twice.
  m_toggleTab.clear();
  if (engine::SceneObject* category = m_trmCategory.Get())
    for (size_t i = 0; i < category->ChildCount(); ++i)
      if (auto* tab = category->Child(i)->GetComponent<KVTCtrlTabButton>()) m_toggleTab.emplace_back(tab);
}

void KVTPanelMatchTQLeague::OnShow() {
  KVTPanel::OnShow();
  // Returns to the club's own league before the info is requested, because the table reply is read
  // through these flags. A match chosen earlier is forgotten too.
  m_bIsMasterLeague = m_bIsWorldLeague = false;
  m_iSelectedItem = 0;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerTQLeagueInfo();
}

void KVTPanelMatchTQLeague::OnUpdatePanel() {
  // The day labels are written once for each time m_bInit is raised. The "days" text is a pattern
  // that takes the day number, so tab 0 gets 1.
  if (!m_bInit) return;
  m_bInit = false;
  for (size_t i = 0; i < m_toggleTab.size(); ++i) {
    KVTCtrlTabButton* tab = m_toggleTab[i].Get();
    engine::SceneObject* day = tab ? tab->sceneObject()->FindChild("lblDay") : nullptr;
    if (auto* label = day ? day->GetComponent<engine::ui::TextLabel>() : nullptr)
      label->text = Format(Text(u"label", u"days"), static_cast<int>(i) + 1);
  }
}

std::u16string KVTPanelMatchTQLeague::SeasonTitle(const std::u16string& league) const {
  // Uses the stored year and round whichever league is named, so the master and world titles carry
  // the season of the last league info.
  return Season(m_nYear, m_nRound, league);
}
std::u16string KVTPanelMatchTQLeague::OwnGroupTitle() const {
  return SeasonTitle(LeagueAndGroup(u"FFA800", m_nLeague, m_nGroup));
}

void KVTPanelMatchTQLeague::SetTalvoLeagueInfo(const CTalvoLeagueInfo& info) {
  using I = eKVTMSGTalvoLeagueInfo;
  m_nYear = info.GetInt(I::Year);
  m_nRound = info.GetInt(I::Round);
  m_nLeague = info.GetInt(I::League);
  m_nGroup = info.GetInt(I::Group);
  m_nDaily = info.GetInt(I::Daily);
  // All tabs are locked first, so days opened by an earlier reply do not stay open.
  for (auto& tab : m_toggleTab)
    if (tab) tab->SetEnable(false);
  // Without a league or group there is no table to ask for, so the tabs stay locked and no request
  // is sent.
  if (m_nLeague <= 0 || m_nGroup <= 0) {
    Set(m_lblTitle, Text(u"tqleague", u"comingsoon"));
    return;
  }
  Set(m_lblTitle, OwnGroupTitle());
  // Opens the days reached so far: with m_nDaily at 3, tabs 0, 1 and 2 are enabled. The size test
  // covers a day number beyond the number of tabs.
  for (size_t i = 0; i < m_toggleTab.size() && static_cast<int>(i) < m_nDaily; ++i)
    if (KVTCtrlTabButton* tab = m_toggleTab[i].Get()) tab->SetEnable(true);
  // Takes the day number itself, counted from 1, not the tab's index.
  SetToggle(kDayTabGroup, m_nDaily);
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerTQLeagueClubList(m_nLeague, m_nGroup, m_nDaily);
}

void KVTPanelMatchTQLeague::OnClickTQLeagueDaily(int idx) {
  // A day that has not been reached sends no request, but the view still goes back to the own
  // league below.
  if (m_nLeague > 0 && m_nGroup > 0 && m_nDaily >= idx)
    if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerTQLeagueClubList(m_nLeague, m_nGroup, idx);
  m_bIsMasterLeague = m_bIsWorldLeague = false;
  // Leaving the world view makes its next visit start at group 1.
  m_worldGroupCur = 1;
}

void KVTPanelMatchTQLeague::OnClickMasterLeague() {
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerTQLeagueOtherLeagueInfo(kMasterLeague, 1);
  // SetTQLeagueClubList reads the flags when it runs, so they must be in place by the time the
  // reply comes. The two are never set together.
  m_bIsMasterLeague = true;
  m_bIsWorldLeague = false;
  m_worldGroupCur = 1;
}

void KVTPanelMatchTQLeague::OnClickWorldLeague() {
  // Each press shows the next world group, because SetTQLeagueClubList moves the number on after a
  // reply. With 3 groups the presses ask for 1, 2, 3, and then 4 is past the end and wraps to 1. A
  // maximum of 0 means no count has come in yet.
  if (m_worldGroupMax == 0 || m_worldGroupCur > m_worldGroupMax) m_worldGroupCur = 1;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerTQLeagueOtherLeagueInfo(kWorldLeague, m_worldGroupCur);
  m_bIsMasterLeague = false;
  m_bIsWorldLeague = true;
}

void KVTPanelMatchTQLeague::SetTQLeagueClubList(const CTalvoLeagueClubList& list, int32_t groupCount) {
  KVTCtrlList* view = m_ctrlView.Get();
  // The count is kept only in the world view, the one that pages through groups.
  if (m_bIsWorldLeague) m_worldGroupMax = groupCount;
  // Rows need their league and group to choose an arrow or trophy, and the reply does not carry
  // them, so both are worked out from the flags. The world test comes first, and the master league
  // has just group 1.
  const int league = m_bIsWorldLeague ? kWorldLeague : m_bIsMasterLeague ? kMasterLeague : m_nLeague;
  const int group = m_bIsWorldLeague ? m_worldGroupCur : m_bIsMasterLeague ? 1 : m_nGroup;
  if (view) {
    view->DeleteAllItem();
    view->BeginAdd();
    for (const CTQLeagueClub& club : list.cTQLeagueClub) {
      engine::SceneObject* row = m_pfItem ? view->Adding(m_pfItem) : nullptr;
      // Without a template or a new row the loop stops, but EndAdd still runs to close the
      // BeginAdd above.
      if (!row) break;
      row->SetName(engine::text::ToUtf8(club.GetText(eKVTMSGTalvoLeagueClub::ClubID)));
      if (auto* item = row->GetComponent<KVTCtrlItemTQLeagueClub>()) item->SetData(league, group, club);
    }
    view->EndAdd();
    if (engine::ui::CellGrid* grid = view->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
  }
  // An empty table is announced, and the title is still updated below.
  if (list.cTQLeagueClub.empty())
    if (KVTDataManager* data = KVTDataManager::inst()) modes_text::Toast(data->GetClientMessage(u"noResult"));
  if (m_bIsWorldLeague) {
    Set(m_lblTitle, SeasonTitle(LeagueAndGroup(u"FF0000", kWorldLeague, m_worldGroupCur)));
    // Must stay after the rows and the title, which both use the number of the group just
    // received.
    ++m_worldGroupCur;
  } else if (m_bIsMasterLeague) {
    Set(m_lblTitle, SeasonTitle(Format(u"[FF0000]{0}[-]", Text(u"leaguename", kMasterLeague))));
  } else {
    Set(m_lblTitle, OwnGroupTitle());
  }
}

void KVTPanelMatchTQLeague::OnClickTQLeagueMatch(int idx) {
  // Keeps the club id while the confirm popup is open; OnPopupOK picks it up.
  m_iSelectedItem = idx;
  KVTMatchStartFlow::OpenConfirm(sceneObject(), LeagueCost().matchPoint, LeagueCost().conditionShown);
}

void KVTPanelMatchTQLeague::OnPopupOK(int handle) {
  if (handle == KVTMatchStartFlow::kHandleStart) {
    // A failed check returns before the selection is cleared, so a later kHandleShortCP answer can
    // still start the same match.
    if (!KVTMatchStartFlow::CheckPoints(sceneObject(), LeagueCost().matchPoint, LeagueCost().conditionMin)) return;
  } else if (handle != KVTMatchStartFlow::kHandleShortCP) {
    return;
  }
  // Zero means no opponent is selected. Clearing it after the request keeps a second confirmation
  // from asking for the same club again.
  if (m_iSelectedItem == 0) return;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerTQLeagueMatchTeamInfo(m_iSelectedItem);
  m_iSelectedItem = 0;
}

void KVTPanelMatchTQLeague::SetOpponentTeam(const CMatchAddStatsList& stats, const CClubInfo& club,
                                            const CPlayerList& players) {
  // Set before live mode begins, as the opponent record is shared with the other match modes.
  KVTLiveTeam::Opponent().isAI = false;
  if (KVTLiveManager* live = KVTLiveManager::inst())
    StartRoutine(live->BeginLiveMode(eKVTMatchType::TalvoLeague, stats, club, players));
}

void KVTPanelMatchTQLeague::OnClickReward() {
  // Passes the club's own league, even while the master or world table is on screen.
  if (KVTCtrlManager* cm = KVTCtrlManager::inst())
    if (auto* popup = cm->GetCtrl<KVTCtrlPopupTQLeaugeReward>(eCtrl::PopupTQLeagueReward)) popup->SetPopup(m_nLeague);
}

void KVTPanelMatchTQLeague::OnClickPlayerRank() {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst())
    if (auto* popup = cm->GetCtrl<KVTCtrlPopupPlayerRank>(eCtrl::PopupPlayerRank)) popup->SetPopup(0);
}

KVTPanel* KVTPanelMatchTQLeague::Build(engine::SceneObject* root) {
  using namespace modes_scene;
  auto* screen = root->AddComponent<KVTPanelMatchTQLeague>();
  screen->m_lblTitle = Label(root, "lblTitle", {0, 300, 0});
  screen->m_ctrlView = kvt::shell::BuildList(root, "ClubList", {{800, 450}, {800, 45}});
  // The root is captured because every row's match button has to message the screen, while the
  // parent passed in is only where the row is placed. The root must therefore outlive the list.
  screen->m_pfItem = [root](engine::SceneObject* parent) {
    return KVTCtrlItemTQLeagueClub::Build(parent, "club", root)->sceneObject();
  };
  engine::SceneObject* category = Node(root, "Category", {0, 250, 0});
  screen->m_trmCategory = category;
  // The parameter counts from 1 so that it can be compared with m_nDaily directly. Day 1 sits at x
  // -300 and day 7 at 240.
  for (int day = 1; day <= 7; ++day) {
    engine::SceneObject* tab = ParamButton(category, root, "btnTab" + std::to_string(day), "OnClickTQLeagueDaily", day,
                                           {-390.0f + 90.0f * static_cast<float>(day), 0, 0});
    // The shared group ties the seven tabs together and is the one SetToggle addresses.
    tab->AddComponent<engine::ui::ToggleSwitch>()->group = kDayTabGroup;
    auto* look = tab->AddComponent<KVTCtrlTabButton>();
    // OnUpdatePanel finds this label by its name "lblDay", so the two must change together.
    look->m_lblTitle = Label(tab, "lblDay");
    look->m_sprLock = Shown(Node(tab, "sprLock"), false)->AddComponent<engine::ui::SheetImage>();
  }
  screen->m_toggleMaster = Button(root, root, "btnMaster", "OnClickMasterLeague", {300, 250, 0});
  Button(root, root, "btnWorld", "OnClickWorldLeague", {390, 250, 0});
  Button(root, root, "btnReward", "OnClickReward", {300, -300, 0});
  Button(root, root, "btnPlayerRank", "OnClickPlayerRank", {390, -300, 0});
  return screen;
}

// ---------------------------------------------------------------------------------------------
// Season result popup

KVTCtrlPopupTQLeagueResult::KVTCtrlPopupTQLeagueResult() { Handle("OnClickExit", &KVTCtrlPopupTQLeagueResult::OnClickExit); }

void KVTCtrlPopupTQLeagueResult::SetPopup(const CNewTQSeason& season, int /*nParam*/) {
  using S = eKVTMSGNewTQSeason;
  if (KVTClubManager* club = KVTClubManager::inst()) club->UpdateMyAlarm(eKVTMSGMyClubAlarm::NewTQSeason);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetShown(eCtrl::PopupTQLeagueResult, true);
  const int league = season.GetInt(S::SeasonTQLeague), group = season.GetInt(S::SeasonTQGroup);
  const int rank = season.GetInt(S::SeasonTQRank);
  Set(m_lblSeason, Season(season.GetInt(S::SeasonYear), season.GetInt(S::SeasonRound), LeagueAndGroup(u"FFA800", league, group)));
  Set(m_lblState, Format(Text(u"tour", u"finishrank"), rank));
  // The dashes remain when the rank earns no tier or the league has no reward row.
  Set(m_lblContent1, u"-");
  Set(m_lblContent2, u"-");
  // Ranks 1 to 9 earn the tier whose first rank they reach; a league outside the table earns
  // nothing shown.
  const sDataTalvoLeague* row = RewardRow(league);
  if (!row) engine::Log::Warning("league season result: league " + std::to_string(league) + " has no reward row");
  // The tier is an index into both reward columns of the row. Both the row and the tier must
  // exist, as either can be missing without the other.
  if (const auto tier = kvt::modes::RewardTier(rank, KVTGlobal::m_tqleaguerankReward, kvt::modes::eTierBound::Lower, 9);
      row && tier) {
    Set(m_lblContent1, Amount(Entry(row->szKeyRewardGP, *tier), u"GP"));
    Set(m_lblContent2, Amount(Entry(row->szKeyRewardSP, *tier), u"SP"));
  }
  // Adding the state to the league number names the league the club goes to: from league 3, a
  // state of 1 names league 4, -1 names league 2 and 0 keeps 3. Any state other than -1 and 0
  // takes the congratulation text.
  const int state = KVTGlobal::GetTQLeagueState(league, group, rank);
  const std::u16string name = Text(u"leaguename", league + state);
  switch (state) {
    case -1: Set(m_lblResult, Format(Text(u"tqleague", u"result0"), name)); break;
    case 0: Set(m_lblResult, Format(Text(u"tqleague", u"result1"), name)); break;
    default:
      Set(m_lblResult, Format(u"{0}\n{1}", Text(u"label", u"congratulation"), Format(Text(u"tqleague", u"result2"), name)));
      break;
  }
}

void KVTCtrlPopupTQLeagueResult::OnClickExit() {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetShown(eCtrl::PopupTQLeagueResult, false);
}

KVTCtrl* KVTCtrlPopupTQLeagueResult::Build(engine::SceneObject* root) {
  using namespace modes_scene;
  auto* popup = root->AddComponent<KVTCtrlPopupTQLeagueResult>();
  popup->m_lblSeason = Label(root, "lblSeason", {0, 150, 0});
  popup->m_lblState = Label(root, "lblState", {0, 100, 0});
  popup->m_lblContent1 = Label(root, "lblContent1", {0, 40, 0});
  popup->m_lblContent2 = Label(root, "lblContent2", {0, 0, 0});
  popup->m_lblResult = Label(root, "lblResult", {0, -60, 0});
  Button(root, root, "btnExit", "OnClickExit", {0, -150, 0});
  return popup;
}

// ---------------------------------------------------------------------------------------------
// Reward popup

KVTCtrlPopupTQLeaugeReward::KVTCtrlPopupTQLeaugeReward() {
  // Runs both on a click on a title row and directly from UpdateControl, which opens the club's
  // own league.
  Handle("OnClickTitle", &KVTCtrlPopupTQLeaugeReward::OnClickTitle);
  Handle("OnClickExit", &KVTCtrlPopupTQLeaugeReward::OnClickExit);
}

void KVTCtrlPopupTQLeaugeReward::SetPopup(int myTQLeague) {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) {
    cm->SetShown(eCtrl::PopupTQLeagueReward, true);
    // Paired with ReleaseCollider in OnClickExit, so a new way of closing the popup has to release
    // it as well.
    cm->SetCollider(sceneObject());
  }
  m_myTQLeague = myTQLeague;
  // Raised before the refresh is asked for, because UpdateControl returns at once without it.
  bUpdated = true;
  bUpdateCtrl(true);
}

void KVTCtrlPopupTQLeaugeReward::UpdateControl() {
  if (!bUpdated) return;
  // The flag is spent even if a list, the data or the template is missing; the next SetPopup
  // raises it again.
  bUpdated = false;
  KVTCtrlList* titles = m_ctrlViewTitle.Get();
  const KVTDataManager* data = KVTDataManager::inst();
  if (!titles || !data || !m_pfItemList) return;
  titles->DeleteAllItem();
  titles->BeginAdd();
  engine::SceneObject* mine = nullptr;
  for (size_t i = 0; i < data->m_listTalvoLeague.size(); ++i) {
    const sDataTalvoLeague& row = data->m_listTalvoLeague[i];
    const std::string key = engine::text::ToUtf8(row.szKeyLeagueName);
    // The league number is read from the digits at the start of the key, so "3" gives 3. It stays
    // 0 when the key does not begin with a number.
    int number = 0;
    std::from_chars(key.data(), key.data() + key.size(), number);
    engine::SceneObject* obj = titles->Adding(m_pfItemList);
    if (!obj) break;
    obj->SetName(std::to_string(i));
    const int index = static_cast<int>(i);
    if (auto* item = obj->GetComponent<KVTCtrlItemLeagueList>())
      item->SetData(row, sceneObject(), titles, index, number == m_myTQLeague);
    if (number != m_myTQLeague) continue;
    // Remembers the own league's row for the scroll position and shows its rewards at once.
    // OnClickTitle fills the other list, so it can run while the titles are still being added.
    mine = obj;
    OnClickTitle(index);
    modes_scene::CheckTitleRow(titles, obj);
  }
  titles->EndAdd();
  // Arranged after EndAdd, once the rows are in place. mine is null when no row matches the club's
  // league.
  Kavetor::KVTGridController::ArrangeAndPositioningGrid(titles, mine, 0.3f);
}

void KVTCtrlPopupTQLeaugeReward::OnClickTitle(int idx) {
  curSelected = idx;
  KVTCtrlList* rewards = m_ctrlViewReward.Get();
  if (!rewards || !m_pfItemReward) return;
  rewards->DeleteAllItem();
  rewards->BeginAdd();
  // Title indexes start at 0 but RewardRow expects a league number, hence the + 1.
  const sDataTalvoLeague* row = RewardRow(idx + 1);
  const auto& bounds = KVTGlobal::m_tqleaguerankReward;
  for (size_t k = 0; k < bounds.size(); ++k) {
    engine::SceneObject* obj = rewards->Adding(m_pfItemReward);
    if (!obj) break;
    obj->SetName(std::to_string(k));
    // Tiers are listed from last to first: with 4 bounds, rows 0 to 3 show tiers 3, 2, 1 and 0.
    // The object's name keeps the display position, not the tier.
    const size_t tier = bounds.size() - 1 - k;
    auto* item = obj->GetComponent<KVTCtrlItemLeagueReward>();
    if (!item) continue;
    // A league outside the table still lists every tier, with "0" for both amounts.
    const std::u16string* gp = row ? Entry(row->szKeyRewardGP, tier) : nullptr;
    const std::u16string* sp = row ? Entry(row->szKeyRewardSP, tier) : nullptr;
    item->SetData(Text(u"tqleague", bounds[tier]), gp ? *gp : u"0", sp ? *sp : u"0");
  }
  rewards->EndAdd();
  if (engine::ui::CellGrid* grid = rewards->m_grid.Get()) Kavetor::KVTGridController::ArrangeGrid(grid, true);
}

void KVTCtrlPopupTQLeaugeReward::OnClickExit() {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) {
    cm->SetShown(eCtrl::PopupTQLeagueReward, false);
    cm->ReleaseCollider(sceneObject());
  }
}

KVTCtrl* KVTCtrlPopupTQLeaugeReward::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupTQLeaugeReward>();
  popup->m_ctrlViewTitle = kvt::shell::BuildList(root, "TitleList", {{200, 400}, {200, 60}});
  popup->m_ctrlViewReward = kvt::shell::BuildList(root, "RewardList", {{400, 400}, {400, 60}});
  if (engine::SceneObject* rewards = popup->m_ctrlViewReward->sceneObject())
    rewards->transform().localPosition = {250, 0, 0};
  popup->m_pfItemList = [](engine::SceneObject* parent) {
    // The handler name given to each title row must match the one registered in the constructor.
    return KVTCtrlItemLeagueList::Build(parent, "league", "OnClickTitle")->sceneObject();
  };
  popup->m_pfItemReward = [](engine::SceneObject* parent) {
    return KVTCtrlItemLeagueReward::Build(parent, "reward")->sceneObject();
  };
  modes_scene::Button(root, root, "btnExit", "OnClickExit", {350, 250, 0});
  return popup;
}
