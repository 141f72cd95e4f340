// Tab looks, locked tabs, page controls and progress pips.
#include <string>
#include <vector>

#include "engine/ui/UI.h"
#include "shell/KVTCtrlPage.h"
#include "shell/KVTCtrlTabButton.h"
#include "shell/KVTListCompanions.h"
#include "support/TestWorld.h"

namespace kvt::test {
namespace {

namespace ui = engine::ui;

// Builds single widgets by hand in a shell-only world and checks what they show after a call or a
// tap: a tab that follows its toggle and can be locked, a page control that clamps its page, and a
// row of progress pips. Part() hangs a child under the widget's object, and the test wires it into
// the widget's field inside one Build call, before the widget is used.
class Widgets : public ::testing::Test {
 protected:
  Widgets() : tw(KVT_TEST_ASSETS, Subsystems::ShellOnly) {}
  template <class T>
  T* Part(engine::SceneObject* parent, const std::string& name) {
    return tw->CreateObject(name, parent)->AddComponent<T>();
  }
  TestWorld tw;
};

class TabButton : public Widgets {
 protected:
  // The parts are wired and their alphas set after AddComponent, yet normalAlpha comes out as 0.8,
  // so the tab reads its sprites later than AddComponent.
  TabButton() {
    tw.world().Build([&] {
      engine::SceneObject* obj = tw->CreateObject("btnTab1");
      obj->AddComponent<ui::HitBox>();
      toggle = obj->AddComponent<ui::ToggleSwitch>();
      toggle->group = 5;
      tab = obj->AddComponent<KVTCtrlTabButton>();
      tab->m_lblTitle = Part<ui::TextLabel>(obj, "lblTitle");
      tab->m_sprIcon = Part<ui::SheetImage>(obj, "sprIcon");
      tab->m_sprLock = Part<ui::SheetImage>(obj, "sprLock");
      tab->m_sprNormal = Part<ui::SheetImage>(obj, "sprNormal");
      tab->m_sprSelected = Part<ui::SheetImage>(obj, "sprSelected");
      // Two different alphas, neither 0 nor 1, let the tests tell a remembered alpha from a fixed
      // one: the selected sprite goes to 0 at creation and must come back to 0.6, not 1.
      tab->m_sprNormal->SetAlpha(0.8f);
      tab->m_sprSelected->SetAlpha(0.6f);
      tab->m_sprLock->sceneObject()->SetActive(false);
    });
  }
  ui::ToggleSwitch* toggle = nullptr;
  KVTCtrlTabButton* tab = nullptr;
};

TEST_F(TabButton, TheLookFollowsTheToggle) {
  EXPECT_FLOAT_EQ(tab->normalAlpha, 0.8f);
  EXPECT_FLOAT_EQ(tab->m_sprSelected->alpha(), 0);  // off at creation
  ASSERT_TRUE(tw.Tap("btnTab1"));
  EXPECT_TRUE(toggle->value());
  EXPECT_FLOAT_EQ(tab->m_sprNormal->alpha(), 0);
  EXPECT_FLOAT_EQ(tab->m_sprSelected->alpha(), 0.6f);
  EXPECT_EQ(tab->m_lblTitle->color, (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(tab->m_sprIcon->color, (engine::Color{0, 1, 0, 1}));
}

// The toggle stays on through the lock, so unlocking brings back the selected green.
TEST_F(TabButton, ALockedSelectedTabGreysItsTitleKeepsItsSpriteAndTakesNoTouch) {
  toggle->SetValue(true);
  tab->SetEnable(false);
  EXPECT_TRUE(tab->m_sprLock->sceneObject()->IsActive());
  EXPECT_EQ(tab->m_lblTitle->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_FLOAT_EQ(tab->m_sprSelected->alpha(), 0.6f);
  EXPECT_FALSE(ui::InputRouter::Tap(tab->sceneObject()));
  tab->SetEnable(true);
  EXPECT_FALSE(tab->m_sprLock->sceneObject()->IsActive());
  EXPECT_EQ(tab->m_lblTitle->color, (engine::Color{0, 1, 0, 1}));
  EXPECT_TRUE(ui::InputRouter::CanTouch(tab->sceneObject()));
}

// max is the last page index, not a count, and label is the one-based text: page 3 with max 3
// reads "4".
struct PageCase {
  int cur, max;
  std::u16string label;
  bool prev, next;
};

class PageControl : public Widgets, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageControl, ThePageIsClampedAndOnlyButtonsThatLeadSomewhereAreEnabled) {
  KVTCtrlPage* page = nullptr;
  tw.world().Build([&] {
    engine::SceneObject* obj = tw->CreateObject("Page");
    page = obj->AddComponent<KVTCtrlPage>();
    page->m_btnPage[0] = Part<ui::ImageSwapButton>(obj, "btnPrev");
    page->m_btnPage[1] = Part<ui::ImageSwapButton>(obj, "btnNext");
    page->m_lblPage = Part<ui::TextLabel>(obj, "lblPage");
  });
  page->SetPage(GetParam().cur, GetParam().max);
  EXPECT_EQ(page->m_lblPage->text, GetParam().label);
  EXPECT_EQ(page->m_btnPage[0]->isEnabled(), GetParam().prev);
  EXPECT_EQ(page->m_btnPage[1]->isEnabled(), GetParam().next);
}

// 5 is cut to 3 and reads 4 with only the previous button on; -2 is raised to 0 and reads 1 with
// only next on; with max 0 the single page leaves both off.
INSTANTIATE_TEST_SUITE_P(Pages, PageControl,
                         ::testing::Values(PageCase{5, 3, u"4", true, false}, PageCase{-2, 3, u"1", false, true},
                                           PageCase{1, 3, u"2", true, true}, PageCase{0, 0, u"1", false, false}));

// The maximum comes first here and in SetProgress, the reverse of PageCase and SetPage.
struct PipCase {
  int max, cur;
  std::vector<bool> back, fill;  // five pips
};

class ProgressPips : public Widgets, public ::testing::WithParamInterface<PipCase> {};

TEST_P(ProgressPips, BackgroundFollowsTheMaximumAndFillTheProgress) {
  KVTCtrlProgressIcon* pips = nullptr;
  tw.world().Build([&] {
    engine::SceneObject* obj = tw->CreateObject("Pips");
    pips = obj->AddComponent<KVTCtrlProgressIcon>();
    for (int i = 0; i < 5; ++i) {
      pips->m_sprProgressBack.emplace_back(Part<ui::SheetImage>(obj, "back" + std::to_string(i)));
      pips->m_sprProgress.emplace_back(Part<ui::SheetImage>(obj, "fill" + std::to_string(i)));
    }
  });
  pips->SetProgress(GetParam().max, GetParam().cur);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(pips->m_sprProgressBack[i]->sceneObject()->IsActive(), GetParam().back[i]) << i;
    EXPECT_EQ(pips->m_sprProgress[i]->sceneObject()->IsActive(), GetParam().fill[i]) << i;
  }
}

// With 3 and 1, pips 0 to 2 have a background and pip 0 a fill. A progress of -1 hides the whole
// row, backgrounds too, although the maximum is 5.
INSTANTIATE_TEST_SUITE_P(
    FivePips, ProgressPips,
    ::testing::Values(PipCase{3, 1, {1, 1, 1, 0, 0}, {1, 0, 0, 0, 0}},
                      PipCase{2, 4, {1, 1, 0, 0, 0}, {1, 1, 1, 1, 0}},  // the fill ignores the maximum
                      PipCase{5, -1, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}}));

}  // namespace
}  // namespace kvt::test
