/*
 * Builds mailbox rows and fills them from mail records. Template creates the labels, the icon and
 * the two buttons; SetData then looks up the attached item, sorts it into a category and composes
 * the item, sender and time texts from the string tables. Both buttons carry the mail id, so a
 * click tells the target which mail is meant. Without the data manager, lookups give empty texts
 * and a default item.
 */
#include "social/mail/KVTCtrlItemMail.h"

#include "club/KVTClubWidgets.h"
#include "data/KVTDataManager.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/HitBox.h"
#include "social/mail/KVTSenderLabels.h"

namespace text = engine::text;

namespace {

const KVTDataManager* Data() { return KVTDataManager::inst(); }
std::u16string Str(std::u16string_view category, std::u16string_view key) {
  return Data() ? Data()->GetString(category, key) : std::u16string{};
}
std::u16string MailStr(std::u16string_view key) { return Data() ? Data()->GetMailString(u"mail", key) : std::u16string{}; }

bool IsCardKind(const std::u16string& kind) {
  return kind == u"card" || kind == u"equip" || kind == u"expcard" || kind == u"jokercard";
}

// True for 1010 to 1015, 1110 to 1115, 1210 to 1215 and 2010 to 2014; the last range is one
// shorter, so 2015 does not pass.
bool IsSkipEnabled(int id) {
  for (int base : {1010, 1110, 1210})
    if (id >= base && id <= base + 5) return true;
  return id >= 2010 && id <= 2014;
}

}  // namespace

// The order of the tests decides: a card kind gives 1 even if its iType lies in 21 to 29, and that
// range counts only for the remaining kinds.
int KVTCtrlItemMail::Category(const sDataItem& item) {
  if (item.szKeyType == u"Association_Mail") return 3;
  if (IsCardKind(item.szKeyType)) return 1;
  if (item.iType >= 21 && item.iType <= 29) return 2;
  return 3;
}

// Shows days with hours, or hours with minutes, and drops the rest by integer division: 93600
// seconds give 1 day and 2 hours, 7260 give 2 hours and 1 minute. Under an hour only minutes
// remain, so 59 seconds show as 0.
std::u16string KVTCtrlItemMail::RemainTime(int seconds) {
  const int64_t days = seconds / 86400;
  const int64_t hours = (seconds % 86400) / 3600;
  const int64_t minutes = (seconds % 86400 % 3600) / 60;
  if (days > 0) return text::Format(Str(u"remainTime", u"day"), days, hours);
  if (hours > 0) return text::Format(Str(u"remainTime", u"hour"), hours, minutes);
  return text::Format(u"{0}{1}", minutes, Str(u"time", u"min"));
}

void KVTCtrlItemMail::SetData(const CMail& mail) {
  using M = eKVTMSGMail;
  sItem = Data() ? Data()->GetItem(mail.GetInt(M::ItemID)) : sDataItem{};
  m_szSendName = mail.GetText(M::SendUserName);
  m_iParam = mail.GetInt(M::Param);
  const std::u16string& title = mail.GetText(M::Title);
  m_iTilte = text::ParseIntOr(title, 0);
  m_category = Category(sItem);
  std::u16string itemText;
  if (sItem.szKeyType == u"Association_Mail") {
    // For this kind the title is a key into the mail strings and becomes the item text; the sender
    // stays as received.
    itemText = MailStr(title);
  } else {
    // Here a title replaces the sender instead, looked up as a mail string. Only 110 keeps the
    // received name, in brackets after the text; an empty title leaves it untouched.
    if (!title.empty())
      m_szSendName = title == u"110" ? MailStr(u"110") + text::Format(u"({0})", m_szSendName) : MailStr(title);
    const std::u16string name = Str(u"item", sItem.szKeyName);
    const std::u16string description = Str(u"item", sItem.szKeyDes1);
    const int count = mail.GetInt(M::ItemCount);
    if (m_category == 1) m_bIsSkipEnable = IsSkipEnabled(sItem.iID);
    if (m_category == 2) {
      itemText = count == 1 ? name : text::Format(u"{0:n0} {1}", int64_t{count}, name);
    } else if (sItem.szKeyDes1 != u"_empty") {
      // A nonzero param adds a player string chosen by its last three digits: 12045 looks up 45.
      itemText = m_iParam != 0 ? text::Format(u"{0}({1}-{2})", name, description,
                                              Data() ? Data()->GetString(u"player", m_iParam % 1000) : std::u16string{})
                               : text::Format(u"{0}({1})", name, description);
    } else {
      itemText = name;
    }
  }
  kvt::club::SetLabel(m_lblContent1, itemText);
  kvt::social::SetSender(m_lblDash, m_lblContent2, m_szSendName);
  kvt::club::SetLabel(m_lblLimit, RemainTime(mail.GetInt(M::RemainTime)));
  m_szItemName = itemText;
  if (auto* icon = m_sprItem.Get()) icon->spriteName = "Icon_Item_" + text::ToUtf8(sItem.szKeyType);
  const int id = mail.GetInt(M::ID);
  if (auto* get = m_btnGet.Get()) get->parameter = id;
  if (auto* del = m_btnDel.Get()) del->parameter = id;
}

KVTRowTemplate KVTCtrlItemMail::Template(engine::SceneObject* target) {
  // The returned function keeps the raw target pointer, so target must still exist whenever a row
  // is built.
  return [target](engine::SceneObject* parent) {
    engine::World& world = parent->world();
    engine::SceneObject* row = world.CreateObject("ItemMail", parent);
    auto* item = row->AddComponent<KVTCtrlItemMail>();
    item->m_lblContent1 = kvt::club::MakeLabel(row, "lblContent1", -120, 20);
    kvt::social::MakeSenderLabels(row, "lblContent2", -120, -10, item->m_lblDash, item->m_lblContent2);
    item->m_lblLimit = kvt::club::MakeLabel(row, "lblLimit", -120, -35);
    item->m_sprItem = world.CreateObject("sprItem", row)->AddComponent<engine::ui::SheetImage>();
    auto button = [&](const char* name, const char* function, float x) {
      engine::SceneObject* obj = world.CreateObject(name, row);
      obj->transform().localPosition = {x, 0, 0};
      obj->AddComponent<engine::ui::HitBox>()->size = {80, 50, 0};
      auto* msg = obj->AddComponent<Kavetor::KVTButtonMessage>();
      msg->target = target;
      msg->functionName = function;
      msg->m_fCooldown = 0;
      return msg;
    };
    item->m_btnGet = button("btnGet", "OnClickMailGet", 150);
    item->m_btnDel = button("btnDel", "OnClickMailDel", 240);
    return row;
  };
}
