#pragma once
// The test harness: a fresh world with a temporary data folder, the shipped asset folder and a
// virtual clock, plus one-line helpers to drive it the way a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"

namespace kvt::test {

constexpr float kFrame = 1.0f / 60.0f;

// Which subsystems a test's game scene gets: their screens, overlay controls and reply routes.
enum class Subsystems {
  ShellOnly,  // none above the shell: every screen slot and feature control slot stays empty
  All,        // every one, as the application registers them
};
// Forgets every registration (and every reply route set beyond the built-in ones), then
// registers the chosen subsystems. Call it before building the game scene.
void RegisterSubsystems(Subsystems which);

class TestWorld {
 public:
  // `assets`: the asset folder (the shipped assets by default; an empty path for none);
  // `subsystems`: what a game scene built in it gets (RegisterSubsystems, called here).
  explicit TestWorld(std::filesystem::path assets = KVT_TEST_ASSETS, Subsystems subsystems = Subsystems::All);
  ~TestWorld();

  // The client closed and started again: a fresh world on the same data folder.
  void Restart();

  engine::World& world() { return *world_; }
  engine::World* operator->() { return world_.get(); }
  const std::filesystem::path& dataDir() const { return dataDir_; }

  void RunFrame(float dt = kFrame) { world_->RunFrame(dt); }
  void RunFrames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) world_->RunFrame(dt);
  }
  // Frames of `dt` until `seconds` of game time have passed.
  void RunSeconds(float seconds, float dt = kFrame);
  void PressBack() { world_->input().QueueKeyTap(engine::KeyCode::Escape); }
  void PressKey(engine::KeyCode k) { world_->input().QueueKeyTap(k); }
  // Taps the object at `path` as a user would: delivered in the next frame, which this runs.
  // Fails the test (with the longest existing prefix of the path) when the touch is refused.
  bool Tap(const std::string& path);
  // The text of the label on the object at `path` ("" and a test failure when there is none).
  std::u16string ReadLabel(const std::string& path) const;

  engine::SceneObject* Find(const std::string& path) const;  // fails the test when missing
  template <class T>
  T* FindComponent() const {
    return world_->FindAllOfType<T>(true).empty() ? nullptr : world_->FindAllOfType<T>(true).front();
  }

 private:
  std::filesystem::path dataDir_;
  std::filesystem::path assets_;
  std::unique_ptr<engine::World> world_;
};

// Captures the engine log for one test: starts empty, and says what was written.
class LogCapture {
 public:
  LogCapture() { engine::Log::Clear(); }
  ~LogCapture() { engine::Log::Clear(); }
  bool Contains(std::string_view fragment) const { return engine::Log::Contains(fragment); }
  size_t Count(engine::LogLevel level) const { return engine::Log::Count(level); }
  std::string Dump() const;
};

// A component that records its lifecycle calls into a shared list, for order tests.
class Recorder : public engine::Component {
 public:
  Recorder(std::vector<std::string>* log, std::string tag) : log_(log), tag_(std::move(tag)) {}
  void OnCreate() override { Note("create"); }
  void OnShow() override { Note("show"); }
  void Start() override { Note("start"); }
  void Tick() override { Note("tick"); }
  void FixedTick() override { Note("fixed"); }
  void OnHide() override { Note("hide"); }
  void OnDestroy() override { Note("destroy"); }
  void OnQuit() override { Note("quit"); }

 private:
  void Note(const char* what) { log_->push_back(tag_ + ":" + what); }
  std::vector<std::string>* log_;
  std::string tag_;
};

}  // namespace kvt::test
