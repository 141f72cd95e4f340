// The message button of list rows and popups: which gesture sends for each trigger, the
// one-second cool-down, a button hidden by its own receiver, and sends to a whole subtree.
#include <string>
#include <vector>

#include "engine/ui/UI.h"
#include "shell/KVTButtonMessage.h"
#include "support/TestWorld.h"
#include "support/UiTestUtil.h"

namespace kvt::test {
namespace {

using Kavetor::KVTButtonMessage;
using Trigger = KVTButtonMessage::Trigger;

// Receives "OnClickDetail" and records "<object> <parameter>"; may hide an object when called.
class DetailReceiver : public engine::Component {
 public:
  // Not owned: the list belongs to the test and is shared by several receivers, so it also shows
  // the order in which they were called.
  std::vector<std::string>* calls = nullptr;
  // Not owned; null means that nothing is hidden.
  engine::SceneObject* hideOnCall = nullptr;
  // Registers the method under the name that the button sends, so the string must match the
  // button's functionName.
  explicit DetailReceiver(std::vector<std::string>* out) : calls(out) {
    Handle("OnClickDetail", &DetailReceiver::OnClickDetail);
  }

 private:
  // Records first and hides afterwards, so the call is counted even when it hides the very button
  // whose send is still running.
  void OnClickDetail(int parameter) {
    calls->push_back(sceneObject()->name() + " " + std::to_string(parameter));
    if (hideOnCall) hideOnCall->SetActive(false);
  }
};

// A screen with a receiver and one touchable button aimed at it. The parameter 7 makes a delivered
// message read "Screen 7". The objects belong to the world, and the pointers kept here are only
// for access.
class ButtonMessage : public ::testing::Test {
 protected:
  ButtonMessage() : tw(KVT_TEST_ASSETS, Subsystems::ShellOnly) {
    tw.world().Build([&] {
      screen = tw->CreateObject("Screen");
      receiver = screen->AddComponent<DetailReceiver>(&calls);
      button = MakeTouchable(tw.world(), "btnDetail", screen)->AddComponent<KVTButtonMessage>();
      button->target = screen;
      button->functionName = "OnClickDetail";
      button->parameter = 7;
    });
    tw.RunFrame();
  }
  // The assertion ends only this helper, not the calling test. It checks that the tap hit the
  // object, not that a message was sent: a disabled button still passes it.
  void Tap() { ASSERT_TRUE(tw.Tap("Screen/btnDetail")); }

  TestWorld tw;
  std::vector<std::string> calls;
  engine::SceneObject* screen = nullptr;
  DetailReceiver* receiver = nullptr;
  KVTButtonMessage* button = nullptr;
};

enum class Gesture { Tap, DoubleTap, HoverIn, HoverInOut };

// The number of sends is exact, so a row fails on a missing message as well as on a surplus one.
struct TriggerCase {
  const char* name;
  Trigger trigger;
  Gesture gesture;
  int sends;
};

// Takes the parameter through WithParamInterface because ButtonMessage already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class ButtonTrigger : public ButtonMessage, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(ButtonTrigger, EachTriggerSendsOnItsOwnEventOnly) {
  button->trigger = GetParam().trigger;
  button->m_fCooldown = 0;  // so that repeated events of one gesture are all counted
  engine::SceneObject* obj = button->sceneObject();
  switch (GetParam().gesture) {
    case Gesture::Tap: ASSERT_TRUE(engine::ui::InputRouter::Tap(obj)); break;
    case Gesture::DoubleTap: ASSERT_TRUE(engine::ui::InputRouter::DoubleTap(obj)); break;
    case Gesture::HoverIn: ASSERT_TRUE(engine::ui::InputRouter::Hover(obj, true)); break;
    case Gesture::HoverInOut:
      ASSERT_TRUE(engine::ui::InputRouter::Hover(obj, true));
      ASSERT_TRUE(engine::ui::InputRouter::Hover(obj, false));
      break;
  }
  tw.RunFrames(2);
  EXPECT_EQ(static_cast<int>(calls.size()), GetParam().sends);
}

// One tap produces a press, a release and a click, so each of these triggers sends once for it.
// The rows with 0 guard against neighbouring events: entering is not leaving, a single tap is no
// double click and hovering is no click. The row names become test names, so they must be unique
// and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Events, ButtonTrigger,
    ::testing::Values(TriggerCase{"ClickOnTap", Trigger::OnClick, Gesture::Tap, 1},
                      TriggerCase{"PressOnTap", Trigger::OnPress, Gesture::Tap, 1},
                      TriggerCase{"ReleaseOnTap", Trigger::OnRelease, Gesture::Tap, 1},
                      TriggerCase{"DoubleClickNotOnTap", Trigger::OnDoubleClick, Gesture::Tap, 0},
                      TriggerCase{"DoubleClickOnDoubleTap", Trigger::OnDoubleClick, Gesture::DoubleTap, 1},
                      TriggerCase{"OverOnHover", Trigger::OnMouseOver, Gesture::HoverIn, 1},
                      TriggerCase{"OutNotOnEntering", Trigger::OnMouseOut, Gesture::HoverIn, 0},
                      TriggerCase{"OutOnLeaving", Trigger::OnMouseOut, Gesture::HoverInOut, 1},
                      TriggerCase{"ClickNotOnHover", Trigger::OnClick, Gesture::HoverInOut, 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(ButtonMessage, ASecondTapWithinTheCoolDownSendsNothing) {
  Tap();
  tw.RunSeconds(0.5f);
  Tap();
  EXPECT_EQ(calls, std::vector<std::string>{"Screen 7"});
  EXPECT_TRUE(button->m_bCooldown);
  // Time since the first tap is now 0.5 + 0.6 = 1.1 s. Had the refused tap restarted the
  // cool-down, only 0.6 s of it would be over and the flag would still stand.
  tw.RunSeconds(0.6f);
  EXPECT_FALSE(button->m_bCooldown);
  Tap();
  EXPECT_EQ(calls.size(), 2u);
}

// The cool-down keeps its normal length here, so the second click of the gesture falls into it.
TEST_F(ButtonMessage, ADoubleTapOnAClickButtonSendsOnce) {
  ASSERT_TRUE(engine::ui::InputRouter::DoubleTap(button->sceneObject()));
  tw.RunFrame();
  EXPECT_EQ(calls.size(), 1u);
}

// No frame runs between the two taps, so the second can only get through because hiding cleared
// the cool-down, not because time passed.
TEST_F(ButtonMessage, HidingAndShowingTheButtonEndsItsCoolDown) {
  Tap();
  button->sceneObject()->SetActive(false);
  button->sceneObject()->SetActive(true);
  EXPECT_FALSE(button->m_bCooldown);
  Tap();
  EXPECT_EQ(calls.size(), 2u);
}

// The receiver runs inside the send, so the button is already hidden when the send returns. A
// cool-down started then would still block the button when it is shown again.
TEST_F(ButtonMessage, AButtonHiddenByItsReceiverStartsNoCoolDown) {
  receiver->hideOnCall = button->sceneObject();
  Tap();
  EXPECT_EQ(calls.size(), 1u);
  EXPECT_FALSE(button->m_bCooldown);
  EXPECT_FALSE(button->sceneObject()->IsActive());
  button->sceneObject()->SetActive(true);
  Tap();  // the same frame's time: no cool-down stood in the way
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(ButtonMessage, IncludeChildrenSendsToTheTargetAndItsShownDescendants) {
  engine::SceneObject* rows = tw->CreateObject("Rows");
  rows->AddComponent<DetailReceiver>(&calls);
  for (const char* name : {"a", "b", "c"}) tw->CreateObject(name, rows)->AddComponent<DetailReceiver>(&calls);
  rows->FindChild("b")->SetActive(false);
  button->target = rows;
  button->includeChildren = true;
  Tap();
  // The target comes first and its children follow in the order they were created; the hidden b is
  // left out.
  EXPECT_EQ(calls, (std::vector<std::string>{"Rows 7", "a 7", "c 7"}));
}

TEST_F(ButtonMessage, WithoutTargetTheButtonsOwnObjectReceivesAndNoReceiverIsNoError) {
  LogCapture log;
  button->target = nullptr;
  Tap();
  // The send fills in the missing target with the button's own object and keeps it for later taps.
  EXPECT_EQ(button->target.Get(), button->sceneObject());
  button->sceneObject()->AddComponent<DetailReceiver>(&calls);
  // Waits out the one-second cool-down, so that the first tap cannot block the second.
  tw.RunSeconds(1.1f);
  Tap();
  // The receiver on the parent screen gets nothing: the message does not climb from the button.
  EXPECT_EQ(calls, std::vector<std::string>{"btnDetail 7"});
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// Both taps come without a frame between them, and neither attempt may start a cool-down, since
// nothing was sent.
TEST_F(ButtonMessage, ADisabledButtonAndAnEmptyNameSendNothing) {
  button->SetEnabled(false);
  Tap();
  button->SetEnabled(true);
  button->functionName.clear();
  Tap();
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(button->m_bCooldown);
}

}  // namespace
}  // namespace kvt::test
