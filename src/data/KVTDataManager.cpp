/*
 * Starts the data manager up, switches its language and judges match starts. OnCreate runs the
 * readers of the joined data parts and sets binitial last, which opens the text lookups. Labels
 * register through AddLocalLabel under the running number localCnt, and SetCurrentLang walks those
 * numbers to refresh the ones still alive. Language, volumes and the label registry are static, so
 * they outlive the object until ResetClassSettings puts them back.
 */
#include "data/KVTDataManager.h"

#include <vector>

#include "engine/World.h"

#include "data/KVTLocal.h"
#include "data/MirrelString.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

const std::array<std::array<std::u16string, 3>, kDataStringCount> KVTDataManager::m_strLangList = {{
    {u"KOR", u"1", u"1"},
    {u"ENG", u"38", u"1"},
    {u"CHN", u"2", u"1"},
    {u"JPN", u"6", u"1"},
    {u"PTG", u"47", u"1"},
    {u"IDN", u"62", u"1"},
    {u"IRI", u"9", u"0"},
    {u"FRA", u"34", u"0"},
    {u"TUR", u"17", u"0"},
    {u"ITA", u"42", u"0"},
}};

KVTDataManager::~KVTDataManager() {
  engine::World* world = engine::World::Current();
  // Without a world, or while the application has not quit, the members are destroyed in the
  // normal way.
  if (!world || !world->app().HasQuit()) return;
  // Moved out whole (the containers' storage is not touched) into a holder nothing frees; it
  // stays reachable, so leak checkers do not count it.
  struct Left {
    KVTDataTables tables;
    KVTDataStrings strings;
  };
  static std::vector<Left*>* const left = new std::vector<Left*>;
  left->push_back(new Left{std::move(static_cast<KVTDataTables&>(*this)), std::move(static_cast<KVTDataStrings&>(*this))});
}

void KVTDataManager::ClearCheckingMacroRecord() {
  if (m_listRecordStartTime) m_listRecordStartTime->clear();
}

bool KVTDataManager::CheckingMacro() {
  if (!m_listRecordStartTime) m_listRecordStartTime.emplace();
  std::vector<int>& starts = *m_listRecordStartTime;
  starts.push_back(static_cast<int>(world().time().time));
  std::vector<int> intervals;
  for (size_t i = 0; i + 1 < starts.size(); ++i) intervals.push_back(starts[i + 1] - starts[i]);
  // Ordered pairs are counted, so two equal intervals give 2 and three give 6. Starts at 0, 60 and
  // 120 give 2 pairs and pass; a further start at 180 makes three intervals of 60, 6 pairs, and
  // the answer turns true.
  int equalPairs = 0;
  if (intervals.size() >= 2)
    for (size_t i = 0; i < intervals.size(); ++i)
      for (size_t j = 0; j < intervals.size(); ++j)
        if (i != j && intervals[i] == intervals[j]) ++equalPairs;
  // Trimmed after the intervals were taken, so the test sees up to 11 starts, that is 10
  // intervals.
  if (starts.size() > 10) starts.erase(starts.begin());
  m_bMacroChecking = equalPairs > 3;
  return m_bMacroChecking;
}

void KVTDataManager::ResetClassSettings() {
  m_strDebugString = u"DEBUG MODE";
  m_eCurrentLang = eDataString::KOR;
  bIsRewardDebug = false;
  m_fVolumeBGM = 1.0f;
  m_fMutedVolumeBGM.reset();
  m_fVolumeEffect = 1.0f;
  m_fVolumeLiveEffect = 1.0f;
  m_iMailListOrder = 0;
  // The number and the registry go back together: a count restarted over a kept map would
  // overwrite its entries.
  localCnt = 0;
  m_mapLocalLabel.reset();
  m_bMacroChecking = false;
}

void KVTDataManager::AddLocalLabel(KVTLocal* localLabel) {
  if (!m_mapLocalLabel) m_mapLocalLabel.emplace();
  (*m_mapLocalLabel)[localCnt] = localLabel;
  ++localCnt;
}

void KVTDataManager::SetCurrentLang(eDataString eType) {
  m_eCurrentLang = eType;
  if (!m_mapLocalLabel) return;
  // Those registered before the change; a refresh that creates new ones leaves them as made.
  const int count = localCnt;
  for (int key = 0; key < count; ++key) {
    auto it = m_mapLocalLabel->find(key);
    if (it == m_mapLocalLabel->end()) continue;
    if (KVTLocal* local = it->second.Get()) local->UpdateLocal();
  }
}

// A failure (a repeated table key) ends the step where it happens: the readers after it do
// not run, the children stay hidden and the loaded mark stays false.
void KVTDataManager::OnCreate() {
  world().KeepAcrossLoads(sceneObject());               // 1
  world().AddOverlayDrawer(this);                        // the developer overlay
  ReadOptionFile();                                      // 2
  ReadTutorialFile();                                    // 3
  ReadString();                                          // 4
  // The name table must be in before ReadAMatchTables, which stores texts from it.
  ReadString_Name();
  ReadFilter();                                          // 5
  ReadGameTables();                                      // 6
  ReadCutOut();                                          // 7
  ReadAMatchTables();                                    // 8
  ReadAssociationTables();                               // 9
  SetServerErrorMessage();                               // 10
  MirrelString::AddValidateDataRange(0, 127);            // 11
  MirrelString::AddValidateDataRange(4352, 4607);
  MirrelString::AddValidateDataRange(12592, 12687);
  MirrelString::AddValidateDataRange(44032, 55215);
  // A copy of the list, since activation may change the children. SetActive runs before binitial
  // is set, so a GetString call made during it still returns an empty string.
  std::vector<engine::Ref<engine::SceneObject>> children;  // 12
  for (auto& c : sceneObject()->children()) children.emplace_back(c.get());
  for (auto& c : children)
    if (c) c->SetActive(true);
  binitial = true;                                       // 13
}
