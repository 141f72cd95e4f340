/*
 * Keeps a process-wide registry of atlases by name. Get looks there first and falls back to
 * Reload, which parses the manifest and hands the names to Register; Register fills the registry
 * slot through SetSprites. Since the slot's object is reused, a reload changes the list behind
 * pointers that callers already hold.
 */
#include "engine/ui/SpriteSheet.h"

#include <memory>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/TextAssets.h"
#include "engine/text/Text.h"

namespace engine::ui {

namespace {

std::unordered_map<std::string, std::unique_ptr<SpriteSheet>>& Registry() {
  static std::unordered_map<std::string, std::unique_ptr<SpriteSheet>> atlases;
  return atlases;
}

bool LoadManifest(const std::string& name, std::vector<std::string>& out) {
  std::optional<std::u16string> text = LoadTextAsset("Atlas/" + name);
  if (!text) return false;
  for (const std::u16string& raw : engine::text::Split(*text, u'\n')) {
    std::u16string_view line = raw;
    // The tab is cut before trimming, so spaces in front of it go too.
    if (size_t tab = line.find(u'\t'); tab != std::u16string_view::npos) line = line.substr(0, tab);
    line = engine::text::Trim(line);
    if (line.empty() || line.starts_with(u"//")) continue;
    out.push_back(engine::text::ToUtf8(line));
  }
  return true;
}

}  // namespace

void SpriteSheet::SetSprites(std::vector<std::string> names) {
  sprites_.clear();
  set_.clear();
  // insert copies the name, so it can still be moved afterwards; a duplicate fails to insert,
  // which keeps list and set in step.
  for (auto& n : names)
    if (set_.insert(n).second) sprites_.push_back(std::move(n));
}

SpriteSheet* SpriteSheet::Register(const std::string& name, std::vector<std::string> spriteNames) {
  auto& reg = Registry();
  auto& slot = reg[name];
  if (!slot) slot = std::make_unique<SpriteSheet>(name);
  slot->SetSprites(std::move(spriteNames));
  return slot.get();
}

SpriteSheet* SpriteSheet::Reload(const std::string& name) {
  std::vector<std::string> names;
  // A missing manifest returns before Register, so an atlas already registered keeps its old list.
  if (!LoadManifest(name, names)) return nullptr;
  return Register(name, std::move(names));
}

SpriteSheet* SpriteSheet::Get(const std::string& name) {
  auto& reg = Registry();
  if (auto it = reg.find(name); it != reg.end()) return it->second.get();
  if (SpriteSheet* a = Reload(name)) return a;
  Log::Error("SpriteSheet: no atlas \"" + name + "\" (no text asset Atlas/" + name + ")");
  return nullptr;
}

}  // namespace engine::ui
