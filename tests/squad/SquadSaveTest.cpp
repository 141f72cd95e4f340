// The squad editor's strategy and set-piece views, saving with its 18-card rule, and the preset
// list's index bookkeeping when presets are deleted.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "club/KVTCtrlFieldItem.h"
#include "shell/KVTTutorialManager.h"
#include "squad/SquadFixture.h"

namespace kvt::test {
namespace {

// A field of a request's payload as text.
std::string Value(const ServerRequest& request, const std::string& name) {
  if (!request.data) return {};
  const nlohmann::json data = nlohmann::json::parse(*request.data);
  if (!data.contains(name)) return {};
  const nlohmann::json& v = data[name];
  return v.is_string() ? v.get<std::string>() : v.dump();
}

void Select(KVTCheckbox* group, engine::SceneObject* obj) {
  group->OnChecked(obj->GetComponent<KVTCheckboxOption>()->m_iID, obj->GetComponent<KVTCheckboxOption>());
}

class SquadSave : public SquadFixture {};

TEST_F(SquadSave, OnlyASquadOfEighteenIsSent) {
  struct Case {
    const char* what;
    int cards;  // on the pitch
    bool sent;
  };
  const Case cases[] = {{"18 cards", 18, true}, {"17 cards", 17, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Card> roster = FullRoster();
    roster.resize(static_cast<size_t>(c.cards));  // 17: the last bench player and the reserve are gone
    std::filesystem::remove(KVTFile::GetPathForDocumentsFile(u"Squad1234.inl"));
    LoginWith(roster, 1001);
    OpenSquad();
    const size_t before = server.Count("SaveSquad");
    // Swap the two first defenders, then save.
    KVTCheckbox* cards = squad()->GetCardGroup();
    Select(cards, Pitch(1)->sceneObject());
    squad()->OnSwapCard();
    Select(cards, Pitch(2)->sceneObject());
    squad()->OnSwapCard();
    ASSERT_TRUE(KVTCardManager::m_bChangedLineup);
    trace.clear();
    squad()->OnClickSaveSquadAll();
    if (!c.sent) {
      EXPECT_EQ(Toasts(), std::vector<std::string>{"Error : Invalid Squad..."});
      EXPECT_TRUE(KVTCardManager::m_bChangedLineup);
      EXPECT_TRUE(squad()->m_btnSave->isEnabled());
      EXPECT_EQ(SquadFile(), "");
      tw.RunFrames(5);
      EXPECT_EQ(server.Count("SaveSquad"), before);
      continue;
    }
    EXPECT_EQ(Toasts(), std::vector<std::string>{Utf8(dm()->GetClientMessage(u"save"))});
    EXPECT_FALSE(KVTCardManager::m_bChangedLineup);
    EXPECT_FALSE(squad()->m_btnSave->isEnabled());
    EXPECT_EQ(FileTail(), "1/0");
    ASSERT_TRUE(RunUntilReceived("SaveSquad", before + 1));
    const ServerRequest save = server.Received("SaveSquad").back();
    const int slots[] = {0, 1, 2, 3, 4, 7, 8, 12, 13, 22, 23, 26, 27, 28, 29, 30, 31, 32};
    const int ids[] = {1000, 1002, 1001, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017};
    for (int i = 0; i < 18; ++i) {
      EXPECT_EQ(Value(save, "PlayerID" + std::to_string(i)), std::to_string(ids[i])) << i;
      EXPECT_EQ(Value(save, "PlayerFormation" + std::to_string(i)), std::to_string(slots[i])) << i;
    }
    EXPECT_EQ(Value(save, "CaptainID"), "1001");
    ASSERT_TRUE(RunUntilReceived("MissionTutorialClear", 1));
    EXPECT_EQ(Value(server.Received("MissionTutorialClear").back(), "MissionTutorialClearID"), "5002");
    ASSERT_TRUE(RunUntilIdle());
  }
}

// While the squad tutorial runs, the screen reports two steps: the first lineup change, and the
// save that follows it; no more however often the user changes or saves.
TEST_F(SquadSave, TheSquadTutorialGoesOnOnceOnAChangeAndOnceOnTheSave) {
  LoginWith(FullRoster(), 1001);
  OpenSquad();
  KVTTutorialManager* tutorial = KVTTutorialManager::inst();
  tutorial->Begin(eTutorialStage::Squad);
  const int start = tutorial->m_tutorialStep;
  KVTCheckbox* cards = squad()->GetCardGroup();
  for (int round = 0; round < 2; ++round) {
    Select(cards, Pitch(1)->sceneObject());
    squad()->OnSwapCard();
    Select(cards, Pitch(2)->sceneObject());
    squad()->OnSwapCard();
    ASSERT_TRUE(KVTCardManager::m_bChangedLineup);
    EXPECT_EQ(tutorial->m_tutorialStep, start + (round == 0 ? 1 : 2)) << round;
    squad()->OnClickSaveSquadAll();
    EXPECT_EQ(tutorial->m_tutorialStep, start + 2) << round;
  }
  ASSERT_TRUE(RunUntilIdle());
}

TEST_F(SquadSave, StrategyStyles) {
  LoginWith(FullRoster(), 1001);
  OpenSquad();
  squad()->OnClickTactics();
  EXPECT_EQ(squad()->m_curMode, 1);
  squad()->OnClickStrategyAttack(0);  // the style in force
  EXPECT_FALSE(KVTCardManager::m_bChangedLineup);
  squad()->OnClickStrategyAttack(2);
  EXPECT_TRUE(KVTCardManager::m_bChangedLineup);
  EXPECT_TRUE(squad()->m_btnSave->isEnabled());
  EXPECT_TRUE(squad()->m_trmTacticsArrowsOffen[2]->IsActive());
  EXPECT_FALSE(squad()->m_trmTacticsArrowsOffen[0]->IsActive());
  EXPECT_TRUE(squad()->m_toogleAttack[2]->value());

  // Cancel: the stored style comes back, the save button stays enabled.
  EXPECT_FALSE(squad()->OnClickEditComplete(0));
  EXPECT_EQ(dm()->GetSquadTactics(0), 0);
  EXPECT_EQ(squad()->m_tempTactics[0][0], 0);
  EXPECT_TRUE(squad()->m_btnSave->isEnabled());

  // Accept: the styles reach the preset.
  squad()->OnClickTactics();
  squad()->OnClickStrategyDefense(1);
  EXPECT_FALSE(squad()->OnClickEditComplete(1));
  EXPECT_EQ(dm()->GetSquadTactics(1), 1);
  EXPECT_EQ(squad()->m_curMode, 0);
}

TEST_F(SquadSave, SetPieceRoles) {
  LoginWith(FullRoster(), 1001);
  OpenSquad();
  squad()->OnClickSetPieces();
  ASSERT_EQ(squad()->m_curMode, 2);
  KVTCtrlField* src = squad()->m_ctrlSetPiecesSrcField.Get();
  KVTCtrlField* roles = squad()->m_ctrlSetPiecesDestField.Get();
  KVTCheckbox* roleGroup = roles->m_checkbox.Get();
  KVTCheckbox* cards = squad()->GetCardGroup();
  ASSERT_NE(src->GetFieldItem(7)->GetCard(), nullptr);
  EXPECT_EQ(src->GetFieldItem(26), nullptr);  // only the starting eleven
  ASSERT_NE(roles->GetFieldItem(0)->GetCard(), nullptr);  // the captain's role card
  EXPECT_EQ(roles->GetFieldItem(0)->GetCard()->GetID(), 1001);

  auto drag = [&](KVTCtrlCard* card, engine::SceneObject* slot) {
    Select(cards, card->sceneObject());
    squad()->OnClickCard();
    Select(roleGroup, slot);
    squad()->OnMoveSetPiecesField();
  };
  const int corner = static_cast<int>(eKVTRollPos::CornerKickerLeft);
  const int cornerRight = static_cast<int>(eKVTRollPos::CornerKickerRight);
  // A starter dragged onto the left corner slot takes the role.
  drag(src->GetFieldItem(7)->GetCard(), roles->GetChild(corner));
  EXPECT_EQ(squad()->m_tempRoleID[0][static_cast<size_t>(corner)], 1005);
  // The role card dragged on to the right corner slot leaves the player holding both.
  drag(roles->GetFieldItem(corner)->GetCard(), roles->GetChild(cornerRight));
  EXPECT_EQ(squad()->m_tempRoleID[0][static_cast<size_t>(corner)], 1005);
  EXPECT_EQ(squad()->m_tempRoleID[0][static_cast<size_t>(cornerRight)], 1005);
  // Selecting a role card shows the trash; the captain's card dropped there clears the role.
  Select(cards, roles->GetFieldItem(0)->GetCard()->sceneObject());
  squad()->OnClickCard();
  EXPECT_TRUE(squad()->m_ctrlTrash->sceneObject()->IsActive());
  Select(roleGroup, squad()->m_ctrlTrash->sceneObject());
  squad()->OnMoveSetPiecesField();
  EXPECT_EQ(roles->GetFieldItem(0)->GetCard(), nullptr);
  EXPECT_EQ(squad()->m_tempRoleID[0][0], 0);
  EXPECT_FALSE(squad()->m_ctrlTrash->sceneObject()->IsActive());
  EXPECT_EQ(dm()->GetSquadRolls(0), 1001);  // not yet accepted

  trace.clear();
  EXPECT_FALSE(squad()->OnClickEditComplete(1));
  EXPECT_EQ(dm()->GetSquadRolls(0), 0);
  EXPECT_EQ(dm()->GetSquadRolls(corner), 1005);
  EXPECT_EQ(dm()->GetSquadRolls(cornerRight), 1005);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"(" + Utf8(dm()->GetClientMessage(52)) + ")"});
  EXPECT_TRUE(KVTCardManager::m_bChangedLineup);
}

TEST_F(SquadSave, BackInAViewOnlyClosesItThenAsksToSave) {
  LoginWith(FullRoster(), 1001);
  pm()->SetCurPanel(eKVTPanel::Home);
  tw.RunFrames(2);
  ASSERT_TRUE(RunUntilIdle());  // the home screen's entry requests
  OpenSquad();
  ASSERT_TRUE(RunUntilIdle());
  squad()->OnClickSetPieces();
  KVTCardManager::m_bChangedLineup = true;
  tw.PressBack();
  tw.RunFrame();
  EXPECT_EQ(squad()->m_curMode, 0);
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Squad);
  EXPECT_TRUE(Popups().empty());
  tw.PressBack();
  tw.RunFrame();
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_NE(Popups()[0].find(Utf8(dm()->GetPopupMessage(u"saveOK"))), std::string::npos) << Popups()[0];
}

// The preset list: presets 0, 1 and 2 made by adding twice from preset 0, then opened, tried and
// deleted as each case says.
TEST_F(SquadSave, DeletingPresetsNeverLeavesAMissingIndex) {
  struct Case {
    const char* what;
    int openWith;
    int tryIdx;  // -1: none
    int remove;
    int edited, saved, opening;  // afterwards
    const char* tail;
  };
  const Case cases[] = {
      {"open with 2, try 0, delete 2 (the opening preset, the last)", 2, 0, 2, 0, 0, 0, "2/0"},
      {"open with 0, try 2, delete 2 (the tried preset, the last)", 0, 2, 2, 0, 0, 0, "2/0"},
      {"open with 2, delete 0: the edited preset is renumbered", 2, -1, 0, 1, 1, 1, "2/1"},
  };
  LoginWith(FullRoster(), 1001);
  OpenSquad();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Back to one preset, then two copies.
    while (dm()->m_lisSquadList->Count() > 1) dm()->DeleteSquad(static_cast<int>(dm()->m_lisSquadList->Count()) - 1);
    KVTGlobal::m_squadCurEdit = KVTGlobal::m_squadSaved = 0;
    KVTCtrlPopupSquadList* popup = presets();
    popup->SetDataSquadList();
    popup->OnClickAdd();
    popup->OnClickAdd();
    popup->OnClickSelect();
    ASSERT_EQ(KVTGlobal::m_squadAllCnt, 3);
    KVTGlobal::m_squadCurEdit = c.openWith;
    popup->SetDataSquadList();
    tw.RunFrames(2);
    if (c.tryIdx >= 0) popup->OnClickSquadList(c.tryIdx);
    popup->OnClickDelete(c.remove);
    EXPECT_EQ(KVTGlobal::m_squadAllCnt, 2);
    EXPECT_EQ(KVTGlobal::m_squadCurEdit, c.edited);
    EXPECT_EQ(KVTGlobal::m_squadSaved, c.saved);
    EXPECT_EQ(popup->m_iCurSquad, c.opening);
    EXPECT_EQ(FileTail(), c.tail);
    EXPECT_TRUE(dm()->m_lisSquadList->ContainsKey(KVTGlobal::m_squadCurEdit));
    // Closing without Select stays on a preset that exists.
    popup->OnClickExit();
    EXPECT_EQ(KVTGlobal::m_squadCurEdit, c.opening);
    EXPECT_EQ(squad()->m_lblCurSet->text, engine::text::Format(u"{0}", c.opening + 1));
  }
}

TEST_F(SquadSave, PresetRowsAndTheAddLimit) {
  LoginWith(FullRoster(), 1001);
  OpenSquad();
  KVTCtrlPopupSquadList* popup = presets();
  popup->SetDataSquadList();
  tw.RunFrames(2);
  popup->OnClickAdd();
  KVTCtrlList* view = popup->m_ctrlView.Get();
  ASSERT_EQ(view->GetVisibleChildCount(), 2);
  auto label = [&](int row) { return view->GetListItem(row)->FindChild("lblName")->GetComponent<engine::ui::TextLabel>()->text; };
  EXPECT_EQ(label(0), u"1");
  EXPECT_EQ(label(1), u"2 (" + dm()->GetString(u"label", u"select") + u")");
  EXPECT_TRUE(view->GetListItem(0)->FindChild("btnDelete")->IsActive());
  EXPECT_FALSE(view->GetListItem(1)->FindChild("btnDelete")->IsActive());
  // Trying preset 1 (shown as 1) and closing without Select goes back to preset 2.
  popup->OnClickSquadList(0);
  EXPECT_EQ(KVTGlobal::m_squadCurEdit, 0);
  EXPECT_TRUE(popup->m_btnSelect->isEnabled());
  popup->OnClickExit();
  EXPECT_EQ(KVTGlobal::m_squadCurEdit, 1);
  popup->SetDataSquadList();
  for (int i = 0; i < 8; ++i) popup->OnClickAdd();
  EXPECT_EQ(KVTGlobal::m_squadAllCnt, 10);
  EXPECT_FALSE(popup->m_btnAdd->isEnabled());
  popup->OnClickAdd();
  EXPECT_EQ(KVTGlobal::m_squadAllCnt, 10);
}

}  // namespace
}  // namespace kvt::test
