#pragma once
// The shell's part of the game scene in a fresh test world: the tutorial, data and club
// managers, then the shell builders (audio, screen and control managers with their controls
// and blocker template), as the game scene makes them, with no subsystem above the shell
// registered: every screen slot holds a test screen of this file instead. Empty control
// slots can be filled with counting placeholders, screens can be replaced by counting
// screens, and answers to popups are recorded, so that tests drive the shell the way a user
// does: taps by path, the back key, frames.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "club/KVTCardManager.h"
#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "engine/ui/UI.h"
#include "shell/KVTAudioManager.h"
#include "shell/KVTChatTicker.h"
#include "shell/KVTCtrlBackButton.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTCtrlPopupMsg.h"
#include "shell/KVTCtrlSystemMsg.h"
#include "shell/KVTEmblemView.h"
#include "shell/KVTPanelManager.h"
#include "shell/KVTSceneRegistry.h"
#include "shell/KVTShellScene.h"
#include "shell/KVTShellTrace.h"
#include "shell/KVTTutorialManager.h"
#include "support/TestWorld.h"

// Readable screen and slot values in test failures.
inline void PrintTo(eKVTPanel p, std::ostream* os) { *os << PanelName(p); }
inline void PrintTo(eCtrl c, std::ostream* os) { *os << CtrlName(c); }

namespace kvt::test {

// A control placeholder for a slot whose control is not built yet; counts its reserved updates.
class CountingCtrl : public KVTCtrl {
 public:
  int updates = 0;
  void UpdateControl() override { ++updates; }
};

// A screen that records its steps ("show", "card", "panel", "enable").
class CountingPanel : public KVTPanel {
 public:
  std::vector<std::string> steps;
  void OnShow() override {
    KVTPanel::OnShow();
    steps.push_back("show");
  }
  void OnUpdateCard() override { steps.push_back("card"); }
  void OnUpdatePanel() override { steps.push_back("panel"); }
  void EnableControl(bool) override { steps.push_back("enable"); }
  int Count(const std::string& step) const {
    int n = 0;
    for (auto& s : steps) n += s == step;
    return n;
  }
};

// The screen of every slot in the shell tests: it answers the entry points the shell calls on
// screens (the back action, the operations by name, the guided entry) and records them.
class TestScreen : public KVTPanel {
 public:
  eKVTPanel slot = eKVTPanel::None;
  bool m_bInView = false;          // a view of its own (a growth mode, a set-piece view) is open
  std::vector<std::string> calls;  // "OnClickSetPieces", "OnClickSaveSquadAll", "OnClickGiveup", "guide 2"

  TestScreen() {
    Handle("OnClickSetPieces", &TestScreen::OnClickSetPieces);
    Handle("OnClickSaveSquadAll", &TestScreen::OnClickSaveSquadAll);
    Handle("OnClickGiveup", &TestScreen::OnClickGiveup);
  }
  // The back key closes the open view first.
  bool OnBackAction() override { return std::exchange(m_bInView, false); }
  // As the shop does: remembers the tab and makes its own slot current.
  void SetGuideEnter(int category) override {
    calls.push_back("guide " + std::to_string(category));
    KVTPanelManager::inst()->m_eCurPanel = slot;
  }

 private:
  void OnClickSetPieces() {
    calls.push_back("OnClickSetPieces");
    m_bInView = true;
  }
  void OnClickSaveSquadAll() {
    calls.push_back("OnClickSaveSquadAll");
    KVTCardManager::m_bChangedLineup = false;
  }
  void OnClickGiveup() { calls.push_back("OnClickGiveup"); }
};

// An emblem stand-in for the shell's plates: the emblem values it was given.
class TestEmblem : public KVTCtrl, public KVTEmblemView {
 public:
  std::vector<int> shown;
  void SetEmblem(int iEmblemParam) override { shown.push_back(iEmblemParam); }
};

// Registers a TestScreen in every screen slot, named as the scene names screens, and the emblem
// stand-in as the plates' emblem control.
inline void RegisterTestScreens() {
  KVTSceneRegistry::SetEmblemPrefab([](engine::SceneObject* parent, const std::string& name, int) -> KVTCtrl* {
    return parent->world().CreateObject(name, parent)->AddComponent<TestEmblem>();
  });
  for (int i = 0; i < kPanelCount; ++i) {
    const auto slot = static_cast<eKVTPanel>(i);
    KVTSceneRegistry::AddScreen(slot, "Panel" + std::string(PanelName(slot)), Kavetor::eKVTBGM::NONE,
                                [slot](engine::SceneObject* root) {
      auto* screen = root->AddComponent<TestScreen>();
      screen->slot = slot;
      return screen;
    });
  }
}

// A chat ticker stand-in: its poll timer and the lines it was given.
class TestChat : public KVTCtrl, public KVTChatTicker {
 public:
  float timer = 5.1f;
  std::vector<std::u16string> lines;
  std::vector<engine::Color32> colors;
  int lists = 0;
  void IncreseChatTimer() override { timer += 3.0f; }
  void ResetChatTimer() override { timer = 0.0f; }
  void AddChatListCtrl(const CChatList&) override { ++lists; }
  void AddChatListCtrl(const std::u16string& text, engine::Color32 color) override {
    lines.push_back(text);
    colors.push_back(color);
  }
};

// Receives popup answers by name and records them as "ok 4", "cancel 2".
class AnswerRecorder : public engine::Component {
 public:
  std::vector<std::string> answers;
  std::vector<int64_t> frames;  // the frame of each answer
  std::function<void(int)> onOK;  // runs inside OnPopupOK when set
  AnswerRecorder() {
    Handle("OnPopupOK", &AnswerRecorder::OK);
    Handle("OnPopupCancel", &AnswerRecorder::Cancel);
  }

 private:
  void OK(int handle) {
    Note("ok " + std::to_string(handle));
    if (onOK) onOK(handle);
  }
  void Cancel(int handle) { Note("cancel " + std::to_string(handle)); }
  void Note(std::string s) {
    answers.push_back(std::move(s));
    frames.push_back(world().time().frameCount);
  }
};

// Counts fixed steps.
class FixedProbe : public engine::Component {
 public:
  int steps = 0;
  void FixedTick() override { ++steps; }
};

class ShellFixture : public ::testing::Test {
 protected:
  static constexpr const char* kCtrlRoot = "ScreenRoot/KVTCtrlManager/";

  // ShellOnly: test screens in every slot; All: the subsystems' own screens and controls.
  explicit ShellFixture(Subsystems which = Subsystems::ShellOnly) : tw(KVT_TEST_ASSETS, which) {
    KVTDataManager::ResetClassSettings();
    KVTCardManager::m_bChangedLineup = false;
    KVTShellTrace::hook = [this](const std::string& line) { trace.push_back(line); };
    if (which == Subsystems::ShellOnly) RegisterTestScreens();
    tw.world().Build([&] {
      tw->CreateObject(KVTTutorialManager::kTypeName)->AddComponent<KVTTutorialManager>();
      tw->CreateObject(KVTDataManager::kTypeName)->AddComponent<KVTDataManager>();
      tw->CreateObject(KVTClubManager::kTypeName)->AddComponent<KVTClubManager>();
      kvt::shell::BuildGameSceneShell(tw.world());
    });
    // A user who has been through the tutorial: the home screen starts no tour.
    KVTTutorialManager::inst()->StageClear.fill(1);
    probe = tw->CreateObject("FixedProbe")->AddComponent<FixedProbe>();
  }
  ~ShellFixture() override {
    KVTShellTrace::hook = nullptr;
  }

  KVTPanelManager* pm() { return KVTPanelManager::inst(); }
  KVTCtrlManager* cm() { return KVTCtrlManager::inst(); }
  KVTCtrlBackButton* back() { return cm()->GetCtrl<KVTCtrlBackButton>(eCtrl::BackButton); }
  KVTCtrlPopupMsg* popup() { return cm()->GetCtrl<KVTCtrlPopupMsg>(eCtrl::PopupMsg); }
  KVTCtrlSystemMsg* toast() { return cm()->GetCtrl<KVTCtrlSystemMsg>(eCtrl::SystemMsg); }
  KVTDataManager* dm() { return KVTDataManager::inst(); }
  TestScreen* screen(eKVTPanel slot) { return pm()->GetPanel<TestScreen>(slot); }

  // Requests a screen and runs the frame that switches to it.
  void Enter(eKVTPanel panel) {
    pm()->SetCurPanel(panel);
    tw.RunFrame();
  }
  // A walk of screens, one frame each.
  void Walk(std::initializer_list<eKVTPanel> panels) {
    for (eKVTPanel p : panels) Enter(p);
  }
  // The user presses the back key; the frame that reads it runs.
  void Back() {
    tw.PressBack();
    tw.RunFrame();
  }
  // The user taps an object by path (from the world's roots); the frame that delivers it runs.
  void Tap(const std::string& path) {
    ASSERT_TRUE(engine::ui::InputRouter::Tap(path)) << engine::ui::InputRouter::LastRefusal();
    tw.RunFrame();
  }
  void TapPopup(const std::string& button) { Tap(std::string(kCtrlRoot) + "PopupMsg/" + button); }

  // Runs frames until the next fixed step has run; returns the frames run.
  int RunToNextFixedStep() {
    const int before = probe->steps;
    int frames = 0;
    while (probe->steps == before) {
      tw.RunFrame();
      ++frames;
    }
    return frames;
  }

  // Fills an empty control slot with a hidden counting placeholder named after the slot
  // ("Popup..." names for popups, as the scene names them).
  CountingCtrl* Placeholder(eCtrl slot) {
    if (auto* existing = dynamic_cast<CountingCtrl*>(cm()->GetCtrl(slot))) return existing;
    engine::SceneObject* o = tw->CreateObject(std::string(CtrlName(slot)), cm()->sceneObject(), false);
    auto* c = o->AddComponent<CountingCtrl>();
    cm()->m_ctrlList[static_cast<size_t>(slot)] = c;
    return c;
  }
  void FillEmptySlots() {
    for (int i = 0; i < kCtrlCount; ++i)
      if (!cm()->GetCtrl(static_cast<eCtrl>(i))) Placeholder(static_cast<eCtrl>(i));
  }
  // Puts a chat ticker stand-in into the Chat slot.
  TestChat* InstallChat() {
    engine::SceneObject* o = tw->CreateObject("Chat", cm()->sceneObject(), false);
    auto* chat = o->AddComponent<TestChat>();
    cm()->m_ctrlList[static_cast<size_t>(eCtrl::Chat)] = chat;
    return chat;
  }
  // Replaces a screen slot with a counting screen (hidden, as the scene's screens are).
  CountingPanel* CountingScreen(eKVTPanel slot) {
    engine::SceneObject* o =
        tw->CreateObject("Counting" + std::string(PanelName(slot)), pm()->sceneObject(), false);
    o->AddComponent<engine::ui::WidgetLayer>();
    auto* p = o->AddComponent<CountingPanel>();
    pm()->m_pnlList[static_cast<size_t>(slot)] = p;
    return p;
  }
  // Opens a placeholder popup the way popups open: shown, then its blocker.
  engine::SceneObject* OpenPopup(eCtrl slot) {
    engine::SceneObject* o = Placeholder(slot)->sceneObject();
    o->SetActive(true);
    cm()->SetCollider(o);
    return o;
  }
  AnswerRecorder* Receiver(const std::string& name = "Receiver") {
    return tw->CreateObject(name)->AddComponent<AnswerRecorder>();
  }
  std::vector<eKVTPanel> History() { return back()->m_listHistory.value_or(std::vector<eKVTPanel>{}); }
  bool Shown(eCtrl slot) { return cm()->IsShown(slot); }

  TestWorld tw;
  FixedProbe* probe = nullptr;
  std::vector<std::string> trace;
};

}  // namespace kvt::test
