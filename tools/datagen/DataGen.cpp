/*
 * Writes a folder of invented, tab-separated game tables whose sizes come from the caller and
 * whose contents come from one seeded random stream. Generate fills a Table in memory for each
 * file, saves it and records its row and byte counts in the Result. Ids made by the early tables
 * are kept in vectors and used by later ones, so that rewards, starter decks and names refer to
 * rows that exist. Because the blocks share the random stream, adding, removing or moving a draw
 * changes the values produced after it.
 */
#include "DataGen.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <random>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace kvt::datagen {

namespace {

// Lists the game tables by file name without extension. The order is independent of the order in
// which Generate writes them, and the String, String_Name and ChatFilter files are not included.
// An entry added here needs a matching Table in Generate, and the array size must grow with it.
const std::array<std::string, 31> kGameTables = {"Player",
                                                 "Mission",
                                                 "Training",
                                                 "Arcade",
                                                 "ArcadeMission",
                                                 "Infinity",
                                                 "Item",
                                                 "PackageItem",
                                                 "ShopItem",
                                                 "Reward_VIP",
                                                 "Reward_Event",
                                                 "Reward_TalvoLeague",
                                                 "Reward_WorldRanking",
                                                 "Reward_Tournament",
                                                 "Reward_Infinity",
                                                 "ClubLevel",
                                                 "Social",
                                                 "PlayerLevel",
                                                 "PlayerSkill",
                                                 "Reward_Daily",
                                                 "StarterDeck",
                                                 "PlayerCostume",
                                                 "Emblem",
                                                 "UniformSet",
                                                 "UniformParts",
                                                 "NationCode",
                                                 "AMatch_Player",
                                                 "AMatch_Coach",
                                                 "AssociationLevel",
                                                 "AssociationBuildingLevel",
                                                 "AssociationBuildingBuffFund"};

// One table file being built: a header line, then rows of tab-separated fields.
class Table {
 public:
  // Copies the literal column names into strings and hands over to the vector constructor, which
  // also serves headers put together at run time.
  Table(std::string name, std::initializer_list<std::string_view> header)
      : Table(std::move(name), std::vector<std::string>(header.begin(), header.end())) {}
  Table(std::string name, const std::vector<std::string>& header) : name_(std::move(name)) {
    for (const std::string& h : header) Field(h);
    EndRow();
    // The header went through EndRow, which counted it; the reset makes rows_ the number of data
    // rows.
    rows_ = 0;
  }

  Table& operator<<(std::string_view text) { return Field(text); }
  // Needed for string literals, which would otherwise convert equally well to string_view and
  // std::string and make the call ambiguous.
  Table& operator<<(const char* text) { return Field(text); }
  Table& operator<<(const std::string& text) { return Field(text); }
  // Arithmetic binds tighter than <<, so `<< 1 + i` writes the sum; conditional expressions in a
  // chain need parentheses.
  Table& operator<<(int value) { return Field(std::to_string(value)); }
  Table& operator<<(double value) {
    char buf[32];
    // Prices get two decimals, so 12000.0 is written as 12000.00 and 0.0 as 0.00.
    std::snprintf(buf, sizeof buf, "%.2f", value);
    return Field(buf);
  }
  // Has to be called after the last field of a row; without it the next row would continue on the
  // same line.
  void EndRow() {
    text_.push_back('\n');
    atRowStart_ = true;
    ++rows_;
  }

  void Save(const std::filesystem::path& folder, Result& result) const {
    // Binary mode keeps each line end a single byte on every platform, so the recorded size
    // matches the text. An existing file of the same name is replaced.
    std::ofstream out(folder / (name_ + ".txt"), std::ios::binary | std::ios::trunc);
    out.write(text_.data(), static_cast<std::streamsize>(text_.size()));
    result.rows[name_] = rows_;
    result.bytes[name_] = text_.size();
  }

 private:
  // Puts the tab in front of a field instead of behind it, so rows have no trailing tab. The text
  // is written as it is, so it must not contain a tab or a line break.
  Table& Field(std::string_view text) {
    if (!atRowStart_) text_.push_back('\t');
    text_.append(text);
    // Cleared even after an empty text, so an empty field still takes up its column: a, empty, b
    // becomes a, two tabs, b.
    atRowStart_ = false;
    return *this;
  }

  std::string name_;
  std::string text_;
  bool atRowStart_ = true;
  size_t rows_ = 0;
};

// The string hash over UTF-16 units; the generated keys are ASCII, so bytes are units.
int32_t Hash(std::string_view s) {
  // Unsigned arithmetic wraps on overflow, where signed overflow would be undefined; the sign
  // comes in with the final cast. For "ab" the result is 97 * 31 + 98 = 3105.
  uint32_t h = 0;
  for (unsigned char c : s) h = h * 31u + c;
  return static_cast<int32_t>(h);
}

// Source of the random values and made-up texts. The results depend on the seed and on the exact
// sequence of calls before them.
class Gen {
 public:
  explicit Gen(unsigned seed) : rng_(seed) {}

  // Both ends are included, and lo must not be above hi. The standard fixes the output of mt19937
  // but not how the distribution maps it, so another standard library may give different tables
  // for the same seed.
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  // Draws from 1 to 100, so 0 percent never succeeds and 100 percent always does.
  bool Chance(int percent) { return Int(1, 100) <= percent; }

  // An invented name made of syllables, unique per index.
  std::string Name(int index) {
    static constexpr std::array<std::string_view, 24> kCv = {"Ka", "Ro", "Mi", "Te", "Vo", "Li", "Sa", "Do",
                                                             "Ne", "Fa", "Zu", "Be", "Ja", "Ko", "Ma", "Ti",
                                                             "Se", "No", "Ga", "Ha", "Yu", "Ve", "Lu", "Pi"};
    static constexpr std::array<std::string_view, 16> kCoda = {"ren", "mar", "vik", "dal", "tos", "nel", "rik", "lan",
                                                               "bor", "sen", "tar", "mun", "kel", "das", "vin", "rom"};
    // The first word is random and may repeat. The two draws stand in separate statements, which
    // fixes their order.
    std::string s(kCv[static_cast<size_t>(Int(0, 23))]);
    s += kCoda[static_cast<size_t>(Int(0, 15))];
    s += ' ';
    // The second word spells the index in mixed base, 24 * 24 * 16 combinations and then a number,
    // which keeps names distinct. Index 10000 leaves the remainders 16 and 8, then 17, which gives
    // "Se", "ne", "mar" and the suffix 1. The index must not be negative, as the remainders are
    // used as array positions.
    int n = index;
    s += kCv[static_cast<size_t>(n % 24)];
    n /= 24;
    std::string tail(kCv[static_cast<size_t>(n % 24)]);
    tail[0] = static_cast<char>(tail[0] - 'A' + 'a');
    s += tail;
    n /= 24;
    s += kCoda[static_cast<size_t>(n % 16)];
    // The suffix appears from index 9216 on, where the syllable combinations have been used up.
    if (n >= 16) s += std::to_string(n / 16);
    return s;
  }

  // A text of about `units` characters in one of the scripts the string tables hold.
  std::string Text(int script, int units) {
    static constexpr std::array<std::string_view, 8> kLatin = {"match ",  "club ",   "player ", "reward ",
                                                               "season ", "league ", "card ",   "level "};
    static constexpr std::array<std::string_view, 8> kHangul = {"경기 ", "클럽 ", "선수 ", "보상 ",
                                                                "시즌 ", "리그 ", "카드 ", "레벨 "};
    static constexpr std::array<std::string_view, 8> kHan = {"比赛", "俱乐部", "球员", "奖励",
                                                             "赛季", "联赛",   "卡片", "等级"};
    static constexpr std::array<std::string_view, 8> kKana = {"マッチ",   "クラブ", "せんしゅ", "ほうしゅう",
                                                              "シーズン", "リーグ", "カード",   "レベル"};
    static constexpr std::array<std::string_view, 8> kArabic = {"مسابقه ", "باشگاه ", "بازیکن ", "جایزه ",
                                                                "فصل ",    "لیگ ",    "کارت ",   "سطح "};
    // `script` is the position of a language column in the String table; numbers without a list of
    // their own use the Latin words. The lists must keep the same type and length, so that the
    // conditional can yield a reference to one of them.
    const auto& words = script == 0   ? kHangul
                        : script == 2 ? kHan
                        : script == 3 ? kKana
                        : script == 6 ? kArabic
                                      : kLatin;
    std::string s;
    int length = 0;
    // Whole words are added until the length is reached, so the text can run over by part of a
    // word.
    while (length < units) {
      std::string_view w = words[static_cast<size_t>(Int(0, 7))];
      s += w;
      // size() counts bytes, which is several per character for Hangul, Han and Kana, so those
      // words are counted as 3 characters each.
      length += script == 0 || script == 2 || script == 3 ? 3 : static_cast<int>(w.size());
    }
    if (Chance(10)) s += "{0}";
    // Writes a backslash and the letter n, not a real line break, which would split the table row.
    if (Chance(5)) s += "\\n";
    return s;
  }

 private:
  std::mt19937 rng_;
};

constexpr std::array<std::string_view, 4> kPositionPrefix = {"GK", "DF", "MF", "ST"};

// The release rule of an unlockable row (uniform set, emblem part): `always` (the title
// released from the start), "CreateClub", "ClubLevel" or "VIPLevel" with a level, or "Event"
// with one of kReleaseEvents as its text key; every one has a "releaseDecs" text.
constexpr std::array<std::string_view, 4> kReleaseEvents = {"event_0", "event_1", "event_2", "event_3"};

// Returns the ReleaseTitle and Script fields. The index picks the kind of rule in a cycle of six,
// so kinds are spread evenly while levels and events are random: index 9 leaves 3 and gives
// ClubLevel with a level from 2 to 60. A new title also needs a text among the releaseDecs rows
// that Generate writes.
std::pair<std::string, std::string> ReleaseRule(Gen& g, int index, const std::string& always) {
  switch (index % 6) {
    case 0:
    case 1: return {always, "Null"};
    case 2: return {"CreateClub", "Null"};
    case 3: return {"ClubLevel", std::to_string(g.Int(2, 60))};
    case 4: return {"VIPLevel", std::to_string(g.Int(1, 10))};
    default: return {"Event", std::string(kReleaseEvents[static_cast<size_t>(g.Int(0, 3))])};
  }
}

}  // namespace

// Adds up the sizes that Save recorded by table name; a table saved twice under one name counts
// once.
size_t Result::TotalBytes() const {
  size_t total = 0;
  for (const auto& [name, size] : bytes) total += size;
  return total;
}

// The returned pointer refers to a static array that the caller must not free. `count` may be
// null. The strings are built during static initialisation, so the function should not be called
// from another file's static initialisers.
const std::string* GameTableNames(size_t* count) {
  if (count) *count = kGameTables.size();
  return kGameTables.data();
}

// Needs at least one item and one player, because later tables pick random entries from those
// lists. The item and player blocks must stay ahead of the tables that refer to them.
Result Generate(const std::filesystem::path& folder, const Sizes& sizes) {
  // Must come before the first Save, since opening an output file does not create missing folders.
  std::filesystem::create_directories(folder);
  Result result;
  Gen g(sizes.seed);

  // ---- items: below 1000 rewards and materials, from 10000 the shop ----
  std::vector<int> itemIds, shopIds, equipIds;
  {
    Table t("Item", {"ID", "Memo", "Type", "KeyType", "KeyName", "KeyDes1", "KeyDes2", "ShopCategory", "ShopIndex",
                     "KeyPay", "Price", "PriceUSD", "PriceIRI", "G1", "G2", "G3", "G4", "G5", "G6"});
    static constexpr std::array<std::string_view, 7> kKinds = {"card", "expcard", "jokercard", "equip",
                                                               "SP",   "MP",      "CP"};
    static constexpr std::array<std::string_view, 5> kPay = {"SP", "TP", "HP", "GP", "FREE"};
    for (int i = 0; i < sizes.items; ++i) {
      // The second half of the items goes to the shop: with 10 items, i = 4 gets id 5 and i = 5
      // gets id 10005. The reward ids stay below 1000 as long as fewer than 2000 items are asked
      // for.
      const bool shop = i >= sizes.items / 2;
      const int id = shop ? 10000 + i : 1 + i;
      const auto kind = kKinds[static_cast<size_t>(i % 7)];
      // Equipment cycles through types 1 to 5, one step per round of the seven kinds: i = 3 gives
      // 1, i = 10 gives 2 and i = 38 is back at 1.
      const int type = kind == "equip" ? 1 + (i / 7) % 5 : kind == "expcard" ? 11 : kind == "jokercard" ? 12 : 1;
      // The operands of a << chain are evaluated from left to right, so the draws inside it happen
      // in column order.
      t << id << ("item " + std::to_string(id)) << type << kind << ("item_" + std::to_string(id))
        << ("item_desc_" + std::to_string(id)) << (g.Chance(50) ? "Null" : "item_desc2") << (shop ? 1 + i % 6 : 0)
        << (shop ? i % 40 : 0) << kPay[static_cast<size_t>(i % 5)] << g.Int(0, 50000)
        << (shop ? 0.99 * (1 + i % 10) : 0.0) << (shop ? 12000.0 * (1 + i % 10) : 0.0);
      for (int k = 0; k < 6; ++k) t << g.Int(0, 100);
      t.EndRow();
      itemIds.push_back(id);
      if (shop) shopIds.push_back(id);
      if (kind == "equip") equipIds.push_back(id);
    }
    t.Save(folder, result);
  }
  // Picks from reward and shop items alike. Int includes its upper end, hence the - 1.
  auto anyItem = [&] { return itemIds[static_cast<size_t>(g.Int(0, static_cast<int>(itemIds.size()) - 1))]; };

  // ---- players: base players 1..n, grade cycling 0..6 ----
  std::vector<int> licenses;
  {
    Table t("Player", {"ID",
                       "Type",
                       "Name",
                       "Retire",
                       "Nation",
                       "Level",
                       "No",
                       "Height",
                       "Weight",
                       "Age",
                       "Position",
                       "Race",
                       "Attack",
                       "Defense",
                       "Dribble",
                       "Pass",
                       "Str",
                       "Tech",
                       "Team",
                       "GoalKeeper",
                       "CollectionRewardID",
                       "CollectionRewardCount"});
    for (int i = 0; i < sizes.players; ++i) {
      // The grade changes with each player and the position after every seven, so a full round of
      // combinations takes 28 players.
      const int base = 1 + i, grade = i % 7, position = (i / 7) % 4;
      // The license packs the grade above the base number: base 3 has grade 2 and becomes 20003.
      // StarterDeck takes it apart with % 10000, which works while there are fewer than 10000
      // players.
      const int license = grade * 10000 + base;
      t << license << (grade >= 5 ? 2 : 1) << g.Name(base) << 0 << g.Int(1, 100) << 1 + grade * 5 << g.Int(1, 99)
        << g.Int(165, 200) << g.Int(60, 95) << g.Int(17, 36) << position << g.Int(0, 2);
      for (int k = 0; k < 8; ++k) t << g.Int(5, 99);
      t << anyItem() << g.Int(1, 5);
      t.EndRow();
      licenses.push_back(license);
    }
    t.Save(folder, result);
  }

  {
    Table t("Mission", {"ID", "IconName", "Reward", "RewardCount", "Count", "Desc1", "Desc2"});
    for (int i = 0; i < sizes.missions; ++i) {
      // Missions are dealt out over five blocks of a thousand ids: i = 0 gives 1000, i = 1 gives
      // 2000 and i = 5 gives 1001. Ids start to repeat from 5000 missions on.
      const int id = (1 + i % 5) * 1000 + i / 5;
      t << id << "Icon_Mission" << anyItem() << g.Int(1, 5000) << g.Int(1, 500) << ("mission_" + std::to_string(id))
        << ("mission_desc_" + std::to_string(id));
      t.EndRow();
    }
    t.Save(folder, result);
  }

  {
    Table t("Training", {"ID", "Nation", "Adven", "Panal", "Perid", "Price"});
    for (int id = 1; id <= 100; ++id) {
      t << id << g.Int(1, 100) << g.Int(1, 8) << g.Int(1, 8) << 3600 * g.Int(1, 8) << 1000 * g.Int(1, 30);
      t.EndRow();
    }
    t.Save(folder, result);
  }

  {
    Table t("Arcade", {"ID", "TeamName", "Level", "SeedFormation", "SeedPlayer"});
    for (int d = 0; d < 5; ++d)
      for (int i = 0; i < 50; ++i) {
        // Each of the five groups has its own thousand: d = 2 and i = 7 give id 3007 and level 1 +
        // 20 + 1 = 22.
        t << d * 1000 + 1000 + i << ("Arcade Team " + std::to_string(i)) << 1 + d * 10 + i / 5 << g.Int(0, 5)
          << g.Int(1, 100000);
        t.EndRow();
      }
    t.Save(folder, result);
  }

  {
    Table t("ArcadeMission",
            {"ID", "Win", "Score", "Possetion", "Shooting", "PassSuccessRate", "Reward", "RewardCount"});
    for (int id = 0; id < 50; ++id) {
      t << id << g.Int(0, 1) << g.Int(0, 5) << g.Int(0, 70) << g.Int(0, 15) << g.Int(0, 90) << anyItem()
        << g.Int(1, 5000);
      t.EndRow();
    }
    t.Save(folder, result);
  }

  {
    Table t("Infinity", {"ID", "Nation", "Level"});
    for (int group = 1; group <= 4; ++group)
      for (int c = 1; c <= 25; ++c) {
        t << 100 * group + c << g.Int(1, 100) << group * 10 + c;
        t.EndRow();
      }
    t.Save(folder, result);
  }

  {
    Table t("PackageItem", {"ID", "BuyLimitCount", "Item1", "Count1", "Item2", "Count2", "Item3", "Count3", "Item4",
                            "Count4", "Item5", "Count5"});
    for (int i = 0; i < 200; ++i) {
      t << 20001 + i << g.Int(0, 5);
      // Five item and count pairs fill the ten columns after BuyLimitCount; an item may occur more
      // than once in a package.
      for (int k = 0; k < 5; ++k) t << anyItem() << g.Int(1, 100);
      t.EndRow();
    }
    t.Save(folder, result);
  }

  {
    Table t("ShopItem", {"ID", "Memo", "TemplateName"});
    for (int id : shopIds) {
      // Rows follow the shop half of the Item table one to one, using the same ids.
      t << id << ("shop " + std::to_string(id)) << ("ShopItem_" + std::to_string(id % 7));
      t.EndRow();
    }
    t.Save(folder, result);
  }

  {
    Table t("Reward_VIP", {"Level", "NeedGP", "KeyBenefit1", "KeyBenefit1_Type", "KeyBenefit2"});
    for (int level = 0; level < 16; ++level) {
      t << level << level * level * 500 << "vip_benefit"
        << "percent" << ("vip_benefit_" + std::to_string(level));
      t.EndRow();
    }
    t.Save(folder, result);
  }

  {
    Table t("Reward_Event", {"Index", "Rank", "KeyBenefit1", "KeyBenefit1Count", "KeyBenefit2"});
    for (int i = 0; i < 50; ++i) {
      t << i << std::to_string(i + 1) << "gp" << g.Int(10, 500) << "Null";
      t.EndRow();
    }
    t.Save(folder, result);
  }

  // Builds the two reward tables that repeat three columns per tier. The number of lead columns
  // decides the row start: two mean a number and a group name, otherwise a single running number
  // is written. Five tiers with one lead column make 16 columns.
  auto rewardList = [&](const std::string& name, std::initializer_list<std::string_view> lead, int tiers, int rows) {
    std::vector<std::string> header(lead.begin(), lead.end());
    for (int k = 0; k < tiers; ++k)
      for (const char* h : {"RankName", "Reward1_", "Reward2_"}) header.push_back(h + std::to_string(k));
    Table t(name, header);
    for (int r = 0; r < rows; ++r) {
      if (lead.size() == 2)
        t << 1 + r % 5 << ("group_" + std::to_string(r));
      else
        t << std::to_string(1 + r);
      for (int k = 0; k < tiers; ++k) t << ("tier" + std::to_string(k + 1)) << g.Int(10, 1000) << g.Int(1000, 100000);
      t.EndRow();
    }
    t.Save(folder, result);
  };
  rewardList("Reward_TalvoLeague", {"LeagueName"}, 5, 100);

  {
    Table t("Reward_WorldRanking", {"Rank", "Title", "RewardGP", "RewardSP"});
    for (int r = 1; r <= 100; ++r) {
      // Integer division drops the fraction, so rank 3 gets 333 and 66666. Ranks start at 1, which
      // keeps the divisor from being zero.
      t << r << ("rank_" + std::to_string(r)) << std::to_string(1000 / r) << std::to_string(200000 / r);
      t.EndRow();
    }
    t.Save(folder, result);
  }

  {
    Table t("Reward_Tournament", {"Type", "Rank", "RankName", "RewardItem", "RewardCount", "RewardSP"});
    for (int i = 0; i < 100; ++i) {
      // Ten types with ten ranks each: i = 37 is type 3, rank 8.
      t << i / 10 << 1 + i % 10 << ("rank_" + std::to_string(1 + i % 10)) << std::to_string(anyItem())
        << std::to_string(g.Int(1, 5)) << std::to_string(g.Int(1000, 50000));
      t.EndRow();
    }
    t.Save(folder, result);
  }

  rewardList("Reward_Infinity", {"Group", "GroupName"}, 7, 100);

  {
    Table t("ClubLevel", {"Level", "Stamina", "CondiCooltime", "EXP", "SocialLevelLimit"});
    for (int level = 1; level <= 100; ++level) {
      // The third column falls by 4 per level, from 596 down to 200 at level 100; it would go
      // below zero after level 150.
      t << level << 30 + level / 2 << 600 - level * 4 << 50 * level * level << level;
      t.EndRow();
    }
    t.Save(folder, result);
  }

  {
    Table t("Social", {"Level", "Addmoney", "Commission", "Second"});
    for (int level = 1; level <= 100; ++level) {
      t << level << 500 + level * 250 << 1000 * level << 600 + level * 120;
      t.EndRow();
    }
    t.Save(folder, result);
  }

  {
    Table t("PlayerLevel", {"Level", "NeedExp", "NeedHeroExp"});
    for (int level = 1; level <= 150; ++level) {
      // Both costs grow with the square of the level: level 10 needs 400 + 300 = 700 and 600 + 500
      // = 1100.
      t << level << 40 * level + 3 * level * level << 60 * level + 5 * level * level;
      t.EndRow();
    }
    t.Save(folder, result);
  }

  {
    Table t("PlayerSkill", {"ID", "Name", "Attack", "Defense", "Dribble", "Pass", "Str", "Tech", "Team", "GoalKeeper"});
    for (int id = 1; id <= 300; ++id) {
      t << id << ("skill_" + std::to_string(id));
      for (int k = 0; k < 8; ++k) t << g.Int(0, 2);
      t.EndRow();
    }
    t.Save(folder, result);
  }

  {
    Table t("Reward_Daily", {"ID", "Reward", "Count"});
    for (int day = 1; day <= 31; ++day) {
      t << day << anyItem() << g.Int(1, 5000);
      t.EndRow();
    }
    t.Save(folder, result);
  }

  {
    // Sets of 18 cards: goalkeeper in slot 0, ten field slots, seven substitutes.
    static constexpr std::array<int, 18> kSlots = {0, 1, 2, 4, 5, 11, 12, 14, 15, 22, 24, 26, 27, 28, 29, 30, 31, 32};
    Table t("StarterDeck", {"ID", "Set", "License", "Position", "Formation"});
    // 504 rows make 28 complete sets of 18, so a changed count should stay a multiple of 18.
    for (int i = 0; i < 504; ++i) {
      const int license = licenses[static_cast<size_t>(g.Int(0, static_cast<int>(licenses.size()) - 1))];
      // Works the position out from the license with the formula of the Player table, so both must
      // change together. License 10030 has base 30, and 29 / 7 % 4 is 0, the same as in its player
      // row.
      t << 1 + i << 1 + i / 18 << license << (license % 10000 - 1) / 7 % 4 << kSlots[static_cast<size_t>(i % 18)];
      t.EndRow();
    }
    t.Save(folder, result);
  }

  {
    Table t("PlayerCostume", {"ID", "Memo", "HairType", "HairColorCode", "SkinColorCode"});
    // Runs over the same base numbers as the Player table, without the grade, so each base player
    // has one costume row.
    for (int base = 1; base <= sizes.players; ++base) {
      t << base << kPositionPrefix[static_cast<size_t>(base % 4)] << g.Int(0, 5) << g.Int(0, 3) << g.Int(4, 7);
      t.EndRow();
    }
    t.Save(folder, result);
  }

  {
    Table t("Emblem", {"Type", "Index", "SpriteName", "Param", "ReleaseTitle", "Script"});
    for (int type = 0; type < 4; ++type)
      for (int index = 0; index < 100; ++index) {
        const auto [title, script] = ReleaseRule(g, index, "None");
        t << type << index << ("Emblem_" + std::to_string(type) + "_" + std::to_string(index)) << g.Int(0, 7) << title
          << script;
        t.EndRow();
      }
    t.Save(folder, result);
  }

  {
    Table t("UniformSet", {"Index", "Type", "Parts0", "Parts1", "Parts2", "Parts3", "ReleaseTitle", "Script",
                           "SubTitle", "SubScript", "DebugDesc"});
    for (int index = 1; index <= 300; ++index) {
      t << index << index % 2;
      // Each part is drawn from its own thousand, 1 to 300, which is exactly the range of indices
      // written to UniformParts below.
      for (int p = 0; p < 4; ++p) t << p * 1000 + g.Int(1, 300);
      const auto [title, script] = ReleaseRule(g, index, "Nation");
      t << title << script << "Null"
        << "Null" << ("set " + std::to_string(index));
      t.EndRow();
    }
    t.Save(folder, result);
  }

  {
    Table t("UniformParts", {"Index", "SpriteName", "MaterialIndex", "ColorIndex", "DebugDesc"});
    for (int p = 0; p < 4; ++p)
      for (int c = 1; c <= 300; ++c) {
        t << p * 1000 + c << ("Uniform_" + std::to_string(p) + "_" + std::to_string(c)) << p << g.Int(0, 11)
          << ("part " + std::to_string(c));
        t.EndRow();
      }
    t.Save(folder, result);
  }

  {
    Table t("NationCode", {"Code", "Name"});
    for (int i = 0; i < 250; ++i) {
      // Counts through letter pairs: i = 27 gives BBX. Pairs repeat after 676, well above the 250
      // rows written here.
      const std::string code = {static_cast<char>('A' + i / 26 % 26), static_cast<char>('A' + i % 26), 'X'};
      t << code << ("Nation " + code);
      t.EndRow();
    }
    t.Save(folder, result);
  }

  // ---- national teams: 11 players per coach ----
  std::vector<std::pair<std::string, int>> nameKeys;  // category, key the tables name
  {
    Table players("AMatch_Player", {"SID", "NameKey", "Nation", "Height", "Weight", "Position", "Attack", "Defense",
                                    "Dribble", "Pass", "Str", "Tech", "Team", "GoalKeeper"});
    Table coaches("AMatch_Coach",
                  {"Nation", "NameKey", "Grade", "FMT", "TacticsAtt", "TacticsDef", "UniformSet", "Player0", "Player1",
                   "Player2", "Player3", "Player4", "Player5", "Player6", "Player7", "Player8", "Player9", "Player10"});
    for (int n = 1; n <= sizes.nationalTeams; ++n) {
      // Player and coach rows are filled side by side, because the coach row ends with the ids of
      // the eleven players just written.
      std::array<int, 11> ids{};
      for (int k = 0; k < 11; ++k) {
        // Each nation has a hundred ids, of which eleven are used: nation 3, player 4 becomes
        // 100304.
        const int sid = 100000 + n * 100 + k;
        // The eleven split into one player at position 0, four at 1, four at 2 and two at 3.
        const int position = k == 0 ? 0 : k <= 4 ? 1 : k <= 8 ? 2 : 3;
        players << sid << std::to_string(sid) << n << g.Int(165, 200) << g.Int(60, 95) << position;
        for (int a = 0; a < 8; ++a) players << g.Int(20, 99);
        players.EndRow();
        ids[static_cast<size_t>(k)] = sid;
        nameKeys.emplace_back("player", sid);
      }
      coaches << n << std::to_string(n) << g.Int(1, 5) << g.Int(0, 5) << g.Int(1, 5) << g.Int(1, 5) << g.Int(1, 300);
      for (int id : ids) coaches << id;
      coaches.EndRow();
      nameKeys.emplace_back("coach", n);
    }
    players.Save(folder, result);
    coaches.Save(folder, result);
  }

  {
    Table t("AssociationLevel", {"Level", "LevelUpContribution", "LimitMember"});
    for (int level = 1; level <= 30; ++level) {
      t << level << 1000 * level * level << 10 + level;
      t.EndRow();
    }
    t.Save(folder, result);
  }
  // Two tables with the same layout, differing in name and key column. The pair type is spelled
  // out because its type cannot be deduced from bare braces.
  for (const auto& [name, key] : {std::pair<const char*, const char*>{"AssociationBuildingLevel", "Level"},
                                  std::pair<const char*, const char*>{"AssociationBuildingBuffFund", "ClubCount"}}) {
    Table t(name, {key, "Param0", "Param1", "Param2", "Param3", "Param4"});
    for (int k0 = 1; k0 <= 50; ++k0) {
      t << k0;
      for (int k = 0; k < 5; ++k) t << g.Int(1, 10000);
      t.EndRow();
    }
    t.Save(folder, result);
  }

  // ---- string tables ----
  {
    static constexpr std::array<std::string_view, 8> kCategories = {"label",   "clientMsg", "popupMsg",  "item",
                                                                    "mission", "tip",       "serverMsg", "desc"};
    Table t("String", {"Category", "Key", "KOR", "ENG", "CHN", "JPN", "PTG", "IDN", "IRI", "FRA", "TUR", "ITA"});
    // Holds the hashes of category and key together. A row whose hash is already taken is left
    // out, so hashes are unique within this table.
    std::unordered_set<int32_t> used;
    int written = 0;
    // n moves on even when a key is skipped, while `written` counts real rows, so the loop still
    // produces the number asked for. n = 17 stands for the second category with key 2.
    for (int n = 0; written < sizes.strings; ++n) {
      const std::string_view category = kCategories[static_cast<size_t>(n % 8)];
      const std::string key = std::to_string(n / 8);
      if (!used.insert(Hash(std::string(category) + key)).second) continue;
      t << category << key;
      for (int lang = 0; lang < 10; ++lang)
        t << (lang >= 6 && g.Chance(30) ? std::string() : g.Text(lang, g.Int(8, 40)));
      t.EndRow();
      ++written;
    }
    // Covers the titles ReleaseRule can return, with the event keys standing in for the Event
    // title. These rows come on top of sizes.strings.
    std::vector<std::string> releaseKeys = {"Nation", "None", "CreateClub", "ClubLevel", "VIPLevel"};
    releaseKeys.insert(releaseKeys.end(), kReleaseEvents.begin(), kReleaseEvents.end());
    for (const std::string& key : releaseKeys) {
      if (!used.insert(Hash("releaseDecs" + key)).second) continue;
      t << "releaseDecs" << key;
      // Titles that come with a level need a place in the text where the number can be put.
      const std::string level = key.ends_with("Level") ? " {0}" : "";
      for (int lang = 0; lang < 10; ++lang) t << (g.Text(lang, 12) + level);
      t.EndRow();
    }
    t.Save(folder, result);
  }

  {
    Table t("String_Name", {"Category", "Key", "KOR", "OTHER"});
    std::unordered_set<int32_t> used;
    // Returns whether a row was written, which the callers add up as 0 or 1. The check comes
    // before the texts are made, so a skipped key uses no random draws.
    auto add = [&](const std::string& category, int key) {
      const std::string k = std::to_string(key);
      if (!used.insert(Hash(category + k)).second) return false;
      t << category << k << g.Text(0, 9) << g.Name(key);
      t.EndRow();
      return true;
    };
    int written = 0;
    // Names that other tables refer to go first and are written whatever sizes.names says; extra
    // names then fill the table up to that number, or not at all if it has been reached.
    for (int base = 1; base <= sizes.players; ++base) written += add("player", base);
    for (const auto& [category, key] : nameKeys) written += add(category, key);
    for (int key = 1; written < sizes.names; ++key) written += add("extra", key);
    t.Save(folder, result);
  }

  {
    Table t("ChatFilter", {"Word", "Memo"});
    for (int i = 0; i < sizes.filterWords; ++i) {
      t << ("badword" + std::to_string(i)) << "Null";
      t.EndRow();
    }
    t.Save(folder, result);
  }

  return result;
}

}  // namespace kvt::datagen
