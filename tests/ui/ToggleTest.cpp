#include <gtest/gtest.h>

#include "engine/ui/InputRouter.h"
#include "engine/ui/ToggleSwitch.h"
#include "engine/ui/Widget.h"
#include "support/TestWorld.h"
#include "support/UiTestUtil.h"

using namespace engine;
using namespace engine::ui;

namespace kvt::test {
namespace {

class ToggleSwitchGroup : public ::testing::Test {
 protected:
  TestWorld tw{""};
  SceneObject* root = tw->CreateObject("Tabs");
  std::vector<std::string> changes;  // "<name>=<0|1>" per onChange, read through current

  ToggleSwitch* Add(const std::string& name, int group) {
    SceneObject* o = MakeTouchable(tw.world(), name, root);
    auto* t = o->AddComponent<ToggleSwitch>();
    t->group = group;
    t->checkMark = o->AddComponent<Widget>();
    t->onChange.Add([this] {
      ToggleSwitch* c = ToggleSwitch::current.Get();
      changes.push_back(c->sceneObject()->name() + "=" + (c->value() ? "1" : "0"));
    });
    return t;
  }
};

TEST_F(ToggleSwitchGroup, SwitchingOneOnSwitchesTheOthersOfItsGroupOffWithOneCallbackPerChange) {
  ToggleSwitch* a = Add("btnTab1", 1);
  ToggleSwitch* b = Add("btnTab2", 1);
  ToggleSwitch* other = Add("Sound", 2);
  other->Set(true);
  a->Set(true);
  changes.clear();

  b->Set(true);
  EXPECT_EQ(changes, (std::vector<std::string>{"btnTab1=0", "btnTab2=1"}));  // the one switched off first
  EXPECT_FALSE(a->value());
  EXPECT_TRUE(other->value());  // another group is untouched
  EXPECT_EQ(ToggleSwitch::FindOnInGroup(1), b);
  EXPECT_EQ(a->checkMark->alpha(), 0.0f);
  EXPECT_EQ(b->checkMark->alpha(), 1.0f);
  EXPECT_EQ(ToggleSwitch::current.Get(), nullptr);  // restored after the callbacks

  changes.clear();
  b->Set(true);  // no change, no callback
  EXPECT_TRUE(changes.empty());
}

TEST_F(ToggleSwitchGroup, ClickOnTheActiveRadioKeepsItOnUnlessOptionCanBeNone) {
  ToggleSwitch* a = Add("btnTab1", 1);
  Add("btnTab2", 1);
  a->Set(true);
  changes.clear();
  InputRouter::TapNow(a->sceneObject());
  EXPECT_TRUE(a->value());
  EXPECT_TRUE(changes.empty());

  a->allowAllOff = true;
  InputRouter::TapNow(a->sceneObject());
  EXPECT_FALSE(a->value());
  EXPECT_EQ(changes, (std::vector<std::string>{"btnTab1=0"}));

  ToggleSwitch* box = Add("CheckBox", 0);  // no group: a click flips it
  InputRouter::TapNow(box->sceneObject());
  InputRouter::TapNow(box->sceneObject());
  EXPECT_FALSE(box->value());
  EXPECT_EQ(changes.size(), 3u);
}

TEST_F(ToggleSwitchGroup, OnlyEnabledTogglesAreListedAndTakePartInTheGroup) {
  ToggleSwitch* a = Add("btnTab1", 1);
  ToggleSwitch* b = Add("btnTab2", 1);
  ToggleSwitch* c = Add("btnTab3", 1);
  EXPECT_EQ(ToggleSwitch::list(), (std::vector<ToggleSwitch*>{a, b, c}));

  a->Set(true);
  b->sceneObject()->SetActive(false);
  c->SetEnabled(false);
  EXPECT_EQ(ToggleSwitch::list(), (std::vector<ToggleSwitch*>{a}));

  // A hidden toggle switched on still switches the listed ones off, but is not reported.
  b->Set(true);
  EXPECT_FALSE(a->value());
  EXPECT_EQ(ToggleSwitch::FindOnInGroup(1), nullptr);
  c->Set(true);  // the hidden b is not in the list, so it stays on
  EXPECT_TRUE(b->value());

  b->sceneObject()->SetActive(true);  // back in the list, at its end
  EXPECT_EQ(ToggleSwitch::list(), (std::vector<ToggleSwitch*>{a, b}));
  tw->DestroyAtOnce(b->sceneObject());
  EXPECT_EQ(ToggleSwitch::list(), (std::vector<ToggleSwitch*>{a}));
}

}  // namespace
}  // namespace kvt::test
