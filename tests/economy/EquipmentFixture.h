/*
 * Builds the server's replies for the equipment screens from short item and worn lists, logs in
 * with them and drives the storage screen through real requests. The cards, worn items and SP are
 * kept in the fixture, and the login, storage and club replies are all made from them, so the
 * screens see one consistent account. A reply is turned into text when it is registered, so these
 * values must be set before the login or the answer that should carry them. Requests follow one
 * pattern: register the answer, trigger the action, wait for the request, then let its handling
 * finish.
 */
#pragma once
// The equipment screens in the game scene, logged in at the local test server with a squad of
// cards and a storage chosen per test. Items: type 1 normal, 2 magic, 3 rare; wear 0 upper,
// 1 lower, 2 shoes; position 0 GK .. 3 ST; grade 0..6; level 0..10.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <any>
#include <string>
#include <vector>

#include "../cards/CardsFixture.h"
#include "economy/KVTPanelCabinet.h"
#include "economy/equipment/KVTCtrlItemCabinet.h"
#include "economy/equipment/KVTCtrlPopupCabinet.h"
#include "economy/equipment/KVTCtrlPopupCabinetSelectItem.h"
#include "economy/equipment/KVTCtrlPopupCabinetSell.h"
#include "economy/equipment/KVTCtrlPopupItemCombine.h"
#include "economy/equipment/KVTCtrlPopupItemDesc.h"
#include "economy/equipment/KVTEquipReveal.h"
#include "engine/ui/ImageSwapButton.h"

namespace kvt::test {

// Fields left out at the end of an initialiser take the defaults: {12, 1, 2} is a normal pair of
// shoes with position 1, grade 1 and level 0.
struct Item {
  int id;
  int type = 1;
  int wear = 0;
  int pos = 1;
  int grade = 1;
  int level = 0;
};

// Equipment worn by a card: its wear slot and the item's columns.
struct Worn {
  // The order differs from Item: the wear slot comes before the type. {3101, 1, 2, 1, 3, 2, 0}
  // puts a magic lower item of position 1, grade 3 and level 2 on card 3101, with socket value 0.
  int cardID;
  int wear;
  int type = 1;
  int pos = 1;
  int grade = 1;
  int level = 0;
  int socket = -1;
};

// Records what the equipment reveals and the socket dialog are asked to show.
class RevealRecorder : public KVTCtrl {
 public:
  // One line per call in the order received, such as "combine 1 2" for a list of one item and
  // source type 2, or "upgrade 3->4 0" for old level, new level and param.
  std::vector<std::string> calls;
  RevealRecorder() {
    // Callers reach a control by the name of the call, so these names must match the ones used for
    // the real dialogs. Each handler's parameter type is the request passed under that name.
    Handle("SetPopupByCombine", &RevealRecorder::OnCombine);
    Handle("SetPopup", &RevealRecorder::OnUpgrade);
    Handle("SetSocketInfo", &RevealRecorder::OnSocket);
  }
  void OnCombine(const sEquipCombineReveal& r) {
    calls.push_back("combine " + std::to_string(r.list.nCount) + " " + std::to_string(r.targetType));
  }
  void OnUpgrade(const sEquipUpgradeReveal& r) {
    calls.push_back("upgrade " + std::to_string(r.level) + "->" + std::to_string(r.result.GetInt(eKVTMSGCabinet::Level)) +
                    " " + std::to_string(r.param));
  }
  void OnSocket(const sSocketInfoRequest& r) {
    calls.push_back("socket " + std::to_string(r.playerID) + " " + std::to_string(r.slotIndex));
  }
};

class EquipmentFixture : public CardsFixture {
 protected:
  static constexpr int kCapacity = 50;
  std::vector<CardRow> m_cards;
  std::vector<Worn> m_worn;
  // Copied into the club row each time a reply is built. Changing it later does not alter answers
  // already registered.
  int m_sp = 100000;

  // Every column is written as a string, in the server's order: ID, type, wear, position, grade,
  // level and a last column fixed at "0".
  static nlohmann::json ItemRows(const std::vector<Item>& items) {
    nlohmann::json rows = nlohmann::json::array();
    for (const Item& i : items)
      rows.push_back({std::to_string(i.id), std::to_string(i.type), std::to_string(i.wear), std::to_string(i.pos),
                      std::to_string(i.grade), std::to_string(i.level), "0"});
    return rows;
  }
  nlohmann::json PlayerRows() const {
    nlohmann::json rows = Rows(m_cards);
    for (const Worn& w : m_worn)
      for (auto& row : rows)
        if (row[0] == std::to_string(w.cardID)) {
          // Each wear slot owns six columns of the card's row, starting at 16: upper 16 to 21,
          // lower 22 to 27, shoes 28 to 33. A lower item {type 2, pos 1, grade 3, level 2, socket
          // 0} therefore fills columns 22 to 27 with 2, 1, 3, 2, 0, 0. An entry whose card is not
          // in the squad changes nothing, and a second entry for the same card and slot overwrites
          // the first.
          const int base = 16 + 6 * w.wear;
          const int values[] = {w.type, w.pos, w.grade, w.level, 0, w.socket};
          for (int k = 0; k < 6; ++k) row[base + k] = std::to_string(values[k]);
        }
    return rows;
  }
  nlohmann::json ClubRow() const {
    // Starts from the test server's standard club row, so the columns not set here keep its
    // values.
    nlohmann::json club = nlohmann::json::parse(server.TotalDataReply(0))["ClubInfo"];
    club[17] = std::to_string(kCapacity);
    club[19] = std::to_string(m_sp);
    return club;
  }
  std::string Reply(const std::string& kind, int result, int param, const nlohmann::json& extra) const {
    // The kind must be one that CodeOf knows, because its result is dereferenced directly.
    return TestGameServer::Envelope(*TestGameServer::CodeOf(kind), result, param, extra.dump());
  }
  std::string StorageReply(const std::vector<Item>& items) const {
    // Club, items and players go out together, so opening the storage keeps the SP and the worn
    // items that the login set.
    return Reply("CabinetList", 0, 0, {{"ClubInfo", ClubRow()}, {"CabinetList", ItemRows(items)}, {"PlayerList", PlayerRows()}});
  }
  std::string ClubReply() const {
    nlohmann::json reply = nlohmann::json::parse(server.TotalDataReply(0));
    // The body is copied from the full login data, so the message code has to be replaced for it
    // to count as the answer to MyClubData.
    reply["Message"] = *TestGameServer::CodeOf("MyClubData");
    reply["ClubInfo"] = ClubRow();
    reply["PlayerList"] = PlayerRows();
    return reply.dump();
  }
  void AnswerStorage(const std::vector<Item>& items) { server.AnswerJson("CabinetList", StorageReply(items)); }

  // Logs in with the squad plus `cards`, wearing `worn`.
  void LoginEquipped(const std::vector<CardRow>& cards = {}, const std::vector<Worn>& worn = {}) {
    // Both lists are stored before any reply is built, since PlayerRows reads them from the
    // fixture.
    m_cards = WithSquad(cards);
    m_worn = worn;
    nlohmann::json reply = nlohmann::json::parse(server.TotalDataReply(0));
    reply["PlayerList"] = PlayerRows();
    reply["ClubInfo"] = ClubRow();
    LoginWithReply(reply.dump());
    // Without this, a later refresh of the club data would not carry the cards, worn items and SP
    // of this login.
    server.AnswerJson("MyClubData", ClubReply());
  }
  // Waits until every request sent so far has its reply handled and the routines ran.
  void Settle() {
    ASSERT_TRUE(RunUntilIdle());
    tw.RunFrames(3);
  }
  // Enters the storage screen holding `items` and waits for its list.
  void OpenStorage(const std::vector<Item>& items) {
    // The answer must be in place before the panel changes, as entering the screen is what sends
    // the request. The count is taken first too, so the wait is for this request and not for one
    // from an earlier opening.
    AnswerStorage(items);
    const size_t before = server.Count("CabinetList");
    pm()->SetCurPanel(eKVTPanel::Cabinet);
    ASSERT_TRUE(RunUntilReceived("CabinetList", before + 1));
    Settle();
    ASSERT_TRUE(storage()->IsShown());
  }
  // Sends `kind`'s answer through `send` and waits for its handling.
  void Exchange(const std::string& kind, const std::string& answer, const std::function<void()>& send) {
    // Same order as in OpenStorage. With two earlier requests of this kind, before is 2 and the
    // wait ends only when the third arrives.
    server.AnswerJson(kind, answer);
    const size_t before = server.Count(kind);
    send();
    ASSERT_TRUE(RunUntilReceived(kind, before + 1));
    Settle();
  }
  RevealRecorder* InstallRecorder(eCtrl slot) {
    engine::SceneObject* o = tw->CreateObject("Recorder" + std::to_string(static_cast<int>(slot)), cm()->sceneObject());
    auto* r = o->AddComponent<RevealRecorder>();
    // Replaces the control in that slot, so later calls to it reach the recorder and the real
    // dialog stays shut. It needs the control manager of the running scene, so log in first.
    cm()->m_ctrlList[static_cast<size_t>(slot)] = r;
    return r;
  }
  void SetBuffs(const std::vector<int>& kinds) {
    CBuffEventInfoList list;
    for (int k : kinds) {
      CBuffEventInfo b;
      b.SetInt(eKVTMSGBuffEventInfo::BuffEventID, k);
      b.SetInt(eKVTMSGBuffEventInfo::BuffEventCool, 3600);
      list.cBuffEventInfo.push_back(b);
    }
    // The count is held apart from the list and must agree with it. An empty `kinds` clears all
    // buffs, since the whole list is replaced.
    list.nCount = static_cast<int32_t>(kinds.size());
    club()->m_cBuffList = list;
  }
  void HoldSocketItems(int count) {
    CInventory item;
    item.SetInt(eKVTMSGInventory::InventoryItemID, 101);
    item.SetInt(eKVTMSGInventory::InventoryItemCount, count);
    // Replaces the whole inventory, so this item is the only one held. A count of 0 still leaves
    // an entry for it, with nothing in it.
    club()->m_listInven = std::vector<CInventory>{item};
  }

  KVTPanelCabinet* storage() { return pm()->GetPanel<KVTPanelCabinet>(eKVTPanel::Cabinet); }
  KVTCtrlPopupItemDesc* desc() { return cm()->GetCtrl<KVTCtrlPopupItemDesc>(eCtrl::PopupItemDesc); }
  KVTCtrlPopupCabinet* choose() { return cm()->GetCtrl<KVTCtrlPopupCabinet>(eCtrl::PopupCabinet); }
  KVTCtrlPopupCabinetSell* sellGrade() { return cm()->GetCtrl<KVTCtrlPopupCabinetSell>(eCtrl::PopupCabinetSell); }
  KVTCtrlPopupItemCombine* combine() { return cm()->GetCtrl<KVTCtrlPopupItemCombine>(eCtrl::PopupItemCombine); }
  KVTCtrlPopupCabinetSelectItem* pick() { return cm()->GetCtrl<KVTCtrlPopupCabinetSelectItem>(eCtrl::PopupCabinetSelectItem); }

  // Ids of the list's rows in order; `shownOnly` leaves out rows hidden by a tab.
  static std::vector<int> RowIds(const KVTCtrlList* list, bool shownOnly = false) {
    std::vector<int> out;
    for (int i = 0; i < list->GetChildCount(); ++i) {
      engine::SceneObject* row = list->GetChild(i);
      // Empty children, children named "remove" and, on request, inactive rows are left out.
      // Without `shownOnly` a row hidden by a tab still counts as part of the list.
      if (!row || row->name() == "remove" || (shownOnly && !row->IsActive())) continue;
      if (auto* item = row->GetComponent<KVTCtrlItemCabinet>()) out.push_back(item->GetID());
    }
    return out;
  }
  std::vector<int> StorageIds(bool shownOnly = false) { return RowIds(storage()->m_ctrlView.Get(), shownOnly); }
  std::string CountText() { return Utf8(storage()->m_lblCount->text); }
  bool CombineEnabled() { return storage()->m_btnCombine->isEnabled(); }
  KVTCtrlItemCabinet* StorageRow(int id) { return storage()->GetRow(id); }
  std::string Label(const engine::Ref<engine::ui::TextLabel>& l) { return Utf8(l->text); }
  std::string Str(std::u16string_view category, std::u16string_view key) { return Utf8(dm()->GetString(category, key)); }
  std::string Str(std::u16string_view category, int number) { return Utf8(dm()->GetString(category, number)); }
  // A field of the last request of `kind` as sent ("<none>" without one, "<missing>").
  std::string Sent(const std::string& kind, const std::string& field) {
    const auto all = server.Received(kind);
    if (all.empty()) return "<none>";
    // A request without data is read as an empty object and so gives "<missing>", which tells it
    // apart from no request at all.
    const nlohmann::json data = nlohmann::json::parse(all.back().data.value_or("{}"));
    if (!data.contains(field)) return "<missing>";
    // A string comes back without quotes and any other value as its JSON text, so 11 and "11" both
    // compare equal to "11".
    return data[field].is_string() ? data[field].get<std::string>() : data[field].dump();
  }
};

}  // namespace kvt::test
