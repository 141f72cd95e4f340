#pragma once
// The mode screens over the local test server, with the live match built: a logged-in club
// whose points and inventory the tests set, replies written as the server writes them, and the
// requests the server received read back field by field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/ui/InputRouter.h"
#include "live/KVTLiveManager.h"
#include "live/KVTLiveMarshalling.h"
#include "live/KVTLiveScene.h"
#include "live/KVTLiveTeam.h"
#include "server/ServerFixture.h"

namespace kvt::test {

class ModesFixture : public ServerFixture {
 protected:
  ModesFixture() {
    KVTLiveManager::ResetClassSettings();
    KVTLiveTeam::m_OpponentTeam.reset();
    KVTLiveMarshalling::UseTable(nullptr);
    KVTLiveMarshalling::SetLibraryFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "app");
    kvt::live::BuildLive(tw.world());
    server.AnswerCatalogue();
    tw.RunFrame();
    engine::Random::Seed(7);
  }
  ~ModesFixture() override {
    KVTLiveMarshalling::SetLibraryFolder({});
    KVTLiveManager::ResetClassSettings();
    KVTLiveTeam::m_OpponentTeam.reset();
    KVTDataManager::m_bMacroChecking = false;
  }

  // Logged in, past the first 3 s, with these points.
  void Ready(int matchPoints, int conditionPoints, int level = 10) {
    Login(3);
    tw.RunSeconds(3.1f);
    SetPoints(matchPoints, conditionPoints, level);
    trace.clear();
  }
  void SetPoints(int matchPoints, int conditionPoints, int level = 10) {
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::MatchPoint, matchPoints);
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::ConditionPoint, conditionPoints);
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::Level, level);
  }
  void SetTickets(int count) {
    CInventory ticket;
    ticket.SetInt(eKVTMSGInventory::InventoryItemID, 102);
    ticket.SetInt(eKVTMSGInventory::InventoryItemCount, count);
    club()->m_listInven = std::vector<CInventory>{ticket};
  }

  // A reply of `kind` with this result, Param and body.
  void Answer(eKVTMessage kind, const nlohmann::json& body, int param = 0, int result = 0) {
    server.AnswerJson(std::string(KVTMessageTable::GetName(kind)),
                      TestGameServer::Envelope(KVTMessageTable::Code(kind), result, param, body.is_null() ? "" : body.dump()));
  }
  // A row of `columns` texts "0" with some set.
  static nlohmann::json Row(int columns, const std::vector<std::pair<int, std::string>>& set) {
    nlohmann::json row = nlohmann::json::array();
    for (int c = 0; c < columns; ++c) row.push_back("0");
    for (auto& [c, v] : set) row[static_cast<size_t>(c)] = v;
    return row;
  }

  // Taps as a user does, then waits out the buttons' one-second cool-down.
  void TapObj(engine::SceneObject* obj) {
    ASSERT_NE(obj, nullptr);
    ASSERT_TRUE(engine::ui::InputRouter::Tap(obj)) << engine::ui::InputRouter::LastRefusal() << " " << obj->Path();
    tw.RunFrames(2);
    tw.RunSeconds(1.0f);
  }
  void TapOK() { TapObj(cm()->sceneObject()->Find("PopupMsg/btnOK")); }
  void TapCancel() { TapObj(cm()->sceneObject()->Find("PopupMsg/btnCancel")); }

  // A field of the last request of `kind` the server received, as text.
  std::string Sent(const std::string& kind, const std::string& field, size_t back = 0) {
    const auto all = server.Received(kind);
    if (all.size() <= back) return "<none>";
    const nlohmann::json data = nlohmann::json::parse(all[all.size() - 1 - back].data.value_or("{}"));
    if (!data.contains(field)) return "<missing>";
    return data[field].is_string() ? data[field].get<std::string>() : data[field].dump();
  }
  std::string Popup(int handle, const std::u16string& text) { return "Confirm handle " + std::to_string(handle) + ": " + Utf8(text); }
  std::u16string PopupMsg(const char16_t* key) { return dm()->GetPopupMessage(key); }
  std::u16string ClientMsg(const char16_t* key) { return dm()->GetClientMessage(key); }
};

}  // namespace kvt::test
