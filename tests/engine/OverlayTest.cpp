// The overlay pass: the registered drawers' labels of the last frame, after the routines.
#include <gtest/gtest.h>

#include <string>

#include "engine/World.h"
#include "support/TestWorld.h"

namespace {

using kvt::test::TestWorld;

// Draws one label with the frame number it saw and a flag its routine raised this frame.
class Drawer : public engine::Component {
 public:
  bool routineRan = false;
  void Start() override { StartRoutine(Mark(), "Mark"); }
  void OnOverlay() override {
    world().overlay().Label({5, 5, 100, 50}, routineRan ? u"after routine" : u"before routine");
    routineRan = false;
  }

 private:
  engine::Routine Mark() {
    for (;;) {
      co_await engine::WaitFrame{};
      routineRan = true;
    }
  }
};

TEST(Overlay, OnlyShownRegisteredDrawersDrawAndOnlyTheLastFrameStays) {
  TestWorld tw("");
  engine::SceneObject* o = tw->CreateObject("Drawer");
  auto* drawer = o->AddComponent<Drawer>();
  tw->CreateObject("Other")->AddComponent<Drawer>();  // never registered
  tw.RunFrame();
  EXPECT_TRUE(tw->overlay().Labels().empty());

  tw->AddOverlayDrawer(drawer);
  tw->AddOverlayDrawer(drawer);
  tw.RunFrames(2);
  ASSERT_EQ(tw->overlay().Labels().size(), 1u);
  EXPECT_EQ(tw->overlay().Labels()[0].text, u"after routine");

  o->SetActive(false);
  tw.RunFrame();
  EXPECT_TRUE(tw->overlay().Labels().empty());
  o->SetActive(true);
  tw->Destroy(o);
  tw.RunFrames(2);
  EXPECT_TRUE(tw->overlay().Labels().empty());
}

}  // namespace
