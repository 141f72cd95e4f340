// Scene loading: when it takes effect, what survives it, the build scope and async progress.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/World.h"
#include "support/TestWorld.h"

namespace {

using engine::SceneObject;
using engine::LogLevel;
using engine::SceneLoader;
using engine::World;
using kvt::test::LogCapture;
using kvt::test::Recorder;
using kvt::test::TestWorld;
using Calls = std::vector<std::string>;  // declared before the world: its teardown still records

// Two scenes, each one root with a recorder; the game builder also notes what it sees.
class SceneTest : public ::testing::Test {
 protected:
  // Registers both builders, then loads the opening scene and runs one frame, because a load takes
  // effect only at the end of a frame. Clearing the log afterwards means that each test starts
  // with the opening scene alive but not yet started.
  SceneTest() {
    w->scenes().Register(0, "Opening", [this](World& world) {
      world.CreateObject("OpeningRoot")->AddComponent<Recorder>(&log, "opening");
    });
    w->scenes().Register(1, "Game", [this](World& world) {
      // Looks up the old root from inside the builder, which is how the test learns that the old
      // scene is destroyed before the new one is built.
      log.push_back(std::string("building; old scene ") + (world.FindObject("OpeningRoot") ? "alive" : "gone") +
                    (world.IsBuilding() ? ", in a build scope" : ""));
      SceneObject* root = world.CreateObject("GameRoot");
      SceneObject* child = world.CreateObject("Panel", root);
      child->AddComponent<Recorder>(&log, "panel");
      root->AddComponent<Recorder>(&log, "game");
      // Logged ahead of the create and show entries of both recorders, which shows that these
      // callbacks are held back until the build scope closes.
      log.push_back("built");
    });
    w->scenes().LoadScene(0);
    w.RunFrame();
    log.clear();
  }

  Calls log;
  TestWorld w;
};

TEST_F(SceneTest, LoadSceneTakesEffectAtTheEndOfTheFrame) {
  EXPECT_EQ(w->scenes().ActiveSceneName(), "Opening");
  w->scenes().LoadScene("Game");
  EXPECT_TRUE(w->scenes().IsLoading());
  EXPECT_NE(w->FindObject("OpeningRoot"), nullptr);
  EXPECT_EQ(w->FindObject("GameRoot"), nullptr);

  w.RunFrame();
  // Fixed steps are not part of the order under test, so their entries are removed before the
  // comparison.
  std::erase_if(log, [](const std::string& e) { return e.ends_with(":fixed"); });
  // The old scene still gets its start and tick in the frame of the load. Only then is it hidden
  // and destroyed, the new scene built, and its callbacks released.
  EXPECT_EQ(log, (Calls{"opening:start", "opening:tick", "opening:hide", "opening:destroy",
                        "building; old scene gone, in a build scope", "built",  //
                        "panel:create", "panel:show", "game:create", "game:show"}));
  EXPECT_EQ(w->FindObject("OpeningRoot"), nullptr);
  EXPECT_NE(w->FindObject("GameRoot/Panel"), nullptr);
  EXPECT_FALSE(w->scenes().IsLoading());
  EXPECT_EQ(w->scenes().ActiveSceneIndex(), 1);
  EXPECT_EQ(w->scenes().ActiveSceneName(), "Game");
}

TEST_F(SceneTest, LoadingDestroysTheOldRootsExceptThoseKeptAcrossLoads) {
  SceneObject* kept = w->CreateObject("Kept");
  SceneObject* keptByChild = w->CreateObject("KeptByChild");
  SceneObject* inner = w->CreateObject("Inner", keptByChild);
  w->CreateObject("Loose");
  kept->AddComponent<Recorder>(&log, "kept");
  w->KeepAcrossLoads(kept);
  w->KeepAcrossLoads(inner);    // keeps its whole root

  w->scenes().LoadScene(1);
  w.RunFrame();
  EXPECT_EQ(w->FindObject("Loose"), nullptr);
  EXPECT_EQ(w->FindObject("OpeningRoot"), nullptr);
  // Comparing pointers shows that the very same object survived, not a rebuilt one with the same
  // name.
  EXPECT_EQ(w->FindObject("Kept"), kept);
  EXPECT_EQ(w->FindObject("KeptByChild/Inner"), inner);
  EXPECT_NE(w->FindObject("GameRoot"), nullptr);
  // A kept object isn't hidden and shown again during the load either.
  EXPECT_EQ(std::count(log.begin(), log.end(), "kept:hide"), 0);
}

TEST_F(SceneTest, LoadSceneAsyncReportsProgressOverSomeFramesThenIsDone) {
  auto op = w->scenes().LoadSceneAsync(1);
  ASSERT_NE(op, nullptr);
  EXPECT_FALSE(op->isDone);
  float last = op->progress;
  // Progress grows in equal shares up to 0.9, so the last pass of the loop reaches 0.9 while the
  // old scene is still in place and isDone is false.
  for (int i = 1; i <= SceneLoader::kAsyncFrames; ++i) {
    SCOPED_TRACE(i);
    w.RunFrame();
    EXPECT_FALSE(op->isDone);
    EXPECT_GT(op->progress, last);
    EXPECT_LE(op->progress, 0.9f);
    EXPECT_NEAR(op->progress, 0.9f * static_cast<float>(i) / SceneLoader::kAsyncFrames, 1e-5);
    EXPECT_EQ(w->FindObject("GameRoot"), nullptr);
    EXPECT_NE(w->FindObject("OpeningRoot"), nullptr);
    last = op->progress;
  }
  // One frame more than kAsyncFrames is needed: this one swaps the scenes and takes progress from
  // 0.9 to 1.
  w.RunFrame();
  EXPECT_TRUE(op->isDone);
  EXPECT_FLOAT_EQ(op->progress, 1.0f);
  EXPECT_NE(w->FindObject("GameRoot"), nullptr);
  EXPECT_EQ(w->FindObject("OpeningRoot"), nullptr);
}

TEST_F(SceneTest, AnUnknownSceneIsAnErrorAndLoadsNothing) {
  LogCapture capture;
  w->scenes().LoadScene(7);
  w->scenes().LoadScene("Nowhere");
  // A failed lookup queues nothing, so the next frame leaves the opening scene untouched.
  EXPECT_FALSE(w->scenes().IsLoading());
  w.RunFrame();
  EXPECT_EQ(w->scenes().ActiveSceneName(), "Opening");
  EXPECT_NE(w->FindObject("OpeningRoot"), nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u) << capture.Dump();
  EXPECT_TRUE(capture.Contains("no scene with index 7")) << capture.Dump();
  EXPECT_TRUE(capture.Contains("no scene named Nowhere")) << capture.Dump();
}

}  // namespace
