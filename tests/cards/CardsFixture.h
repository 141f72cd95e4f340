#pragma once
// The card screen in the game scene, logged in at the local test server with a roster of cards
// chosen per test.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "../squad/SquadFixture.h"
#include "cards/KVTCtrlPopupDetail.h"
#include "cards/KVTPanelPlayer.h"
#include "cards/growth/KVTCtrlPopupAddup.h"
#include "cards/growth/KVTCtrlPopupCombine.h"
#include "cards/growth/KVTCtrlPopupEnhance.h"
#include "cards/growth/KVTCtrlPopupExpAdd.h"

namespace kvt::test {

// Grades: 1 D, 2 C, 3 B, 4 A, 5 S, 6 SS. Card types: 1 normal, 2 hero, 11 EXP, 12 joker.
struct CardRow {
  int id;
  int slot = 1000;  // Formation column: 0-32 squad, 999 camp, 1000 reserve, 1001 EXP, 1002 joker
  int grade = 3;
  int reinforce = 0;
  int level = 10;
  int maxLevel = 30;
  int cardType = 1;
  int lock = 0;
  int license = 0;  // 0: 10000 + id
  int position = 1;
  int exp = 0;      // GradeExp
  int levelExp = 0;
};

inline nlohmann::json CardsFixtureRows(const std::vector<CardRow>& cards) {
  constexpr int kPlayerColumns = 83;
  nlohmann::json players = nlohmann::json::array();
  for (const CardRow& c : cards) {
    nlohmann::json row = nlohmann::json::array();
    for (int col = 0; col < kPlayerColumns; ++col) row.push_back("0");
    row[0] = std::to_string(c.id);
    row[1] = "1234";
    row[3] = std::to_string(c.license ? c.license : 10000 + c.id);
    row[4] = std::to_string(c.cardType);
    row[5] = std::to_string(c.grade);
    row[6] = std::to_string(c.exp);
    row[7] = "P" + std::to_string(c.id);
    row[10] = std::to_string(c.level);
    row[11] = std::to_string(c.levelExp);
    row[12] = std::to_string(c.maxLevel);
    row[13] = std::to_string(c.reinforce);
    row[14] = std::to_string(c.slot);
    row[38] = std::to_string(c.position);
    row[82] = std::to_string(c.lock);
    players.push_back(std::move(row));
  }
  return players;
}

class CardsFixture : public SquadFixture {
 protected:
  ~CardsFixture() override {
    KVTPanelPlayer::m_targetCard.reset();
    KVTPanelPlayer::m_targetID = 0;
  }

  std::string Roster(const std::vector<CardRow>& cards) const {
    nlohmann::json reply = nlohmann::json::parse(server.TotalDataReply(0));
    reply["PlayerList"] = Rows(cards);
    reply["ClubInfo"][19] = "100000";  // SP
    return reply.dump();
  }
  static nlohmann::json Rows(const std::vector<CardRow>& cards) { return CardsFixtureRows(cards); }

  // A full squad of grade D cards 100-117 (slots as in FullRoster): without one every player
  // list read makes the automatic squad, which moves reserve cards into the squad.
  static std::vector<CardRow> Squad() {
    std::vector<CardRow> out;
    for (const Card& c : FullRoster())
      if (c.slot < 1000) out.push_back({c.id - 900, c.slot, 1, 0, 10, 30, 1, 0, 0, c.position});
    return out;
  }
  static std::vector<CardRow> WithSquad(std::vector<CardRow> cards) {
    for (const CardRow& c : Squad()) cards.push_back(c);
    return cards;
  }
  void Login(const std::vector<CardRow>& cards) { LoginExactly(WithSquad(cards)); }
  void LoginExactly(const std::vector<CardRow>& cards) { LoginWithReply(Roster(cards)); }
  void OpenCards() { OpenScreen<KVTPanelPlayer>(eKVTPanel::Player); }

  KVTPanelPlayer* screen() { return pm()->GetPanel<KVTPanelPlayer>(eKVTPanel::Player); }
  KVTCtrlPopupDetail* detail() { return cm()->GetCtrl<KVTCtrlPopupDetail>(eCtrl::PopupDetail); }
  KVTCtrlCard* CardOf(int id) { return screen()->GetListCard(id); }
  int TargetID() {
    const KVTTargetCard* t = KVTPanelPlayer::GetTargetCard();
    return t ? t->GetID() : 0;
  }
  // The ids of the shown list cards in list order.
  std::vector<int> Shown() {
    std::vector<int> out;
    const KVTCtrlList* list = screen()->m_ctrlView.Get();
    for (int i = 0; i < list->GetChildCount(); ++i)
      if (engine::SceneObject* row = list->GetChild(i); row && row->IsActive() && row->name() != "remove")
        if (auto* card = row->GetComponent<KVTCtrlCard>()) out.push_back(card->GetID());
    return out;
  }
  void TapCard(int id) {
    ASSERT_NE(CardOf(id), nullptr) << id;
    TapObj(CardOf(id)->sceneObject());
  }
  void TapPart(const std::string& path) { TapObj(screen()->sceneObject()->Find(path)); }
  void EnterMode(const std::string& button) {
    tw.RunFrames(1);
    TapPart("BaseButtons/" + button);
    tw.RunFrames(3);
  }
  // Shows the cards of that filter (EXP and joker cards are outside the default one).
  void Filter(eCardSortPos pos) {
    KVTCardManager::SetSort1(pos);
    tw.RunFrames(3);
  }
  std::vector<bool> Buttons() {
    KVTPanelPlayer* s = screen();
    return {s->m_btnAddup->isEnabled(), s->m_btnEnhance->isEnabled(), s->m_btnCombine->isEnabled(),
            s->m_btnTransferExp->isEnabled()};
  }
  std::string Msg(int number) { return "toast: " + Utf8(dm()->GetClientMessage(number)); }
  std::string Msg(const std::u16string& key) { return "toast: " + Utf8(dm()->GetClientMessage(key)); }
  bool Toasted(const std::string& line) { return std::find(trace.begin(), trace.end(), line) != trace.end(); }
  int Toasts() {
    return static_cast<int>(std::count_if(trace.begin(), trace.end(), [](const std::string& l) { return l.rfind("toast: ", 0) == 0; }));
  }
};

}  // namespace kvt::test

namespace kvt::test {

// The MyClubData reply carrying these cards.
inline std::string ClubDataReply(const TestGameServer& server, const std::vector<CardRow>& cards) {
  nlohmann::json reply = nlohmann::json::parse(server.TotalDataReply(0));
  reply["Message"] = *TestGameServer::CodeOf("MyClubData");
  reply["ClubInfo"][19] = "100000";  // SP
  reply["PlayerList"] = nlohmann::json::array();
  for (const auto& row : CardsFixtureRows(cards)) reply["PlayerList"].push_back(row);
  return reply.dump();
}

}  // namespace kvt::test
