// Where the squad editor sees each card: the automatic squad of a user without a preset file,
// list cards after a preset switch, the lists after a save the server refused, a tap on the
// empty pitch and a deletion that moves nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "club/KVTCtrlFieldItem.h"
#include "squad/SquadFixture.h"

namespace kvt::test {
namespace {

class SquadSlots : public SquadFixture {
 protected:
  // A reserve defender (1019) better than every defender of the squad.
  static std::vector<Card> RosterWithABetterReserve() {
    std::vector<Card> cards = FullRoster();
    cards.back().grade = 5;
    return cards;
  }
};

TEST_F(SquadSlots, AutomaticSquadWithoutAPresetFileFieldsTheBetterReserveCardAndSavesIt) {
  ASSERT_FALSE(std::filesystem::exists(KVTFile::GetPathForDocumentsFile(u"Squad1234.inl")));
  LoginWith(RosterWithABetterReserve(), 1001);
  OpenSquad();
  ASSERT_EQ(PitchID(1), 1001);

  TapObj(ScreenPart("btnMain/btnAutoSquad"));
  ASSERT_TRUE(RunUntil([&] { return !squad()->m_trmAutoSquadNotics->IsActive(); }, 10.0));
  EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(dm()->GetClientMessage(u"complete"))});
  // 1019 takes the first defender's slot; 1001 goes to the reserve.
  EXPECT_EQ(PitchID(1), 1019);
  EXPECT_EQ(PitchLayout().size(), 18u);
  EXPECT_TRUE(ListCard(1001)->sceneObject()->IsActive());
  EXPECT_FALSE(ListCard(1019)->sceneObject()->IsActive());
  EXPECT_TRUE(squad()->m_btnSave->isEnabled());
  ExpectSlotsAgree("after the automatic squad");

  TapObj(ScreenPart("btnMain/btnSave"));
  ASSERT_TRUE(RunUntilReceived("SaveSquad", 1));
  const ServerRequest save = server.Received("SaveSquad").back();
  EXPECT_EQ(SentLineup(save), (std::vector<std::string>{"0:1000", "1:1019", "2:1002", "3:1003", "4:1004", "7:1005",
                                                        "8:1006", "12:1007", "13:1008", "22:1009", "23:1010",
                                                        "26:1011", "27:1012", "28:1013", "29:1014", "30:1015",
                                                        "31:1016", "32:1017"}));
  EXPECT_EQ(Sent(save, "CaptainID"), "1019");  // the captaincy stays with slot 1
  ASSERT_TRUE(RunUntilIdle());
}

TEST_F(SquadSlots, AListCardOfAnotherPresetsLineupCanReplaceAfterTheSwitch) {
  LoginWith(FullRoster(), 1001);
  OpenSquad();

  // Preset 2 is added (and edited); in it 1019 replaces the defender of slot 1.
  TapObj(ScreenPart("btnMain/btnSquad"));
  TapObj(PopupPart("btnAdd"));
  ASSERT_EQ(KVTGlobal::m_squadCurEdit, 1);
  TapObj(PopupPart("btnExit"));
  ASSERT_EQ(KVTGlobal::m_squadCurEdit, 1);
  ExpectSlotsAgree("after adding");
  ReplaceFromList(1019, 1);
  ASSERT_EQ(PitchID(1), 1019);
  ExpectSlotsAgree("after the replacement in preset 2");

  // Back in preset 1, 1019 is a list card again and can replace the same defender.
  SwitchPreset(0);
  EXPECT_EQ(PitchID(1), 1001);
  EXPECT_TRUE(ListCard(1019)->sceneObject()->IsActive());
  ExpectSlotsAgree("after switching back");
  ReplaceFromList(1019, 1);
  EXPECT_EQ(PitchID(1), 1019);
  EXPECT_TRUE(ListCard(1001)->sceneObject()->IsActive());
  EXPECT_EQ(dm()->GetSquadFormation(1019), 1);
  EXPECT_EQ(dm()->GetSquadFormation(1001), 1000);
  ExpectSlotsAgree("after the replacement in preset 1");

  // Trying preset 2, closing without keeping it, deleting it and saving keep them agreeing.
  tw.RunSeconds(1.1f);
  TapObj(ScreenPart("btnMain/btnSquad"));
  tw.RunFrames(2);
  TapObj(PopupPart("SquadList/View/Grid/1"));
  ExpectSlotsAgree("while trying preset 2");
  TapObj(PopupPart("SquadList/View/Grid/1/btnDelete"));
  ASSERT_EQ(KVTGlobal::m_squadAllCnt, 1);
  TapObj(PopupPart("btnExit"));
  ExpectSlotsAgree("after deleting preset 2");
  TapObj(ScreenPart("btnMain/btnSave"));
  ASSERT_TRUE(RunUntilReceived("SaveSquad", 1));
  EXPECT_EQ(Sent(server.Received("SaveSquad").back(), "PlayerID1"), "1019");
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(3);
  ExpectSlotsAgree("after the save");
}

TEST_F(SquadSlots, ComingBackToTheEditorShowsTheSavedPresetWhereTheListsSeeIt) {
  LoginWith(FullRoster(), 1001);
  OpenSquad();
  // Preset 1 gets 1019 in slot 1 and is copied to preset 2 (saved on adding, and written);
  // preset 1 is kept; the user leaves without saving.
  ReplaceFromList(1019, 1);
  TapObj(ScreenPart("btnMain/btnSquad"));
  TapObj(PopupPart("btnAdd"));
  TapObj(PopupPart("btnExit"));
  SwitchPreset(0);
  ASSERT_EQ(KVTGlobal::m_squadSaved, 1);
  tw.PressBack();
  tw.RunFrame();
  TapObj(cm()->sceneObject()->Find("PopupMsg/btnCancel"));
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
  tw.RunFrames(3);

  // Back in the editor: the saved preset 2 mirrors the server, so 1001 stands in slot 1 and
  // 1019 is a list card that can replace it.
  OpenSquad();
  ASSERT_EQ(KVTGlobal::m_squadCurEdit, 1);
  EXPECT_EQ(PitchID(1), 1001);
  ExpectSlotsAgree("back in the editor");
  ReplaceFromList(1019, 1);
  EXPECT_EQ(PitchID(1), 1019);
}

TEST_F(SquadSlots, AfterARefusedSaveAFilterChangeOrAPresetSwitchRebuildsTheLists) {
  LoginWith(FullRoster(), 1001);
  OpenSquad();
  server.AnswerJson("SaveSquad", TestGameServer::Envelope(KVTMessageTable::Code(eKVTMessage::SaveSquad), 3));

  // Preset 2, where 1019 stands in slot 1, is saved and refused.
  TapObj(ScreenPart("btnMain/btnSquad"));
  TapObj(PopupPart("btnAdd"));
  TapObj(PopupPart("btnExit"));
  ReplaceFromList(1019, 1);
  TapObj(ScreenPart("btnMain/btnSave"));
  ASSERT_TRUE(RunUntilReceived("SaveSquad", 1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(3);

  // The goalkeeper filter: 1001 (a defender in the reserve) leaves the list.
  ASSERT_NE(ListCard(1001), nullptr);
  squad()->m_popupList[0]->Select(4);
  tw.RunFrames(2);
  EXPECT_EQ(ListCard(1001), nullptr);
  EXPECT_EQ(PitchLayout().size(), 18u);
  squad()->m_popupList[0]->Select(0);
  tw.RunFrames(2);

  // Refused again, then preset 1: its own lineup is on the pitch.
  TapObj(ScreenPart("btnMain/btnTactics"));
  TapObj(ScreenPart("subTactics/toggleAttack" + std::to_string((dm()->GetSquadTactics(0) + 1) % 3)));
  TapObj(ScreenPart("subTactics/btnTacticsOK"));
  TapObj(ScreenPart("btnMain/btnSave"));
  ASSERT_TRUE(RunUntilReceived("SaveSquad", 2));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(3);
  SwitchPreset(0);
  tw.RunFrames(2);
  EXPECT_EQ(PitchID(1), 1001);
  EXPECT_TRUE(ListCard(1019)->sceneObject()->IsActive());
  ExpectSlotsAgree("after switching to preset 1");
}

TEST_F(SquadSlots, ATapOnTheEmptyPitchDropsTheSelection) {
  LoginWith(FullRoster(), 1001);
  OpenSquad();
  KVTCtrlField* field = squad()->m_ctrlField.Get();
  struct Case {
    const char* what;
    engine::SceneObject* tapped;
    int listID;  // the list card selected first
    int target;  // a pitch slot whose card then offers its swap button
  };
  const Case cases[] = {
      {"an empty slot", field->GetChild(5), 1019, 1},
      {"the pitch between the slots", field->sceneObject(), 1018, 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(field->GetFieldItem(5)->GetCard(), nullptr);
    TapObj(ListCard(c.listID)->sceneObject());
    ASSERT_EQ(KVTPanelSquad::m_srcPlayer.Get(), ListCard(c.listID));
    ASSERT_TRUE(Pitch(c.target)->m_btnSwap->IsActive());
    TapObj(c.tapped);
    EXPECT_EQ(KVTPanelSquad::m_srcPlayer.Get(), nullptr);
    for (int n = 0; n < KVTPanelSquad::kPitchSlots; ++n)
      if (KVTCtrlCard* card = Pitch(n)) {
        EXPECT_FALSE(card->m_btnSwap->IsActive()) << n;
      }
  }
}

TEST_F(SquadSlots, DeletingAPresetBesideTheEditedOneMarksNothingChanged) {
  LoginWith(FullRoster(), 1001);
  OpenSquad();
  // Presets 1, 2 and 3; preset 2 is edited and saved.
  TapObj(ScreenPart("btnMain/btnSquad"));
  TapObj(PopupPart("btnAdd"));
  TapObj(PopupPart("btnAdd"));
  TapObj(PopupPart("SquadList/View/Grid/1"));
  TapObj(PopupPart("btnSelect"));
  TapObj(ScreenPart("btnMain/btnSave"));
  ASSERT_TRUE(RunUntilReceived("SaveSquad", 1));
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(3);
  ASSERT_FALSE(KVTCardManager::m_bChangedLineup);
  const std::vector<std::string> pitch = PitchLayout();

  struct Case {
    const char* what;
    int remove;
    int edited;  // afterwards
  };
  const Case cases[] = {{"the one above", 2, 1}, {"the one below", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tw.RunSeconds(1.1f);
    TapObj(ScreenPart("btnMain/btnSquad"));
    tw.RunFrames(2);
    TapObj(PopupPart("SquadList/View/Grid/" + std::to_string(c.remove) + "/btnDelete"));
    EXPECT_EQ(KVTGlobal::m_squadCurEdit, c.edited);
    EXPECT_FALSE(KVTCardManager::m_bChangedLineup);
    EXPECT_FALSE(squad()->m_btnSave->isEnabled());
    EXPECT_EQ(squad()->m_lblCurSet->text, engine::text::Format(u"{0}", c.edited + 1));
    TapObj(PopupPart("btnExit"));
    EXPECT_EQ(PitchLayout(), pitch);
    ExpectSlotsAgree("after the deletion");
  }
}

}  // namespace
}  // namespace kvt::test
