#pragma once
// SpriteSheet: a sprite atlas as a list of sprite names, so that "does this sprite exist" can be
// answered. Atlases are loaded by name from a text manifest, or registered in code.
//
// Manifest: the text asset "Atlas/<name>" (assets/Atlas/<name>.txt): one sprite name per
// line; blank lines and lines starting with "//" are skipped; text after a tab is ignored
// (room for sizes). A repeated name is kept once.
//
// Atlases live for the whole process: Get returns a stable pointer, so sprites may keep it.
#include <string>
#include <unordered_set>
#include <vector>

namespace engine::ui {

class SpriteSheet {
 public:
  // The registered atlas, else the one loaded from its manifest (then kept); nullptr with an
  // error log when there is neither. A failed load is not remembered.
  static SpriteSheet* Get(const std::string& name);
  // Registers or replaces an atlas's sprite list; an existing atlas keeps its pointer.
  static SpriteSheet* Register(const std::string& name, std::vector<std::string> spriteNames);
  // Reads the manifest again (after the asset folder changed); nullptr when missing.
  static SpriteSheet* Reload(const std::string& name);

  const std::string& name() const { return name_; }
  bool HasSprite(const std::string& spriteName) const { return set_.count(spriteName) != 0; }
  const std::vector<std::string>& SpriteNames() const { return sprites_; }       // manifest order

  explicit SpriteSheet(std::string name) : name_(std::move(name)) {}
  void SetSprites(std::vector<std::string> names);

 private:
  std::string name_;
  std::vector<std::string> sprites_;
  std::unordered_set<std::string> set_;
};

}  // namespace engine::ui
