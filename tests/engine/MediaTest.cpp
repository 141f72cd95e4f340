// Headless media: clips and movies are named durations from manifests; sources play, loop and
// end by their clip's length; the movie ends by its length or, in the cancel mode, on input;
// an asynchronous load of a scene already loading joins it.
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/MediaManifest.h"
#include "engine/World.h"
#include "support/TestWorld.h"

namespace {

using kvt::test::LogCapture;
using kvt::test::TestWorld;

// These tests run clips, sources, a movie player and scene loads in one headless world per test,
// where time moves only through RunFrame. The constructor puts two manifest texts into the world's
// assets before a test body asks for a clip or movie, and durations are looked up there by name.
// Frames last 0.125 s, which a float holds exactly, so sums such as four frames making 0.5 land on
// a clip's end without rounding error.
class Media : public ::testing::Test {
 protected:
  Media() {
    w->assets().SetText("AudioClips",
                        "Name\tSeconds\n// sounds\nShort\t0.5\n\nBad\tlong\nNoLength\n\t1\nNegative\t-1\nShort\t9\n");
    w->assets().SetText("Movies", "Name\tSeconds\nIntro.mp4\t1.0\n");
  }
  engine::AudioSource* Source(const std::string& clip, bool loop) {
    auto* s = w->CreateObject("Source")->AddComponent<engine::AudioSource>();
    s->clip = w->audio().Clip(clip);
    s->loop = loop;
    return s;
  }
  TestWorld w{""};
};

// Nine lines go in, counting the header, the note and the blank one, and one entry comes out. The
// count of 4 is taken before the read of "Nowhere", so that absent manifest cannot add to it.
TEST_F(Media, ManifestSkipsLinesThatAreNotANameAndSeconds) {
  LogCapture log;
  const auto lengths = engine::ReadDurations(w->assets(), "AudioClips");
  EXPECT_EQ(lengths.size(), 1u);
  EXPECT_FLOAT_EQ(lengths.at("Short"), 0.5f);  // a repeated name keeps its first length
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 4u) << log.Dump();
  EXPECT_TRUE(engine::ReadDurations(w->assets(), "Nowhere").empty());
  EXPECT_FALSE(w->audio().Clip("Bad"));
}

TEST_F(Media, ASourceEndsByItsClipOrLoops) {
  engine::AudioSource* once = Source("Short", false);
  engine::AudioSource* looped = Source("Short", true);
  once->Play();
  looped->Play();
  w.RunFrames(3, 0.125f);
  EXPECT_TRUE(once->isPlaying());
  EXPECT_FLOAT_EQ(once->time(), 0.375f);
  w.RunFrame(0.125f);
  EXPECT_FALSE(once->isPlaying());
  w.RunFrames(2, 0.125f);
  EXPECT_TRUE(looped->isPlaying());
  EXPECT_FLOAT_EQ(looped->time(), 0.25f);
  looped->sceneObject()->SetActive(false);  // a hidden source stops
  EXPECT_FALSE(looped->isPlaying());
  engine::AudioSource* silent = Source("Missing", false);
  silent->Play();
  EXPECT_FALSE(silent->isPlaying());
}

// The volume is the product 0.5 * 0.8 = 0.4. Five frames, 0.625 s, outlast the clip, so the object
// is gone while its entry in InterfaceSounds stays; s must not be read after those frames.
TEST_F(Media, InterfaceSoundsGoWhenTheyEnd) {
  w->audio().interfaceVolume = 0.5f;
  engine::AudioSource* s = w->audio().PlayInterfaceSound(*w->audio().Clip("Short"), 0.8f, 1);
  EXPECT_FLOAT_EQ(s->volume, 0.4f);
  ASSERT_NE(w->FindObject("InterfaceSound/Short"), nullptr);
  w.RunFrames(5, 0.125f);
  EXPECT_EQ(w->FindObject("InterfaceSound/Short"), nullptr);
  ASSERT_EQ(w->audio().InterfaceSounds().size(), 1u);
  EXPECT_EQ(w->audio().InterfaceSounds().back().clip, "Short");
}

TEST_F(Media, AMovieEndsByItsLengthOrOnInputWhenCancellable) {
  struct Row {
    engine::MovieControl control;
    bool input;
    int frames;  // frames of 0.125 s after the start until it has ended
    bool cancelled;
  };
  const Row rows[] = {{engine::MovieControl::CancelOnInput, false, 8, false},
                      {engine::MovieControl::CancelOnInput, true, 1, true},
                      {engine::MovieControl::Full, true, 8, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.frames);
    engine::MoviePlayer& movie = w->movie();
    movie.Play("Intro.mp4", engine::Color::Black(), r.control, engine::MovieScaling::AspectFit);
    ASSERT_TRUE(movie.IsPlaying());
    if (r.input) w->input().QueueTouch();
    int frames = 0;
    // The cap of 20 lies well above the 8 frames that 1.0 s needs, so a movie that never ends
    // fails the count instead of hanging the test.
    while (movie.IsPlaying() && frames < 20) {
      w.RunFrame(0.125f);
      ++frames;
    }
    EXPECT_EQ(frames, r.frames);
    EXPECT_EQ(movie.History().back().cancelled, r.cancelled);
  }
  LogCapture log;
  w->movie().Play("Unknown.mp4", engine::Color::Black(), engine::MovieControl::Full, engine::MovieScaling::None);
  EXPECT_FALSE(w->movie().IsPlaying());
  EXPECT_TRUE(log.Contains("Unknown.mp4"));
}

TEST_F(Media, AnAsyncLoadOfTheSceneLoadingJoinsIt) {
  w->scenes().Register(1, "SceneGame", [](engine::World& world) { world.CreateObject("GameRoot"); });
  auto first = w->scenes().LoadSceneAsync(1);
  w.RunFrame();
  // The first request used the index and this one uses the name; both must give the same handle.
  auto second = w->scenes().LoadSceneAsync("SceneGame");
  EXPECT_EQ(first, second);
  while (!first->isDone) w.RunFrame();
  EXPECT_NE(w->FindObject("GameRoot"), nullptr);
}

}  // namespace
