/*
 * Forwards text asset loads to one process-wide store, and answers with nothing when none is set.
 * The world's constructor sets the store and its destructor clears it if that world is still
 * current.
 */
#include "engine/TextAssets.h"

#include "engine/Assets.h"
#include "engine/Log.h"

namespace engine {
namespace {
// The latest setter wins, so creating a second world redirects later loads to that world's assets.
const Assets* g_source = nullptr;
}  // namespace

void SetTextAssetSource(const Assets* assets) { g_source = assets; }

std::optional<std::u16string> LoadTextAsset(const std::string& name) {
  if (!g_source) {
    Log::Error("No text asset store is set; cannot load text asset \"" + name + "\"");
    return std::nullopt;
  }
  return g_source->LoadText(name);
}

std::optional<std::string> LoadTextAssetBytes(const std::string& name) {
  if (!g_source) {
    Log::Error("No text asset store is set; cannot load text asset \"" + name + "\"");
    return std::nullopt;
  }
  return g_source->LoadBytes(name);
}

}  // namespace engine

namespace engine {

std::optional<AssetBytes> ReadTextAssetBytes(const std::string& name) {
  if (!g_source) {
    Log::Error("No text asset store is set; cannot load text asset \"" + name + "\"");
    return std::nullopt;
  }
  return g_source->ReadBytes(name);
}

}  // namespace engine
