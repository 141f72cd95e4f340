#include "data/KVTDataLocalFiles.h"

#include <vector>

#include "club/KVTClubManager.h"
#include "data/Debug.h"
#include "data/KVTDataManager.h"
#include "data/KVTFile.h"
#include "data/KVTToast.h"
#include "engine/text/Text.h"
#include "live/KVTLiveManager.h"
#include "shell/KVTTutorialManager.h"

namespace {

std::u16string ToText(int v) { return engine::text::ToString(static_cast<int64_t>(v)); }

constexpr int kMessageCutoutAdded = 37;
constexpr int kMessageCutoutRemoved = 38;

// A volume as the option file stores it: x 100, truncated toward zero, within 0..100. The
// truncation allows for the float error of the value read back, so that a stored field comes
// back unchanged (53 reads as 0.53f, just below 0.53, which still writes 53).
float VolumeValue(int field) { return static_cast<float>(field) / 100.0f; }
int VolumeField(float volume) {
  const double scaled = static_cast<double>(volume) * 100.0;
  if (!(scaled > 0.0)) return 0;  // NaN too
  if (scaled >= 100.0) return 100;
  int field = static_cast<int>(scaled);
  if (field < 100 && VolumeValue(field + 1) <= volume) ++field;
  return field;
}

int ChatColorIndex() {
  const KVTClubManager* club = KVTClubManager::inst();
  return club ? club->GetChatColorIndex() : 0;
}

// Splits the block-list line at the "," that are not escaped, undoing "\n" and "\r" (line
// feed, carriage return) and "\," and "\\" (any other escaped character stands for itself).
std::vector<std::u16string> SplitCutout(const std::u16string& line) {
  std::vector<std::u16string> items(1);
  for (size_t i = 0; i < line.size(); ++i) {
    const char16_t c = line[i];
    if (c == u'\\' && i + 1 < line.size()) {
      const char16_t e = line[++i];
      items.back().push_back(e == u'n' ? u'\n' : e == u'r' ? u'\r' : e);
    } else if (c == u',') {
      items.emplace_back();
    } else {
      items.back().push_back(c);
    }
  }
  return items;
}

// A club name as the block list stores it: "\" and "," escaped with "\", a line feed written
// "\n" and a carriage return "\r", so that the name stays one item of the one line.
std::u16string EscapeCutout(const std::u16string& name) {
  std::u16string out;
  out.reserve(name.size());
  for (const char16_t c : name) {
    switch (c) {
      case u'\\': out += u"\\\\"; break;
      case u',': out += u"\\,"; break;
      case u'\n': out += u"\\n"; break;
      case u'\r': out += u"\\r"; break;
      default: out.push_back(c); break;
    }
  }
  return out;
}

// The piece of `s` after its first `sep`, up to the next one or the end.
std::u16string AfterFirst(const std::u16string& s, char16_t sep) {
  const size_t first = s.find(sep);
  const size_t next = s.find(sep, first + 1);
  return s.substr(first + 1, next == std::u16string::npos ? std::u16string::npos : next - first - 1);
}

// The fields of "Option.inl", by position, as the log lines name them.
constexpr const char* kOptionFields[10] = {
    "language",  "music volume", "sound volume", "camera mode", "quick view",
    "name view", "live volume",  "vibration",    "chat colour", "mail order",
};

void LogOptionField(size_t field, const std::string& what) {
  Debug::LogError("Option.inl: field " + std::to_string(field) + " (" + kOptionFields[field] + ") " + what);
}

// A stored volume field: 0..100; a value outside is clamped to the nearer end.
float ReadVolume(size_t field, int32_t v) {
  if (v < 0 || v > 100) {
    const int32_t clamped = v < 0 ? 0 : 100;
    LogOptionField(field, std::to_string(v) + " is outside 0-100; " + std::to_string(clamped) + " is used");
    v = clamped;
  }
  return VolumeValue(v);
}

}  // namespace

// ---------------------------------- "Option.inl" ----------------------------------

// A field that is not a number keeps its start value; the fields after it are still read.
void KVTDataLocalFiles::ReadOptionFile() {
  auto& dm = static_cast<KVTDataManager&>(*this);
  const std::optional<std::u16string> line = KVTFile::Read(dm.filename_option);
  if (!line) return;
  const std::vector<std::u16string> fields = engine::text::Split(*line, u',');
  for (size_t i = 0; i < fields.size() && i < 10; ++i) {
    int32_t v = 0;
    if (!engine::text::TryParseInt(fields[i], v)) {
      LogOptionField(i, "is not a number; it keeps its start value");
      continue;
    }
    switch (i) {
      case 0:
        if (v >= 0 && v < kDataStringCount)
          KVTDataManager::SetCurrentLang(static_cast<eDataString>(v));
        else
          LogOptionField(i, "names no language; the language stays");
        break;
      case 1: KVTDataManager::m_fVolumeBGM = ReadVolume(i, v); break;
      case 2: KVTDataManager::m_fVolumeEffect = ReadVolume(i, v); break;
      case 3:
        if (v >= 0 && v < static_cast<int>(eLiveCamMode::Num))
          KVTLiveManager::m_curCameraType = static_cast<eLiveCamMode>(v);
        else
          LogOptionField(i, "names no camera mode; the mode stays");
        break;
      case 4: KVTLiveManager::m_curUseQuickview = v != 0; break;
      case 5: KVTLiveManager::m_curNameViewType = v; break;
      case 6: KVTDataManager::m_fVolumeLiveEffect = ReadVolume(i, v); break;
      case 7: KVTLiveManager::m_bVibrationAlram = v == 1; break;
      case 8:
        if (KVTClubManager* club = KVTClubManager::inst()) club->SetChatColorIndex(v);
        break;
      case 9: KVTDataManager::m_iMailListOrder = v; break;
      default: break;
    }
  }
}

void KVTDataLocalFiles::WriteOptionFile() {
  auto& dm = static_cast<KVTDataManager&>(*this);
  const int fields[10] = {
      static_cast<int>(KVTDataManager::m_eCurrentLang),
      VolumeField(KVTDataManager::m_fMutedVolumeBGM.value_or(KVTDataManager::m_fVolumeBGM)),
      VolumeField(KVTDataManager::m_fVolumeEffect),
      static_cast<int>(KVTLiveManager::m_curCameraType),
      KVTLiveManager::m_curUseQuickview ? 1 : 0,
      KVTLiveManager::m_curNameViewType,
      VolumeField(KVTDataManager::m_fVolumeLiveEffect),
      KVTLiveManager::m_bVibrationAlram ? 1 : 0,
      ChatColorIndex(),
      KVTDataManager::m_iMailListOrder,
  };
  std::u16string line = ToText(fields[0]);
  for (int i = 1; i < 10; ++i) line += u"," + ToText(fields[i]);
  KVTFile::Write(dm.filename_option, line);
}

// --------------------------------- "Tutorial.inl" ---------------------------------

void KVTDataLocalFiles::ReadTutorialFile() {
  auto& dm = static_cast<KVTDataManager&>(*this);
  const std::optional<std::u16string> line = KVTFile::Read(dm.filename_tutorial);
  if (!line) return;
  KVTTutorialManager* tutorial = KVTTutorialManager::inst();
  if (!tutorial) return;
  auto& stages = tutorial->StageClear;
  const std::vector<std::u16string> pieces = engine::text::Split(*line, u',');
  // The last piece (after the final ",") is not a value.
  for (size_t j = 0; j + 1 < pieces.size() && j < stages.size(); ++j) {
    int32_t v = 0;
    if (!engine::text::TryParseInt(pieces[j], v)) {
      Debug::LogError("Tutorial.inl: value " + std::to_string(j) + " is not a number; it keeps its value");
      continue;
    }
    stages[j] = v;
  }
}

void KVTDataLocalFiles::WritTutorialFile() {
  auto& dm = static_cast<KVTDataManager&>(*this);
  const KVTTutorialManager* tutorial = KVTTutorialManager::inst();
  if (!tutorial) return;
  std::u16string line;
  for (const int v : tutorial->StageClear) line += ToText(v) + u",";
  KVTFile::Write(dm.filename_tutorial, line);
}

// ---------------------------------- "Cutout.inl" ----------------------------------

void KVTDataLocalFiles::ReadCutOut() {
  auto& dm = static_cast<KVTDataManager&>(*this);
  m_mapCutout.Clear();
  const std::optional<std::u16string> line = KVTFile::Read(dm.filename_Cutout);
  if (!line) return;
  if (line->empty()) return;  // the empty list
  const std::vector<std::u16string> items = SplitCutout(*line);
  // The count only checks the line: every name it holds is read, so that a bad count loses
  // no name at the next write.
  const size_t names = items.size() - 1;
  int32_t count = 0;
  if (!engine::text::TryParseInt(items[0], count))
    Debug::LogError("Cutout.inl: the count is not a number; the names are read all the same");
  else if (count < 0 || static_cast<size_t>(count) != names)
    Debug::LogError("Cutout.inl: the count does not match the names; the names are read all the same");
  for (size_t i = 1; i <= names; ++i) {
    const std::u16string& name = items[i];
    const int key = engine::text::StringHash(name);
    if (!m_mapCutout.ContainsKey(key)) m_mapCutout.Add(key, name);
  }
}

void KVTDataLocalFiles::WriteCutOut() {
  auto& dm = static_cast<KVTDataManager&>(*this);
  std::u16string line;
  if (!m_mapCutout.Empty()) {
    line = ToText(static_cast<int>(m_mapCutout.Count()));
    for (const auto& [key, name] : m_mapCutout) line += u"," + EscapeCutout(name);
  }
  KVTFile::Write(dm.filename_Cutout, line);
}

void KVTDataLocalFiles::SetCutout(const std::u16string& name) {
  const int key = engine::text::StringHash(name);
  if (m_mapCutout.Remove(key)) {
    KVTToast::ShowClientMessage(kMessageCutoutRemoved);
  } else {
    m_mapCutout.Add(key, name);
    KVTToast::ShowClientMessage(kMessageCutoutAdded);
  }
  WriteCutOut();
}

bool KVTDataLocalFiles::IsCutout(const std::u16string& chatLine) const {
  if (m_mapCutout.Empty()) return false;
  std::u16string sender = chatLine.substr(0, chatLine.find(u':'));
  if (sender.find(u')') != std::u16string::npos) sender = AfterFirst(sender, u')');
  if (sender.find(u']') != std::u16string::npos) sender = AfterFirst(sender, u']');
  if (sender.size() <= 1) return false;
  return m_mapCutout.ContainsKey(engine::text::StringHash(sender));
}
