/*
 * Takes a club record in SetClubInfo, keeps its name and ID as the target, and lets the button
 * handlers act on that target through the web server, the data manager, the chat window or the
 * friends panel. SetClubInfo calls SetType first, since the screen the popup opened over decides
 * which buttons show and whether the block list is filled. The badge arrives later: SetClubInfo
 * hides it and requests the ranks, and SetBadgeInfo stores the reply and may show it. Reports
 * share a list of reported IDs and a start time, from which Tick enables the report button again.
 * Build creates the objects and wires the buttons by handler name.
 */
#include "social/chat/KVTCtrlPopupClubInfo.h"

#include <algorithm>
#include <string>

#include "club/DownloadTextureEmblem.h"
#include "club/KVTClubManager.h"
#include "club/KVTClubWidgets.h"
#include "club/KVTCtrlEmblem.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "data/KVTToast.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/TextureImage.h"
#include "engine/ui/WidgetLayer.h"
#include "server/KVTWebServer.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"
#include "shell/KVTPanel.h"
#include "shell/KVTPanelManager.h"
#include "social/chat/KVTCtrlPopupChatting.h"
#include "social/mail/KVTCtrlPopupEMail.h"

namespace text = engine::text;
namespace ui = engine::ui;

namespace {

// Can be null, so the two text helpers below return an empty string without a data manager and the
// labels simply stay blank.
const KVTDataManager* Data() { return KVTDataManager::inst(); }
std::u16string Str(std::u16string_view category, std::u16string_view key) {
  return Data() ? Data()->GetString(category, key) : std::u16string{};
}
std::u16string ClientMessage(std::u16string_view key) { return Data() ? Data()->GetClientMessage(key) : std::u16string{}; }

bool PanelShown(eKVTPanel panel) {
  const KVTPanelManager* pm = KVTPanelManager::inst();
  return pm && pm->GetEnablePanel(panel) != nullptr;
}

// Switches the whole button object on or off. Enable below leaves the object in place and changes
// just whether the button is enabled, so a button needs both to be usable.
void Show(engine::Ref<ui::ImageSwapButton>& button, bool shown) {
  if (ui::ImageSwapButton* b = button.Get()) b->sceneObject()->SetActive(shown);
}
void Enable(engine::Ref<ui::ImageSwapButton>& button, bool enabled) {
  if (ui::ImageSwapButton* b = button.Get()) b->SetIsEnabled(enabled);
}
void SetActive(engine::Ref<engine::SceneObject>& obj, bool active) {
  if (engine::SceneObject* o = obj.Get()) o->SetActive(active);
}

// Null without a control manager or when it returns no chat window, so callers test the result
// before use.
KVTCtrlPopupChatting* ChatWindow() {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  return cm ? cm->GetCtrl<KVTCtrlPopupChatting>(eCtrl::PopupChatting) : nullptr;
}

}  // namespace

// These strings tie the messages named in Build to the methods. Renaming one means changing it
// here and in Build's button table or row template together.
KVTCtrlPopupClubInfo::KVTCtrlPopupClubInfo() {
  Handle("OnClickBadgeInfo", &KVTCtrlPopupClubInfo::OnClickBadgeInfo);
  Handle("OnClickCutoffRelease", &KVTCtrlPopupClubInfo::OnClickCutoffRelease);
  Handle("OnClickInvite", &KVTCtrlPopupClubInfo::OnClickInvite);
  Handle("OnClickCutout", &KVTCtrlPopupClubInfo::OnClickCutout);
  Handle("OnClickWhisper", &KVTCtrlPopupClubInfo::OnClickWhisper);
  Handle("OnClickFriendWhisper", &KVTCtrlPopupClubInfo::OnClickFriendWhisper);
  Handle("OnClickSendMail", &KVTCtrlPopupClubInfo::OnClickSendMail);
  Handle("OnClickAssosiationInvitate", &KVTCtrlPopupClubInfo::OnClickAssosiationInvitate);
  Handle("OnClickFriendDel", &KVTCtrlPopupClubInfo::OnClickFriendDel);
  Handle("OnClickNoManner", &KVTCtrlPopupClubInfo::OnClickNoManner);
  Handle("OnPopupOK", &KVTCtrlPopupClubInfo::OnPopupOK);
  Handle("OnClickExit", &KVTCtrlPopupClubInfo::OnClickExit);
  Handle("OnClickClubInfo", &KVTCtrlPopupClubInfo::OnClickClubInfo);
}

// The block list starts hidden. OnUpdateCutoffList shows it in chat context, and SetType hides it
// again for the other contexts.
void KVTCtrlPopupClubInfo::OnCreate() {
  KVTCtrl::OnCreate();
  SetActive(m_ctrlCutoffRoot, false);
}

// Unscaled time keeps the report wait running in real seconds even if game time is slowed or
// paused. The start time and the Tick comparison must both use this clock.
float KVTCtrlPopupClubInfo::Now() const { return static_cast<float>(world().time().unscaledTime); }

// Retargets the popup to the club in the record; the click handlers read the name and ID stored
// here, not the record. A nonzero whisper argument keeps the report button disabled in Tick.
void KVTCtrlPopupClubInfo::SetClubInfo(const CChatClubInfo& info, int32_t whisper) {
  using C = eKVTMSGChatClubInfo;
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(sceneObject());
  // Must run before the end of this method, where m_iType decides whether the block list is
  // rebuilt.
  SetType();

  const KVTClubManager* club = KVTClubManager::inst();
  m_isWhisper = whisper != 0;
  m_szTargetName = info.GetText(C::Name);
  // Ownership is decided by club name, while OnClickInvite compares IDs. Without a club manager
  // the target counts as someone else's.
  m_isMine = club && m_szTargetName == club->GetClubName();
  m_szTargetID = info.GetText(C::ID);

  kvt::club::SetLabel(m_lblTargetName, m_szTargetName);
  kvt::club::SetLabel(m_lblTargetAssosiation, info.GetText(C::AssociationName));
  if (DownloadTextureEmblem* picture = m_sprPicture.Get())
    picture->SetTexture(text::Format(u"http://{0}", info.GetText(C::AssociationEmblem)));

  // Hidden before the request goes out, so the previous club's badge does not stay visible while
  // the ranks are pending, or when the new club has earned none.
  SetActive(m_trmBadge, false);
  SetActive(m_trmBadgeInfo, false);
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerLastSeasonRankInfo(text::ParseIntOr(m_szTargetID, 0));

  kvt::club::SetLabel(m_lblTargetNation,
                      Data() ? Data()->GetNationCode(KVTGlobal::ParseClubNation(info.GetText(C::Nation))).szName
                             : std::u16string{});
  kvt::club::SetLabel(m_lblTargetLevel, text::Format(u"[030303]Lv.[-]{0}", info.GetText(C::Level)));
  if (KVTCtrlEmblem* emblem = m_ctrlEmblem.Get()) emblem->SetEmblem(info.GetInt(C::Emblem));

  const int league = info.GetInt(C::TQLeague);
  const int group = info.GetInt(C::TQGroup);
  const std::u16string leagueName = Data() ? Data()->GetString(u"leaguename", league) : std::u16string{};
  const std::u16string rank = Str(u"league", u"rank");
  // The group text needs both a league and a group. With league 3 and group 2 the first label
  // reads as league 3's name with the group text in brackets; with group 0 it is the bare league
  // name, and the second label is emptied so no rank from the previous club remains.
  if (league > 0 && group > 0) {
    kvt::club::SetLabel(m_lblTargetTQLeague1,
                        text::Format(u"{0}({1})", leagueName, text::Format(Str(u"tqleague", u"group"), int64_t{group})));
    kvt::club::SetLabel(m_lblTargetTQLeague2, text::Format(u"{0}{1}", info.GetText(C::TQLeagueRank), rank));
  } else {
    kvt::club::SetLabel(m_lblTargetTQLeague1, leagueName);
    kvt::club::SetLabel(m_lblTargetTQLeague2, std::u16string{});
  }
  kvt::club::SetLabel(m_lblTargetWorldRaking, text::Format(u"{0}{1}({2}P)", info.GetText(C::WorldRankingRank), rank,
                                                           info.GetText(C::WorldRankingPoint)));
  // Widened to 64 bits before adding, so two large counts cannot overflow an int. Counts of 3 and
  // 2 give 5.
  const int64_t won = int64_t{info.GetInt(C::Tournament512WinCount)} + info.GetInt(C::Tournament1024WinCount);
  kvt::club::SetLabel(m_lblToursWon, text::Format(Str(u"label", u"timesWon"), won));

  // Disables these actions on the user's own club; which of them are visible was settled in
  // SetType. For the report button this lasts until the next Tick, which decides it afresh.
  for (auto* button : {&m_btnInvite, &m_btnCutOff, &m_btnWhisper, &m_btnNoManner, &m_btnFriendDel, &m_btnSendMemo})
    Enable(*button, !m_isMine);
  // Reads back the label filled above: text in it means the club already has an association, so
  // the invitation is disabled.
  const ui::TextLabel* association = m_lblTargetAssosiation.Get();
  Enable(m_btnAssosiationInvitate, !association || association->text.empty());

  if (m_iType == 0) OnUpdateCutoffList();
}

// Chat takes precedence over both panels, and the association screen over the friends screen when
// both are enabled. If none of them is shown, m_iType keeps its earlier value.
void KVTCtrlPopupClubInfo::SetType() {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  if (cm && cm->IsShown(eCtrl::PopupChatting)) {
    m_iType = 0;
  } else {
    if (PanelShown(eKVTPanel::Friend)) m_iType = 1;
    if (PanelShown(eKVTPanel::Assosiation)) m_iType = 2;
  }
  const KVTClubManager* club = KVTClubManager::inst();
  const bool invitation = club && club->m_bAssosiationInvitate;
  // friend add, block, whisper, report, friend delete, association invitation
  struct Row {
    bool add, block, whisper, report, del, association;
  };
  // Indexed by m_iType: 0 chat, 1 friends, 2 association. Friends, for example, offers whisper,
  // delete and association invitation. The memo button has no column and is left as it is in every
  // context.
  static constexpr Row kRows[] = {
      {true, true, true, true, false, true},
      {false, false, true, false, true, true},
      {true, false, true, false, false, false},
  };
  const Row& row = kRows[std::clamp(m_iType, 0, 2)];
  if (m_iType != 0) SetActive(m_ctrlCutoffRoot, false);
  Show(m_btnInvite, row.add);
  Show(m_btnCutOff, row.block);
  Show(m_btnWhisper, row.whisper);
  Show(m_btnNoManner, row.report);
  Show(m_btnFriendDel, row.del);
  // The invitation needs both its table entry and the club manager's m_bAssosiationInvitate, so it
  // can be missing even in chat.
  Show(m_btnAssosiationInvitate, row.association && invitation);
  // Arranged after the visibility changes above, so the layout works from the final set of
  // buttons.
  for (auto& list : m_ctrlViewButtons)
    if (KVTCtrlList* l = list.Get()) Kavetor::KVTGridController::ArrangeGrid(l->m_grid.Get(), true);
}

// The record is stored before the badge test because OnClickBadgeInfo reads it on a later click. A
// result of 0 leaves the badge hidden, as SetClubInfo set it; 3 selects "Icon_Badge3".
void KVTCtrlPopupClubInfo::SetBadgeInfo(const CLastSeasonRankInfo& info) {
  badgeInfoSave = info;
  const int n = KVTClubManager::IsValidBadge(&info);
  if (n == 0) return;
  if (ui::SheetImage* sprite = m_sprBadge.Get()) sprite->spriteName = "Icon_Badge" + std::to_string(n);
  SetActive(m_trmBadge, true);
}

void KVTCtrlPopupClubInfo::OnClickBadgeInfo() {
  using R = eKVTMSGLastSeasonRankInfo;
  struct Row {
    R column;
    int limit;
    std::u16string_view key;
  };
  // Each limit is the worst rank that still earns a line. League rank 5 adds the "badge3" text and
  // rank 6 adds nothing; a rank of 0 counts as no rank.
  static constexpr Row kRows[] = {
      {R::Tournament512Rank, 2, u"badge1"}, {R::Tournament1024Rank, 2, u"badge2"}, {R::LeagueRank, 5, u"badge3"},
      {R::TQLeagueRank, 5, u"badge4"},      {R::InfinityTotalRank, 5, u"badge5"},  {R::ATeamRank, 3, u"badge6"},
  };
  std::u16string lines;
  for (const Row& row : kRows) {
    const int rank = badgeInfoSave.GetInt(row.column);
    if (rank != 0 && rank <= row.limit) lines += text::Format(u"{0}\n", Str(u"label", row.key));
  }
  kvt::club::SetLabel(m_lblBadgeInfo, lines);
  SetActive(m_trmBadgeInfo, true);
}

// Rebuilds the list from the data manager's blocked names. It runs when the popup opens in chat
// context and after each release, so rows are never patched one by one.
void KVTCtrlPopupClubInfo::OnUpdateCutoffList() {
  engine::SceneObject* root = m_ctrlCutoffRoot.Get();
  KVTCtrlList* list = m_ctrlCutoffView.Get();
  if (!root || !list) return;
  root->SetActive(true);
  list->DeleteAllItem();
  list->BeginAdd();
  if (const KVTDataManager* dm = Data()) {
    for (const auto& [key, name] : dm->m_mapCutout) {
      engine::SceneObject* row = list->Adding(m_ctrlCitoffPref);
      if (!row) continue;
      // The map key becomes the row's name and, below, the release button's parameter, which comes
      // back as the argument of OnClickCutoffRelease.
      row->SetName(std::to_string(key));
      row->SetActive(true);
      if (engine::SceneObject* title = row->FindChild("lblTitle"))
        if (auto* label = title->GetComponent<ui::TextLabel>()) label->text = name;
      if (engine::SceneObject* release = row->FindChild("btnRelease"))
        if (auto* msg = release->GetComponent<Kavetor::KVTButtonMessage>()) msg->parameter = key;
    }
  }
  list->EndAdd();
  Kavetor::KVTGridController::ArrangeGrid(list->m_grid.Get(), true);
  // With nothing to list, the panel shown at the start of this method is hidden again.
  if (list->GetVisibleChildCount() == 0) root->SetActive(false);
}

// Maps the key back to its row and takes the club name from the row's label. The name goes through
// SetCutout, the same call that OnClickCutout makes to block a club.
void KVTCtrlPopupClubInfo::OnClickCutoffRelease(int key) {
  const KVTCtrlList* list = m_ctrlCutoffView.Get();
  engine::SceneObject* row = list ? list->GetListItem(key) : nullptr;
  if (!row) return;
  engine::SceneObject* title = row->FindChild("lblTitle");
  const ui::TextLabel* label = title ? title->GetComponent<ui::TextLabel>() : nullptr;
  if (KVTDataManager* dm = KVTDataManager::inst(); dm && label) dm->SetCutout(label->text);
  // Rebuilding deletes the current rows, so the row and label pointers must not be used after this
  // call.
  OnUpdateCutoffList();
}

// An ID that does not parse becomes 0 and is refused here, as is the user's own ID. The popup
// stays open after the request.
void KVTCtrlPopupClubInfo::OnClickInvite() {
  const int id = text::ParseIntOr(m_szTargetID, 0);
  const KVTClubManager* club = KVTClubManager::inst();
  if (id <= 0 || (club && id == club->GetMyClubID())) return;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerFriendAdd(id);
}

// The block list is not rebuilt here because the popup closes; the next SetClubInfo in chat
// context reads the changed names.
void KVTCtrlPopupClubInfo::OnClickCutout() {
  if (KVTDataManager* dm = KVTDataManager::inst()) dm->SetCutout(m_szTargetName);
  Close();
}

// Opens the chat window first, which also makes this work from the friends and association
// screens, then hands it the target name as whisper receiver.
void KVTCtrlPopupClubInfo::OnClickWhisper() {
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetShown(eCtrl::PopupChatting, true);
  if (KVTCtrlPopupChatting* chat = ChatWindow()) chat->SetWhisperName(m_szTargetName);
  Close();
}

// Goes on to the whisper only if a chat window can be obtained; otherwise it just closes the
// popup.
void KVTCtrlPopupClubInfo::OnClickFriendWhisper() {
  if (ChatWindow()) {
    OnClickWhisper();
    return;
  }
  Close();
}

void KVTCtrlPopupClubInfo::OnClickSendMail() {
  KVTCtrlManager* cm = KVTCtrlManager::inst();
  if (auto* compose = cm ? cm->GetCtrl<KVTCtrlPopupEMail>(eCtrl::PopupMemoSend) : nullptr)
    compose->SetPopup(text::ParseIntOr(m_szTargetID, 0), m_szTargetName);
}

// Invites by name rather than by ID, and leaves the popup open.
void KVTCtrlPopupClubInfo::OnClickAssosiationInvitate() {
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerAssociationInvite(m_szTargetName);
}

// The deletion is left to the friends panel: it gets a message without arguments, so the target's
// ID is not passed on. If that panel is not enabled, the popup only closes.
void KVTCtrlPopupClubInfo::OnClickFriendDel() {
  const KVTPanelManager* pm = KVTPanelManager::inst();
  if (KVTPanel* friends = pm ? pm->GetEnablePanel(eKVTPanel::Friend) : nullptr) friends->sceneObject()->Send("OnClickFriendDel", {}, false);
  Close();
}

void KVTCtrlPopupClubInfo::OnClickNoManner() {
  const int id = text::ParseIntOr(m_szTargetID, 0);
  // The first two reports of a club go straight through. Once its ID is in the list twice, the
  // third and later ones ask for confirmation, and OnPopupOK continues from there.
  if (std::count(m_listReported.begin(), m_listReported.end(), id) > 1) {
    if (KVTCtrlManager* cm = KVTCtrlManager::inst())
      cm->ActivePopup(0, sceneObject(), ePopupType::Confirm, Data() ? Data()->GetPopupMessage(u"reportCaution") : u"");
    return;
  }
  NomanerReportOK();
}

// Reached directly or through the confirmation, so the ID and manner points are checked here as
// well as by the button state. With 9 points nothing is sent or recorded; 10 is enough.
void KVTCtrlPopupClubInfo::NomanerReportOK() {
  const int id = text::ParseIntOr(m_szTargetID, 0);
  const KVTClubManager* club = KVTClubManager::inst();
  if (id <= 0 || !club || club->GetMannerPoint() < kReportPoint) return;
  if (KVTWebServer* ws = KVTWebServer::inst()) ws->RequestWebServerNoMannerReport(id);
  KVTToast::Show(text::Format(ClientMessage(u"sendReport"), m_szTargetName));
  // Duplicates are kept on purpose, since OnClickNoManner counts how often an ID occurs.
  m_listReported.push_back(id);
  // Restarts the wait for all clubs, not just this one: Tick keeps the button disabled for the
  // next 600 seconds.
  m_fSubTime = Now();
  if (KVTCtrlPopupChatting* chat = ChatWindow()) chat->bReported = true;
}

void KVTCtrlPopupClubInfo::OnPopupOK(int handle) {
  // 0 is the handle OnClickNoManner passes to ActivePopup; answers to other popups are ignored.
  if (handle != 0) return;
  NomanerReportOK();
  if (KVTCtrlPopupChatting* chat = ChatWindow())
    chat->SendWhisper(m_szTargetName, text::Format(ClientMessage(u"sendReport"), m_szTargetName));
}

void KVTCtrlPopupClubInfo::OnClickExit() { Close(); }
void KVTCtrlPopupClubInfo::OnClickClubInfo() { Close(); }

// Gives back the collider taken in SetClubInfo. The target, the reported IDs and the wait are
// kept, so closing the popup does not shorten the wait.
void KVTCtrlPopupClubInfo::Close() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ReleaseCollider(sceneObject());
}

// Recomputes the report button on each tick, overriding what SetClubInfo set. After a report at
// 1000 seconds it is enabled again from 1600, given at least 10 manner points, a target other than
// the user's own club and no whisper context. m_fSubTime starts at 0, so the first report also
// waits until the clock reaches 600.
void KVTCtrlPopupClubInfo::Tick() {
  KVTCtrl::Tick();
  const float now = Now();
  m_fReportTimer = now - m_fSubTime;
  const KVTClubManager* club = KVTClubManager::inst();
  const bool waited = m_fReportTimer >= kReportWait && club && club->GetMannerPoint() > 9;
  Enable(m_btnNoManner, waited && !m_isMine && !m_isWhisper);
}

// Adds the component first, because the objects created afterwards are stored in its fields; Show,
// Enable and SetActive skip a field that is empty.
KVTCtrl* KVTCtrlPopupClubInfo::Build(engine::SceneObject* root) {
  engine::World& world = root->world();
  if (auto* layer = root->GetComponent<ui::WidgetLayer>()) layer->depth = 32;
  auto* popup = root->AddComponent<KVTCtrlPopupClubInfo>();
  using kvt::club::MakeLabel;
  popup->m_lblTargetName = MakeLabel(root, "lblTargetName", -100, 200);
  popup->m_lblTargetLevel = MakeLabel(root, "lblTargetLevel", -100, 170);
  popup->m_lblTargetNation = MakeLabel(root, "lblTargetNation", -100, 140);
  popup->m_lblTargetAssosiation = MakeLabel(root, "lblTargetAssosiation", -100, 110);
  popup->m_lblTargetTQLeague1 = MakeLabel(root, "lblTargetTQLeague1", -100, 80);
  popup->m_lblTargetTQLeague2 = MakeLabel(root, "lblTargetTQLeague2", 100, 80);
  popup->m_lblTargetWorldRaking = MakeLabel(root, "lblTargetWorldRaking", -100, 50);
  popup->m_lblToursWon = MakeLabel(root, "lblToursWon", -100, 20);
  popup->m_ctrlEmblem = KVTCtrlEmblem::Build(root, "Emblem");
  engine::SceneObject* picture = world.CreateObject("Picture", root);
  picture->AddComponent<ui::TextureImage>();
  popup->m_sprPicture = picture->AddComponent<DownloadTextureEmblem>();

  // Pairs a button field with its object name, handler name and row index. The message must be one
  // registered in the constructor, and the row must be 0 or 1 to fit the array below.
  struct ButtonDef {
    engine::Ref<ui::ImageSwapButton> KVTCtrlPopupClubInfo::*field;
    const char* name;
    const char* message;
    int row;
  };
  static const ButtonDef kButtons[] = {
      {&KVTCtrlPopupClubInfo::m_btnInvite, "btnInvite", "OnClickInvite", 0},
      {&KVTCtrlPopupClubInfo::m_btnCutOff, "btnCutOff", "OnClickCutout", 0},
      {&KVTCtrlPopupClubInfo::m_btnWhisper, "btnWhisper", "OnClickWhisper", 0},
      {&KVTCtrlPopupClubInfo::m_btnSendMemo, "btnSendMemo", "OnClickSendMail", 0},
      {&KVTCtrlPopupClubInfo::m_btnNoManner, "btnNoManner", "OnClickNoManner", 1},
      {&KVTCtrlPopupClubInfo::m_btnFriendDel, "btnFriendDel", "OnClickFriendDel", 1},
      {&KVTCtrlPopupClubInfo::m_btnAssosiationInvitate, "btnAssosiationInvitate", "OnClickAssosiationInvitate", 1},
  };
  // Two horizontal lists hold the buttons, at heights -80 and -160. Both also go into
  // m_ctrlViewButtons so that SetType can arrange them again.
  std::array<KVTCtrlList*, 2> rows{};
  for (int i = 0; i < 2; ++i) {
    kvt::shell::ListLayout layout;
    layout.viewSize = {700, 70};
    layout.cellSize = {170, 70};
    layout.movement = ui::ScrollArea::Movement::Horizontal;
    layout.cellsPerLine = 0;
    layout.scrollBar = false;
    rows[i] = kvt::shell::BuildList(root, "Buttons" + std::to_string(i + 1), layout);
    rows[i]->sceneObject()->transform().localPosition = {0, -80.0f - 80.0f * static_cast<float>(i), 0};
    popup->m_ctrlViewButtons.emplace_back(rows[i]);
  }
  for (const ButtonDef& b : kButtons) {
    engine::SceneObject* obj = kvt::club::MakeButton(rows[b.row]->GetGridRoot(), root, b.name, b.message, 0, 0);
    // Stores the component through the member pointer, which is how SetType and SetClubInfo later
    // reach the button.
    popup->*b.field = obj->AddComponent<ui::ImageSwapButton>();
  }
  kvt::club::MakeButton(root, root, "btnExit", "OnClickExit", 300, 220, 60, 60);

  engine::SceneObject* cutoff = world.CreateObject("Cutoff", root);
  cutoff->transform().localPosition = {380, 0, 0};
  kvt::shell::ListLayout cutoffLayout;
  cutoffLayout.viewSize = {260, 400};
  cutoffLayout.cellSize = {260, 50};
  popup->m_ctrlCutoffView = kvt::shell::BuildList(cutoff, "List", cutoffLayout);
  popup->m_ctrlCutoffRoot = cutoff;
  // Kept in a member and run for each row long after Build has returned, so root is captured by
  // value. OnUpdateCutoffList finds the two children by the names given here and sets each
  // button's parameter, which this template leaves unset.
  popup->m_ctrlCitoffPref = [root](engine::SceneObject* parent) {
    engine::SceneObject* row = parent->world().CreateObject("ItemCutoff", parent);
    MakeLabel(row, "lblTitle", -40, 0);
    engine::SceneObject* release = parent->world().CreateObject("btnRelease", row);
    release->transform().localPosition = {90, 0, 0};
    release->AddComponent<ui::HitBox>()->size = {70, 40, 0};
    auto* msg = release->AddComponent<Kavetor::KVTButtonMessage>();
    msg->target = root;
    msg->functionName = "OnClickCutoffRelease";
    msg->m_fCooldown = 0;
    return row;
  };

  engine::SceneObject* badge = kvt::club::MakeButton(root, root, "Badge", "OnClickBadgeInfo", 200, 160, 60, 60);
  // SetBadgeInfo changes the sprite on this image, while m_trmBadge refers to the whole object for
  // showing and hiding.
  popup->m_sprBadge = badge->GetComponent<ui::SheetImage>();
  popup->m_trmBadge = badge;
  engine::SceneObject* badgeInfo = world.CreateObject("BadgeInfo", root);
  popup->m_lblBadgeInfo = badgeInfo->AddComponent<ui::TextLabel>();
  popup->m_trmBadgeInfo = badgeInfo;
  // Both start hidden: the badge waits for a valid rank record, and its explanation for a click on
  // the badge.
  badge->SetActive(false);
  badgeInfo->SetActive(false);
  return popup;
}
