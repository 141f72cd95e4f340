// Scene 0 and the way into the game scene: the opening's timeline, the tap that skips to the
// movie, the movie that any input cancels, the opening volume from "Option.inl", the load
// behind the progress bar and the loading page, the guard of a game scene started by itself,
// and the camera widened on tall screens.
#include <gtest/gtest.h>

#include "data/KVTFile.h"
#include "engine/Camera.h"
#include "shell/EnterLoadPage.h"
#include "shell/KVTCameraRatio.h"
#include "shell/KVTOpening.h"
#include "shell/KVTOpeningScene.h"
#include "ShellFixture.h"

namespace kvt::test {
namespace {

constexpr float kStep = 0.125f;  // exact in binary: the opening's clock adds it without error

class Opening : public ::testing::Test {
 protected:
  Opening() {
    KVTDataManager::ResetClassSettings();
    KVTShellTrace::hook = [this](const std::string& line) { trace.push_back(line); };
    tw->assets().SetText("Movies", "Name\tSeconds\nIntro_Pomel.mp4\t1.0\n");
    tw->scenes().Register(0, "Opening", [](engine::World& w) { kvt::shell::BuildOpeningScene(w); });
    tw->scenes().Register(1, EnterLoadPage::kGameSceneName, [](engine::World& w) {
      kvt::shell::BuildPartialRunGuard(w);
      w.CreateObject("GameRoot");
    });
  }
  ~Opening() override { KVTShellTrace::hook = nullptr; }

  // Loads scene 0; the intro routine's first step runs at the end of that frame.
  void Start() {
    tw->scenes().LoadScene(0);
    tw.RunFrame(kStep);
  }
  KVTOpening* opening() { return tw.FindComponent<KVTOpening>(); }
  bool Shown(const std::string& path) {
    engine::SceneObject* o = tw->FindObject(path);
    return o && o->IsShown();
  }
  const engine::MoviePlayer& movie() { return tw->movie(); }

  std::vector<std::string> trace;
  TestWorld tw{KVT_TEST_ASSETS, Subsystems::ShellOnly};
};

TEST_F(Opening, LogoAtPointTwoCaptionAtOnePointSixMovieAtThreePointFive) {
  struct Row {
    int steps;  // steps of the intro routine after its first
    bool logo, caption, movie;
  };
  const Row rows[] = {
      {1, false, false, false}, {2, true, false, false},  {12, true, false, false},
      {13, true, true, false},  {27, true, true, false},  {28, false, false, true},
  };
  Start();
  EXPECT_TRUE(Shown("Opening/sprPomelTitle"));
  EXPECT_FALSE(Shown("Opening/sprIranTitle"));
  EXPECT_FALSE(Shown("Opening/Loading"));
  int done = 0;
  for (const Row& r : rows) {
    tw.RunFrames(r.steps - done, kStep);
    done = r.steps;
    SCOPED_TRACE(r.steps);
    EXPECT_EQ(Shown("Opening/Logo/sprLogo"), r.logo);
    EXPECT_EQ(Shown("Opening/Logo/sprText"), r.caption);
    EXPECT_EQ(movie().IsPlaying(), r.movie);
  }
  ASSERT_EQ(movie().History().size(), 1u);
  const engine::MovieRequest& m = movie().History().front();
  EXPECT_EQ(m.name, "Intro_Pomel.mp4");
  EXPECT_EQ(m.background, (engine::Color{0.98f, 0.88f, 0.0f, 1.0f}));
  EXPECT_EQ(m.control, engine::MovieControl::CancelOnInput);
  EXPECT_EQ(m.scaling, engine::MovieScaling::AspectFit);
  EXPECT_EQ(opening()->m_camera->backgroundColor, m.background);
  EXPECT_EQ(opening()->m_trmOpening.size(), 2u);
  EXPECT_EQ(tw->screen().width, 1280);
}

TEST_F(Opening, ATapBeforePointTwoSkipsStraightToTheMovie) {
  Start();
  tw.Tap("Opening/btnSkip");  // the frame of the tap: the routine's next step
  EXPECT_TRUE(movie().IsPlaying());
  tw.RunFrames(2, kStep);  // the tap itself does not cancel the movie
  EXPECT_TRUE(movie().IsPlaying());
  tw.RunSeconds(1.0f, kStep);
  EXPECT_FALSE(movie().IsPlaying());
  EXPECT_FALSE(movie().History().back().cancelled);
  for (const std::string& line : trace) EXPECT_EQ(line.find("shown"), std::string::npos) << line;
  EXPECT_TRUE(Shown("Opening/Loading"));
}

TEST_F(Opening, AnyInputCancelsTheMovieAndTheLoadStarts) {
  Start();
  tw.RunFrames(28, kStep);
  ASSERT_TRUE(movie().IsPlaying());
  tw.RunFrames(2, kStep);
  tw.PressKey(engine::KeyCode::Space);
  tw.RunFrame(kStep);
  EXPECT_FALSE(movie().IsPlaying());
  EXPECT_TRUE(movie().History().back().cancelled);
  EXPECT_EQ(opening()->m_camera->backgroundColor, engine::Color::Black());
  EXPECT_TRUE(Shown("Opening/Loading"));
  EXPECT_TRUE(tw->scenes().IsLoading());
}

TEST_F(Opening, OptionFileGivesTheOpeningVolume) {
  struct Row {
    const char16_t* line;  // nullptr: no file
    float volume;
  };
  const Row rows[] = {
      {u"0,30,80", 0.3f}, {u"0,100", 1.0f},         {u"0,abc,50", 1.0f},
      {nullptr, 1.0f},    {u"2,90,40,1,1,0", 0.4f}, {u"0,70,x", 1.0f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.line ? std::string(r.line, r.line + std::char_traits<char16_t>::length(r.line)) : "none");
    std::filesystem::remove(KVTFile::GetPathForDocumentsFile(u"Option.inl"));
    if (r.line) KVTFile::Write(u"Option.inl", r.line);
    EXPECT_FLOAT_EQ(KVTOpening::ReadOpeningVolume(), r.volume);
  }
  KVTFile::Write(u"Option.inl", u"0,30,80");
  Start();
  tw.RunFrames(13, kStep);
  EXPECT_FLOAT_EQ(opening()->m_fVolume, 0.3f);
  for (const char* part : {"Opening/Logo/sprLogo", "Opening/Logo/sprText"}) {
    auto* sound = tw.Find(part)->GetComponent<engine::AudioSource>();
    ASSERT_NE(sound, nullptr);
    EXPECT_FLOAT_EQ(sound->volume, 0.3f) << part;
    EXPECT_TRUE(sound->isPlaying()) << part;
  }
}

TEST_F(Opening, TheLoadFillsTheBarAndThePageThenTheGameSceneReplacesTheOpening) {
  Start();
  auto* page = tw.FindComponent<EnterLoadPage>();
  ASSERT_NE(page, nullptr);
  // What the bar and the page show, as they show it (the scene change ends both in the frame
  // of the last value).
  std::vector<float> bar;
  std::vector<std::u16string> percent;
  engine::ui::Slider* loading = opening()->m_sldDataLoading.Get();
  loading->onChange.Add([&bar, loading] { bar.push_back(loading->value()); });
  engine::ui::TextLabel* label = page->textScript.Get();
  page->ScriptPercent->onChange.Add([&percent, label] { percent.push_back(label->text); });

  tw.Tap("Opening/btnSkip");
  tw.RunSeconds(1.0f, kStep);  // the movie's length: the load starts in its last frame
  ASSERT_FALSE(movie().IsPlaying());
  EXPECT_TRUE(Shown("Opening/Loading"));
  tw.RunFrames(4, kStep);
  // Progress 0, 0.3, 0.6 and 0.9 in the frames of the load; the bar shows it + 0.1, the page
  // joins the load a frame later.
  ASSERT_EQ(bar.size(), 4u);
  const float expectedBar[] = {0.1f, 0.4f, 0.7f, 1.0f};
  for (size_t i = 0; i < bar.size(); ++i) EXPECT_NEAR(bar[i], expectedBar[i], 1e-5) << i;
  EXPECT_EQ(percent, (std::vector<std::u16string>{u"30", u"60", u"90"}));
  EXPECT_EQ(tw->scenes().ActiveSceneIndex(), 1);
  EXPECT_EQ(tw->FindObject("Opening"), nullptr);
  EXPECT_NE(tw->FindObject("Root"), nullptr);
  EXPECT_NE(tw->FindObject("GameRoot"), nullptr);
  tw.RunFrames(3);
  EXPECT_EQ(tw->scenes().ActiveSceneIndex(), 1);  // reached through the opening: the guard stays
}

TEST_F(Opening, LoadingPageShowsTheWholePercentHalvesToEven) {
  engine::SceneObject* o = tw->CreateObject("Page");
  auto* page = o->AddComponent<EnterLoadPage>();
  page->textScript = tw->CreateObject("lblPercent", o)->AddComponent<engine::ui::TextLabel>();
  page->ScriptPercent = tw->CreateObject("sldPercent", o)->AddComponent<engine::ui::Slider>();
  struct Row {
    float progress;
    const char16_t* text;
  };
  const Row rows[] = {{0.0f, u"0"}, {0.125f, u"12"}, {0.375f, u"38"}, {0.9f, u"90"}, {1.0f, u"100"}};
  for (const Row& r : rows) {
    page->ShowProgress(r.progress);
    EXPECT_EQ(page->textScript->text, r.text) << r.progress;
    EXPECT_FLOAT_EQ(page->ScriptPercent->value(), r.progress);
  }
}

TEST_F(Opening, TheLoadingPageLoadsOnceAndItsActivityBarFillsInOneSecond) {
  engine::SceneObject* o = tw->CreateObject("Page");
  auto* page = o->AddComponent<EnterLoadPage>();
  page->Script = tw->CreateObject("sldActivity", o)->AddComponent<engine::ui::Slider>();
  tw.RunFrame(0.25f);  // Start: the load of "SceneGame" begins
  EXPECT_TRUE(page->IsLoadGame);
  EXPECT_TRUE(tw->scenes().IsLoading());
  engine::RoutineHandle again = page->StartRoutine(page->StartLoad("SceneGame"));
  EXPECT_FALSE(again.IsRunning());
  EXPECT_FLOAT_EQ(page->Script->value(), 0.25f);
  tw.RunFrame(0.5f);
  EXPECT_FLOAT_EQ(page->Script->value(), 0.75f);
  tw.RunFrame(0.25f);
  EXPECT_FLOAT_EQ(page->Script->value(), 0.0f);
}

TEST_F(Opening, AGameSceneStartedByItselfGoesBackToSceneZero) {
  tw->scenes().LoadScene(1);
  tw.RunFrame();
  EXPECT_EQ(tw->scenes().ActiveSceneIndex(), 1);
  EXPECT_FALSE(tw.Find("KVTScenePartialRun")->IsActive());
  tw.RunFrame();
  EXPECT_EQ(tw->scenes().ActiveSceneIndex(), 0);
  EXPECT_NE(tw->FindObject("Opening"), nullptr);
}

TEST_F(Opening, CameraWidensOnScreensTallerThanSixteenByNine) {
  struct Row {
    int width, height;
    float growth;
  };
  const Row rows[] = {{1280, 960, 9.5f}, {1280, 720, 0.125f}, {2560, 1080, 0.0f}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.height);
    tw->screen().SetResolution(r.width, r.height, true);
    engine::SceneObject* o = tw->CreateObject("Camera");
    auto* camera = o->AddComponent<engine::Camera>();
    camera->fieldOfView = 60;
    camera->orthographicSize = 5;
    o->AddComponent<KVTCameraRatio>();
    tw.RunFrame();
    EXPECT_NEAR(camera->fieldOfView, 60 + r.growth, 1e-4);
    EXPECT_NEAR(camera->orthographicSize, 5 + r.growth, 1e-4);
    tw->DestroyAtOnce(o);
  }
}

// From scene 0 to the login screen of the game scene, in the order the trace shows it.
TEST_F(Opening, TheOpeningLeadsToTheLoginScreen) {
  RegisterTestScreens();
  tw->scenes().Register(1, EnterLoadPage::kGameSceneName, [](engine::World& w) {
    kvt::shell::BuildPartialRunGuard(w);
    w.CreateObject(KVTTutorialManager::kTypeName)->AddComponent<KVTTutorialManager>();
    w.CreateObject(KVTClubManager::kTypeName)->AddComponent<KVTClubManager>();
    w.CreateObject(KVTDataManager::kTypeName)->AddComponent<KVTDataManager>();
    kvt::shell::BuildGameSceneShell(w);
  });
  Start();
  tw.RunSeconds(3.5f + 1.0f + 1.0f, kStep);
  ASSERT_EQ(tw->scenes().ActiveSceneIndex(), 1);
  ASSERT_NE(KVTPanelManager::inst()->GetEnablePanel(eKVTPanel::Login), nullptr);
  const std::vector<std::string> expected = {
      "opening started",     "opening sprLogo shown", "opening sprText shown", "opening movie Intro_Pomel.mp4",
      "opening movie ended", "opening load 10%",      "opening load 100%",     "screen None -> Login"};
  size_t at = 0;
  for (const std::string& line : trace)
    if (at < expected.size() && line == expected[at]) ++at;
  EXPECT_EQ(at, expected.size()) << "missing from the trace: " << (at < expected.size() ? expected[at] : "");
}

}  // namespace
}  // namespace kvt::test
