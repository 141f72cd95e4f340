// Fuzzed bytes as one local file ("Option.inl", "Tutorial.inl" or "Cutout.inl") in the data
// folder, read by the data manager's reader; then written back and read again from the same
// start values: the second read must give what the first one gave.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "FuzzWorld.h"
#include "club/KVTClubManager.h"
#include "data/KVTDataManager.h"
#include "data/KVTFile.h"
#include "live/KVTLiveManager.h"
#include "shell/KVTTutorialManager.h"

namespace {

// What the option file sets.
struct Options {
  eDataString lang;
  float bgm, effect, liveEffect;
  eLiveCamMode camera;
  bool quickview, vibration;
  int nameView, chatColor, mailOrder;
  bool operator==(const Options&) const = default;
};

Options CurrentOptions() {
  return {KVTDataManager::m_eCurrentLang,     KVTDataManager::m_fVolumeBGM,
          KVTDataManager::m_fVolumeEffect,    KVTDataManager::m_fVolumeLiveEffect,
          KVTLiveManager::m_curCameraType,    KVTLiveManager::m_curUseQuickview,
          KVTLiveManager::m_bVibrationAlram,  KVTLiveManager::m_curNameViewType,
          KVTClubManager::inst()->GetChatColorIndex(), KVTDataManager::m_iMailListOrder};
}

// The start values every read begins from.
void ResetOptions() {
  KVTDataManager::ResetClassSettings();
  KVTLiveManager::ResetClassSettings();
  KVTClubManager::inst()->SetChatColorIndex(0);
}

using Stages = std::array<int, KVTTutorialManager::kStageCount>;
using Names = std::vector<std::pair<int, std::u16string>>;

Names CurrentNames(const KVTDataManager& dm) {
  Names names;
  for (const auto& [key, name] : dm.m_mapCutout) names.emplace_back(key, name);
  return names;
}

void WriteBytes(const std::u16string& name, std::string_view bytes) {
  std::ofstream out(KVTFile::GetPathForDocumentsFile(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const kvt::fuzz::InputScope scope;
  // The managers the readers fill, in a world with its own data folder, made once.
  static kvt::fuzz::FuzzWorld fw{std::filesystem::path()};
  static KVTDataManager* const dm = [] {
    KVTTutorialManager::inst();
    KVTClubManager::inst();
    return KVTDataManager::inst();
  }();
  static KVTTutorialManager* const tutorial = KVTTutorialManager::inst();
  if (size == 0) return 0;

  // First byte: the file; the rest: its bytes.
  const std::string_view bytes = kvt::fuzz::Bytes(data + 1, size - 1);
  switch (data[0] % 3) {
    case 0: {
      WriteBytes(dm->filename_option, bytes);
      ResetOptions();
      dm->ReadOptionFile();
      const Options first = CurrentOptions();
      dm->WriteOptionFile();
      ResetOptions();
      dm->ReadOptionFile();
      Options second = CurrentOptions();
      // A float holds field / 100 closely enough to give the field back only while the volume
      // stays below 2^16 (6553600 in the file); above, a volume is not kept to the unit.
      for (auto [a, b] : {std::pair{&first.bgm, &second.bgm}, std::pair{&first.effect, &second.effect},
                          std::pair{&first.liveEffect, &second.liveEffect}})
        if (std::fabs(*a) > 65536.0f) *b = *a;
      kvt::fuzz::Require(second == first, "Option.inl: read, write, read gave other options");
      break;
    }
    case 1: {
      WriteBytes(dm->filename_tutorial, bytes);
      tutorial->StageClear.fill(0);
      dm->ReadTutorialFile();
      const Stages first = tutorial->StageClear;
      dm->WritTutorialFile();
      tutorial->StageClear.fill(0);
      dm->ReadTutorialFile();
      kvt::fuzz::Require(tutorial->StageClear == first, "Tutorial.inl: read, write, read gave other stages");
      break;
    }
    default: {
      WriteBytes(dm->filename_Cutout, bytes);
      dm->ReadCutOut();
      const Names first = CurrentNames(*dm);
      dm->WriteCutOut();
      dm->ReadCutOut();
      kvt::fuzz::Require(CurrentNames(*dm) == first, "Cutout.inl: read, write, read gave other names");
      for (const auto& [key, name] : first)
        kvt::fuzz::Require(dm->IsCutout(u"[1]" + name + u": hi") || name.size() <= 1 ||
                               name.find_first_of(u":)]") != std::u16string::npos,
                           "Cutout.inl: a listed sender is not blocked");
      break;
    }
  }
  return 0;
}
