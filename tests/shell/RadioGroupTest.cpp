// Radio groups over list rows: taps select, the change message comes before the group takes
// the new selection, and selections made from code or on a hidden group.
#include "ListScene.h"

namespace kvt::test {
namespace {

// Drives five list rows that share one radio group, by taps and by direct calls, and compares
// three states that can differ: the marks on the rows, the group's selection and the messages the
// receiver records. The constructor fills the list and names the receiver and its function before
// the first frame, so each test starts with wired rows. Marked() reads the marks in row order,
// which lets a test compare the whole set at once.
class RadioGroup : public ListScene {
 protected:
  RadioGroup() {
    FillCount(5);
    group->m_kTarget = receiver->sceneObject();
    group->m_szOnChangeFunctionName = "OnSelect";
    tw.RunFrame();
  }
  KVTCheckboxOption* Option(int id) { return list->GetListItem(id)->GetComponent<KVTCheckboxOption>(); }
  std::vector<int> Marked() {
    std::vector<int> ids;
    for (int i = 0; i < 5; ++i)
      if (Option(i)->IsCheckMarkShown()) ids.push_back(i);
    return ids;
  }
  void TapRow(int id) {
    ASSERT_TRUE(tw.Tap(RowPath(id)));
  }
};

TEST_F(RadioGroup, TapsMoveTheMarkAndTheReceiverSeesThePreviousSelection) {
  EXPECT_EQ(Marked(), std::vector<int>{});  // marks start hidden
  TapRow(2);
  TapRow(4);
  // With nothing selected yet the message says "was 0", so the first tap reads as if row 0 had
  // been selected before.
  EXPECT_EQ(receiver->calls, (std::vector<std::string>{"OnSelect 2 (was 0)", "OnSelect 4 (was 2)"}));
  EXPECT_EQ(Marked(), std::vector<int>{4});
  EXPECT_EQ(group->iSelected(), 4);
  EXPECT_EQ(group->kSelected(), list->GetListItem(4));
}

TEST_F(RadioGroup, TappingTheSelectedRowAgainSendsNothingAndKeepsItsMark) {
  TapRow(3);
  TapRow(3);
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"OnSelect 3 (was 0)"});
  EXPECT_EQ(Marked(), std::vector<int>{3});
}

TEST_F(RadioGroup, OtherPointerButtonsAndOptionsWithoutAGroupSelectNothing) {
  // The tap is delivered, hence the true result, but the option ignores this button.
  ASSERT_TRUE(engine::ui::InputRouter::Tap(list->GetListItem(1), engine::ui::PointerButton::Secondary));
  tw.RunFrame();
  // Cuts row 2 off from its group; the row itself can still be tapped.
  Option(2)->m_listRoot = nullptr;
  TapRow(2);
  EXPECT_TRUE(receiver->calls.empty());
  EXPECT_EQ(Marked(), std::vector<int>{});
}

TEST_F(RadioGroup, WritingTheSelectionFirstLeavesTheOldMarkShown) {
  TapRow(1);
  // The message below still says "was 1", so this setter changes the selected item but not the id
  // that counts as previous. The activation no longer finds row 1 as the selected item and leaves
  // its mark on.
  group->kSelected(list->GetListItem(3));  // the selection moves without touching marks
  Option(3)->OnActivateCheckMark();
  EXPECT_EQ(receiver->calls.back(), "OnSelect 3 (was 1)");
  EXPECT_EQ(Marked(), (std::vector<int>{1, 3}));
  group->ClearSelected();
  EXPECT_EQ(Marked(), std::vector<int>{1});
  EXPECT_EQ(group->iSelected(), 3);  // the selection stays
}

TEST_F(RadioGroup, InitOnAHiddenGroupSelectsOnTheFirstFrameAfterItIsShown) {
  list->sceneObject()->SetActive(false);
  // The hidden group keeps id 3 pending; a frame run while it is hidden does not use it up.
  group->Init(3);
  EXPECT_EQ(group->kSelected(), nullptr);
  tw.RunFrame();
  EXPECT_EQ(group->kSelected(), nullptr);
  list->sceneObject()->SetActive(true);
  tw.RunFrame();
  EXPECT_EQ(group->kSelected(), list->GetListItem(3));
  EXPECT_EQ(Marked(), std::vector<int>{3});
  EXPECT_TRUE(receiver->calls.empty());  // Init tells nobody
}

TEST_F(RadioGroup, InitMarksEveryOptionOfTheIdAndSetsTheirToggles) {
  auto* toggle = list->GetListItem(0)->AddComponent<engine::ui::ToggleSwitch>();
  toggle->allowAllOff = true;
  // The option ids are now 0, 1, 2, 3, 1, so Init(1) matches rows 1 and 4. GetListItem(4) still
  // finds the last row, because that lookup does not use this field.
  Option(4)->m_iID = 1;  // two options with id 1
  group->Init(1);
  EXPECT_EQ(Marked(), (std::vector<int>{1, 4}));
  EXPECT_EQ(group->kSelected(), list->GetListItem(4));  // the last in order
  EXPECT_FALSE(toggle->value());
  group->Init(0);
  EXPECT_TRUE(toggle->value());
}

TEST_F(RadioGroup, ARefillLeavesTheSelectionOnTheRemovedRowUntilTheScreenSelectsAgain) {
  TapRow(2);
  FillCount(5);
  // The old row lives on under this name until the next frame, then the group's pointer reads
  // null.
  EXPECT_EQ(group->kSelected()->name(), "remove");
  tw.RunFrame();
  EXPECT_EQ(group->kSelected(), nullptr);
  TapRow(2);  // id 2 again, a new row: a change
  // The previous id outlives its row, so the message names 2 twice.
  EXPECT_EQ(receiver->calls.back(), "OnSelect 2 (was 2)");
}

}  // namespace
}  // namespace kvt::test
