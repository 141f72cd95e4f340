#pragma once
// The floor of the widget benchmarks: plain C++ objects of the same shape as the engine's (a
// named node with a parent, ordered children and attached parts, some of them sprites with a
// name and a size), made with nothing of the engine.
#include <memory>
#include <string>
#include <vector>

namespace kvt::bench {

struct PlainPart {
  virtual ~PlainPart() = default;
};
struct PlainSprite final : PlainPart {
  std::string spriteName;
  float width = 0, height = 0;
};
struct PlainHitBox final : PlainPart {};

struct PlainNode {
  std::string name;
  PlainNode* parent = nullptr;
  std::vector<std::unique_ptr<PlainNode>> children;
  std::vector<std::unique_ptr<PlainPart>> parts;

  PlainNode* Add(std::string childName) {
    children.push_back(std::make_unique<PlainNode>());
    PlainNode* child = children.back().get();
    child->name = std::move(childName);
    child->parent = this;
    return child;
  }
  template <class T>
  T* Attach() {
    parts.push_back(std::make_unique<T>());
    return static_cast<T*>(parts.back().get());
  }
};

}  // namespace kvt::bench
