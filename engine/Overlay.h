#pragma once
// Immediate-mode labels over every screen. Components draw them in their OnOverlay step, which
// the world runs once per frame after the routines; the labels of the last pass stay readable
// until the next pass begins.
#include <string>
#include <vector>

namespace engine {

struct OverlayRect {  // screen pixels from the top left corner
  float x = 0, y = 0, width = 0, height = 0;
};

struct OverlayLabel {
  OverlayRect rect;
  std::u16string text;
};

class Overlay {
 public:
  void Label(OverlayRect rect, std::u16string text) { labels_.push_back({rect, std::move(text)}); }
  const std::vector<OverlayLabel>& Labels() const { return labels_; }

 private:
  friend class World;
  void Begin() { labels_.clear(); }
  std::vector<OverlayLabel> labels_;
};

}  // namespace engine
