/*
 * Holds the behaviour of several small list helpers that do not depend on each other. The progress
 * icon and the scroll cover set sprites from plain values, and the list box adds rows through the
 * grid's KVTGridExtention and scrolls through KVTGridController. The option row and the drag
 * forwarder register their handlers by message name in their constructors.
 */
#include "shell/KVTListCompanions.h"

#include <algorithm>
#include <any>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/SpringSlide.h"
#include "shell/KVTGridController.h"

using engine::SceneObject;

void KVTCtrlProgressIcon::SetProgress(int max, int curProgress) {
  // The background list sets the range, so a fill without a background slot is left untouched.
  // SetProgress(5, 2) shows backgrounds 0 to 4 and fills 0 and 1.
  for (size_t i = 0; i < m_sprProgressBack.size(); ++i) {
    SceneObject* back = m_sprProgressBack[i] ? m_sprProgressBack[i]->sceneObject() : nullptr;
    SceneObject* fill = i < m_sprProgress.size() && m_sprProgress[i] ? m_sprProgress[i]->sceneObject() : nullptr;
    const int at = static_cast<int>(i);
    if (back) back->SetActive(curProgress != -1 && at < max);
    if (fill) fill->SetActive(curProgress != -1 && at < curProgress);
  }
}

void KVTCtrlScrollCover::Tick() {
  KVTCtrl::Tick();
  engine::ui::SheetImage* upper = m_sprCoverUpper.Get();
  engine::ui::SheetImage* lower = m_sprCoverLower.Get();
  // The fade comes before the early returns, so a flash already begun still fades out, in about 20
  // frames from full, when the view is hidden.
  for (engine::ui::SheetImage* cover : {upper, lower})
    if (cover) cover->SetAlpha(std::max(cover->alpha() - 0.05f, 0.0f));
  engine::ui::ScrollArea* scroll = m_scroll.Get();
  if (!scroll || !upper || !lower) return;
  SceneObject* view = scroll->sceneObject();
  // A new flash needs a spring component on the view as well as a visible view.
  if (!view->GetComponent<engine::ui::SpringSlide>() || !view->IsShown()) return;
  // The clamp in the fade ends at exactly 0, which is what lets this comparison succeed.
  if (upper->alpha() != 0 || lower->alpha() != 0) return;
  engine::ui::ProgressBar* bar = scroll->verticalScrollBar();
  if (!bar) return;
  if (bar->value() == 0) upper->SetAlpha(1);
  if (bar->value() == 1) lower->SetAlpha(1);
}

void KVTCtrlListBox::OnShow() {
  KVTCtrl::OnShow();
  engine::ui::CellGrid* grid = m_grdOutput.Get();
  if (!grid) return;
  // The layout comes first so that the scroll to the end is worked out from the current rows.
  Kavetor::KVTGridController::Reposition(grid);
  if (auto* scroll = Kavetor::KVTGridController::GetDraggablePanel(grid)) scroll->SetNormalizedPosition(0, 1, true);
}

void KVTCtrlListBox::InsertNation(int index, const std::string& szCode, const std::u16string& szText) {
  engine::ui::CellGrid* grid = m_grdOutput.Get();
  // A grid without the extension on its own object gets no row.
  KVTGridExtention* ex = grid ? grid->sceneObject()->GetComponent<KVTGridExtention>() : nullptr;
  if (!ex) return;
  SceneObject* row = ex->AddItem(m_trmItemPrefab);
  if (!row) return;
  row->SetActive(true);
  if (auto* nation = row->GetComponent<KVTCtrlItemChatNation>()) {
    nation->index = index;
    nation->code = szCode;
  }
  // The text goes to the label on the row's first child, so a template with its label elsewhere
  // gives a row without this text.
  if (SceneObject* first = row->Child(0))
    if (auto* label = first->GetComponent<engine::ui::TextLabel>()) label->text = szText;
}

namespace Kavetor {

KVTListboxOption::KVTListboxOption() { Handle("OnClick", &KVTListboxOption::OnClick); }

void KVTListboxOption::OnCreate() {
  if (SceneObject* text = sceneObject()->FindChild("lblText")) {
    m_lblText = text->GetComponent<engine::ui::TextLabel>();
    m_lblLocal = text->GetComponent<KVTLocalLabel>();
  }
  if (SceneObject* bg = sceneObject()->FindChild("sprBackground")) m_sprBackground = bg->GetComponent<engine::ui::SheetImage>();
}

// These accessors tolerate missing widgets: reading gives an empty text or an alpha of 0, and
// writing does nothing.
std::u16string KVTListboxOption::lblText() const { return m_lblText ? m_lblText->text : std::u16string(); }
void KVTListboxOption::lblText(const std::u16string& text) {
  if (auto* label = m_lblText.Get()) label->text = text;
}
float KVTListboxOption::fAlpha() const { return m_sprBackground ? m_sprBackground->alpha() : 0.0f; }
void KVTListboxOption::fAlpha(float alpha) {
  if (auto* bg = m_sprBackground.Get()) bg->SetAlpha(alpha);
}

void KVTListboxOption::OnClick() {
  engine::Log::Info("KVTListboxOption: released button " + std::to_string(engine::ui::InputRouter::currentPointerId()));
}

}  // namespace Kavetor

KVTCtrlDragable::KVTCtrlDragable() {
  Handle("OnPress", &KVTCtrlDragable::OnPress);
  Handle("OnDrag", &KVTCtrlDragable::OnDrag);
}

// Only the direct parent is told, so this component must sit immediately under the row.
void KVTCtrlDragable::OnPress(bool pressed) {
  if (SceneObject* row = sceneObject()->parent()) row->Send("OnPress", pressed, false);
}

void KVTCtrlDragable::OnDrag(engine::Vector2 delta) {
  if (SceneObject* row = sceneObject()->parent()) row->Send("OnDrag", std::any(delta), false);
}
