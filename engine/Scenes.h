#pragma once
// Scenes registered by index and name with a builder. Loading a scene destroys the root
// objects of the previous one except those kept across loads, then runs the builder inside a
// build scope (creation steps run after the builder, in creation order). A load, synchronous
// or not, takes effect at the end of a frame, after the destroy phase; an asynchronous load
// reports progress over a few frames first. An asynchronous load of the scene that is already
// loading joins that load: both callers read the same progress.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class World;

struct LoadProgress {
  float progress = 0;  // 0..0.9 while loading, 1 when done
  bool isDone = false;
};

class SceneLoader {
 public:
  using Builder = std::function<void(World&)>;

  explicit SceneLoader(World& world) : world_(world) {}
  void Register(int index, std::string name, Builder builder);

  void LoadScene(int index);
  void LoadScene(const std::string& name);
  std::shared_ptr<LoadProgress> LoadSceneAsync(int index);
  std::shared_ptr<LoadProgress> LoadSceneAsync(const std::string& name);

  int ActiveSceneIndex() const { return active_; }
  std::string ActiveSceneName() const;
  bool IsLoading() const { return pending_ >= 0; }

  // Called by the world at the end of each frame.
  void Advance();

  static constexpr int kAsyncFrames = 3;  // frames of progress before activation

 private:
  struct Entry {
    int index;
    std::string name;
    Builder builder;
  };
  const Entry* FindIndex(int index) const;
  void Activate(const Entry& e);

  World& world_;
  std::vector<Entry> scenes_;
  int active_ = -1;
  int pending_ = -1;
  int framesLeft_ = 0;
  std::shared_ptr<LoadProgress> op_;
};

}  // namespace engine
