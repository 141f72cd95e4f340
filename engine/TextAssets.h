#pragma once
// The text assets the client's readers load by name (game-data and string tables). The world
// names the asset store in use; without one, nothing loads.
#include <optional>
#include <string>

#include "engine/Assets.h"

namespace engine {


// The asset's text as UTF-16 (see Assets::LoadText); nothing, with an error log line, when no
// store is set.
std::optional<std::u16string> LoadTextAsset(const std::string& name);
// The asset's raw UTF-8 bytes (see Assets::LoadBytes); nothing, with an error log line, when
// no store is set.
std::optional<std::string> LoadTextAssetBytes(const std::string& name);
std::optional<AssetBytes> ReadTextAssetBytes(const std::string& name);  // the same, in a read-filled buffer
// The store LoadTextAsset reads from; nullptr clears it. Not owned: it must outlive its use.
void SetTextAssetSource(const Assets* assets);

}  // namespace engine
