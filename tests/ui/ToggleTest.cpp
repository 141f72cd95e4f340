#include <gtest/gtest.h>

#include "engine/ui/UICamera.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "support/TestWorld.h"
#include "support/UiTestUtil.h"

using namespace engine;
using namespace engine::ui;

namespace kvt::test {
namespace {

class UIToggleGroup : public ::testing::Test {
 protected:
  TestWorld tw{""};
  GameObject* root = tw->CreateObject("Tabs");
  std::vector<std::string> changes;  // "<name>=<0|1>" per onChange, read through current

  UIToggle* Add(const std::string& name, int group) {
    GameObject* o = MakeTouchable(tw.world(), name, root);
    auto* t = o->AddComponent<UIToggle>();
    t->group = group;
    t->activeSprite = o->AddComponent<UIWidget>();
    t->onChange.Add([this] {
      UIToggle* c = UIToggle::current.Get();
      changes.push_back(c->gameObject()->name() + "=" + (c->value() ? "1" : "0"));
    });
    return t;
  }
};

TEST_F(UIToggleGroup, SwitchingOneOnSwitchesTheOthersOfItsGroupOffWithOneCallbackPerChange) {
  UIToggle* a = Add("btnTab1", 1);
  UIToggle* b = Add("btnTab2", 1);
  UIToggle* other = Add("Sound", 2);
  other->Set(true);
  a->Set(true);
  changes.clear();

  b->Set(true);
  EXPECT_EQ(changes, (std::vector<std::string>{"btnTab1=0", "btnTab2=1"}));  // the one switched off first
  EXPECT_FALSE(a->value());
  EXPECT_TRUE(other->value());  // another group is untouched
  EXPECT_EQ(UIToggle::GetActiveToggle(1), b);
  EXPECT_EQ(a->activeSprite->alpha(), 0.0f);
  EXPECT_EQ(b->activeSprite->alpha(), 1.0f);
  EXPECT_EQ(UIToggle::current.Get(), nullptr);  // restored after the callbacks

  changes.clear();
  b->Set(true);  // no change, no callback
  EXPECT_TRUE(changes.empty());
}

TEST_F(UIToggleGroup, ClickOnTheActiveRadioKeepsItOnUnlessOptionCanBeNone) {
  UIToggle* a = Add("btnTab1", 1);
  Add("btnTab2", 1);
  a->Set(true);
  changes.clear();
  UICamera::TapNow(a->gameObject());
  EXPECT_TRUE(a->value());
  EXPECT_TRUE(changes.empty());

  a->optionCanBeNone = true;
  UICamera::TapNow(a->gameObject());
  EXPECT_FALSE(a->value());
  EXPECT_EQ(changes, (std::vector<std::string>{"btnTab1=0"}));

  UIToggle* box = Add("CheckBox", 0);  // no group: a click flips it
  UICamera::TapNow(box->gameObject());
  UICamera::TapNow(box->gameObject());
  EXPECT_FALSE(box->value());
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(UIToggleGroup, OnlyEnabledTogglesAreListedAndTakePartInTheGroup) {
  UIToggle* a = Add("btnTab1", 1);
  UIToggle* b = Add("btnTab2", 1);
  UIToggle* c = Add("btnTab3", 1);
  EXPECT_EQ(UIToggle::list(), (std::vector<UIToggle*>{a, b, c}));

  a->Set(true);
  b->gameObject()->SetActive(false);
  c->SetEnabled(false);
  EXPECT_EQ(UIToggle::list(), (std::vector<UIToggle*>{a}));

  // A hidden toggle switched on still switches the listed ones off, but is not reported.
  b->Set(true);
  EXPECT_FALSE(a->value());
  EXPECT_EQ(UIToggle::GetActiveToggle(1), nullptr);
  c->Set(true);  // the hidden b is not in the list, so it stays on
  EXPECT_TRUE(b->value());

  b->gameObject()->SetActive(true);  // back in the list, at its end
  EXPECT_EQ(UIToggle::list(), (std::vector<UIToggle*>{a, b}));
  tw->DestroyImmediate(b->gameObject());
  EXPECT_EQ(UIToggle::list(), (std::vector<UIToggle*>{a}));
}

}  // namespace
}  // namespace kvt::test
