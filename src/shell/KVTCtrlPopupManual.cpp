/*
 * Shows the manual as a list of titles beside the text of the selected one. SetPopup stores the
 * wanted category and opens the popup; UpdateControl then rebuilds the titles, selects the
 * matching one and calls OnClickTitle, which a tap on a title also reaches. OnClickTitle finds the
 * selection through the title list's checkbox group and fills the text lines. Those lines are a
 * fixed pool of rows made once, with nLineCount as the position of the next free one.
 */
#include "shell/KVTCtrlPopupManual.h"

#include <string>

#include "data/KVTDataManager.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCheckboxOption.h"
#include "shell/KVTCtrlItemManual.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

namespace ui = engine::ui;
using engine::SceneObject;

KVTCtrlPopupManual::KVTCtrlPopupManual() {
  Handle("SetPopup", &KVTCtrlPopupManual::SetPopup);
  Handle("OnClickExit", &KVTCtrlPopupManual::OnClickExit);
  Handle("OnClickTitle", &KVTCtrlPopupManual::OnClickTitle);
}

void KVTCtrlPopupManual::SetPopup(int category) {
  // Stored before the popup is shown, because UpdateControl reads it to choose the title to
  // preselect.
  m_curTitleindex = category;
  sceneObject()->SetActive(true);
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->SetCollider(sceneObject());
}

void KVTCtrlPopupManual::OnClickExit() {
  sceneObject()->SetActive(false);
  // The popup is hidden first; this call then removes the blocker's entry if the hide has not
  // already done so.
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ReleaseCollider(sceneObject());
}

void KVTCtrlPopupManual::UpdateControl() {
  KVTCtrlList* titles = m_ctrlViewTitle.Get();
  KVTCtrlList* content = m_ctrlViewContent.Get();
  if (!titles || !content) return;
  // The pool is built on the first update that has a row template. bInit stays false without one,
  // so a later update tries again.
  if (!bInit && m_ctrlPrefabContent) {
    content->BeginAdd();
    for (unsigned i = 0; i < nLineMAX; ++i)
      if (SceneObject* row = content->Adding(m_ctrlPrefabContent)) {
        // InsertText finds the rows by these names, "0" up to nLineMAX - 1.
        row->SetName(std::to_string(i));
        row->SetActive(false);
      }
    content->EndAdd();
    bInit = true;
  }

  titles->DeleteAllItem();
  const KVTDataManager* dm = KVTDataManager::inst();
  if (dm && dm->m_mapManual) {
    int count = 0;
    for (const auto& [key, row] : *dm->m_mapManual) {
      // Level 0 rows are body text, which OnClickTitle reads; levels 1 and 2 become root and sub
      // titles.
      if (row.iTitle == 0) continue;
      if (row.iTitle != 1 && row.iTitle != 2) {
        engine::Log::Warning("KVTCtrlPopupManual: manual row " + std::to_string(row.iCategory) + " has level " +
                             std::to_string(row.iTitle) + "; left out");
        continue;
      }
      const KVTRowTemplate& prefab = row.iTitle == 1 ? m_ctrlPrefabTitleRoot : m_ctrlPrefabTitleSub;
      SceneObject* obj = prefab ? titles->AddItem(prefab) : nullptr;
      if (!obj) continue;
      // count numbers only the titles really added; skipped rows and failed additions leave no
      // gap.
      if (auto* item = obj->GetComponent<KVTCtrlItemManual>()) item->SetData(row, sceneObject(), titles, count);
      // The category is kept as the row's name: the lookup of m_curTitleindex below and the
      // parsing in OnClickTitle both depend on it.
      obj->SetName(std::to_string(row.iCategory));
      ++count;
    }
  }

  SceneObject* target = titles->GetListItem(std::to_string(m_curTitleindex));
  if (target) {
    // The group's selection must be set before OnClickTitle runs, since that is where it reads the
    // chosen title.
    if (KVTCheckbox* group = titles->m_checkbox.Get()) group->kSelected(target);
    if (auto* option = target->GetComponent<KVTCheckboxOption>()) option->OnActivateCheckMark();
    OnClickTitle();
  } else {
    ClearText();  // no lines of an earlier title stay behind
  }
  Kavetor::KVTGridController::ArrangeAndPositioningGrid(titles, target, 0.15f);
}

void KVTCtrlPopupManual::OnClickTitle() {
  // Cleared ahead of every check, so an early return or a missing selection leaves an empty page
  // and not the previous text.
  ClearText();
  KVTCtrlList* titles = m_ctrlViewTitle.Get();
  KVTCtrlList* content = m_ctrlViewContent.Get();
  if (!titles || !content) return;
  KVTCheckbox* group = titles->m_checkbox.Get();
  SceneObject* selected = group ? group->kSelected() : nullptr;
  int32_t category = 0;
  // A name that is not a number counts as no selection, and no lines are added.
  if (selected && engine::text::TryParseInt(engine::text::FromUtf8(selected->name()), category)) {
    if (const KVTDataManager* dm = KVTDataManager::inst(); dm && dm->m_mapManual)
      for (const auto& [key, row] : *dm->m_mapManual) {
        // Body text belongs to a title when both categories agree in the part above the last four
        // digits: title 30200 and text 30105 both give 3. Titles within the same ten thousand
        // therefore show the same text.
        if (row.iTitle != 0 || row.iCategory / 10000 != category / 10000) continue;
        const std::u16string text = KVTCtrlItemManual::TextOf(row);
        // A text with ※ anywhere in it is wrapped whole in a colour tag; both forms end with a
        // line break.
        InsertText(text.find(u'※') != std::u16string::npos ? u"[00FFFF]" + text + u"[-]\n" : text + u"\n");
      }
  }
  ui::CellGrid* grid = content->m_grid.Get();
  if (!grid) return;
  Kavetor::KVTGridController::ArrangeGrid(grid, true);
  if (SceneObject* parent = grid->sceneObject()->parent())
    if (auto* scroll = parent->GetComponent<ui::ScrollArea>()) {
      if (ui::ProgressBar* bar = scroll->verticalScrollBar()) bar->sceneObject()->SetActive(true);
      // Runs after ArrangeGrid, so the bars are matched to the new set of lines.
      scroll->SyncBars();
    }
}

void KVTCtrlPopupManual::ClearText() {
  if (KVTCtrlList* content = m_ctrlViewContent.Get())
    for (int i = 0; i < content->GetChildCount(); ++i)
      if (SceneObject* row = content->GetChild(i)) row->SetActive(false);
  // The rows are only hidden, not deleted; setting the count back makes the next InsertText start
  // again at row "0".
  nLineCount = 0;
}

void KVTCtrlPopupManual::InsertText(const std::u16string& line, unsigned /*color*/) {
  // Lines beyond the size of the pool are dropped.
  if (nLineCount >= nLineMAX) return;
  KVTCtrlList* content = m_ctrlViewContent.Get();
  SceneObject* row = content ? content->GetListItem(std::to_string(nLineCount)) : nullptr;
  if (!row) return;
  row->SetName(std::to_string(nLineCount));
  if (auto* item = row->GetComponent<ItemChat>())
    if (ui::TextLabel* label = item->m_lblOutput.Get()) label->text = line;
  row->SetActive(true);
  // Advances only when a row was found and filled, so the count stays equal to the number of lines
  // placed.
  ++nLineCount;
}

namespace {

SceneObject* TitleRow(SceneObject* parent, int indent) {
  engine::World& world = parent->world();
  SceneObject* row = world.CreateObject("objTitle", parent, false);
  row->AddComponent<ui::HitBox>()->size = {300, 56, 0};
  auto* option = row->AddComponent<KVTCheckboxOption>();  // selects before the button message sends
  auto* button = row->AddComponent<Kavetor::KVTButtonMessage>();
  button->functionName = "OnClickTitle";
  button->m_fCooldown = 0.0f;
  SceneObject* mark = world.CreateObject("sprCheck", row);
  mark->AddComponent<ui::SheetImage>()->width = 300;
  option->m_trmCheckmark = mark;
  auto* title = world.CreateObject("lblTitle", row)->AddComponent<ui::TextLabel>();
  title->transform().localPosition = {static_cast<float>(indent), 0, 0};
  // The width shrinks by the indent: a sub title with indent 24 gets 256, a root title the full
  // 280.
  title->width = 280 - indent;
  title->height = 40;
  row->AddComponent<KVTCtrlItemManual>();
  // The row is created inactive and switched on here, once its components and children are
  // complete.
  row->SetActive(true);
  return row;
}

SceneObject* ContentRow(SceneObject* parent) {
  engine::World& world = parent->world();
  SceneObject* row = world.CreateObject("objLine", parent, false);
  auto* item = row->AddComponent<KVTCtrlPopupManual::ItemChat>();
  auto* label = world.CreateObject("lblOutput", row)->AddComponent<ui::TextLabel>();
  label->width = 560;
  label->height = 36;
  label->pivot = ui::Pivot::Left;
  // InsertText writes through this link, so a row without it would be shown with no new text.
  item->m_lblOutput = label;
  row->SetActive(true);
  return row;
}

}  // namespace

KVTCtrlPopupManual* KVTCtrlPopupManual::Build(SceneObject* root) {
  engine::World& world = root->world();
  // The depth is given only to a layer added here; a layer already on the root keeps its own.
  if (!root->GetComponent<ui::WidgetLayer>()) root->AddComponent<ui::WidgetLayer>()->depth = 35;
  auto* popup = root->AddComponent<KVTCtrlPopupManual>();
  kvt::shell::ListLayout titles;
  titles.viewSize = {300, 500};
  titles.cellSize = {300, 60};
  popup->m_ctrlViewTitle = kvt::shell::BuildList(root, "TitleList", titles);
  popup->m_ctrlViewTitle->sceneObject()->transform().localPosition = {-320, 0, 0};
  kvt::shell::ListLayout lines;
  lines.viewSize = {600, 500};
  lines.cellSize = {600, 40};
  popup->m_ctrlViewContent = kvt::shell::BuildList(root, "ContentList", lines);
  popup->m_ctrlViewContent->sceneObject()->transform().localPosition = {160, 0, 0};
  // Root and sub titles come from the same function and differ only in the indent.
  popup->m_ctrlPrefabTitleRoot = [](SceneObject* parent) { return TitleRow(parent, 0); };
  popup->m_ctrlPrefabTitleSub = [](SceneObject* parent) { return TitleRow(parent, 24); };
  popup->m_ctrlPrefabContent = [](SceneObject* parent) { return ContentRow(parent); };
  SceneObject* exit = world.CreateObject("btnExit", root);
  exit->transform().localPosition = {460, 280, 0};
  exit->AddComponent<ui::HitBox>()->size = {60, 60, 0};
  auto* msg = exit->AddComponent<ui::ClickRelay>();
  msg->target = root;
  msg->functionName = "OnClickExit";
  // Hidden once everything is built; SetPopup is what shows it.
  root->SetActive(false);
  return popup;
}
