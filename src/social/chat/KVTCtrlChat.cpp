/*
 * Shows the small chat ticker and keeps it fed. While shown, one routine polls the server and
 * another takes received rows from the shared chat store, filters them and appends them as lines.
 * Both follow bGetPrevChatList: while it is set, earlier chat is requested and handled as one
 * batch, and the first line shown clears it. After that, new rows appear one per frame and are
 * also queued for the chat window.
 */
#include "social/chat/KVTCtrlChat.h"

#include <algorithm>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/CellGrid.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/WidgetLayer.h"
#include "server/KVTWebServer.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTPanelManager.h"
#include "social/chat/KVTChattingManager.h"
#include "social/chat/KVTCtrlItemChat.h"
#include "social/chat/KVTCtrlPopupChatting.h"

namespace ui = engine::ui;

namespace {

constexpr engine::Color32 kWhite{255, 255, 255, 255};

// A missing panel manager counts as the login screen, so the routines do not start polling too
// early.
bool OnLoginScreens() {
  const KVTPanelManager* pm = KVTPanelManager::inst();
  const eKVTPanel cur = pm ? pm->GetCurPanel() : eKVTPanel::Login;
  return cur == eKVTPanel::Login || cur == eKVTPanel::CreateClub;
}

KVTClubManager* Club() { return KVTClubManager::inst(); }

bool IsCutout(const std::u16string& line) {
  const KVTDataManager* dm = KVTDataManager::inst();
  return dm && dm->IsCutout(line);
}

void SetSize(ui::Widget* w) {
  w->width = 640;
  w->height = 96;
}

}  // namespace

void KVTCtrlChat::OnCreate() {
  if (auto* bg = m_sprBG.Get()) bg->SetActive(true);
  if (auto* trans = m_sprTransBG.Get()) trans->SetActive(false);
}

// The routines end at once on the login screens and do not check again, so it takes another show
// to start them after login.
void KVTCtrlChat::OnShow() {
  KVTCtrl::OnShow();
  StartRoutine(UpdateChatList(), "UpdateChatList");
  StartRoutine(AddChatList(), "AddChatList");
}

void KVTCtrlChat::OnHide() {
  StopRoutine("UpdateChatList");
  StopRoutine("AddChatList");
}

void KVTCtrlChat::Tick() {
  const KVTPanelManager* pm = KVTPanelManager::inst();
  // On the live panel the translucent background replaces the normal one. The check runs each
  // frame, so panel changes need no notice.
  const bool live = pm && pm->IsVaildPanel(eKVTPanel::Live);
  if (auto* bg = m_sprBG.Get()) bg->SetActive(!live);
  if (auto* trans = m_sprTransBG.Get()) trans->SetActive(live);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst())
    if (auto* window = cm->GetCtrl<KVTCtrlPopupChatting>(eCtrl::PopupChatting)) window->UpdateChatPanelty(world().time().deltaTime);
}

void KVTCtrlChat::AddChatListCtrl(const CChatList& list) { KVTChattingManager::inst()->InsertChatList(list); }

void KVTCtrlChat::AddChatListCtrl(const std::u16string& text, engine::Color32 color) {
  // Filtered text is dropped before it reaches either the ticker or the window queue.
  if (IsCutout(text)) return;
  InsertText(text, color);
  KVTChattingManager::inst()->RemovePopupChatList();
}

engine::Routine KVTCtrlChat::UpdateChatList() {
  if (OnLoginScreens()) co_return;
  // Starting at the full interval makes the first request go out almost at once instead of one
  // interval later.
  m_fChatTime = kPollInterval;
  while (true) {
    m_fChatTime += world().time().deltaTime;
    // Nothing is requested while received rows are still waiting, so polling pauses until the
    // ticker has caught up.
    const bool idle = m_fChatTime > kPollInterval && KVTChattingManager::inst()->GetChatList().empty();
    if (idle && bGetPrevChatList) {
      // Steps back 50 IDs from the last one, but not below 0: 120 asks from 70, 30 asks from 0.
      KVTWebServer::inst()->RequestWebServerChatList(std::max(Club()->GetLastChatID() - 50, 0), 1);
      m_fChatTime = 0;
    } else if (idle && !KVTCtrlManager::inst()->IsShown(eCtrl::Loading)) {
      KVTWebServer::inst()->RequestWebServerChatList(Club()->GetLastChatID(), Club()->GetChannelID());
      m_fChatTime = 0;
    }
    co_await engine::WaitFrame{};
  }
}

bool KVTCtrlChat::ShowRow(const CChat& row) {
  engine::Color32 color = kWhite;
  int badge = 0;
  const std::u16string line = KVTGlobal::GetChatString(row, color, &badge);
  if (line.empty() || IsCutout(line)) return false;
  // Cleared before InsertText, which queues lines for the window only when the flag is off; in the
  // other order the first line would be missing there.
  bGetPrevChatList = false;
  InsertText(line, color, badge);
  return true;
}

engine::Routine KVTCtrlChat::AddChatList() {
  if (OnLoginScreens()) co_return;
  KVTChattingManager* store = KVTChattingManager::inst();
  while (true) {
    std::deque<CChat>& queue = store->GetChatList();
    if (bGetPrevChatList) {
      // The whole first batch in one frame, then the greeting once a line was shown.
      while (!queue.empty()) {
        const CChat row = std::move(queue.front());
        queue.pop_front();
        const int id = row.GetInt(eKVTMSGChat::ChatID);
        // A row repeating the last handled ID is skipped. The ID is stored before the row is
        // shown, so filtered rows also move the polling position forward.
        if (id == Club()->GetLastChatID()) continue;
        Club()->SetLastChatID(id);
        ShowRow(row);
      }
      // ShowRow may have cleared the flag inside the loop. If every row was filtered, it stays set
      // and earlier chat is requested again.
      if (!bGetPrevChatList) {
        const KVTDataManager* dm = KVTDataManager::inst();
        KVTGlobal::EnterChannel(dm ? dm->GetString(u"channel", 1) : std::u16string{});
      }
    } else {
      // At most one received line per frame.
      while (!queue.empty()) {
        const CChat row = std::move(queue.front());
        queue.pop_front();
        const int id = row.GetInt(eKVTMSGChat::ChatID);
        if (id == Club()->GetLastChatID()) continue;
        Club()->SetLastChatID(id);
        // Rows that show nothing do not use up the frame; the loop goes on until one line appears
        // or the queue is empty.
        if (ShowRow(row)) break;
      }
    }
    // Inserting window lines does not trim them, so the limit is applied here each frame.
    store->RemovePopupChatList();
    co_await engine::WaitFrame{};
  }
}

void KVTCtrlChat::InsertText(const std::u16string& text, engine::Color32 color, int nBadge) {
  if (!bGetPrevChatList) KVTChattingManager::inst()->InsertPopupChatList(text, color, nBadge);
  KVTCtrlItemChat::AppendLine(m_grdOutput.Get(), m_trmItemPrefab, kRows, nLineCount, bScrollBarBegin, text, color, nBadge);
}

KVTCtrl* KVTCtrlChat::Build(engine::SceneObject* root) {
  engine::World& world = root->world();
  engine::SceneObject* bg = world.CreateObject("BG", root);
  SetSize(bg->AddComponent<ui::SheetImage>());
  engine::SceneObject* trans = world.CreateObject("TransBG", root);
  SetSize(trans->AddComponent<ui::SheetImage>());
  trans->SetActive(false);
  engine::SceneObject* viewObj = world.CreateObject("View", root);
  auto* panel = viewObj->AddComponent<ui::WidgetLayer>();
  panel->clipping = ui::Clipping::SoftClip;
  // The clip height of 90 fits three rows of the 30-high grid cells set below.
  panel->clipSize = {620, 90};
  auto* view = viewObj->AddComponent<ui::ScrollArea>();
  view->movement = ui::ScrollArea::Movement::Vertical;
  view->dragEffect = ui::ScrollArea::DragEffect::Momentum;
  view->SetVerticalScrollBar(world.CreateObject("Bar", root)->AddComponent<ui::ScrollBar>());
  engine::SceneObject* gridObj = world.CreateObject("Grid", viewObj);
  gridObj->transform().localPosition = {0, 30, 0};
  auto* grid = gridObj->AddComponent<ui::CellGrid>();
  grid->arrangement = ui::CellGrid::Arrangement::Horizontal;
  grid->cellsPerLine = 1;
  grid->cellWidth = 620;
  grid->cellHeight = 30;
  auto* rows = gridObj->AddComponent<KVTGridExtention>();
  auto* chat = root->AddComponent<KVTCtrlChat>();
  chat->m_sprBG = bg;
  chat->m_sprTransBG = trans;
  chat->m_grdOutput = rows;
  chat->m_trmItemPrefab = {KVTCtrlItemChat::Template(true, false), KVTCtrlItemChat::Template(true, true)};
  return chat;
}
