#pragma once
// The game scene with every subsystem's screens, as the application builds it, for the
// tutorial and developer-key tests: an optional "Tutorial.inl" is written into the data
// folder before the scene is built (a restart with that progress), and the test drives it by
// screens, taps, keys and frames.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/ui/InputRouter.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTCtrlPopupTutorial.h"
#include "shell/KVTCtrlTutorial.h"
#include "shell/KVTPanelManager.h"
#include "shell/KVTShellScene.h"
#include "shell/KVTTutorialManager.h"
#include "support/TestWorld.h"

namespace kvt::test {

class TutorialGame {
 public:
  static constexpr const char* kControl = "ScreenRoot/KVTCtrlManager/PopupTutorial/";

  explicit TutorialGame(std::optional<std::string> tutorialFile = std::nullopt, bool developMode = false)
      : tw(KVT_TEST_ASSETS, Subsystems::All) {
    KVTDataManager::ResetClassSettings();
    if (tutorialFile) std::ofstream(tw.dataDir() / "Tutorial.inl", std::ios::binary) << *tutorialFile;
    tw.world().Build([&] {
      tw->CreateObject(KVTTutorialManager::kTypeName)->AddComponent<KVTTutorialManager>();
      tw->CreateObject(KVTClubManager::kTypeName)->AddComponent<KVTClubManager>();
      auto* data = tw->CreateObject(KVTDataManager::kTypeName)->AddComponent<KVTDataManager>();
      data->Build_IsDevelopMode = developMode;
      kvt::shell::BuildGameSceneShell(tw.world());
    });
    tw.RunFrame();  // the login screen
  }

  TestWorld tw;

  KVTTutorialManager* tm() { return KVTTutorialManager::inst(); }
  KVTPanelManager* pm() { return KVTPanelManager::inst(); }
  KVTCtrlManager* cm() { return KVTCtrlManager::inst(); }
  KVTDataManager* dm() { return KVTDataManager::inst(); }

  // Requests a screen and runs the frame that switches to it.
  void Enter(eKVTPanel panel) {
    pm()->SetCurPanel(panel);
    tw.RunFrame();
  }
  void Press(std::initializer_list<engine::KeyCode> keys) {
    for (engine::KeyCode k : keys) tw.PressKey(k);
    tw.RunFrame();
  }
  // The user taps a part of the shown step ("btnNext", "objClickNext", "btnSkip").
  bool TapStep(const std::string& part) {
    const std::string step = ShownStep();
    if (step.empty()) return false;
    const bool ok = engine::ui::InputRouter::Tap(kControl + step + "/" + part);
    tw.RunFrame();
    return ok;
  }
  // Long enough for any step's text to be typed and its buttons to come on.
  void WaitForText() { tw.RunSeconds(2.0f); }

  // The name of the step object shown under the tutorial control; "" when none is.
  std::string ShownStep() {
    KVTCtrl* control = cm()->GetCtrl(eCtrl::PopupTutorial);
    if (!control) return "";
    for (auto& child : control->sceneObject()->children())
      if (child->IsShown() && child->GetComponent<KVTCtrlTutorial>()) return child->name();
    return "";
  }
  std::string FileText() {
    std::ifstream in(tw.dataDir() / "Tutorial.inl", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

}  // namespace kvt::test
