/*
 * Builds equipment rows and fills them from storage records. A list runs a row template that ends
 * in Make, AddTo names the new row by its item id, and SetData copies the record and pushes it
 * into the labels, the icon and the buttons. From then on the id ties everything together: lists
 * find a row by it, and the buttons send it to the popup or screen that owns the list. Parts a
 * layout lacks are skipped, so one class serves several layouts.
 */
#include "economy/equipment/KVTCtrlItemCabinet.h"

#include <string>

#include "club/KVTCtrlFieldItemRows.h"
#include "economy/equipment/KVTEquipText.h"
#include "engine/World.h"
#include "engine/ui/UI.h"
#include "platform/KVTGPGSManager.h"
#include "shell/KVTCtrlList.h"

namespace {

constexpr int kAchievementGrade = 4;  // grades above it (S, SS) report the achievement

}  // namespace

int KVTCtrlItemCabinet::GetID() const { return m_data.GetInt(eKVTMSGCabinet::ID); }

KVTCtrlItemCabinet* KVTCtrlItemCabinet::InList(const KVTCtrlList* list, int id) {
  engine::SceneObject* row = list ? list->GetListItem(id) : nullptr;
  return row ? row->GetComponent<KVTCtrlItemCabinet>() : nullptr;
}

// The object is returned even if the template made it without a KVTCtrlItemCabinet; it is then
// named and active but unfilled.
engine::SceneObject* KVTCtrlItemCabinet::AddTo(KVTCtrlList& list, const KVTRowTemplate& prefab, const CCabinet& record) {
  engine::SceneObject* row = list.Adding(prefab);
  if (!row) return nullptr;
  row->SetName(std::to_string(record.GetInt(eKVTMSGCabinet::ID)));
  row->SetActive(true);
  if (auto* item = row->GetComponent<KVTCtrlItemCabinet>()) item->SetData(record);
  return row;
}

// Compares the raw param of each record with the one the row holds, so unchanged rows are not
// redrawn. Records without a row are passed over, and rows whose item is absent from the list stay
// as they are: this neither adds nor removes.
void KVTCtrlItemCabinet::RefillChanged(const KVTCtrlList* list, const CCabinetList& items) {
  for (const CCabinet& record : items.cCabinet)
    if (KVTCtrlItemCabinet* row = InList(list, record.GetInt(eKVTMSGCabinet::ID)); row && row->m_data.param != record.param)
      row->SetData(record);
}

KVTCtrlFieldItemEquip* KVTCtrlItemCabinet::Icon() const {
  engine::SceneObject* holder = m_trmAttach.Get();
  if (!holder) return nullptr;
  // The icon is made on first use and only while the holder is empty; later calls find it as child
  // 0. Another object placed first under the holder would therefore hide the icon from this
  // lookup.
  if (holder->ChildCount() == 0 && m_ctrlPrefabIcon) m_ctrlPrefabIcon(holder);
  engine::SceneObject* first = holder->ChildCount() > 0 ? holder->Child(0) : nullptr;
  return first ? first->GetComponent<KVTCtrlFieldItemEquip>() : nullptr;
}

void KVTCtrlItemCabinet::SetData(const CCabinet& data) {
  m_data = data;
  m_iType = data.GetInt(eKVTMSGCabinet::Type);
  m_iGrade = data.GetInt(eKVTMSGCabinet::Grade);
  const int wear = data.GetInt(eKVTMSGCabinet::WearType);
  const int pos = data.GetInt(eKVTMSGCabinet::PosType);
  const int level = data.GetInt(eKVTMSGCabinet::Level);
  // Grade 4 reports nothing and grade 5 does. The report is repeated each time such a row is
  // filled, not once per item.
  if (m_iGrade > kAchievementGrade && KVTGPGSManager::HasInstance())
    KVTGPGSManager::inst()->AchievementComplete(eKVTGPGSAchievement::Achievement7);

  KVTGlobal::Ability abil{};
  KVTGlobal::CalcItemAbility(abil, m_iType, wear, pos, m_iGrade, level, 0, 0, -1);
  if (engine::ui::TextLabel* l = m_lblAbility.Get()) l->text = kvt::economy::AbilityLines(abil);

  if (engine::ui::TextLabel* l = m_lblContent.Get()) {
    l->text = kvt::economy::ItemNameLine(m_iType, wear, pos, m_iGrade, level);
    // The item name is taken from the label's finished text, so a row without a name label ends up
    // with an empty name.
    m_szItemName = l->text;
  } else {
    m_szItemName.clear();
  }
  if (KVTCtrlFieldItemEquip* icon = Icon()) icon->SetData(m_iType, wear, pos, m_iGrade, level, -1, 0);
  const int id = GetID();
  // Handlers such as OnClickCabientDesc receive this parameter as their item id, so it has to be
  // renewed whenever the row takes another record.
  if (Kavetor::KVTButtonMessage* b = m_btnDesc.Get()) b->parameter = id;
  if (Kavetor::KVTButtonMessage* b = m_btnRow.Get()) b->parameter = id;
  // Shifts the wear slot by one because 0 stands for all: slot 0 becomes category 1 and slot 2
  // becomes 3. Any other value keeps the category the row had before.
  if (wear >= 0 && wear <= 2) m_category = wear + 1;
}

void KVTCtrlItemCabinet::SetChecked(bool on) {
  if (engine::ui::ToggleSwitch* t = m_toggle.Get()) t->Set(on, false);
  if (on) return;
  // The mark is looked up by name, apart from the toggle, so a row without a toggle can still have
  // it cleared.
  if (engine::SceneObject* check = sceneObject()->FindChild("sprCheck"))
    if (auto* sprite = check->GetComponent<engine::ui::SheetImage>()) sprite->SetAlpha(0);
}

namespace {

Kavetor::KVTButtonMessage* MessageButton(engine::SceneObject* obj, engine::SceneObject* target, const std::string& message) {
  // An object that already has a hit box keeps its size. Make relies on this: the row gets its 400
  // by 100 box first, and only the details button receives the 80 by 60 default.
  if (!obj->GetComponent<engine::ui::HitBox>()) obj->AddComponent<engine::ui::HitBox>()->size = {80, 60, 0};
  auto* b = obj->AddComponent<Kavetor::KVTButtonMessage>();
  b->target = target;
  b->functionName = message;
  b->m_fCooldown = 0;
  return b;
}

}  // namespace

engine::SceneObject* KVTCtrlItemCabinet::MakeIcon(engine::SceneObject* parent, const std::string& name) {
  engine::World& w = parent->world();
  engine::SceneObject* o = w.CreateObject(name, parent);
  auto* icon = o->AddComponent<KVTCtrlFieldItemEquip>();
  icon->m_sprIcon = w.CreateObject("sprIcon", o)->AddComponent<engine::ui::SheetImage>();
  icon->m_sprBack = w.CreateObject("sprBack", o)->AddComponent<engine::ui::SheetImage>();
  icon->m_lblGrade = w.CreateObject("lblGrade", o)->AddComponent<engine::ui::TextLabel>();
  icon->m_lblLevel = w.CreateObject("lblLevel", o)->AddComponent<engine::ui::TextLabel>();
  return o;
}

engine::SceneObject* KVTCtrlItemCabinet::Make(engine::SceneObject* parent, engine::SceneObject* target,
                                              const std::string& rowMessage, const std::string& descMessage) {
  engine::World& w = parent->world();
  engine::SceneObject* row = w.CreateObject("row", parent);
  row->AddComponent<engine::ui::HitBox>()->size = {400, 100, 0};
  auto* item = row->AddComponent<KVTCtrlItemCabinet>();
  // With an empty message the button reference stays unset, and SetData then skips that button.
  if (!rowMessage.empty()) item->m_btnRow = MessageButton(row, target, rowMessage);
  auto* toggle = row->AddComponent<engine::ui::ToggleSwitch>();
  toggle->allowAllOff = true;
  item->m_toggle = toggle;
  item->m_lblContent = w.CreateObject("lblContent", row)->AddComponent<engine::ui::TextLabel>();
  item->m_lblAbility = w.CreateObject("lblAbility", row)->AddComponent<engine::ui::TextLabel>();
  w.CreateObject("sprCheck", row)->AddComponent<engine::ui::SheetImage>();
  item->m_trmAttach = w.CreateObject("Attach", row);
  // Only stored here; the icon itself is made when SetData first calls Icon.
  item->m_ctrlPrefabIcon = [](engine::SceneObject* holder) { return MakeIcon(holder); };
  if (!descMessage.empty()) {
    engine::SceneObject* desc = w.CreateObject("btnDesc", row);
    desc->transform().localPosition = {160, 0, 0};
    item->m_btnDesc = MessageButton(desc, target, descMessage);
  }
  return row;
}
