/*
 * Brings texts, pictures, visibility and listeners in line with the current language. OnCreate
 * finds the widget, registers the component and runs the virtual UpdateLocal, which reads the
 * language afresh and can therefore be repeated. Sprites and visibility flags pick their entry
 * through LanguageIndex, while the list looks up its texts by key.
 */
#include "data/KVTLocal.h"

#include "data/KVTDataManager.h"
#include "data/KVTLocalLabel.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

// The widget must be taken before the refresh, because the list and the sprite do nothing without
// one.
void KVTLocal::OnCreate() {
  TakeWidget();
  KVTDataManager::AddLocalLabel(this);
  UpdateLocal();
}

// For an array of 3, language 2 gives 2 and language 4 gives 1; for an array of 1, language 4
// gives -1, which callers must test before indexing.
int KVTLocal::LanguageIndex(size_t size) {
  const auto lang = static_cast<size_t>(KVTDataManager::GetCurrentLang());
  if (lang < size) return static_cast<int>(lang);
  return size > 1 ? 1 : -1;
}

// ---- KVTLocalList ----

void KVTLocalList::TakeWidget() { popupList = sceneObject()->GetComponent<engine::ui::DropDownList>(); }

void KVTLocalList::UpdateLocal() {
  engine::ui::DropDownList* list = popupList.Get();
  if (!list) return;
  KVTDataManager* dm = KVTDataManager::inst();
  if (!szCategory.empty() && dm) {
    // Without this, each refresh would add the entries again.
    list->Clear();
    for (const std::u16string& key : szKey) list->AddItem(dm->GetString(szCategory, key));
    if (szKey.empty()) {
      engine::Log::Warning("KVTLocalList: category without keys on " + sceneObject()->Path());
    } else {
      // Every refresh puts the selection back on the first entry.
      list->SetValue(dm->GetString(szCategory, szKey.front()));
    }
  }
  if (dm) KVTLocalLabel::ApplyLocalFont(list->customFont, *dm);
}

// ---- KVTLocalSprite ----

void KVTLocalSprite::TakeWidget() { sprite = sceneObject()->GetComponent<engine::ui::SheetImage>(); }

void KVTLocalSprite::UpdateLocal() {
  engine::ui::SheetImage* s = sprite.Get();
  if (!s) return;
  const int i = LanguageIndex(m_szName.size());
  const std::string name = i < 0 ? std::string() : m_szName[static_cast<size_t>(i)];
  if (name.empty()) {
    s->sceneObject()->SetActive(false);
    return;
  }
  // An earlier language without a picture may have hidden the object.
  s->sceneObject()->SetActive(true);
  s->spriteName = name;
}

// ---- KVTLocalEnable ----

void KVTLocalEnable::UpdateLocal() {
  const int i = LanguageIndex(enable.size());
  sceneObject()->SetActive(i >= 0 && enable[static_cast<size_t>(i)]);
}

// ---- KVTLocalFunction ----

void KVTLocalFunction::UpdateLocal() {
  engine::SceneObject* receiver = eventReceiver.Get();
  if (receiver && !functionName.empty()) receiver->Send(functionName, {}, false);
}
