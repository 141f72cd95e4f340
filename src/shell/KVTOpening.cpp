/*
 * Runs the start-up sequence as two routines. IntroScene times the logo parts, plays the movie and
 * then starts LoadScene, which loads the game scene and moves the slider. The first entry of
 * m_trmOpening is the logo group and the second is shown for the loading; absent entries and
 * widgets are skipped. OnCreate must read the volume before the routines run, because ShowLogoPart
 * applies it.
 */
#include "shell/KVTOpening.h"

#include "data/KVTFile.h"
#include "data/KVTGlobal.h"
#include "engine/Audio.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "shell/KVTShellTrace.h"

namespace {
constexpr const char16_t* kCopyright = u"\u00A9 Pomel Corp. All rights reserved.";
}  // namespace

KVTOpening::KVTOpening() { Handle("OnClickLogoSkip", &KVTOpening::OnClickLogoSkip); }

void KVTOpening::OnCreate() {
  KVTGlobal::SetRatioResolution();
  if (m_sprPomelTitle) m_sprPomelTitle->sceneObject()->SetActive(true);
  if (m_lblCopyright) m_lblCopyright->text = kCopyright;
  if (m_sprIranTitle) m_sprIranTitle->sceneObject()->SetActive(false);
  m_fVolume = ReadOpeningVolume();
}

void KVTOpening::OnShow() { StartRoutine(IntroScene(), "IntroScene"); }

float KVTOpening::ReadOpeningVolume() {
  // A missing file, fewer than three fields or an unreadable number gives full volume.
  const std::optional<std::u16string> line = KVTFile::Read(u"Option.inl");
  if (!line) return 1.0f;
  const std::vector<std::u16string> fields = engine::text::Split(*line, u',');
  if (fields.size() < 3) return 1.0f;
  int32_t music = 0;
  int32_t effect = 0;
  if (!engine::text::TryParseInt(fields[1], music) || !engine::text::TryParseInt(fields[2], effect)) return 1.0f;
  // The two settings are percentages and the lower one wins: "1,80,50" gives min(0.8, 0.5) = 0.5.
  return std::min(static_cast<float>(music) / 100.0f, static_cast<float>(effect) / 100.0f);
}

void KVTOpening::ShowLogoPart(const char* name) {
  engine::SceneObject* group = m_trmOpening.empty() ? nullptr : m_trmOpening[0].Get();
  engine::SceneObject* part = group ? group->FindChild(name) : nullptr;
  if (!part) return;
  // The volume is set before the activation below, so a sound that starts with its object starts
  // at the right level.
  if (auto* sound = part->GetComponent<engine::AudioSource>()) sound->volume = m_fVolume;
  // IntroScene calls this on every frame once the part is due; testing for an inactive part keeps
  // the trace to one line per showing.
  if (!part->IsActive()) KVTShellTrace::Write(std::string("opening ") + name + " shown");
  part->SetActive(true);
}

engine::Routine KVTOpening::IntroScene() {
  KVTShellTrace::Write("opening started");
  for (auto& node : m_trmOpening)
    if (node) node->SetActive(false);
  if (m_trmOpening.size() > 0 && m_trmOpening[0]) m_trmOpening[0]->SetActive(true);
  if (m_trmOpening.size() > 1 && m_trmOpening[1]) m_trmOpening[1]->SetActive(false);
  float time = 0;
  while (!bSkip) {
    // The parts are handled before the break, so one long frame that jumps past all the times
    // still shows both.
    if (time >= kLogoAt) ShowLogoPart("sprLogo");
    if (time >= kCaptionAt) ShowLogoPart("sprText");
    if (time >= kMovieAt) break;
    time += world().time().deltaTime;
    co_await engine::WaitFrame{};
  }
  if (!m_trmOpening.empty() && m_trmOpening[0]) m_trmOpening[0]->SetActive(false);

  if (m_camera) m_camera->backgroundColor = kMovieBackground;
  engine::MoviePlayer& movie = world().movie();
  KVTShellTrace::Write(std::string("opening movie ") + kIntroMovie);
  movie.Play(kIntroMovie, kMovieBackground, engine::MovieControl::CancelOnInput, engine::MovieScaling::AspectFit);
  // The predicate is a named local, so it lives in the routine's frame for the whole wait.
  auto playing = [&movie] { return movie.IsPlaying(); };
  co_await engine::WaitWhile{playing};
  KVTShellTrace::Write(movie.History().back().cancelled ? "opening movie cancelled" : "opening movie ended");
  if (m_camera) m_camera->backgroundColor = engine::Color::Black();

  if (m_trmOpening.size() > 1 && m_trmOpening[1]) m_trmOpening[1]->SetActive(true);
  StartRoutine(LoadScene(), "LoadScene");
}

engine::Routine KVTOpening::LoadScene() {
  std::shared_ptr<engine::LoadProgress> op = world().scenes().LoadSceneAsync(kGameScene);
  while (!op->isDone) {
    // The displayed value runs 0.1 ahead of the real progress: 0.45 shows as 55%. Adding 0.5
    // before the cast rounds to the nearest whole percent.
    const float value = op->progress + 0.1f;
    if (m_sldDataLoading) m_sldDataLoading->SetValue(value);
    KVTShellTrace::Write("opening load " + std::to_string(static_cast<int>(value * 100.0f + 0.5f)) + "%");
    co_await engine::WaitFrame{};
  }
}
