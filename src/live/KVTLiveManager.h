#pragma once
// KVTLiveManager: runs one live match from its request to its end. A match-mode screen begins a
// live match with the match type and the opponent; the manager brings up the live root, prepares
// both teams and uploads them to the engine, asks the game server to start the match and on the
// answer opens the pre-match screen and creates the 36 player models. When play starts it
// creates the engine instance, dresses the models and ticks the engine once per fixed step; when
// the match is over or given up it destroys the instance and puts the live root away. It also
// owns the eight match sound sources, the live-view settings (class-wide, kept in "Option.inl"),
// the auto-play flag and the per-match bookkeeping.
//
// Where the server's answer never opens the pre-match screen (a refused or failed "MatchStart",
// or one dropped by the 3 s rule, which gets no reply), the live root is put away again and the
// screen the match was begun from stays the current one, so the user is never left on a live
// root with no way out.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/KVTSingleton.h"
#include "data/eKVTMatchType.h"
#include "engine/Audio.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "live/KVTLiveObjects.h"
#include "live/KVTLiveTeam.h"
#include "server/receivers/KVTLiveManagerReceiver.h"
#include "server/records/KVTReplyRecords.h"
#include "shell/eKVTPanel.h"

enum class eLiveCamMode { Dynamic1 = 0, Static1 = 1, Top = 2, Num = 3 };

enum class eKVTLiveAudioSource {
  WhistleShot = 0, WhistleLong = 1, WhistleTwo = 2, CrowdBG1_Shot = 3, CrowdBG2_Long = 4,
  CrowdGoal = 5, CrowdJeer = 6, CrowdBG2_Long_Clone = 7, Count = 8
};

class KVTLiveState;

class KVTLiveManager : public KVTSingleton<KVTLiveManager>, public KVTLiveManagerReceiver {
 public:
  static constexpr const char* kTypeName = "KVTLiveManager";
  static constexpr int kAudioSources = static_cast<int>(eKVTLiveAudioSource::Count);

  // Formation numbers of the computer-made opponents.
  enum class eFormation {
    fmt442 = 0, fmt424, fmt433, fmt532, fmt343, fmt352, fmt451, fmt541, fmt4312, fmt4231, fmt3322, fmt2314,
    fmtCount
  };
  static constexpr int kFormations = static_cast<int>(eFormation::fmtCount);

  // The bookkeeping of one match.
  struct cLiveInfoSaved {
    std::vector<engine::Ref<KVTLivePlayer>> allPlayerModel;  // index = engine index at creation
    std::array<int32_t, 36> allPlayerIndex{};  // engine index the player of each upload position occupies
    std::vector<std::shared_ptr<CPlayer>> listMyPlayer;  // the user's 18 squad players, by slot
    std::array<int32_t, 9> m_MyRoleID{};  // the user's nine role card ids at the start
    // Identity index map, empty player list, the roles of the user's club record; the models stay.
    void Initialize();
  };

  // ---- class-wide state, read by the other live parts ----
  static inline float m_fGameSpeed = 1.0f;
  static inline float m_fAnimSpeed = 0.0f;
  static inline float m_fAccumtime = 0.0f;
  static inline std::array<int32_t, 4> m_iUniformSets{};
  static inline bool m_bEnableMatch = false;
  static inline eLiveCamMode m_curCameraType = eLiveCamMode::Dynamic1;
  static inline bool m_curUseQuickview = false;
  static inline int m_curNameViewType = 0;
  static inline bool m_bVibrationAlram = false;
  static inline bool m_bArcadeEvent = false;
  static inline const std::array<std::u16string, 13> m_szFmtName = {
      u"4-4-2", u"4-2-4", u"4-3-3", u"5-3-2", u"3-4-3", u"3-5-2", u"4-5-1",
      u"5-4-1", u"4-3-1-2", u"4-2-3-1", u"3-3-2-2", u"2-3-1-4", u"None"};

  // The formation slot code of lineup entry 0 to 17 in each formation.
  static constexpr std::array<std::array<int32_t, 18>, kFormations> m_aiFormation = {{
      {0, 1, 2, 4, 5, 11, 12, 14, 15, 22, 24, 26, 27, 28, 29, 30, 31, 32},
      {0, 1, 2, 4, 5, 12, 14, 16, 22, 24, 20, 26, 27, 28, 29, 30, 31, 32},
      {0, 1, 2, 4, 5, 12, 13, 14, 22, 23, 24, 26, 27, 28, 29, 30, 31, 32},
      {0, 1, 2, 3, 4, 5, 12, 13, 14, 22, 24, 26, 27, 28, 29, 30, 31, 32},
      {0, 2, 3, 4, 16, 12, 14, 20, 22, 23, 24, 26, 27, 28, 29, 30, 31, 32},
      {0, 2, 3, 4, 16, 7, 18, 9, 20, 22, 24, 26, 27, 28, 29, 30, 31, 32},
      {0, 1, 2, 4, 5, 16, 12, 8, 14, 20, 23, 26, 27, 28, 29, 30, 31, 32},
      {0, 1, 2, 3, 4, 5, 16, 12, 14, 20, 23, 26, 27, 28, 29, 30, 31, 32},
      {0, 1, 2, 4, 5, 11, 13, 15, 18, 22, 24, 26, 27, 28, 29, 30, 31, 32},
      {0, 1, 2, 4, 5, 12, 14, 16, 18, 20, 23, 26, 27, 28, 29, 30, 31, 32},
      {0, 2, 3, 4, 7, 8, 9, 16, 20, 22, 24, 26, 27, 28, 29, 30, 31, 32},
      {0, 2, 4, 6, 8, 10, 13, 16, 20, 22, 24, 26, 27, 28, 29, 30, 31, 32},
  }};
  // The card position (GK 0, DF 1, MF 2, ST 3) the random opponents ask for at each entry. Entry 7
  // of 4-3-3 stands in midfield slot 14 and asks for a midfielder.
  static constexpr std::array<std::array<int32_t, 18>, kFormations> m_aiPostion = {{
      {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 0, 1, 1, 2, 2, 3, 3},
      {0, 1, 1, 1, 1, 2, 2, 3, 3, 3, 3, 0, 1, 1, 2, 2, 3, 3},
      {0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 0, 1, 1, 2, 2, 3, 3},
      {0, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 0, 1, 1, 2, 2, 3, 3},
      {0, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 0, 1, 1, 2, 2, 3, 3},
      {0, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 0, 1, 1, 2, 2, 3, 3},
      {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 0, 1, 1, 2, 2, 3, 3},
      {0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 0, 1, 1, 2, 2, 3, 3},
      {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 0, 1, 1, 2, 2, 3, 3},
      {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 0, 1, 1, 2, 2, 3, 3},
      {0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3, 0, 1, 1, 2, 2, 3, 3},
      {0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 0, 1, 1, 2, 2, 3, 3},
  }};

  // ---- scene parts (set by the live scene builder) ----
  engine::Ref<KVTLiveState> m_LiveRoot;
  engine::Ref<engine::SceneObject> m_testRoot;
  engine::Ref<KVTLiveListener> m_audioListener;
  engine::Ref<KVTLiveListener> m_audioListener2D;
  std::array<engine::Ref<engine::AudioSource>, kAudioSources> m_audioSrc;
  bool bSceneDivide = false;  // the live root lives in a scene of its own, made for each live match

  // ---- instance state ----
  cLiveInfoSaved m_cLiveInfo;
  int iAnimBaseSpeed = 120;
  bool m_bAutoMatch = false;
  float m_audioVolume = 1.0f;

  void OnCreate() override;
  void FixedTick() override;
  void OnDestroy() override;

  // Resets the class-wide state to its start values (a new run in the same process).
  static void ResetClassSettings();

  // ---- entered from outside ----
  // The routine a mode screen starts on itself (resumed once per frame).
  engine::Routine BeginLiveMode(eKVTMatchType eMode, CMatchAddStatsList cAddStatsList, CClubInfo cClubInfo,
                                CPlayerList cPlayerList);
  // The server accepted the match: the pre-match screen, the cameras, the models.
  void MatchStart() override;
  void SetEnableLive(bool bEnable);
  void EndLiveMode();
  void SetTataicsData(int32_t team, const KVT_TACTICS& tactics);
  void SetAudioVolume(float volume);
  void PlayAudioSource(eKVTLiveAudioSource source, float fSubVol);
  void StopAudioSource(eKVTLiveAudioSource source);
  engine::AudioSource* GetAudioSource(eKVTLiveAudioSource source);
  void ChangeNameType(int type);
  void SetAutoEnable(bool bEnable);
  bool IsAutoEnable() const { return m_bAutoMatch; }
  void OnClickAutoOff() { SetAutoEnable(false); }
  void SetDebugSpeed(float /*speed*/) {}

  // The position in allPlayerModel / allPlayerIndex of the player the engine numbers
  // `engineIndex`, after every substitution so far; -1 for an index outside 0 to 35 (logged).
  int FindPlayerPosition(int32_t engineIndex) const;
  // The player model showing that engine player; null for an index outside 0 to 35 or no model.
  KVTLivePlayer* FindPlayerModel(int32_t engineIndex) const;

  // ---- the computer-made opponents (each appends 18 cards in lineup order) ----
  static void CreateRandomTeam(int32_t level, std::vector<std::shared_ptr<CPlayer>>& listPlayer);
  static void CreateRandomTeam_Infinity(int32_t level, std::vector<std::shared_ptr<CPlayer>>& listPlayer);
  static void CreateAMatchTeam(const CClubInfo& cClubInfo, std::vector<std::shared_ptr<CPlayer>>& listPlayer);

  // ---- internal steps ----
  void SetLiveMode(eKVTMatchType eMode, const CMatchAddStatsList& cAddStatsList, const CClubInfo& cClubInfo,
                   const CPlayerList& cPlayerList);
  static bool UpdateTeamData();  // false when the upload was abandoned
  void CreatePlayerModels();
  void SetPlayerCustume();

  // The screen the live match was begun from; none outside a live match.
  std::optional<eKVTPanel> m_eBeginPanel;
  // Makes the live root ("LiveRoot") in the running world: the separate live scene's contents.
  static inline void (*m_buildSeparateLiveRoot)(engine::World& world) = nullptr;

 private:
  void PutAwayAfterFailedStart();
  bool m_bAwaitingStart = false;  // "MatchStart" sent, no success reply yet
};
