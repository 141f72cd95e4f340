// The list control as screens use it: batch fills, rows found by name, removal that holds a
// row's place until the frame ends, filtering, and the scroll position that the grid
// controller keeps or resets one frame later.
#include <cmath>

#include "ListScene.h"

namespace kvt::test {
namespace {

using Kavetor::KVTGridController;

struct FillCase {
  const char* name;
  int rows;
  bool barShown;  // three rows fit the view
};

class ListFill : public ListScene, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ListFill, BatchLaysOutOnceNamesRowsAndShowsTheBarOnlyWhenRowsOverflow) {
  const FillCase& c = GetParam();
  const int layoutsBefore = grid->repositionCount();
  std::vector<int> ids;
  for (int i = 0; i < c.rows; ++i) ids.push_back(500 + i);
  Fill(ids);
  EXPECT_EQ(grid->repositionCount() - layoutsBefore, 2);  // EndAdd once, ArrangeGrid once
  EXPECT_EQ(list->GetChildCount(), c.rows);
  EXPECT_EQ(list->GetVisibleChildCount(), c.rows);
  for (int i = 0; i < c.rows; ++i) {
    engine::SceneObject* row = list->GetListItem(500 + i);
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(list->GetListItem(std::to_string(500 + i)), row);
    EXPECT_EQ(row->transform().localPosition.y, -kRow * static_cast<float>(i));
  }
  EXPECT_EQ(list->GetListItem(500 + c.rows), nullptr);
  tw.RunFrame();
  EXPECT_EQ(bar->sceneObject()->IsActive(), c.barShown);
}

INSTANTIATE_TEST_SUITE_P(Rows, ListFill,
                         ::testing::Values(FillCase{"Empty", 0, false}, FillCase{"Fits", 3, false},
                                           FillCase{"Overflows", 4, true}, FillCase{"Long", 40, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ListScene, ARefillReplacesTheRowsAndTheOldOnesAreGoneAfterTheFrame) {
  Fill({1, 2, 3, 4});
  tw.RunFrame();
  Fill({7, 8});
  EXPECT_EQ(list->GetChildCount(), 6);  // the four old rows wait for the end of the frame
  EXPECT_EQ(list->GetVisibleChildCount(), 2);
  EXPECT_EQ(list->GetListItem(1), nullptr);
  EXPECT_EQ(list->GetListItem(7)->transform().localPosition.y, 0);  // removed rows take no cell
  tw.RunFrame();
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"7", "8"}));
}

TEST_F(ListScene, ARemovedRowStillCountsUntilTheFrameEndsButIsFoundNoMore) {
  Fill({10, 11, 12, 13, 14});
  tw.RunFrame();
  list->DeleteItem(12);
  EXPECT_EQ(list->GetChildCount(), 5);
  EXPECT_EQ(list->GetVisibleChildCount(), 4);
  EXPECT_EQ(list->GetListItem(12), nullptr);
  EXPECT_EQ(list->GetChild(2)->name(), "remove");
  EXPECT_FALSE(list->GetChild(2)->IsActive());
  EXPECT_EQ(list->GetVisibleChild(2)->name(), "13");  // the first row from there on that stays
  list->DeleteItem(99);                               // no such row: nothing removed
  EXPECT_EQ(list->GetVisibleChildCount(), 4);
  tw.RunFrame();
  EXPECT_EQ(ChildNames(), (std::vector<std::string>{"10", "11", "13", "14"}));
}

TEST_F(ListScene, VisibleChildFromARunOfRemovedRowsIsTheLastChildAndPositionsOutOfRangeGiveNone) {
  Fill({1, 2, 3, 4});
  list->DeleteItem(3);
  list->DeleteItem(4);
  EXPECT_EQ(list->GetVisibleChild(2), list->GetChild(3));
  EXPECT_EQ(list->GetVisibleChild(0)->name(), "1");
  for (int bad : {-1, 4, 100}) {
    EXPECT_EQ(list->GetChild(bad), nullptr) << bad;
    EXPECT_EQ(list->GetVisibleChild(bad), nullptr) << bad;
  }
  ex->DeleteItem(4);  // beyond the children: ignored
  ex->DeleteItem(-1);
  EXPECT_EQ(list->GetChildCount(), 4);
}

struct TrimCase {
  int children;
  int removed;  // of the oldest, with a limit of 100
};

class ListTrim : public ListScene, public ::testing::WithParamInterface<TrimCase> {};

TEST_P(ListTrim, DeleteFirstItemKeepsFewerThanTheLimit) {
  FillCount(GetParam().children);
  list->DeleteItem(GetParam().children - 1);  // removed earlier in the frame: still in n
  ex->DeleteFirstItem(100);
  const int removedNow = GetParam().removed;
  for (int i = 0; i < GetParam().children - 1; ++i)
    EXPECT_EQ(list->GetChild(i)->name() == "remove", i < removedNow) << i;
  tw.RunFrame();
  EXPECT_EQ(list->GetChildCount(), GetParam().children - 1 - removedNow);
}

INSTANTIATE_TEST_SUITE_P(Limit100, ListTrim, ::testing::Values(TrimCase{99, 0}, TrimCase{100, 1}, TrimCase{105, 6}));

TEST_F(ListScene, AnAddedRowDragsTheListAndABatchRowKeepsItsTemplatesScrollView) {
  FillCount(2);
  engine::SceneObject* added = list->AddItem(Row());
  ASSERT_NE(added, nullptr);
  added->SetName("added");
  EXPECT_EQ(added->transform().localPosition.y, -2 * kRow);  // laid out at once
  EXPECT_EQ(added->GetComponent<engine::ui::DragToScroll>()->scrollView.Get(), view);
  FillCount(10);
  tw.RunFrame();
  ASSERT_TRUE(engine::ui::InputRouter::Drag(list->GetListItem(1), {0, 70}, 5));
  tw.RunFrame();
  EXPECT_NEAR(ScrollY(), 0.5f, 0.01f);  // 700 pixels to scroll
}

struct ArrangeCase {
  const char* name;
  int shownRows;     // rows left shown after the filter
  bool viaList;      // the list's own re-arrange (RefreshAllItem) instead of ArrangeGrid
  bool reset;        // ArrangeGrid's argument
  float scrollY;     // after the controller's step
  bool barShown;
};

class ListArrange : public ListScene, public ::testing::WithParamInterface<ArrangeCase> {};

TEST_P(ListArrange, TheScrollPositionIsKeptOrResetOnTheControllersNextStep) {
  const ArrangeCase& c = GetParam();
  FillCount(10);
  tw.RunFrame();
  ASSERT_TRUE(engine::ui::InputRouter::Drag(list->GetListItem(0), {0, 70}, 5));
  tw.RunFrame();
  ASSERT_NEAR(ScrollY(), 0.5f, 0.01f);
  for (int i = c.shownRows; i < 10; ++i) list->HideListItem(i);
  if (c.viaList) {
    list->RefreshAllItem();
  } else {
    KVTGridController::ArrangeGrid(grid, c.reset);
    EXPECT_EQ(KVTGridController::m_listGrid.size(), 1u);  // applied later, not now
  }
  tw.RunFrames(2);
  EXPECT_TRUE(KVTGridController::m_listGrid.empty());
  EXPECT_NEAR(ScrollY(), c.scrollY, 0.01f);
  if (c.viaList) {
    EXPECT_EQ(bar->sceneObject()->IsActive(), c.barShown);
  }
  // The first shown row sits at the view's top when the position was reset.
  if (c.scrollY == 0) {
    EXPECT_NEAR(view->transform().localPosition.y, 0, 0.5f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListArrange,
    ::testing::Values(ArrangeCase{"KeptWhenAsked", 10, false, false, 0.5f, true},
                      ArrangeCase{"ResetWhenAsked", 10, false, true, 0.0f, true},
                      ArrangeCase{"ListKeepsWhileRowsOverflow", 10, true, false, 0.5f, true},
                      ArrangeCase{"ListResetsWhenTheFilteredRowsFit", 3, true, false, 0.0f, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ListScene, RequestsMadeWhileTheListIsHiddenWaitForItsFirstShownFrame) {
  FillCount(10);
  list->sceneObject()->SetActive(false);
  bar->sceneObject()->SetActive(false);
  list->RefreshAllItem();
  tw.RunFrame();
  EXPECT_TRUE(list->m_bScrollLock);
  list->sceneObject()->SetActive(true);
  tw.RunFrame();
  EXPECT_FALSE(list->m_bScrollLock);
  EXPECT_TRUE(bar->sceneObject()->IsActive());
}

struct SnapCase {
  float x, y;
  float appliedX, appliedY;
};

class GridSnap : public ListScene, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(GridSnap, PositionsNearAnEndSnapToIt) {
  FillCount(10);
  KVTGridController::m_listGrid.clear();
  KVTGridController::ArrangeGrid(grid, GetParam().x, GetParam().y, 0.1f);
  ASSERT_EQ(KVTGridController::m_listGrid.size(), 1u);
  EXPECT_FLOAT_EQ(KVTGridController::m_listGrid[0].x, GetParam().appliedX);
  EXPECT_FLOAT_EQ(KVTGridController::m_listGrid[0].y, GetParam().appliedY);
  tw.RunFrame();
  EXPECT_NEAR(ScrollY(), GetParam().appliedY, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Threshold10, GridSnap,
                         ::testing::Values(SnapCase{0.5f, 0.05f, 0.5f, 0}, SnapCase{0.5f, 0.95f, 0.5f, 1},
                                           SnapCase{0.05f, 0.5f, 0, 0.5f}, SnapCase{0.97f, 0.3f, 1, 0.3f}));

struct TargetCase {
  const char* name;
  int target;  // a row of ten shown ones; -1: a hidden row after them; -2: none
  float y;
};

class GridTarget : public ListScene, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(GridTarget, ArrangeAndPositioningScrollsTheTargetIntoView) {
  FillCount(11);
  list->HideListItem(10);
  KVTGridController::m_listGrid.clear();
  const int t = GetParam().target;
  engine::SceneObject* target = t == -2 ? nullptr : list->GetListItem(t >= 0 ? t - 1 : 10);
  KVTGridController::ArrangeAndPositioningGrid(list, target, 0.1f);
  ASSERT_EQ(KVTGridController::m_listGrid.size(), 1u);
  EXPECT_FLOAT_EQ(KVTGridController::m_listGrid[0].y, GetParam().y);
}

INSTANTIATE_TEST_SUITE_P(TenShown, GridTarget,
                         ::testing::Values(TargetCase{"HiddenTarget", -1, 0}, TargetCase{"Third", 3, 0.3f},
                                           TargetCase{"Tenth", 10, 1}, TargetCase{"NoTarget", -2, 0}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ListScene, AnEmptyBeginKeepsTheStaticFlagTheLastRealBeginSaved) {
  panel->staticWidgets = true;
  list->BeginAdd();  // empty: saves nothing
  list->EndAdd();
  EXPECT_FALSE(panel->staticWidgets);     // nothing saved yet
  FillCount(3);
  panel->staticWidgets = true;
  list->BeginAdd();  // not empty: saves true and clears it for the batch
  EXPECT_FALSE(panel->staticWidgets);
  list->EndAdd();
  EXPECT_TRUE(panel->staticWidgets);
  tw.RunFrame();
  panel->staticWidgets = false;
  list->BeginAdd();  // empty: the batch's old rows were destroyed with the frame
  list->EndAdd();
  EXPECT_TRUE(panel->staticWidgets);
}

TEST_F(ListScene, AMissingTemplateAddsNothingAndSaysSo) {
  LogCapture log;
  list->BeginAdd();
  EXPECT_EQ(list->Adding(KVTRowTemplate{}), nullptr);
  list->EndAdd();
  EXPECT_EQ(list->AddItem(KVTRowTemplate{}), nullptr);
  EXPECT_EQ(list->GetChildCount(), 0);
  EXPECT_TRUE(log.Contains("no row template"));
}

}  // namespace
}  // namespace kvt::test
