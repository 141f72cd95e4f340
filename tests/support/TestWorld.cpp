/*
 * Wraps an engine world in a disposable folder and drives it frame by frame. Construction
 * registers the subsystems and then builds the world through Restart, which can later replace the
 * world while the folder and registrations stay. The lookup helpers turn a missing object or
 * refused touch into a non-fatal test failure and still return.
 */
#include "support/TestWorld.h"

#include <atomic>
#include <random>

#include "app/KVTSubsystems.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/UserActions.h"
#include "server/KVTReplyRoutes.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::test {

namespace {
std::filesystem::path MakeTempDir() {
  static std::atomic<int> counter{0};
  // The random number separates concurrent test processes, and the counter separates calls within
  // one process.
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() /
             ("kvt-test-" + std::to_string(rd()) + "-" + std::to_string(counter++));
  std::filesystem::create_directories(dir / "app");
  return dir;
}
}  // namespace

void RegisterSubsystems(Subsystems which) {
  // Clearing first keeps registrations of an earlier test from leaking into this one.
  KVTSceneRegistry::Clear();
  KVTReplyRoutes::Reset();
  if (which == Subsystems::All) kvt::app::RegisterSubsystems();
}

TestWorld::TestWorld(std::filesystem::path assets, Subsystems subsystems)
    : dataDir_(MakeTempDir()), assets_(std::move(assets)) {
  RegisterSubsystems(subsystems);
  Restart();
}

void TestWorld::Restart() {
  // Destroys the old world before the new one is constructed; assignment alone would let both
  // exist for a moment.
  world_.reset();
  world_ = std::make_unique<engine::World>();
  world_->assets().SetRoot(assets_);
  // On this platform the data folder is the parent of the application's data folder.
  world_->app().appDataDir = dataDir_ / "app";
  world_->app().persistentDataDir = dataDir_ / "app";
}

TestWorld::~TestWorld() {
  // The world goes first, while its data folder still exists. The error_code overload keeps a
  // failed removal from throwing out of the destructor.
  world_.reset();
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

void TestWorld::RunSeconds(float seconds, float dt) {
  // The small tolerance absorbs rounding: if 60 frames of 1/60 s add up to 0.9999999, one second
  // ends there without a 61st frame.
  double end = world_->time().time + seconds - 1e-6;
  while (world_->time().time < end) world_->RunFrame(dt);
}

engine::SceneObject* TestWorld::Find(const std::string& path) const {
  engine::SceneObject* o = world_->FindObject(path);
  if (!o) ADD_FAILURE() << "no object at " << path;
  return o;
}

bool TestWorld::Tap(const std::string& path) {
  std::string why;
  const bool ok = engine::ui::TapObject(path, &why);
  if (!ok) ADD_FAILURE() << "touch refused at " << path << ": " << why;
  // Runs even after a refused touch, so each call advances the clock by one frame.
  RunFrame();
  return ok;
}

std::u16string TestWorld::ReadLabel(const std::string& path) const {
  engine::SceneObject* o = Find(path);
  auto* label = o ? o->GetComponent<engine::ui::TextLabel>() : nullptr;
  // A missing object was already reported by Find, so it is not reported twice.
  if (o && !label) ADD_FAILURE() << "no label at " << path;
  return label ? label->text : std::u16string();
}

std::string LogCapture::Dump() const {
  std::string out;
  for (auto& e : engine::Log::Entries()) out += e.text + "\n";
  return out;
}

}  // namespace kvt::test
