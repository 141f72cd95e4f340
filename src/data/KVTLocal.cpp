#include "data/KVTLocal.h"

#include "data/KVTDataManager.h"
#include "data/KVTLocalLabel.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

void KVTLocal::OnCreate() {
  TakeWidget();
  KVTDataManager::AddLocalLabel(this);
  UpdateLocal();
}

int KVTLocal::LanguageIndex(size_t size) {
  const auto lang = static_cast<size_t>(KVTDataManager::GetCurrentLang());
  if (lang < size) return static_cast<int>(lang);
  return size > 1 ? 1 : -1;
}

// ---- KVTLocalList ----

void KVTLocalList::TakeWidget() { popupList = gameObject()->GetComponent<engine::ui::UIPopupList>(); }

void KVTLocalList::UpdateLocal() {
  engine::ui::UIPopupList* list = popupList.Get();
  if (!list) return;
  KVTDataManager* dm = KVTDataManager::inst();
  if (!szCategory.empty() && dm) {
    list->Clear();
    for (const std::u16string& key : szKey) list->AddItem(dm->GetString(szCategory, key));
    if (szKey.empty()) {
      engine::Log::Warning("KVTLocalList: category without keys on " + gameObject()->Path());
    } else {
      list->SetValue(dm->GetString(szCategory, szKey.front()));
    }
  }
  if (dm) KVTLocalLabel::ApplyLocalFont(list->trueTypeFont, *dm);
}

// ---- KVTLocalSprite ----

void KVTLocalSprite::TakeWidget() { sprite = gameObject()->GetComponent<engine::ui::UISprite>(); }

void KVTLocalSprite::UpdateLocal() {
  engine::ui::UISprite* s = sprite.Get();
  if (!s) return;
  const int i = LanguageIndex(m_szName.size());
  const std::string name = i < 0 ? std::string() : m_szName[static_cast<size_t>(i)];
  if (name.empty()) {
    s->gameObject()->SetActive(false);
    return;
  }
  s->gameObject()->SetActive(true);
  s->spriteName = name;
}

// ---- KVTLocalEnable ----

void KVTLocalEnable::UpdateLocal() {
  const int i = LanguageIndex(enable.size());
  gameObject()->SetActive(i >= 0 && enable[static_cast<size_t>(i)]);
}

// ---- KVTLocalFunction ----

void KVTLocalFunction::UpdateLocal() {
  engine::GameObject* receiver = eventReceiver.Get();
  if (receiver && !functionName.empty()) receiver->SendMessage(functionName, {}, false);
}
