/*
 * Fills memo rows with the sending time and the sender, and builds the row objects. Template
 * leaves the buttons without a function name; SetMemoData supplies it together with the memo id,
 * so a row has to be filled before its clicks can name a handler.
 */
#include "social/mail/KVTCtrlItemMemo.h"

#include "club/KVTClubWidgets.h"
#include "data/KVTDataManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/HitBox.h"
#include "social/mail/KVTSenderLabels.h"

void KVTCtrlItemMemo::SetMemoData(const CMemo& memo) {
  m_szSendName = memo.GetText(eKVTMSGMemo::SendUserName);
  kvt::club::SetLabel(m_lblContent1, memo.GetText(eKVTMSGMemo::RegTime));
  kvt::social::SetSender(m_lblDash, m_lblContent2, m_szSendName);
  // The inherited fields are filled too: each memo gets the same category, and the sender's name
  // serves as the item name.
  m_category = kCategory;
  m_szItemName = m_szSendName;
  const int id = memo.GetInt(eKVTMSGMemo::ID);
  if (auto* get = m_btnGet.Get()) {
    get->functionName = "OnClickMemoGet";
    get->parameter = id;
  }
  if (auto* del = m_btnDel.Get()) {
    del->functionName = "OnClickMemoDel";
    del->parameter = id;
  }
}

KVTRowTemplate KVTCtrlItemMemo::Template(engine::SceneObject* target) {
  // Captures by value because it runs after Template has returned; the button helper inside can
  // capture by reference, being used only during the call.
  return [target](engine::SceneObject* parent) {
    engine::World& world = parent->world();
    engine::SceneObject* row = world.CreateObject("ItemMemo", parent);
    auto* item = row->AddComponent<KVTCtrlItemMemo>();
    item->m_lblContent1 = kvt::club::MakeLabel(row, "lblContent1", -150, 15);
    kvt::social::MakeSenderLabels(row, "lblContent2", -150, -15, item->m_lblDash, item->m_lblContent2);
    auto button = [&](const char* name, float x) {
      engine::SceneObject* obj = world.CreateObject(name, row);
      obj->transform().localPosition = {x, 0, 0};
      obj->AddComponent<engine::ui::HitBox>()->size = {80, 50, 0};
      auto* msg = obj->AddComponent<Kavetor::KVTButtonMessage>();
      msg->target = target;
      msg->m_fCooldown = 0;
      return msg;
    };
    item->m_btnGet = button("btnGet", 100);
    item->m_btnDel = button("btnDel", 190);
    return row;
  };
}
