/*
 * Shows buff notices in a list, at most one per numeric name, and hides the whole overlay when
 * none is visible. Each raise goes through TakeNotice, which activates the overlay and finds or
 * adds the row, then fills the notice, then calls Raised to arrange the list and start Watch. The
 * row's name is the key that ties these steps together: the buff kind, the association buff id or
 * kNewPlayerNotice.
 */
#include "economy/events/KVTCtrlPopupBuffDisplay.h"

#include <string>

#include "economy/events/KVTCtrlBuffDesc.h"
#include "engine/World.h"
#include "engine/ui/UI.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

KVTCtrlPopupBuffDisplay::KVTCtrlPopupBuffDisplay() {
  // The arguments travel inside a std::any, and any_cast needs the exact type. A pair of int and
  // double, for example, gives null and the call is ignored.
  SetHandler("SetPopupEventBuff", [this](const engine::CallArg& arg) {
    const std::any* a = std::get_if<std::any>(&arg);
    if (const auto* v = a ? std::any_cast<std::pair<int, float>>(a) : nullptr) SetPopupEventBuff(v->first, v->second);
  });
  SetHandler("SetPopupAssosiationBuff", [this](const engine::CallArg& arg) {
    const std::any* a = std::get_if<std::any>(&arg);
    if (const auto* v = a ? std::any_cast<std::tuple<int, int, float>>(a) : nullptr)
      SetPopupAssosiationBuff(std::get<0>(*v), std::get<1>(*v), std::get<2>(*v));
  });
  Handle("CheckNewPlayer", &KVTCtrlPopupBuffDisplay::CheckNewPlayer);
  Handle("OnSetDisableAll", &KVTCtrlPopupBuffDisplay::OnSetDisableAll);
  Handle("OnArrangeList", &KVTCtrlPopupBuffDisplay::OnArrangeList);
}

KVTCtrlBuffDesc* KVTCtrlPopupBuffDisplay::GetNotice(int name) const {
  const KVTCtrlList* view = m_ctrlView.Get();
  engine::SceneObject* row = view ? view->GetListItem(name) : nullptr;
  return row ? row->GetComponent<KVTCtrlBuffDesc>() : nullptr;
}

KVTCtrlBuffDesc* KVTCtrlPopupBuffDisplay::TakeNotice(int name) {
  sceneObject()->SetActive(true);
  // Raising a buff again reuses its row, so the notice is refilled and not doubled.
  if (KVTCtrlBuffDesc* notice = GetNotice(name)) return notice;
  KVTCtrlList* view = m_ctrlView.Get();
  engine::SceneObject* row = view && m_Pref ? view->AddItem(m_Pref) : nullptr;
  if (!row) return nullptr;
  // Replaces the template's name "notice" with the number that GetNotice searches for.
  row->SetName(std::to_string(name));
  return row->GetComponent<KVTCtrlBuffDesc>();
}

void KVTCtrlPopupBuffDisplay::Raised() {
  OnArrangeList();
  StartRoutine(Watch(), "Watch");
}

void KVTCtrlPopupBuffDisplay::SetPopupEventBuff(int eType, float delayTime) {
  if (KVTCtrlBuffDesc* notice = TakeNotice(eType)) notice->SetEventBuff(eType, u"", delayTime, sceneObject());
  // Raised runs even if no notice could be made; Watch then finds nothing visible and hides the
  // overlay that TakeNotice activated.
  Raised();
}

void KVTCtrlPopupBuffDisplay::SetPopupAssosiationBuff(int index, int level, float delayTime) {
  if (KVTCtrlBuffDesc* notice = TakeNotice(index)) notice->SetAssosiationBuff(index, u"", level, delayTime, sceneObject());
  Raised();
}

void KVTCtrlPopupBuffDisplay::SetPopupNewPlayer() {
  if (KVTCtrlBuffDesc* notice = TakeNotice(kNewPlayerNotice)) notice->SetNewPlayerData(sceneObject());
  Raised();
}

void KVTCtrlPopupBuffDisplay::CheckNewPlayer() {
  sceneObject()->SetActive(true);
  StartRoutine(NewPlayerCheck(), "NewPlayerCheck");
}

engine::Routine KVTCtrlPopupBuffDisplay::NewPlayerCheck() {
  if (m_checkCurrentEnable) {
    engine::RoutineHandle check = StartRoutine(m_checkCurrentEnable(), "CheckCurrentEnable");
    // m_canRegister has its answer only once the check has ended, so the routine waits for it
    // here.
    co_await engine::WaitRoutine{check};
  }
  // With nothing to register, the overlay is hidden only if no other notice is visible, since
  // CheckNewPlayer activated it just for this check.
  if (m_canRegister && m_canRegister())
    SetPopupNewPlayer();
  else if (m_ctrlView && m_ctrlView->GetVisibleChildCount() == 0)
    sceneObject()->SetActive(false);
}

void KVTCtrlPopupBuffDisplay::OnSetDisableAll() {
  KVTCtrlList* view = m_ctrlView.Get();
  if (!view) return;
  // Rows are hidden, not deleted, so GetNotice may still find them for reuse. A row named "remove"
  // is skipped. A running Watch sees the empty list and hides the overlay.
  for (int i = 0; i < view->GetChildCount(); ++i)
    if (engine::SceneObject* row = view->GetChild(i); row && row->IsActive() && row->name() != "remove") row->SetActive(false);
}

void KVTCtrlPopupBuffDisplay::OnArrangeList() {
  KVTCtrlList* view = m_ctrlView.Get();
  if (engine::ui::CellGrid* grid = view ? view->m_grid.Get() : nullptr) Kavetor::KVTGridController::ArrangeGrid(grid, true);
}

// Looks once a frame, so the overlay goes away soon after its last notice is hidden, whoever hid
// it.
engine::Routine KVTCtrlPopupBuffDisplay::Watch() {
  for (;;) {
    const KVTCtrlList* view = m_ctrlView.Get();
    if (!view || view->GetVisibleChildCount() == 0) {
      sceneObject()->SetActive(false);
      co_return;
    }
    co_await engine::WaitFrame{};
  }
}

KVTCtrl* KVTCtrlPopupBuffDisplay::Build(engine::SceneObject* root) {
  if (auto* layer = root->GetComponent<engine::ui::WidgetLayer>()) layer->depth = 40;
  auto* overlay = root->AddComponent<KVTCtrlPopupBuffDisplay>();
  overlay->m_ctrlView = kvt::shell::BuildList(root, "NoticeList", {{420, 400}, {420, 90}, engine::ui::ScrollArea::Movement::Vertical, 1, false});
  overlay->m_Pref = [](engine::SceneObject* parent) { return KVTCtrlBuffDesc::Make(parent, "notice", true); };
  root->SetActive(false);
  return overlay;
}
