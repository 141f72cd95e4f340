// A user's road through the squad editor over the local test server: from the home screen's
// squad button, a drag that swaps two lineup cards, a new set-piece taker, the save, a preset
// added, tried and deleted, and leaving with unsaved changes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "club/KVTCtrlFieldItem.h"
#include "engine/ui/InputRouter.h"
#include "squad/SquadFixture.h"

namespace kvt::test {
namespace {

using engine::ui::InputRouter;

class SquadRoad : public SquadFixture {
 protected:
  // Taps the object as a user does and lets the frames that deliver it run.
  void TapObj(engine::SceneObject* obj) {
    ASSERT_NE(obj, nullptr);
    ASSERT_TRUE(InputRouter::Tap(obj)) << InputRouter::LastRefusal() << " " << obj->Path();
    tw.RunFrames(2);
  }
  engine::SceneObject* ScreenPart(const std::string& path) { return squad()->sceneObject()->Find(path); }
  // Drags the card onto the object's place in two steps and releases it there.
  void DragOnto(KVTCtrlCard* card, engine::SceneObject* onto) {
    const engine::Vector3 from = card->sceneObject()->Position();
    const engine::Vector3 to = onto->Position();
    ASSERT_TRUE(InputRouter::DragNow(card->sceneObject(), {(to.x - from.x) / 2, (to.y - from.y) / 2}, 2));
    tw.RunFrame();
  }
  std::string Sent(const ServerRequest& r, const std::string& name) {
    const nlohmann::json data = nlohmann::json::parse(r.data.value_or("{}"));
    if (!data.contains(name)) return {};
    return data[name].is_string() ? data[name].get<std::string>() : data[name].dump();
  }
};

TEST_F(SquadRoad, FromHomeThroughTheEditorAndBack) {
  LoginWith(FullRoster(), 1001);
  pm()->SetCurPanel(eKVTPanel::Home);
  tw.RunFrames(3);

  // The home screen's squad button opens the editor.
  TapObj(pm()->GetPanel(eKVTPanel::Home)->sceneObject()->Find("Menu/btnSquad"));
  tw.RunFrames(3);
  ASSERT_EQ(pm()->GetCurPanel(), eKVTPanel::Squad);
  ASSERT_EQ(PitchID(1), 1001);

  // Select the defender of slot 1 and drag it onto the defender of slot 2.
  TapObj(Pitch(1)->sceneObject());
  ASSERT_EQ(KVTPanelSquad::m_srcPlayer.Get(), Pitch(1));
  DragOnto(Pitch(1), Pitch(2)->sceneObject());
  EXPECT_EQ(PitchID(1), 1002);
  EXPECT_EQ(PitchID(2), 1001);
  EXPECT_TRUE(squad()->m_btnSave->isEnabled());

  // The midfielder of slot 7 becomes the left corner taker.
  TapObj(ScreenPart("btnMain/btnSetPieces"));
  ASSERT_EQ(squad()->m_curMode, 2);
  KVTCtrlField* source = squad()->m_ctrlSetPiecesSrcField.Get();
  KVTCtrlField* roles = squad()->m_ctrlSetPiecesDestField.Get();
  const int corner = static_cast<int>(eKVTRollPos::CornerKickerLeft);
  KVTCtrlCard* taker = source->GetFieldItem(7)->GetCard();
  ASSERT_NE(taker, nullptr);
  TapObj(taker->sceneObject());
  ASSERT_EQ(KVTPanelSquad::m_srcPlayer.Get(), taker);
  DragOnto(taker, roles->GetChild(corner));
  ASSERT_NE(roles->GetFieldItem(corner)->GetCard(), nullptr);
  EXPECT_EQ(roles->GetFieldItem(corner)->GetCard()->GetID(), 1005);
  TapObj(ScreenPart("subSetPieces/btnSetPiecesOK"));
  EXPECT_EQ(squad()->m_curMode, 0);
  EXPECT_EQ(dm()->GetSquadRolls(corner), 1005);

  // Save: the form holds the new lineup in slot order and the new taker.
  TapObj(ScreenPart("btnMain/btnSave"));
  ASSERT_TRUE(RunUntilReceived("SaveSquad", 1));
  const ServerRequest save = server.Received("SaveSquad").back();
  EXPECT_EQ(Sent(save, "PlayerID0"), "1000");
  EXPECT_EQ(Sent(save, "PlayerFormation0"), "0");
  EXPECT_EQ(Sent(save, "PlayerID1"), "1002");
  EXPECT_EQ(Sent(save, "PlayerFormation1"), "1");
  EXPECT_EQ(Sent(save, "PlayerID2"), "1001");
  EXPECT_EQ(Sent(save, "PlayerFormation2"), "2");
  EXPECT_EQ(Sent(save, "CornerKickerLeftID"), "1005");
  EXPECT_EQ(Sent(save, "CaptainID"), "1001");
  EXPECT_FALSE(KVTCardManager::m_bChangedLineup);
  ASSERT_TRUE(RunUntilIdle());
  tw.RunFrames(3);

  // A preset is added (and so tried), preset 1 tried again and kept; then the added one deleted.
  TapObj(ScreenPart("btnMain/btnSquad"));
  KVTCtrlPopupSquadList* popup = presets();
  ASSERT_TRUE(popup->IsShown());
  engine::SceneObject* popupObj = popup->sceneObject();
  TapObj(popupObj->Find("btnAdd"));
  EXPECT_EQ(KVTGlobal::m_squadAllCnt, 2);
  EXPECT_EQ(KVTGlobal::m_squadCurEdit, 1);
  EXPECT_EQ(squad()->m_lblCurSet->text, u"2");
  TapObj(popupObj->Find("SquadList/View/Grid/0"));
  EXPECT_EQ(KVTGlobal::m_squadCurEdit, 0);
  TapObj(popupObj->Find("btnSelect"));
  EXPECT_FALSE(popup->IsShown());
  tw.RunSeconds(1.1f);  // the preset button's cool-down
  TapObj(ScreenPart("btnMain/btnSquad"));
  ASSERT_TRUE(popup->IsShown());
  tw.RunFrames(2);
  TapObj(popupObj->Find("SquadList/View/Grid/1/btnDelete"));
  EXPECT_EQ(KVTGlobal::m_squadAllCnt, 1);
  EXPECT_EQ(KVTGlobal::m_squadCurEdit, 0);
  EXPECT_EQ(FileTail(), "1/0");
  TapObj(popupObj->Find("btnExit"));
  EXPECT_FALSE(popup->IsShown());

  // Switching presets left the lineup marked changed: leaving asks, and Cancel drops the edit.
  ASSERT_TRUE(KVTCardManager::m_bChangedLineup);
  trace.clear();
  tw.PressBack();
  tw.RunFrame();
  ASSERT_EQ(Popups().size(), 1u);
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Squad);
  TapObj(cm()->sceneObject()->Find("PopupMsg/btnCancel"));
  EXPECT_FALSE(KVTCardManager::m_bChangedLineup);
  EXPECT_EQ(pm()->GetCurPanel(), eKVTPanel::Home);
}

}  // namespace
}  // namespace kvt::test
