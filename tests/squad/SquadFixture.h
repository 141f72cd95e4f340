#pragma once
// The squad screen in the game scene, logged in at the local test server with a roster of
// cards chosen per test: the server client's world (ServerFixture) plus the card manager, the
// login reply carrying the roster, and the squad screen made current.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "club/KVTCardManager.h"
#include "club/KVTCtrlCard.h"
#include "club/KVTCtrlField.h"
#include "club/KVTCtrlPopupSquadList.h"
#include "club/KVTPanelSquad.h"
#include "data/KVTDataManager.h"
#include "data/KVTFile.h"
#include "data/KVTGlobal.h"
#include "engine/text/Text.h"
#include "engine/ui/InputRouter.h"
#include "server/ServerFixture.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCheckboxOption.h"

namespace kvt::test {

struct Card {
  int id;
  int slot;      // Formation column: 0-32 in the squad, 1000 reserve
  int position;  // 0 GK, 1 DF, 2 MF, 3 ST
  int license = 0;  // 0: 10000 + id (a base player of its own)
  int grade = 3;
};

// 18 cards in the squad: 1000 the goalkeeper in slot 0; 1001-1010 field players in the
// starting eleven (slots 1, 2, 3, 4, 7, 8, 12, 13, 22, 23); 1011 a goalkeeper on the bench
// (26); 1012-1017 field players on the bench (27-32). The reserve: 1018 a goalkeeper, 1019 a
// defender.
inline std::vector<Card> FullRoster() {
  std::vector<Card> cards{{1000, 0, 0}};
  const int starters[] = {1, 2, 3, 4, 7, 8, 12, 13, 22, 23};
  for (int i = 0; i < 10; ++i) cards.push_back({1001 + i, starters[i], i < 4 ? 1 : i < 8 ? 2 : 3});
  cards.push_back({1011, 26, 0});
  for (int i = 0; i < 6; ++i) cards.push_back({1012 + i, 27 + i, 1 + i % 3});
  cards.push_back({1018, 1000, 0});
  cards.push_back({1019, 1000, 1});
  return cards;
}

class SquadFixture : public ServerFixture {
 protected:
  static constexpr int kPlayerColumns = 83;

  SquadFixture() {
    KVTGlobal::m_squadAllCnt = 1;
    KVTGlobal::m_squadSaved = 0;
    KVTGlobal::m_squadCurEdit = 0;
    KVTCardManager::m_bChangedLineup = false;
    KVTCardManager::m_bChangedJustProperty = false;
    tw.world().Build([&] { tw->CreateObject(KVTCardManager::kTypeName)->AddComponent<KVTCardManager>(); });
    tw.RunFrame();
  }
  ~SquadFixture() override {
    KVTPanelSquad::m_srcPlayer.Reset();
    KVTPanelSquad::m_destPlayer.Reset();
    KVTCardManager::m_bChangedLineup = false;
  }

  // The login reply with these cards; the club's captain is `captain`.
  std::string RosterReply(const std::vector<Card>& cards, int captain = 0) const {
    nlohmann::json reply = nlohmann::json::parse(server.TotalDataReply(0));
    nlohmann::json players = nlohmann::json::array();
    for (const Card& c : cards) {
      nlohmann::json row = nlohmann::json::array();
      for (int col = 0; col < kPlayerColumns; ++col) row.push_back("0");
      row[0] = std::to_string(c.id);
      row[1] = "1234";
      row[3] = std::to_string(c.license ? c.license : 10000 + c.id);
      row[4] = "1";
      row[5] = std::to_string(c.grade);
      row[7] = "P" + std::to_string(c.id);
      row[10] = "10";
      row[12] = "30";
      row[14] = std::to_string(c.slot);
      row[38] = std::to_string(c.position);
      players.push_back(std::move(row));
    }
    reply["PlayerList"] = std::move(players);
    reply["ClubInfo"][34] = std::to_string(captain);
    return reply.dump();
  }

  void LoginWith(const std::vector<Card>& cards, int captain = 0) { LoginWithReply(RosterReply(cards, captain)); }
  // Logs in with that login reply and waits until its lists are read; the trace starts empty.
  void LoginWithReply(const std::string& reply) {
    server.AnswerJson("MyClubTotalData", reply);
    const size_t before = server.Count("MyClubTotalData");
    ws()->RequestWebServerMyClubTotalData(1234);
    ASSERT_TRUE(RunUntilReceived("MyClubTotalData", before + 1));
    ASSERT_TRUE(RunUntil([&] { return !ws()->GetLoginKey().empty() && KVTWebServer::IsValidRequest() && !ws()->m_bRevMessage; }));
    tw.RunFrames(3);
    ASSERT_TRUE(RunUntilIdle());  // the home screen's entry requests
    tw.RunFrames(3);
    ASSERT_TRUE(RunUntilIdle());
    trace.clear();
  }

  // Makes the squad screen current and lets it fill its views.
  void OpenSquad() { OpenScreen<KVTPanelSquad>(eKVTPanel::Squad); }
  // Makes that screen current and lets it fill its views; it must be shown then.
  template <class Panel>
  void OpenScreen(eKVTPanel which) {
    pm()->SetCurPanel(which);
    tw.RunFrames(4);
    Panel* panel = pm()->GetPanel<Panel>(which);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsShown());
  }

  KVTPanelSquad* squad() { return pm()->GetPanel<KVTPanelSquad>(eKVTPanel::Squad); }
  KVTCtrlPopupSquadList* presets() { return cm()->GetCtrl<KVTCtrlPopupSquadList>(eCtrl::PopupSquadList); }
  KVTCtrlCard* Pitch(int slot) { return squad()->GetPitchCard(slot); }
  KVTCtrlCard* ListCard(int id) { return squad()->GetListCard(id); }
  int PitchID(int slot) {
    KVTCtrlCard* card = Pitch(slot);
    return card ? card->GetID() : 0;
  }
  // The pitch as "slot:id" of every occupied slot.
  std::vector<std::string> PitchLayout() {
    std::vector<std::string> out;
    for (int n = 0; n < KVTPanelSquad::kPitchSlots; ++n)
      if (KVTCtrlCard* card = Pitch(n)) out.push_back(std::to_string(n) + ":" + std::to_string(card->GetID()));
    return out;
  }
  std::string SquadFile() {
    const auto line = KVTFile::Read(u"Squad1234.inl");
    return line ? engine::text::ToUtf8(*line) : std::string{};
  }
  // The tail of the squad file: "count/saved".
  std::string FileTail() {
    const std::string line = SquadFile();
    const size_t last = line.rfind('/');
    if (last == std::string::npos || last == 0) return line;
    const size_t before = line.rfind('/', last - 1);
    return line.substr(before == std::string::npos ? 0 : before + 1);
  }
  std::string ImpossibleText() { return Utf8(dm()->GetClientMessage(u"impossible")); }

  // ---- driving the screen as a user does ----
  // Taps the object and lets the frames that deliver it run.
  void TapObj(engine::SceneObject* obj) {
    ASSERT_NE(obj, nullptr);
    ASSERT_TRUE(engine::ui::InputRouter::Tap(obj)) << engine::ui::InputRouter::LastRefusal() << " " << obj->Path();
    tw.RunFrames(2);
  }
  engine::SceneObject* ScreenPart(const std::string& path) { return squad()->sceneObject()->Find(path); }
  engine::SceneObject* PopupPart(const std::string& path) { return presets()->sceneObject()->Find(path); }
  // A list card replaces the pitch card of that slot: the list card, the pitch card's swap
  // button, OK on the question.
  void ReplaceFromList(int listID, int slot) {
    ASSERT_NE(ListCard(listID), nullptr) << listID;
    ASSERT_NE(Pitch(slot), nullptr) << slot;
    TapObj(ListCard(listID)->sceneObject());
    ASSERT_EQ(KVTPanelSquad::m_srcPlayer.Get(), ListCard(listID));
    TapObj(Pitch(slot)->m_btnSwap.Get());
    TapObj(cm()->sceneObject()->Find("PopupMsg/btnOK"));
  }
  // Opens the preset list, taps the row of that preset and keeps it.
  void SwitchPreset(int preset) {
    tw.RunSeconds(1.1f);  // the preset button's cool-down
    TapObj(ScreenPart("btnMain/btnSquad"));
    ASSERT_TRUE(presets()->IsShown());
    tw.RunFrames(2);
    TapObj(PopupPart("SquadList/View/Grid/" + std::to_string(preset)));
    TapObj(PopupPart("btnSelect"));
    ASSERT_FALSE(presets()->IsShown());
    ASSERT_EQ(KVTGlobal::m_squadCurEdit, preset);
  }
  // A field of a request's form as text.
  static std::string Sent(const ServerRequest& r, const std::string& name) {
    const nlohmann::json data = nlohmann::json::parse(r.data.value_or("{}"));
    if (!data.contains(name)) return {};
    return data[name].is_string() ? data[name].get<std::string>() : data[name].dump();
  }
  // The SaveSquad form's lineup as "slot:id" in the order sent.
  static std::vector<std::string> SentLineup(const ServerRequest& r) {
    std::vector<std::string> out;
    for (int i = 0; i < 18; ++i)
      out.push_back(Sent(r, "PlayerFormation" + std::to_string(i)) + ":" + Sent(r, "PlayerID" + std::to_string(i)));
    return out;
  }
  // Every card's entry of the formation list is its slot in the edited preset, and each shown
  // card stands where that slot says.
  void ExpectSlotsAgree(const std::string& when) {
    SCOPED_TRACE(when);
    const auto& cards = club()->m_cMyPlayerList.cPlayer;
    ASSERT_EQ(KVTCardManager::m_listFMT.size(), cards.size());
    for (size_t i = 0; i < cards.size(); ++i) {
      const int id = cards[i]->GetInt(eKVTMSGPlayer::ID);
      const int slot = dm()->GetSquadFormation(id);
      EXPECT_EQ(KVTCardManager::m_listFMT[i], slot) << "card " << id;
      EXPECT_EQ(KVTCardManager::GetCardFormation(static_cast<int>(i)), slot) << "card " << id;
      if (slot < KVTPanelSquad::kPitchSlots) {
        EXPECT_EQ(PitchID(slot), id) << "card " << id;
      } else if (KVTCtrlCard* row = ListCard(id)) {
        EXPECT_TRUE(row->sceneObject()->IsActive()) << "card " << id;
      }
    }
  }
};

}  // namespace kvt::test
