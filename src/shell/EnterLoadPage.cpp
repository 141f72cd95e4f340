/*
 * Start launches a coroutine that requests the scene and reports its progress each frame until the
 * load is done, while Tick runs the activity bar on its own timer.
 */
#include "shell/EnterLoadPage.h"

#include "engine/World.h"
#include "engine/text/Text.h"

void EnterLoadPage::Start() { StartRoutine(StartLoad(kGameSceneName), "StartLoad"); }

void EnterLoadPage::Tick() {
  fTime += world().time().deltaTime;
  if (fTime >= 1.0f) fTime = 0;
  if (Script) Script->SetValue(fTime);
}

engine::Routine EnterLoadPage::StartLoad(std::string strSceneName) {
  // Set before the first wait and not cleared here, the flag keeps a second routine from
  // requesting the scene again.
  if (IsLoadGame) co_return;
  IsLoadGame = true;
  std::shared_ptr<engine::LoadProgress> op = world().scenes().LoadSceneAsync(strSceneName);
  while (!op->isDone) {
    ShowProgress(op->progress);
    co_await engine::WaitFrame{};
  }
}

void EnterLoadPage::ShowProgress(float progress) {
  const double percent = static_cast<double>(progress) * 100.0;
  if (textScript) textScript->text = engine::text::ToString(static_cast<int64_t>(engine::text::RoundHalfEven(percent)));
  if (ScriptPercent) ScriptPercent->SetValue(progress);
}
