/*
 * Builds the language picker and runs it from listing to applying. Build creates the widgets and
 * the row factory, and UpdateControl refills the list with that factory. A row's tap arrives by
 * name in OnClickLanguage with the row's language as parameter. The choice waits in
 * m_iSelectedNation until OnClickApply stores it and closes the popup.
 */
#include "shell/KVTCtrlPopupLanguage.h"

#include <string>

#include "data/KVTDataManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTGridController.h"
#include "shell/KVTListBuilder.h"

namespace ui = engine::ui;

// These names must match the functionName strings set in MakeRow and Build, or the taps find no
// handler.
KVTCtrlPopupLanguage::KVTCtrlPopupLanguage() {
  Handle("OnClickApply", &KVTCtrlPopupLanguage::OnClickApply);
  Handle("OnClickLanguage", &KVTCtrlPopupLanguage::OnClickLanguage);
}

void KVTCtrlPopupLanguage::OnCreate() {
  if (engine::SceneObject* row = m_prefab.Get()) row->SetActive(false);
}

void KVTCtrlPopupLanguage::UpdateControl() {
  // Apply starts disabled on each refill and comes back on through OnClickLanguage, at once if the
  // current language is among the rows.
  if (ui::ImageSwapButton* apply = m_btnSelect.Get()) apply->SetIsEnabled(false);
  KVTCtrlManager::inst()->SetCollider(sceneObject());
  m_iCurNation = static_cast<int>(KVTDataManager::GetCurrentLang());
  KVTCtrlList* list = m_ctrlView.Get();
  KVTDataManager* dm = KVTDataManager::inst();
  if (!list || !dm || !m_rowPrefab) return;
  list->DeleteAllItem();

  for (int e = 0; e < kDataStringCount; ++e) {
    const auto& lang = KVTDataManager::m_strLangList[static_cast<size_t>(e)];
    // Only languages whose third field is "1" are offered; the rest get no row.
    if (lang[2] != u"1") continue;
    engine::SceneObject* row = list->AddItem(m_rowPrefab);
    if (!row) continue;
    const bool current = e == m_iCurNation;
    // The grid sorts by name, so "0" puts the current language on top. The + 1 keeps language 0
    // from taking that name when it is not current: it becomes "1".
    row->SetName(current ? "0" : std::to_string(e + 1));
    row->SetActive(true);
    if (auto* button = row->GetComponent<Kavetor::KVTButtonMessage>()) {
      button->target = sceneObject();
      // The language travels as the parameter, not in the name, since the current row's name no
      // longer tells it.
      button->parameter = e;
    }
    if (engine::SceneObject* flag = row->FindChild("sprFlag"))
      if (auto* sprite = flag->GetComponent<ui::SheetImage>()) sprite->spriteName = engine::text::ToUtf8(lang[1]);
    if (engine::SceneObject* title = row->FindChild("lblTitle"))
      if (auto* label = title->GetComponent<ui::TextLabel>())
        label->text = dm->GetString(static_cast<eDataString>(e), u"language", u"Title");
    if (current) {
      if (auto* toggle = row->GetComponent<ui::ToggleSwitch>()) toggle->SetValue(true);
      // Called directly, so the preselection does not depend on the toggle sending a message.
      OnClickLanguage(e);
    }
  }
  // Laid out once, after all rows have the names they are sorted by.
  Kavetor::KVTGridController::ArrangeGrid(list->m_grid.Get(), true);
}

void KVTCtrlPopupLanguage::OnClickLanguage(int idx) {
  m_iSelectedNation = idx;
  if (ui::ImageSwapButton* apply = m_btnSelect.Get()) apply->SetIsEnabled(true);
}

void KVTCtrlPopupLanguage::OnClickApply() {
  // -1 is the starting value and means that no language has been picked yet.
  if (m_iSelectedNation == -1) return;
  // Set before the option file is written, so the write comes after the new language is in force.
  KVTDataManager::SetCurrentLang(static_cast<eDataString>(m_iSelectedNation));
  if (KVTDataManager* dm = KVTDataManager::inst()) dm->WriteOptionFile();
  m_bChanged = true;
  sceneObject()->SetActive(false);
  // Also clears the entry of a blocker that was never shown, which hiding the popup would not
  // release.
  KVTCtrlManager::inst()->ReleaseCollider(sceneObject());
}

namespace {

engine::SceneObject* MakeRow(engine::SceneObject* parent, bool active) {
  engine::World& world = parent->world();
  engine::SceneObject* row = world.CreateObject("objRow", parent, active);
  row->AddComponent<ui::HitBox>()->size = {400, 70, 0};
  row->AddComponent<ui::ToggleSwitch>()->group = 66;
  auto* button = row->AddComponent<Kavetor::KVTButtonMessage>();
  // No target is set here; UpdateControl aims each listed row at the popup.
  button->functionName = "OnClickLanguage";
  auto* flag = world.CreateObject("sprFlag", row)->AddComponent<ui::SheetImage>();
  flag->transform().localPosition = {-150, 0, 0};
  flag->width = flag->height = 48;
  auto* title = world.CreateObject("lblTitle", row)->AddComponent<ui::TextLabel>();
  title->width = 260;
  title->height = 40;
  return row;
}

}  // namespace

KVTCtrl* KVTCtrlPopupLanguage::Build(engine::SceneObject* root) {
  if (auto* panel = root->GetComponent<ui::WidgetLayer>()) panel->depth = 35;
  auto* popup = root->AddComponent<KVTCtrlPopupLanguage>();
  engine::World& world = root->world();
  popup->m_prefab = MakeRow(root, false);
  // Listed rows are built afresh and active by the same function as the hidden template, so a
  // change in MakeRow reaches both.
  popup->m_rowPrefab = [](engine::SceneObject* parent) { return MakeRow(parent, true); };
  kvt::shell::ListLayout layout;
  layout.viewSize = {400, 432};
  layout.cellSize = {400, 72};
  KVTCtrlList* list = kvt::shell::BuildList(root, "lstLanguage", layout);
  // Without this order the row names given in UpdateControl would not decide the places.
  list->m_grid->sorting = ui::CellGrid::Sorting::Alphabetic;
  popup->m_ctrlView = list;
  engine::SceneObject* apply = world.CreateObject("btnApply", root);
  apply->transform().localPosition = {0, -250, 0};
  apply->AddComponent<ui::HitBox>()->size = {160, 60, 0};
  auto* look = apply->AddComponent<ui::SheetImage>();
  look->width = 160;
  look->height = 60;
  popup->m_btnSelect = apply->AddComponent<ui::ImageSwapButton>();
  auto* msg = apply->AddComponent<ui::ClickRelay>();
  msg->target = root;
  msg->functionName = "OnClickApply";
  return popup;
}
