#include "shell/KVTListCompanions.h"

#include <algorithm>
#include <any>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UICamera.h"
#include "shell/KVTGridController.h"

using engine::GameObject;

void KVTCtrlProgressIcon::SetProgress(int max, int curProgress) {
  for (size_t i = 0; i < m_sprProgressBack.size(); ++i) {
    GameObject* back = m_sprProgressBack[i] ? m_sprProgressBack[i]->gameObject() : nullptr;
    GameObject* fill = i < m_sprProgress.size() && m_sprProgress[i] ? m_sprProgress[i]->gameObject() : nullptr;
    const int at = static_cast<int>(i);
    if (back) back->SetActive(curProgress != -1 && at < max);
    if (fill) fill->SetActive(curProgress != -1 && at < curProgress);
  }
}

void KVTCtrlScrollCover::Tick() {
  KVTCtrl::Tick();
  engine::ui::UISprite* upper = m_sprCoverUpper.Get();
  engine::ui::UISprite* lower = m_sprCoverLower.Get();
  for (engine::ui::UISprite* cover : {upper, lower})
    if (cover) cover->SetAlpha(std::max(cover->alpha() - 0.05f, 0.0f));
  engine::ui::UIScrollView* scroll = m_scroll.Get();
  if (!scroll || !upper || !lower) return;
  GameObject* view = scroll->gameObject();
  if (!view->GetComponent<engine::ui::SpringPanel>() || !view->IsShown()) return;
  if (upper->alpha() != 0 || lower->alpha() != 0) return;
  engine::ui::UIProgressBar* bar = scroll->verticalScrollBar();
  if (!bar) return;
  if (bar->value() == 0) upper->SetAlpha(1);
  if (bar->value() == 1) lower->SetAlpha(1);
}

void KVTCtrlListBox::OnShow() {
  KVTCtrl::OnShow();
  engine::ui::UIGrid* grid = m_grdOutput.Get();
  if (!grid) return;
  Kavetor::KVTGridController::Reposition(grid);
  if (auto* scroll = Kavetor::KVTGridController::GetDraggablePanel(grid)) scroll->SetDragAmount(0, 1, true);
}

void KVTCtrlListBox::InsertNation(int index, const std::string& szCode, const std::u16string& szText) {
  engine::ui::UIGrid* grid = m_grdOutput.Get();
  KVTGridExtention* ex = grid ? grid->gameObject()->GetComponent<KVTGridExtention>() : nullptr;
  if (!ex) return;
  GameObject* row = ex->AddItem(m_trmItemPrefab);
  if (!row) return;
  row->SetActive(true);
  if (auto* nation = row->GetComponent<KVTCtrlItemChatNation>()) {
    nation->index = index;
    nation->code = szCode;
  }
  if (GameObject* first = row->Child(0))
    if (auto* label = first->GetComponent<engine::ui::UILabel>()) label->text = szText;
}

namespace Kavetor {

KVTListboxOption::KVTListboxOption() { Handle("OnClick", &KVTListboxOption::OnClick); }

void KVTListboxOption::OnCreate() {
  if (GameObject* text = gameObject()->FindChild("lblText")) m_lblText = text->GetComponent<engine::ui::UILabel>();
  if (GameObject* bg = gameObject()->FindChild("sprBackground")) m_sprBackground = bg->GetComponent<engine::ui::UISprite>();
}

std::u16string KVTListboxOption::lblText() const { return m_lblText ? m_lblText->text : std::u16string(); }
void KVTListboxOption::lblText(const std::u16string& text) {
  if (auto* label = m_lblText.Get()) label->text = text;
}
float KVTListboxOption::fAlpha() const { return m_sprBackground ? m_sprBackground->alpha() : 0.0f; }
void KVTListboxOption::fAlpha(float alpha) {
  if (auto* bg = m_sprBackground.Get()) bg->SetAlpha(alpha);
}

void KVTListboxOption::OnClick() {
  engine::Log::Info("KVTListboxOption: released button " + std::to_string(engine::ui::UICamera::currentTouchID()));
}

}  // namespace Kavetor

KVTCtrlDragable::KVTCtrlDragable() {
  Handle("OnPress", &KVTCtrlDragable::OnPress);
  Handle("OnDrag", &KVTCtrlDragable::OnDrag);
}

void KVTCtrlDragable::OnPress(bool pressed) {
  if (GameObject* row = gameObject()->parent()) row->SendMessage("OnPress", pressed, false);
}

void KVTCtrlDragable::OnDrag(engine::Vector2 delta) {
  if (GameObject* row = gameObject()->parent()) row->SendMessage("OnDrag", std::any(delta), false);
}
