#include "shell/KVTCtrlPopupLanguage.h"

#include <string>

#include "data/KVTDataManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/UI.h"
#include "shell/KVTCtrlManager.h"

namespace ui = engine::ui;

KVTCtrlPopupLanguage::KVTCtrlPopupLanguage() {
  Handle("OnClickApply", &KVTCtrlPopupLanguage::OnClickApply);
  Handle("OnClickLanguage", &KVTCtrlPopupLanguage::OnClickLanguage);
}

void KVTCtrlPopupLanguage::OnCreate() {
  if (engine::GameObject* row = m_prefab.Get()) row->SetActive(false);
}

void KVTCtrlPopupLanguage::UpdateControl() {
  if (ui::UIImageButton* apply = m_btnSelect.Get()) apply->SetIsEnabled(false);
  KVTCtrlManager::inst()->SetCollider(gameObject());
  m_iCurNation = static_cast<int>(KVTDataManager::GetCurrentLang());
  ui::UIGrid* grid = m_ctrlView.Get();
  KVTDataManager* dm = KVTDataManager::inst();
  if (!grid || !dm || !m_rowPrefab) return;
  engine::GameObject* view = grid->gameObject();
  for (auto& row : view->children()) world().Destroy(row.get());

  for (int e = 0; e < kDataStringCount; ++e) {
    const auto& lang = KVTDataManager::m_strLangList[static_cast<size_t>(e)];
    if (lang[2] != u"1") continue;
    engine::GameObject* row = m_rowPrefab(view);
    if (!row) continue;
    const bool current = e == m_iCurNation;
    row->SetName(current ? "0" : std::to_string(e + 1));
    row->SetActive(true);
    Row* button = row->GetComponent<Row>();
    if (!button) button = row->AddComponent<Row>();
    button->language = e;
    button->popup = this;
    if (engine::GameObject* flag = row->FindChild("sprFlag"))
      if (auto* sprite = flag->GetComponent<ui::UISprite>()) sprite->spriteName = engine::text::ToUtf8(lang[1]);
    if (engine::GameObject* title = row->FindChild("lblTitle"))
      if (auto* label = title->GetComponent<ui::UILabel>())
        label->text = dm->GetString(static_cast<eDataString>(e), u"language", u"Title");
    if (current) {
      if (auto* toggle = row->GetComponent<ui::UIToggle>()) toggle->SetValue(true);
      OnClickLanguage(e);
    }
  }
  grid->Reposition();
  if (auto* scroll = view->GetComponentInParent<ui::UIScrollView>()) scroll->ResetPosition();
}

void KVTCtrlPopupLanguage::OnClickLanguage(int idx) {
  m_iSelectedNation = idx;
  if (ui::UIImageButton* apply = m_btnSelect.Get()) apply->SetIsEnabled(true);
}

void KVTCtrlPopupLanguage::OnClickApply() {
  if (m_iSelectedNation == -1) return;
  KVTDataManager::SetCurrentLang(static_cast<eDataString>(m_iSelectedNation));
  if (KVTDataManager* dm = KVTDataManager::inst()) dm->WriteOptionFile();
  m_bChanged = true;
  gameObject()->SetActive(false);
  KVTCtrlManager::inst()->ReleaseCollider(gameObject());
}

namespace {

engine::GameObject* MakeRow(engine::GameObject* parent, bool active) {
  engine::World& world = parent->world();
  engine::GameObject* row = world.CreateObject("objRow", parent, active);
  row->AddComponent<ui::BoxCollider>()->size = {400, 70, 0};
  row->AddComponent<ui::UIToggle>()->group = 66;
  row->AddComponent<KVTCtrlPopupLanguage::Row>();
  auto* flag = world.CreateObject("sprFlag", row)->AddComponent<ui::UISprite>();
  flag->transform().localPosition = {-150, 0, 0};
  flag->width = flag->height = 48;
  auto* title = world.CreateObject("lblTitle", row)->AddComponent<ui::UILabel>();
  title->width = 260;
  title->height = 40;
  return row;
}

}  // namespace

KVTCtrl* KVTCtrlPopupLanguage::Build(engine::GameObject* root) {
  if (auto* panel = root->GetComponent<ui::UIPanel>()) panel->depth = 35;
  auto* popup = root->AddComponent<KVTCtrlPopupLanguage>();
  engine::World& world = root->world();
  popup->m_prefab = MakeRow(root, false);
  popup->m_rowPrefab = [](engine::GameObject* parent) { return MakeRow(parent, true); };
  engine::GameObject* scroll = world.CreateObject("scrLanguage", root);
  scroll->transform().localPosition = {0, 150, 0};
  scroll->AddComponent<ui::UIPanel>();
  scroll->AddComponent<ui::UIScrollView>();
  auto* grid = world.CreateObject("grdLanguage", scroll)->AddComponent<ui::UIGrid>();
  grid->arrangement = ui::UIGrid::Arrangement::Horizontal;
  grid->maxPerLine = 1;
  grid->cellWidth = 400;
  grid->cellHeight = 72;
  grid->sorting = ui::UIGrid::Sorting::Alphabetic;
  popup->m_ctrlView = grid;
  engine::GameObject* apply = world.CreateObject("btnApply", root);
  apply->transform().localPosition = {0, -250, 0};
  apply->AddComponent<ui::BoxCollider>()->size = {160, 60, 0};
  auto* look = apply->AddComponent<ui::UISprite>();
  look->width = 160;
  look->height = 60;
  popup->m_btnSelect = apply->AddComponent<ui::UIImageButton>();
  auto* msg = apply->AddComponent<ui::UIButtonMessage>();
  msg->target = root;
  msg->functionName = "OnClickApply";
  return popup;
}
