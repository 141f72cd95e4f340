/*
 * Checks how touches travel from InputRouter to the components of a UI object. Calls ending in Now
 * deliver before they return, while Tap puts the touch in a queue that the next RunFrame empties
 * ahead of Tick. The fixture builds Root/Button with a recorder that appends to `got`, where an
 * entry such as click@2 names the event and the frame it came in.
 */
#include <gtest/gtest.h>

#include "engine/ui/ClickRelay.h"
#include "engine/ui/ImageSwapButton.h"
#include "engine/ui/InputRouter.h"
#include "support/TestWorld.h"
#include "support/UiTestUtil.h"

using namespace engine;
using namespace engine::ui;

namespace kvt::test {
namespace {

// Ticks record the frame so event order against Tick can be checked.
class TickNote : public Component {
 public:
  explicit TickNote(std::vector<std::string>* out) : out_(out) {}
  void Tick() override { out_->push_back("tick@" + std::to_string(world().time().frameCount)); }

 private:
  // Not owned: it points at the fixture's log, so ticks and UI events land in one ordered list.
  std::vector<std::string>* out_;
};

class TouchRouting : public ::testing::Test {
 protected:
  // Has to stay the first member, because root and button below are created from it during member
  // initialisation.
  TestWorld tw{""};
  std::vector<std::string> got;
  SceneObject* root = tw->CreateObject("Root");
  SceneObject* button = MakeTouchable(tw.world(), "Button", root);
  void SetUp() override { button->AddComponent<UiEventRecorder>(&got, true); }
};

TEST_F(TouchRouting, QueuedTapArrivesByNameInTheNextFrameBeforeTick) {
  root->AddComponent<TickNote>(&got);
  tw.RunFrame();  // frame 1: start + tick
  got.clear();
  ASSERT_TRUE(InputRouter::Tap("Root/Button"));
  EXPECT_TRUE(got.empty());
  // A tap is one pending entry, although it turns into press, release and click on delivery.
  EXPECT_EQ(InputRouter::PendingCount(), 1u);
  tw.RunFrame();
  EXPECT_EQ(got, (std::vector<std::string>{"press:1@2", "press:0@2", "click@2", "tick@2"}));
  EXPECT_TRUE(tw->input().AnyInputDown());  // the touch counts as input of that frame
}

TEST_F(TouchRouting, ImmediateGesturesDeliverAtOnce) {
  // No frame has run yet, so the frame counter in the entries is still 0.
  ASSERT_TRUE(InputRouter::DoubleTapNow(button));
  EXPECT_EQ(got, (std::vector<std::string>{"press:1@0", "press:0@0", "click@0", "press:1@0", "press:0@0", "click@0",
                                           "double@0"}));
  got.clear();
  // Both steps carry the full {5, -3}; the delta is not divided by the step count, and no click
  // follows the release.
  ASSERT_TRUE(InputRouter::DragNow(button, {5, -3}, 2));
  EXPECT_EQ(got, (std::vector<std::string>{"press:1@0", "drag:5,-3@0", "drag:5,-3@0", "press:0@0"}));
  ASSERT_TRUE(InputRouter::HoverNow(button, true));
  EXPECT_TRUE(InputRouter::IsHighlighted(button));
}

TEST_F(TouchRouting, TouchesAreRefusedWithoutAShownObjectWithAnEnabledCollider) {
  LogCapture log;
  SceneObject* bare = tw->CreateObject("Bare", root);
  bare->AddComponent<UiEventRecorder>(&got);

  EXPECT_FALSE(InputRouter::TapNow(bare));
  EXPECT_NE(InputRouter::LastRefusal().find("no collider"), std::string::npos);

  button->GetComponent<HitBox>()->SetEnabled(false);
  EXPECT_FALSE(InputRouter::TapNow(button));
  EXPECT_NE(InputRouter::LastRefusal().find("collider disabled"), std::string::npos);

  // The collider is switched back on so that the hidden parent is the one remaining reason to
  // refuse.
  button->GetComponent<HitBox>()->SetEnabled(true);
  root->SetActive(false);  // hidden through its parent
  EXPECT_FALSE(InputRouter::Tap(button));
  EXPECT_NE(InputRouter::LastRefusal().find("hidden"), std::string::npos);

  EXPECT_FALSE(InputRouter::Tap("Root/Missing/Deeper"));
  EXPECT_NE(InputRouter::LastRefusal().find("found up to Root"), std::string::npos);

  // A frame is run to prove that the refused Tap calls left nothing in the queue.
  tw.RunFrame();
  EXPECT_TRUE(got.empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  EXPECT_FALSE(tw->input().AnyInputDown());
}

TEST_F(TouchRouting, AQueuedTapIsDroppedWhenTheObjectIsHiddenBeforeDelivery) {
  ASSERT_TRUE(InputRouter::Tap(button));
  // Tap accepted the touch while the button was shown, so the target must be checked again on
  // delivery.
  button->SetActive(false);
  tw.RunFrame();
  EXPECT_TRUE(got.empty());
  button->SetActive(true);
  tw.RunFrame();
  EXPECT_TRUE(got.empty());  // not kept for later
}

TEST_F(TouchRouting, DisabledImageButtonTakesNoTouches) {
  auto* img = button->AddComponent<ImageSwapButton>();
  img->SetIsEnabled(false);
  EXPECT_FALSE(InputRouter::TapNow(button));
  img->SetIsEnabled(true);
  EXPECT_TRUE(InputRouter::TapNow(button));
}

// A receiver of the button message.
class Receiver : public Component {
 public:
  // The string is the name ClickRelay sends, so it must match functionName in the test below.
  Receiver() { Handle("OnClickOK", &Receiver::OnClickOK); }
  int calls = 0;

 private:
  void OnClickOK() { ++calls; }
};

TEST_F(TouchRouting, ButtonMessageSendsItsNameToTheTargetOnItsTrigger) {
  SceneObject* target = tw->CreateObject("Target", root);
  auto* recv = target->AddComponent<Receiver>();
  auto* msg = button->AddComponent<ClickRelay>();
  msg->target = target;
  msg->functionName = "OnClickOK";

  InputRouter::TapNow(button);
  EXPECT_EQ(recv->calls, 1);

  msg->trigger = ClickRelay::Trigger::OnRelease;
  // The press half must leave the count at 1; the release that follows raises it to 2.
  InputRouter::PressNow(button, true);
  EXPECT_EQ(recv->calls, 1);
  InputRouter::PressNow(button, false);
  EXPECT_EQ(recv->calls, 2);

  msg->SetEnabled(false);
  InputRouter::PressNow(button, false);
  EXPECT_EQ(recv->calls, 2);
}

}  // namespace
}  // namespace kvt::test
