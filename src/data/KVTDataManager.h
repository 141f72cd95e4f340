#pragma once
// KVTDataManager: owner of the game-data tables, the string tables, the current language, the
// user options and the local files. Its creation step loads everything in a fixed order and
// marks the manager loaded as its last action; texts are empty until then.
//
// The manager's parts live in their own files and are joined here:
//   KVTDataTables      game-data tables, records and lookups
//   KVTDataStrings     string tables, text lookup, chat word list, server-error texts
//   KVTDataLocalFiles  "Option.inl", "Tutorial.inl", "Cutout.inl"
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/KVTDataLocalFiles.h"
#include "data/KVTDataStrings.h"
#include "data/KVTDataTables.h"
#include "data/KVTSingleton.h"
#include "data/eDataString.h"
#include "data/sDataSquadItem.h"
#include "engine/OrderedMap.h"
#include "engine/Ref.h"

class KVTLocal;

class KVTDataManager : public KVTSingleton<KVTDataManager>,
                       public KVTDataTables,
                       public KVTDataStrings,
                       public KVTDataLocalFiles {
 public:
  static constexpr const char* kTypeName = "KVTDataManager";
  // After the application quit, the tables are left to the process end, which frees them anyway.
  ~KVTDataManager() override;

  enum class eQAServerURL { Internal = 0, External = 1 };

  // ---- build settings (set on the manager's scene object; the code only reads them) ----
  bool Build_IsLiveServer = false;
  bool Build_IsDevelopMode = false;
  eQAServerURL QA_URL = eQAServerURL::Internal;
  std::array<std::string, kDataStringCount> mNormalFont{};  // font name per language

  // ---- instance state ----
  bool binitial = false;  // the loaded mark, set by the creation step as its last action
  const std::u16string filename_currentMatch = u"currentMatch.inl";
  const std::u16string filename_option = u"Option.inl";
  const std::u16string filename_tutorial = u"Tutorial.inl";
  const std::u16string filename_Cutout = u"Cutout.inl";
  const std::string filename_String = "String";
  const std::string filename_StringName = "String_Name";
  const std::string filename_Filter = "ChatFilter";
  const std::string filename_Manual = "String_Manual";

  std::optional<std::vector<int>> m_listRecordStartTime;            // match-start times, whole seconds
  std::optional<engine::OrderedMap<int, sDataSquadItem>> m_lisSquadList;  // preset index -> preset
  bool bFirstLoad = true;                                            // true until the squad file was read once

  // ---- local squad presets, "Squad{club id}.inl" (src/club/KVTDataSquad.cpp) ----
  sDataSquadItem GetSquadAtList(int squad) const;  // a preset with empty lists when absent
  int GetSquadFormation(int playerID) const;        // slot in the edited preset; 1000 when absent
  void SetSquadFormation(int playerID, int fmt);
  int GetSquadTactics(int index) const;
  void SetSquadTactics(int index, int value);
  int GetSquadRolls(int index) const;
  void SetSquadRolls(int index, int value);
  void InitSquad();   // every preset rebuilt from the club record and player list
  bool ReadSquad();   // the file over freshly rebuilt presets; false when there is no file
  void SaveSquad();
  void AddSquad();    // a copy of the edited preset, which becomes saved and edited
  void DeleteSquad(int index);

  // ---- class-wide settings ----
  static inline std::u16string m_strDebugString = u"DEBUG MODE";
  static inline eDataString m_eCurrentLang = eDataString::KOR;
  static const std::array<std::array<std::u16string, 3>, kDataStringCount> m_strLangList;  // code, flag, offered
  static inline bool bIsRewardDebug = false;
  static inline float m_fVolumeBGM = 1.0f;
  // While the music is muted (m_fVolumeBGM is 0 then): the music volume to restore, which is
  // also the one the option file keeps.
  static inline std::optional<float> m_fMutedVolumeBGM;
  static inline float m_fVolumeEffect = 1.0f;
  static inline float m_fVolumeLiveEffect = 1.0f;
  static inline int m_iMailListOrder = 0;
  static inline int localCnt = 0;
  static inline bool m_bMacroChecking = false;

  // ---- localized widgets ----
  // Every localizing component ever created, by registration number (localCnt is the next);
  // made on the first registration, entries never removed (destroyed ones are skipped).
  static inline std::optional<std::map<int, engine::Ref<KVTLocal>>> m_mapLocalLabel;
  static void AddLocalLabel(KVTLocal* localLabel);
  // Sets the current language, then refreshes every registered component that still exists,
  // in registration order.
  static void SetCurrentLang(eDataString eType);

  // Empties the auto-play check's record of match-start times when it exists.
  void ClearCheckingMacroRecord();
  // Records a match start (the game clock in whole seconds) and tells whether the starts look
  // automated: among the intervals of the last starts, more than three ordered pairs are equal.
  // The answer is also kept in m_bMacroChecking. The record keeps the last 10 starts.
  bool CheckingMacro();

  // The creation step, in its fixed order (see the .cpp).
  void OnCreate() override;

  // ---- developer aids (KVTDataDevAids.cpp) ----
  // The function keys of a development build (nothing unless Build_IsDevelopMode): F1 skips
  // the running tutorial stage and the first of F2 to F12 that went down acts.
  void Tick() override;
  // The debug line (development build), the server mark and the running time (test server).
  void OnOverlay() override;

  // Resets the class-wide settings to their start values (a new run in the same process).
  static void ResetClassSettings();
};
