#pragma once
// KVTGlobal: class-wide rules and balance data shared by every subsystem. Never instantiated.
//
// Index
//   [CONSTANTS]   fixed limits and values
//   [TABLES]      balance tables by grade, level or rank
//   [TEXT]        user-text checks (KVTGlobalText.cpp)
//   [ABILITY]     equipment, skill and training contributions, level growth, condition, VIP
//                 (KVTGlobalAbility.cpp)
//   [LAYOUT]      screen ratio and label fitting (KVTGlobalLayout.cpp)
//   [LINKS]       store page, community page, support address (KVTGlobalLinks.cpp)
//   [CIPHER]      request-payload encryption (KVTGlobalCipher.cpp)
//   [CHAT]        chat display lines and the channel greeting (social/chat/KVTGlobalChat.cpp)
#include <array>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"

namespace engine::ui {
class CellGrid;
}
template <class Columns>
class CRecord;
enum class eKVTMSGChat;
using CChat = CRecord<eKVTMSGChat>;

// The build's addresses: the store page, the support mail and the community page.
struct KVTLinkSettings {
  std::u16string marketPrefix = u"market://details?id=";
  std::u16string packageId = u"com.kavetor.client";                          // the application's store id
  std::u16string mailAddress = u"support@kavetor.example";                   // support e-mail address
  std::u16string communityAddress = u"https://community.kavetor.example/";  // community page
};

class KVTGlobal {
 public:
  KVTGlobal() = delete;

  // Eight abilities in the order of the table records' ability columns.
  using Ability = std::array<float, 8>;
  enum class eAbility { Attack = 0, Defense, Dribble, Pass, Str, Tech, Team, GoalKeeper, Num };

  // ================================ [CONSTANTS] ================================
  static constexpr int iDBErrorMessage = -1000000;
  static constexpr float fNetworkWait = 12.0f;
  static constexpr int iGradeRemainder = 10000;  // license % this = base player
  static constexpr int iEmptyPlayerID = 100000;
  static constexpr int iEmptyCabinetID = 200000;
  static constexpr int iMaxPlayerGrade = 5;
  static constexpr int iMaxEquipGrade = 5;
  static constexpr int iMaxSocialLevel = 100;
  static constexpr int iMaxPlayerLevel = 150;
  static constexpr int iLimitAbiliy = 300;
  static constexpr int limitLvWorldChatting = 3;
  static constexpr int limitLvWorldRanking = 5;
  static constexpr int limitLvWorldInfinity = 30;
  static constexpr int boastLvEquipUpgrade = 10;
  static constexpr int iPlayerAll = 36;
  static constexpr int iSquadPlayer = 18;
  static constexpr int iFieldPlayer = 11;
  static constexpr int iCandidatePlayer = 7;
  static constexpr int associationMemberMin = 10;
  static constexpr int assosiationBuffMax = 5;
  static constexpr int associationNameChangeCost = 100;
  static constexpr int chattingLineMax = 100;
  static constexpr int reportMannerPointMin = 10;
  static constexpr int iShopVIPMax = 1100000;  // VIP points from which the level is the top one
  static constexpr int iShopVIPLevelMax = 25;
  static constexpr int friendBaseCountMax = 30;
  static constexpr int m_changeSkillGP = 10;
  static constexpr int iMaxEquipLevel = 10;
  static constexpr int m_changeTrainingGP = 30;
  static constexpr int m_removeReturnHP = 50;
  static constexpr int m_squadMaxCnt = 10;
  static constexpr int googleAchivementCardGetS = 5;
  static constexpr int googleAchivementPlayerLevel = 50;
  static constexpr int googleAchivementEquipGetS = 5;
  static constexpr int googleAchivementSocial1 = 3;
  static constexpr int googleAchivementSocial2 = 5;
  static constexpr int googleAchivementSocial3 = 7;
  static constexpr int googleAchivementFriend = 30;

  static inline const std::array<std::u16string, 7> m_szGradeName = {u"0", u"D", u"C", u"B", u"A", u"S", u"SS"};

  // ================================ [TABLES] ================================
  // By card grade 0..6.
  static constexpr std::array<int, 7> m_gradeExp = {0, 500, 1500, 3000, 5000, 0, 0};
  static constexpr std::array<int, 7> m_addupExp = {0, 5, 10, 15, 20, 25, 30};
  static constexpr std::array<int, 7> m_addSP = {0, 50, 50, 50, 50, 50, 50};
  static constexpr std::array<int, 7> m_combineSP = {0, 1000, 2000, 5000, 10000, 30000, 50000};
  static constexpr std::array<int, 7> m_enhanceSP = {0, 10000, 20000, 30000, 40000, 50000, 100000};
  static constexpr std::array<int, 7> m_playerSellSP = {0, 1000, 10000, 20000, 100000, 400000, 1000000};
  static constexpr std::array<int, 7> m_transferExp = {0, 100, 200, 300, 500, 1000, 2000};
  static constexpr std::array<int, 7> m_transferSP = {0, 300, 500, 1000, 3000, 5000, 100000};
  static constexpr std::array<int, 7> m_socketEnchanceSP = {0, 30000, 70000, 100000, 150000, 200000, 500000};
  static constexpr std::array<int, 7> m_socketEnchanceMAX = {0, 1, 1, 2, 2, 5, 5};
  static constexpr std::array<int, 7> m_iLimitHeroReinforce = {0, 10, 20, 30, 40, 50, 60};
  // By item grade 0..5 and item level 0..11.
  static constexpr std::array<int, 6> m_itemCombineSP = {0, 1000, 2000, 5000, 10000, 30000};
  static constexpr std::array<int, 6> m_cabinetSellSP = {0, 1000, 5000, 10000, 50000, 200000};
  static constexpr std::array<int, 12> m_cabinetUpgradeSP = {0,      3000,   5000,   10000,  30000,  50000,
                                                             100000, 150000, 170000, 200000, 250000, 0};
  // Premium-currency prices of the exchange.
  static constexpr std::array<std::array<int, 8>, 6> m_exchangeGP = {{
      {5, 4, 3, 2, 1, 1, 1, 1},
      {10, 9, 8, 7, 6, 6, 6, 6},
      {60, 50, 40, 30, 20, 20, 20, 20},
      {180, 160, 140, 120, 100, 100, 100, 100},
      {300, 250, 230, 210, 200, 200, 200, 200},
      {500, 450, 400, 350, 300, 300, 300, 300},
  }};
  // Equipment stats by [item type 0..3][item grade 0..6] and [item type 0..3][item level 0..10].
  static constexpr std::array<std::array<int, 7>, 4> m_itemGradeStats = {{
      {0, 0, 0, 0, 0, 0, 0},
      {0, 1, 2, 3, 7, 12, 18},
      {0, 2, 3, 4, 8, 13, 19},
      {0, 3, 4, 5, 9, 14, 20},
  }};
  static constexpr std::array<std::array<int, 11>, 4> m_itemLevelStats = {{
      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, 1, 2, 3, 4, 8, 10, 12, 14, 16, 18},
      {0, 1, 2, 3, 4, 12, 14, 16, 18, 20, 22},
      {0, 1, 2, 3, 4, 16, 18, 20, 22, 24, 26},
  }};
  // Level growth per level by [card type - 1][position type 0..3][ability]: 1.0 for normal and
  // 1.5 for hero cards, except Defense of goalkeepers and GoalKeeper of outfield players.
  using LevelupStats = std::array<std::array<std::array<float, 8>, 4>, 2>;
  static constexpr LevelupStats m_playerlevelupstats = [] {
    LevelupStats t{};
    for (int card = 0; card < 2; ++card)
      for (int pos = 0; pos < 4; ++pos)
        for (int a = 0; a < 8; ++a) {
          const bool none = (pos == 0 && a == static_cast<int>(eAbility::Defense)) ||
                            (pos != 0 && a == static_cast<int>(eAbility::GoalKeeper));
          t[card][pos][a] = none ? 0.0f : (card == 0 ? 1.0f : 1.5f);
        }
    return t;
  }();
  static constexpr std::array<float, 5> m_assosiationUpgrade = {0.5f, 1.0f, 500.0f, 10.0f, 1.0f};
  static constexpr std::array<float, 3> m_shopDiscount = {0.0f, 0.2f, 0.4f};
  static constexpr std::array<int, 21> m_friendAddCountClubLevel = [] {
    std::array<int, 21> t{};
    t[0] = 1;
    for (int i = 1; i < 21; ++i) t[i] = i * 5;
    return t;
  }();
  static constexpr std::array<int, 5> m_arcadeDifficultyReward = {30, 40, 50, 100, 200};
  static constexpr std::array<int, 5> m_tqleaguerankReward = {7, 4, 3, 2, 1};
  // The move of a league club at the season's end by its final rank: 1 promotion, 0 stay,
  // -1 relegation. The master (7) and world (6) leagues promote no one; league 1 keeps only
  // its last place (10); a group of 0 moves no one.
  static int GetTQLeagueState(int league, int group, int rank) {
    if (league == 6 || league == 7) return rank > 6 ? -1 : 0;
    if (league == 1) return rank == 10 ? 0 : 1;
    if (group == 0) return 0;
    if (rank < 4) return 1;
    return rank > 6 ? -1 : 0;
  }
  static constexpr std::array<int, 13> m_worldrankingReward = {101, 71, 51, 41, 31, 21, 11, 6, 5, 4, 3, 2, 1};
  static constexpr std::array<int, 7> m_infinityGroupReward = {1, 2, 3, 5, 10, 20, 1000000};
  static constexpr std::array<int, 8> m_infinityOverallReward = {1, 2, 3, 10, 30, 50, 100, 1000000};
  static constexpr std::array<int, 5> m_infinityGroupLvLimit = {30, 41, 49, 56, 100};
  static constexpr std::array<int, 2> m_tournamentSP = {2000, 5000};
  // Finishing a training camp at once costs the GP entry of the first index whose time is
  // above the whole hours left.
  static constexpr std::array<int, 10> m_trainingImmediateTime = {1, 2, 3, 4, 6, 8, 12, 16, 20, 24};
  static constexpr std::array<int, 10> m_trainingImmediateGP = {6, 9, 14, 19, 24, 29, 34, 39, 44, 49};
  // Milestones of the game-services achievements.
  static constexpr std::array<int, 6> googleAchivementClubLv = {5, 10, 20, 30, 40, 50};
  static constexpr std::array<int, 9> googleAchivementMatchCnt = {1, 5, 30, 100, 300, 1000, 3000, 6000, 10000};
  static constexpr std::array<int, 6> googleAchivementTourWin = {1, 3, 10, 30, 60, 100};
  static constexpr std::array<int, 6> googleAchivementTP = {100, 500, 1000, 5000, 50000, 100000};
  static constexpr std::array<int, 7> googleAchivementTraining = {1, 5, 10, 30, 100, 300, 1000};
  static constexpr std::array<int, 8> googleAchivemenLeaguePoint = {100, 300, 1000, 3000, 10000, 30000, 60000, 100000};

  // Class-wide counters.
  static inline int orignalHeight = 0;  // the first screen height SetRatioResolution saw; 0 before
  static inline int m_squadAllCnt = 1;  // squad presets in use, at most m_squadMaxCnt
  static inline int m_squadSaved = 0;
  static inline int m_squadCurEdit = 0;

  // ================================ [TEXT] ================================
  // The check before user text is sent. Names (isName) allow only whitelisted characters
  // (player names, isCard, skip the whitelist), none of " + - : < > [ \ ] { } and no leading,
  // trailing or doubled space; free texts forbid " \ { }. A failure shows client message 1
  // (characters) or 16 (spaces) on the toast line; an empty text fails without a message.
  // The friend limit of a club level: 29 + the index of the first level threshold above it.
  static int GetFriendMaxCount(int clubLevel) {
    int index = 0;
    while (index < static_cast<int>(m_friendAddCountClubLevel.size()) &&
           m_friendAddCountClubLevel[static_cast<size_t>(index)] <= clubLevel)
      ++index;
    return 29 + index;
  }
  static bool IsValidString(const std::u16string& str, bool isName, bool isCard);
  static bool IsUnavailableChar(char16_t ch);        // free-text forbidden set
  static bool IsUnavailableCharByName(char16_t ch);  // name forbidden set
  static bool IsBlank(char16_t ch);                  // U+0020
  static bool IsEnglish(char16_t ch);                // A-Z, a-z
  static bool IsNumeric(char16_t ch);                // 0-9
  static bool IsKorean(char16_t ch);                 // U+3130..U+318F, U+AC00..U+D7A3
  // Weighs the characters (2 for codes from 128, 1 below, 0 for code 0) and appends to
  // szCutString those that fit in nLimitCount; true when one did not fit.
  static bool CutStringByLimitCount(const std::u16string& szString, int nLimitCount, std::u16string& szCutString);

  static int GetBaseLicense(int nLicense) { return nLicense % iGradeRemainder; }
  // The card's own name, or the "player" text of its base player when it has none.
  static std::u16string GetRealPlayerCardName(const std::u16string& szPlayerCardName, int nLicense);
  static std::u16string ParseClubNation(const std::u16string& szClubNation) { return szClubNation; }

  // ================================ [ABILITY] ================================
  // Each adds to the caller's vector. Out-of-range table indices add nothing.
  static void CalcItemAbility(Ability& abil, int type, int weartype, int postype, int itemGrade, int itemLevel,
                              int itemSocket, int playerCardType, int playerPosition);
  static void CalcSkillAbility(Ability& abil, int skillID, int skillLevel, int skillSocket, int playerCardType);
  static void CalcTrainingAbility(Ability& abil, int iType, int iAd, int iPn, int iSocket, int playerCardType);
  // Sets (not adds) (level - 1) x factor for every ability whose growth factor is above 0.
  static void GetPlayerLevelupStats(Ability& stats, int cardtype, int position, int level);
  static int CalcConditionPenalty(int condition);  // -20 .. +20 in steps of 5 per 10 condition
  // The VIP level reached with `points` (the VIP column of the club record: total GP spent).
  static int GetVIPLevel(int points);
  static int GetVIPLevel();  // the user's: the VIP column of the club record held by the club manager

  // ================================ [LAYOUT] ================================
  // Whether nVisibleChildCount cells of the grid fit the clip area of the scroll view on the
  // grid's parent, along its axis; true when there is no scroll view.
  static bool IsGridAreaCompareListCount(engine::ui::CellGrid* uiGrid, int nVisibleChildCount);
  // Keeps the first screen height in orignalHeight and sets 1280 x (h / w x 1280), full screen.
  static void SetRatioResolution();
  // With the UI toolkit's current text settings: the index at which the longest end part of
  // `text` that fits the line width less `offset` begins (0: all of it fits). With offset 0,
  // "[...]" markup is not measured.
  static int CalculateOffsetToFit(const std::u16string& text, int offset);

  // ================================ [LINKS] ================================
  static inline KVTLinkSettings m_linkSettings;  // build settings

  static std::u16string GetMarketAddress();  // "market://details?id=" + package id
  static void GoMarket();                    // opens the store page through the Android bridge
  static void GoCummunity();                 // opens the community page in the web-view popup
  static std::u16string GetMailAddress() { return m_linkSettings.mailAddress; }

  // ================================ [REPLIES] ===============================
  // True when the parsed reply value is a JSON object with a member named key.
  static bool ReplyHasKey(const nlohmann::json& value, std::string_view key) {
    return value.is_object() && value.find(key) != value.end();
  }

  // ================================ [CIPHER] ================================
  // AES-256-CBC with PKCS#7 padding and a zero IV over the UTF-8 of `text`, as standard Base64.
  // The key is the UTF-8 of the 32 UTF-16 units of loginKey from index dailyCount + 1; it is cut
  // at each call and never kept. Absent (nothing encrypted) when the key window does not fit in
  // loginKey, is not 32 bytes in UTF-8, or the cipher fails.
  static std::optional<std::u16string> Encrypt(const std::u16string& text, const std::u16string& loginKey,
                                               int dailyCount);
  // The same with the server client's login key and the club manager's daily count.
  static std::optional<std::u16string> Encrypt(const std::u16string& text);
  // The same over text already in UTF-8.
  static std::optional<std::u16string> EncryptUtf8(std::string_view utf8, const std::u16string& loginKey,
                                                   int dailyCount);
  static std::optional<std::u16string> EncryptUtf8(std::string_view utf8);
  // The inverse; absent on a bad key, bad Base64 or a bad padding.
  static std::optional<std::u16string> Decrypt(const std::u16string& text, const std::u16string& loginKey,
                                               int dailyCount);
  static std::optional<std::u16string> Decrypt(const std::u16string& text);
  // The key text of the window (login key units dailyCount + 1 .. dailyCount + 32); absent when
  // loginKey is too short.
  static std::optional<std::u16string> CipherKeyText(const std::u16string& loginKey, int dailyCount);

  // ================================ [CHAT] ================================
  // The display line of a received chat row and, when the row is shown, its colour (left as
  // it was otherwise); an empty line shows nothing. A line built with a badge starts with "/"
  // and the badge number, which is also written to *nBadge (0 for every other line).
  static std::u16string GetChatString(const CChat& row, engine::Color32& color, int* nBadge = nullptr);
  // Prints the greeting of the named channel into the chat ticker: three local lines.
  static void EnterChannel(const std::u16string& szChannelName);
};
