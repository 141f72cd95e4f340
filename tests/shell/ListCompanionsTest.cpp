// The list's companions: the drag forwarder of row parts, the end-of-list cover flash and the
// nation list box.
#include <any>

#include "ListScene.h"
#include "shell/KVTListCompanions.h"
#include "support/UiTestUtil.h"

namespace kvt::test {
namespace {

class ListCompanions : public ListScene {};

TEST_F(ListCompanions, PressesAndDragsOnARowsPartReachTheRow) {
  std::vector<std::string> events;
  FillCount(1);
  engine::SceneObject* row = list->GetListItem(0);
  // The recorder sits on the row while the touch lands on the part, so events reach it only
  // through the forwarder on the part.
  row->AddComponent<UiEventRecorder>(&events);
  engine::SceneObject* part = MakeTouchable(tw.world(), "btnPart", row);
  part->AddComponent<KVTCtrlDragable>();
  // The offset applies per step, not to the whole drag: two steps of {3, 4} give two equal drag
  // events between the press and the release.
  ASSERT_TRUE(engine::ui::InputRouter::Drag(part, {3, 4}, 2));
  tw.RunFrame();
  EXPECT_EQ(events, (std::vector<std::string>{"press:1", "drag:3,4", "drag:3,4", "press:0"}));
}

TEST_F(ListCompanions, TheCoverFlashesAtTheEndTheViewRestsAtAndFadesPerFrame) {
  KVTCtrlScrollCover* cover = nullptr;
  engine::SceneObject* viewObj = view->sceneObject();
  tw.world().Build([&] {
    viewObj->AddComponent<engine::ui::SpringSlide>()->SetEnabled(false);
    cover = viewObj->AddComponent<KVTCtrlScrollCover>();
    cover->m_sprCoverUpper = tw->CreateObject("upper", list->sceneObject())->AddComponent<engine::ui::SheetImage>();
    cover->m_sprCoverLower = tw->CreateObject("lower", list->sceneObject())->AddComponent<engine::ui::SheetImage>();
    // Both covers start transparent, so an alpha above 0 later on can only come from a flash.
    cover->m_sprCoverUpper->SetAlpha(0);
    cover->m_sprCoverLower->SetAlpha(0);
  });
  // Ten rows of 100 pixels in a view of 300 leave 700 to scroll, which keeps the start and the end
  // apart.
  FillCount(10);
  tw.RunFrame();  // at the start: the upper cover flashes
  EXPECT_FLOAT_EQ(cover->m_sprCoverUpper->alpha(), 1);
  EXPECT_FLOAT_EQ(cover->m_sprCoverLower->alpha(), 0);
  tw.RunFrames(4);
  EXPECT_NEAR(cover->m_sprCoverUpper->alpha(), 0.8f, 1e-5f);  // 0.05 a frame
  // Together with the four frames before, this makes 19 steps: 1 - 19 * 0.05 = 0.05, one step
  // short of faded out.
  tw.RunFrames(15);
  EXPECT_NEAR(cover->m_sprCoverUpper->alpha(), 0.05f, 1e-5f);
  tw.RunFrames(1);  // faded out in this frame's step, which flashes it again
  EXPECT_FLOAT_EQ(cover->m_sprCoverUpper->alpha(), 1);
  bar->SetValue(1);  // the user pulls the bar to the end
  // The upper cover has just flashed back to 1, so it again needs 20 steps to reach 0. After 19
  // the lower cover must still be dark, and the twentieth lets it flash.
  tw.RunFrames(19);
  EXPECT_FLOAT_EQ(cover->m_sprCoverLower->alpha(), 0);  // waits for the upper cover to fade out
  tw.RunFrames(1);
  EXPECT_FLOAT_EQ(cover->m_sprCoverLower->alpha(), 1);
  EXPECT_FLOAT_EQ(cover->m_sprCoverUpper->alpha(), 0);
}

TEST_F(ListCompanions, TheNationListBoxKeepsEachRowsCodeAndShowsTheEndWhenShown) {
  KVTCtrlListBox* box = nullptr;
  tw.world().Build([&] {
    box = list->sceneObject()->AddComponent<KVTCtrlListBox>();
    box->m_grdOutput = grid;
    box->m_trmItemPrefab = [this](engine::SceneObject* parent) {
      engine::SceneObject* row = tw->CreateObject("nation", parent);
      row->AddComponent<engine::ui::SheetImage>()->height = 100;
      tw->CreateObject("lblName", row)->AddComponent<engine::ui::TextLabel>();
      row->AddComponent<KVTCtrlItemChatNation>();
      return row;
    };
  });
  // The letter follows the index, so row 3 gets code N3 and the text Nation D.
  for (int i = 0; i < 6; ++i) box->InsertNation(i, "N" + std::to_string(i), u"Nation " + std::u16string(1, u'A' + i));
  ASSERT_EQ(list->GetChildCount(), 6);
  engine::SceneObject* fourth = list->GetChild(3);
  EXPECT_EQ(fourth->GetComponent<KVTCtrlItemChatNation>()->code, "N3");
  EXPECT_EQ(fourth->GetComponent<KVTCtrlItemChatNation>()->index, 3);
  EXPECT_EQ(fourth->FindChild("lblName")->GetComponent<engine::ui::TextLabel>()->text, u"Nation D");
  // Hiding and showing the list is what moves it to the end. Six rows of 100 pixels overflow the
  // 300 pixel view, so the end is at 1 and differs from the start at 0. The position is read with
  // no frame run in between.
  list->sceneObject()->SetActive(false);
  list->sceneObject()->SetActive(true);
  EXPECT_NEAR(ScrollY(), 1, 0.01f);
}

}  // namespace
}  // namespace kvt::test
