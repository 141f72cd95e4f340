#pragma once
// The shop, equipment and event dialogs in the game scene, logged in at the local test server
// with a small roster; club columns are set per test.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "../cards/CardsFixture.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/KVTAudioManager.h"

namespace kvt::test {

struct CabinetRow {
  int id;
  int type = 1;  // 1 normal, 2 magic, 3 rare
  int wear = 0;  // 0 upper, 1 lower, 2 shoes
  int pos = 1;   // GK, DF, MF, ST
  int grade = 3;
  int level = 0;
};

inline nlohmann::json CabinetRows(const std::vector<CabinetRow>& rows) {
  nlohmann::json out = nlohmann::json::array();
  for (const CabinetRow& c : rows)
    out.push_back({std::to_string(c.id), std::to_string(c.type), std::to_string(c.wear), std::to_string(c.pos),
                   std::to_string(c.grade), std::to_string(c.level), "0"});
  return out;
}

// Rows of string columns under one reply key, as the server writes them.
inline nlohmann::json StringRows(const std::vector<std::vector<std::string>>& rows) {
  nlohmann::json out = nlohmann::json::array();
  for (const auto& row : rows) out.push_back(row);
  return out;
}

class EconomyFixture : public CardsFixture {
 protected:
  static CCabinetList Cabinets(const std::vector<CabinetRow>& rows) {
    return CCabinetList(nlohmann::json{{"CabinetList", CabinetRows(rows)}});
  }
  static CCabinet Cabinet(const CabinetRow& row) { return Cabinets({row}).cCabinet.front(); }
  void SetClub(eKVTMSGClubInfo column, int value) { club()->m_cMyClubInfo.SetInt(column, value); }
  std::string Text(std::u16string_view category, std::u16string_view key) { return Utf8(dm()->GetString(category, key)); }
  std::string Label(const engine::Ref<engine::ui::TextLabel>& label) { return label ? Utf8(label->text) : std::string(); }
  // A field of the last request of that kind.
  std::string LastSent(const std::string& kind, const std::string& field) {
    const auto all = server.Received(kind);
    return all.empty() ? std::string("<none>") : Sent(all.back(), field);
  }
  // A successful reply of that kind with these keys.
  static std::string Reply(const std::string& kind, const nlohmann::json& extra, int param = 0) {
    return TestGameServer::Envelope(*TestGameServer::CodeOf(kind), 0, param, extra.dump());
  }
  bool Muted() { return Kavetor::KVTAudioManager::inst()->IsBGMMuted(); }
};

}  // namespace kvt::test
