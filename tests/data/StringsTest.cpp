/*
 * Checks the text tables from the stored bytes up to the text that a player sees. Most tests put
 * small tables in memory, call the manager's readers by hand and then look texts up, so they cover
 * the fallbacks between languages, the separate name table, the server result codes and the
 * shaping of Persian. A second group splits the same bytes with three readers and demands equal
 * fields. The last groups run the manager's real creation step, first on small tables and then on
 * the shipped ones. The current language and the loaded mark affect nearly all lookups, and the
 * language is kept on the class, so the fixtures reset the class settings around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "data/Fa.h"
#include "data/KVTCSV.h"
#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "engine/Assets.h"
#include "engine/OrderedMap.h"
#include "engine/TextAssets.h"
#include "engine/text/Text.h"
#include "shell/eKVTPanel.h"
#include "support/TestWorld.h"

namespace {

using engine::text::ToUtf8;
using kvt::test::TestWorld;

// Two key columns and then ten texts. A text is found by its place, with KOR at 0, ENG at 1 and
// IRI at 6, so the order of the columns must follow eDataString.
constexpr const char* kHeader = "Category\tKey\tKOR\tENG\tCHN\tJPN\tPTG\tIDN\tIRI\tFRA\tTUR\tITA\n";

// The Persian word "salam" in base letters.
constexpr char16_t kSalam[] = u"\u0633\u0644\u0627\u0645";
// The Persian word "taeid" (OK) in base letters.
constexpr char16_t kTaeid[] = u"\u062A\u0627\u06CC\u06CC\u062F";

// A small "String" table: full rows, rows with empty languages, a short row, "Null" fields,
// an extra column, a comment line, a mail text naming an item and a Persian text.
std::string StringAsset() {
  // Each row serves a case below, so a change here moves expected values there. In the row "salam"
  // the seven tabs after the key leave six languages empty and put the text in the IRI column.
  return std::string(kHeader) +
         "// texts used by the lookup tests\n"
         "label\tok\t확인\tOK\t确定\tＯＫ\tOK\tOK\t" + ToUtf8(kTaeid) + "\tOK\tTamam\tOK\n"
         "label\tjpnEmpty\t한국어\tEnglish\t\t\n"
         "label\tallEmpty\t한국어\n"
         "label\tnulls\tNull\tNull\tNull\n"
         "label\textra\t가\tA\tC\tJ\tP\tI\tR\tF\tT\tI\tsurplus\tcolumns\n"
         "label\tsalam\t\t\t\t\t\t\t" + ToUtf8(kSalam) + "\n"
         "item\t7\t황금 축구화\tGolden Boots\n"
         "mail\tgift\t#7\t#7\n"
         "mail\tplain\t선물\tA gift\n"
         "clientMsg\t1\t사용할 수 없는 문자입니다.\tThat character is not allowed.\n"
         "clientMsg\tsave\t저장했습니다.\tSaved.\n"
         "popupMsg\tgiveup\t경기를 포기할까요?\tGive up the match?\n"
         "serverMsg\t0\t오류가 발생했습니다. ({0})\tSomething went wrong. ({0})\n"
         "serverMsg\t3\t선수 카드가 가득 찼습니다.\tYour player card storage is full.\n";
}

std::string NameAsset() {
  // The name table has only two text columns: Korean, and one that all other languages share.
  // "coach" appears here and not in the string table.
  return "Category\tKey\tKOR\tOTHER\n"
         "player\t1234\t김민수\tMinsu Kim\n"
         "coach\t1\t박지훈\tJihoon Park\n"
         "player\tsalam\t살람\t" + ToUtf8(kSalam) + "\n";
}

// A world without shipped assets: the tables come from in-memory texts only.
std::filesystem::path NoAssets() { return std::filesystem::temp_directory_path() / "kvt-strings-no-assets"; }

// Each test starts with no tables read and chooses which readers to run, so the state between two
// steps of loading can be looked at.
class StringTables : public ::testing::Test {
 protected:
  // The directory holds no assets, so a reader finds only what a test has passed to SetText.
  StringTables() : w_(NoAssets()) {
    KVTDataManager::ResetClassSettings();
    // These two flags are static and would keep what an earlier text left in them, so the shaping
    // tests would depend on the order in which tests run.
    Fa::isPrevFarsi = 0;
    Fa::isExistFarsi = false;
  }
  ~StringTables() override { KVTDataManager::ResetClassSettings(); }

  // A data manager whose creation step has not run; the readers are called by the test.
  KVTDataManager* Manager() {
    // The object is created inactive, which holds back the creation step when the component is
    // added. Later calls return the same component.
    if (!dm_) dm_ = w_->CreateObject("Strings", nullptr, false)->AddComponent<KVTDataManager>();
    return dm_;
  }
  // Does by hand what the creation step does for the texts: the assets first, then the readers,
  // and the mark last.
  KVTDataManager* Loaded(std::string strings = StringAsset(), std::string names = NameAsset()) {
    // The texts have to be in place before the readers run, since ReadString and ReadString_Name
    // load them at that moment.
    w_->assets().SetText("String", std::move(strings));
    w_->assets().SetText("String_Name", std::move(names));
    KVTDataManager* dm = Manager();
    // Throws on a repeated key, in which case neither the names nor the server codes are filled
    // and the mark stays unset.
    dm->ReadString();
    dm->ReadString_Name();
    dm->SetServerErrorMessage();
    dm->binitial = true;
    return dm;
  }

  TestWorld w_;
  KVTDataManager* dm_ = nullptr;
};

TEST_F(StringTables, EveryLookupIsEmptyUntilTheLoadedMark) {
  KVTDataManager* dm = Loaded();
  // The tables stay filled and only the mark is taken back, so the empty results below come from
  // the mark and not from missing rows.
  dm->binitial = false;
  EXPECT_EQ(dm->GetString(u"label", u"ok"), u"");
  EXPECT_EQ(dm->GetString(u"item", 7), u"");
  EXPECT_EQ(dm->GetString(eDataString::ENG, u"label", u"ok"), u"");
  EXPECT_EQ(dm->GetStringName(u"player", u"1234"), u"");
  EXPECT_EQ(dm->GetStringName(u"player", 1234), u"");
  EXPECT_EQ(dm->GetClientMessage(1), u"");
  EXPECT_EQ(dm->GetString(u"nothing", u"here"), u"") << "not even the missing-text mark";
  // Nothing is read again; setting the mark is enough to make the lookup work.
  dm->binitial = true;
  EXPECT_EQ(dm->GetString(u"label", u"ok"), u"확인");
}

TEST_F(StringTables, LooksTextsUpWithTheirFallbacks) {
  KVTDataManager* dm = Loaded();
  // One value for each way to ask: text key or number, in the string lookup or in the name lookup.
  enum Form { Key, Number, Name, NameNumber };
  struct Case {
    eDataString lang;
    Form form;
    std::u16string category, key;
    std::u16string expected;
  };
  // Three outcomes need to be told apart. A row with an empty language gives the English text, and
  // an empty text if English is empty as well. No row in either table gives "_empty" from
  // GetString. The name lookup ignores the string table and gives "Unknown".
  const std::vector<Case> cases = {
      {eDataString::KOR, Key, u"label", u"ok", u"확인"},
      {eDataString::ENG, Key, u"label", u"ok", u"OK"},
      {eDataString::TUR, Key, u"label", u"ok", u"Tamam"},
      {eDataString::JPN, Key, u"label", u"jpnEmpty", u"English"},   // empty language: English
      {eDataString::JPN, Key, u"label", u"allEmpty", u""},          // English empty too
      {eDataString::ITA, Key, u"label", u"allEmpty", u""},          // short row
      {eDataString::KOR, Key, u"label", u"nulls", u""},             // "Null" is empty
      {eDataString::ITA, Key, u"label", u"extra", u"I"},            // extra columns ignored
      {eDataString::KOR, Number, u"item", u"7", u"황금 축구화"},
      {eDataString::ENG, Number, u"item", u"7", u"Golden Boots"},
      {eDataString::KOR, Key, u"player", u"1234", u"김민수"},       // from the name table
      {eDataString::ENG, Key, u"player", u"1234", u"Minsu Kim"},
      {eDataString::CHN, Key, u"player", u"1234", u"Minsu Kim"},
      {eDataString::KOR, Key, u"nothing", u"here", u"_empty"},
      {eDataString::ENG, Number, u"item", u"8", u"_empty"},
      {eDataString::KOR, Name, u"player", u"1234", u"김민수"},
      {eDataString::PTG, Name, u"player", u"1234", u"Minsu Kim"},
      {eDataString::ENG, NameNumber, u"coach", u"1", u"Jihoon Park"},
      {eDataString::KOR, Name, u"label", u"ok", u"Unknown"},        // the name table only
      {eDataString::KOR, Name, u"nothing", u"here", u"Unknown"},
  };
  for (const auto& c : cases) {
    // The language is set on the class, not on this manager; the fixture's destructor resets it.
    KVTDataManager::SetCurrentLang(c.lang);
    std::u16string got;
    switch (c.form) {
      case Key: got = dm->GetString(c.category, c.key); break;
      // The key is turned into an int to pick the overload that takes a number; 7 must find the
      // same row as the text "7".
      case Number: got = dm->GetString(c.category, engine::text::ParseIntOr(c.key)); break;
      case Name: got = dm->GetStringName(c.category, c.key); break;
      case NameNumber: got = dm->GetStringName(c.category, engine::text::ParseIntOr(c.key)); break;
    }
    // Compared as UTF-8 so that a failure prints readable text instead of UTF-16 code units.
    EXPECT_EQ(ToUtf8(got), ToUtf8(c.expected))
        << ToUtf8(c.category) << "/" << ToUtf8(c.key) << " in language " << static_cast<int>(c.lang);
  }
}

TEST_F(StringTables, TheGivenLanguageFormIgnoresTheCurrentLanguage) {
  KVTDataManager* dm = Loaded();
  // Korean stays current throughout, so an English or Chinese result can only come from the
  // language passed in.
  KVTDataManager::SetCurrentLang(eDataString::KOR);
  EXPECT_EQ(dm->GetString(eDataString::ENG, u"label", u"ok"), u"OK");
  EXPECT_EQ(dm->GetString(eDataString::CHN, u"label", u"ok"), u"确定");
  // The English fallback works in this form too: the Japanese field of the row is empty.
  EXPECT_EQ(dm->GetString(eDataString::JPN, u"label", u"jpnEmpty"), u"English");
  // Asking for another language must not switch the current one, since other lookups depend on it.
  EXPECT_EQ(KVTDataManager::GetCurrentLang(), eDataString::KOR);
}

TEST_F(StringTables, MessageShortcuts) {
  KVTDataManager* dm = Loaded();
  KVTDataManager::SetCurrentLang(eDataString::ENG);
  EXPECT_EQ(dm->GetClientMessage(1), u"That character is not allowed.");
  // The number 1 and the text "1" lead to the same row of the category "clientMsg".
  EXPECT_EQ(dm->GetClientMessage(u"1"), u"That character is not allowed.");
  EXPECT_EQ(dm->GetClientMessage(u"save"), u"Saved.");
  EXPECT_EQ(dm->GetPopupMessage(u"giveup"), u"Give up the match?");
  EXPECT_EQ(dm->GetPopupMessage(99), u"_empty");
  // The mail text is "#7". The mark is taken off and the rest is looked up as key 7 of the
  // category "item".
  EXPECT_EQ(dm->GetMailString(u"mail", u"gift"), u"Golden Boots") << "\"#\" names an item";
  EXPECT_EQ(dm->GetMailString(u"mail", u"plain"), u"A gift");
  EXPECT_EQ(dm->GetMailString(u"item", u"7"), u"Golden Boots");
}

TEST_F(StringTables, ServerResultTexts) {
  KVTDataManager* dm = Loaded();
  KVTDataManager::SetCurrentLang(eDataString::ENG);
  // Two steps: the code is turned into the number 3, and then the text "serverMsg" 3 is looked up.
  EXPECT_EQ(dm->GetServerErrorMessage(eKVTServerErrorMessage::BuyPlayerCard_PlayerCardFull),
            u"Your player card storage is full.");
  // Several codes share one number, so this code gives the same text as the one above.
  EXPECT_EQ(dm->GetServerErrorMessage(70000101), u"Your player card storage is full.");
  // An entry whose own text is missing: the generic text with its number.
  EXPECT_EQ(dm->GetServerErrorMessage(20000601), u"Something went wrong. (2)");
  // Codes without an entry: no text at all.
  EXPECT_EQ(dm->GetServerErrorMessage(16000001), u"");
  // A code outside the map stays silent instead of using the generic text, so an empty result
  // means that there is nothing to show.
  EXPECT_EQ(dm->GetServerErrorMessage(eKVTServerErrorMessage::Login_None), u"");
  EXPECT_EQ(dm->GetServerErrorMessage(-5), u"");
  EXPECT_EQ(dm->GetServerErrorMessage(eKVTServerErrorMessage::ServerCheck), u"");
  // The code's own text does not wait for the loaded mark; the generic text does.
  dm->binitial = false;
  // Works without the mark because the row is read directly.
  EXPECT_EQ(dm->GetServerErrorMessage(16000101), u"Your player card storage is full.");
  // The number 2 still has no text of its own, and the generic one comes through a lookup that is
  // empty until the mark is set.
  EXPECT_EQ(dm->GetServerErrorMessage(20000601), u"");
}

TEST_F(StringTables, ServerResultMapHoldsTheSixtyTwoCodes) {
  // No text table is read here; the codes can be filled in without them.
  KVTDataManager* dm = Manager();
  dm->SetServerErrorMessage();
  // Pairs of result code and text number, grouped by the number. A code added to the map needs a
  // pair here and a new count below.
  const std::vector<std::pair<int, int>> codes = {
      {20000601, 2},   {20000701, 2},   {47000601, 2},   {47000701, 2},   {70000601, 2},   {70000701, 2},
      {16000101, 3},   {47000101, 3},   {70000101, 3},   {17000201, 3},   {47000201, 3},   {70000201, 3},
      {171000001, 3},  {907000001, 5},  {907000002, 5},  {907000003, 5},  {12000001, 6},   {90000001, 6},
      {144000001, 6},  {153000002, 6},  {25000003, 33},  {28000002, 33},  {28000003, 34},  {25000002, 34},
      {25000001, 35},  {26000001, 38},  {27000001, 39},  {2000001, 46},   {2000002, 47},   {1000001, 64},
      {97000001, 65},  {911000002, 65}, {142000004, 65}, {149000003, 65}, {911000001, 66}, {83000002, 97},
      {142000003, 97}, {155000003, 97}, {161000002, 97}, {83000004, 98},  {83000005, 99},  {83000006, 100},
      {62000002, 101}, {135000001, 101}, {93000002, 101}, {128000001, 101}, {129000001, 101},
      {86000001, 113}, {86000002, 113}, {95000001, 113}, {95000002, 113}, {47000001, 119},
      {142000001, 130}, {144000005, 130}, {153000001, 130}, {200000001, 130}, {144000004, 131},
      {153000003, 131}, {145000003, 132}, {147000003, 132}, {148000003, 132}, {144000006, 133},
  };
  // The map is optional and holds nothing until SetServerErrorMessage has run.
  ASSERT_TRUE(dm->m_mapServerError.has_value());
  // The codes listed are distinct, so equal counts together with a hit for each of them leave no
  // room for an unlisted entry.
  EXPECT_EQ(dm->m_mapServerError->Count(), 62u);
  EXPECT_EQ(codes.size(), 62u);
  for (auto [code, number] : codes) {
    // Find gives a pointer into the map, null for an unknown code, so the test must stop before
    // reading through it.
    const int* found = dm->m_mapServerError->Find(static_cast<eKVTServerErrorMessage>(code));
    ASSERT_NE(found, nullptr) << code;
    EXPECT_EQ(*found, number) << code;
  }
  // Filling it again replaces it.
  dm->SetServerErrorMessage();
  EXPECT_EQ(dm->m_mapServerError->Count(), 62u);
}

TEST(ServerResultCodes, AreTheKindCodePlusTheResult) {
  using E = eKVTServerErrorMessage;
  // 16000101 is the kind 16000000 plus the result 101. The names stand for fixed numbers, so
  // reordering or inserting enumerators must not shift them.
  EXPECT_EQ(static_cast<int>(E::BuyPlayerCard_PlayerCardFull), 16000101);
  EXPECT_EQ(static_cast<int>(E::FriendAdd_FriendListFull), 25000003);
  EXPECT_EQ(static_cast<int>(E::DuplicateClubName_AlreadyExist), 911000002);
  EXPECT_EQ(static_cast<int>(E::DeleteAccount_AlreadyJoinOtherAssociation), 200000001);
  // Result 0 leaves the bare kind code.
  EXPECT_EQ(static_cast<int>(E::Login_None), 2000000);
  EXPECT_EQ(static_cast<int>(E::AbnormalMessage), 60000);
}

TEST_F(StringTables, KeysJoinCategoryAndKeyWithoutSeparator) {
  // "ab" and "c" join to "abc", and so do "a" with "bc" and an empty category with "abc". Two rows
  // that split the same letters differently would therefore collide.
  KVTDataManager* dm = Loaded(std::string(kHeader) + "ab\tc\t하나\tone\n");
  EXPECT_EQ(dm->GetString(u"a", u"bc"), u"하나");
  EXPECT_EQ(dm->GetString(u"", u"abc"), u"하나");
}

TEST_F(StringTables, RightToLeftTextsAreShapedOnce) {
  KVTDataManager* dm = Loaded();
  // Shaping depends on the current language, so it has to be set before the lookups.
  KVTDataManager::SetCurrentLang(eDataString::IRI);
  ASSERT_TRUE(KVTDataManager::IsAlignRight());
  const std::u16string shaped = Fa::faConvert(kSalam);
  // Without this check the comparisons below would also pass if shaping did nothing.
  ASSERT_NE(shaped, kSalam);
  EXPECT_EQ(dm->GetString(u"label", u"salam"), shaped);
  EXPECT_EQ(dm->GetStringName(u"player", u"salam"), shaped) << "name table, shaped by the name lookup";
  // This lookup passes through both tables, so it would be the one to shape the text twice if both
  // steps did it.
  EXPECT_EQ(dm->GetString(u"player", u"salam"), shaped) << "name table reached from the string lookup";
  // Written out instead of computed: the letters stand in reverse order and in their joined forms,
  // beginning with the final form of the last letter. This pins the result of the shaping itself
  // and not just that it was called.
  EXPECT_EQ(dm->GetString(u"label", u"ok"), u"\uFEAA\uFBFF\uFBFE\uFE8E\uFE97") << "IRI text of the row, shaped";
  KVTDataManager::SetCurrentLang(eDataString::KOR);
  // The IRI text is asked for while Korean is current, so it comes back in base letters. A caller
  // that shows it has to keep this in mind.
  EXPECT_EQ(dm->GetString(eDataString::IRI, u"label", u"salam"), kSalam) << "shaping follows the current language";
}

TEST_F(StringTables, OnlyPersianIsWrittenRightToLeft) {
  // Walks through all languages by number, so a language added to the enum is covered as well.
  for (int i = 0; i < kDataStringCount; ++i) {
    KVTDataManager::SetCurrentLang(static_cast<eDataString>(i));
    EXPECT_EQ(KVTDataManager::GetCurrentLang(), static_cast<eDataString>(i));
    EXPECT_EQ(KVTDataManager::IsAlignRight(), i == static_cast<int>(eDataString::IRI)) << i;
  }
}

TEST_F(StringTables, LocalFontFallsBackToTheEnglishFont) {
  KVTDataManager* dm = Manager();
  // There are fewer fonts than languages: the seven entries reach from KOR at 0 to IRI at 6. The
  // languages after them use entry 1, the English font.
  for (int i = 0; i < 7; ++i) dm->mNormalFont[static_cast<size_t>(i)] = "font" + std::to_string(i);
  const std::vector<std::pair<eDataString, std::string>> cases = {
      {eDataString::KOR, "font0"}, {eDataString::ENG, "font1"}, {eDataString::IRI, "font6"},
      {eDataString::FRA, "font1"}, {eDataString::ITA, "font1"},
  };
  for (const auto& [lang, font] : cases) {
    KVTDataManager::SetCurrentLang(lang);
    EXPECT_EQ(dm->GetLocalFont(), font) << static_cast<int>(lang);
  }
}

TEST_F(StringTables, MissingAssetsLeaveEmptyTables) {
  KVTDataManager* dm = Manager();
  // No text is set and the directory has no files, so each reader runs without its asset. None of
  // them may throw.
  dm->ReadString();
  dm->ReadString_Name();
  dm->ReadFilter();
  dm->ReadManual();
  // The tables are optional: holding an empty table means that the reader ran, while holding none
  // means that it did not.
  ASSERT_TRUE(dm->m_mapString && dm->m_mapString_Name && dm->m_listFilter && dm->m_mapManual);
  EXPECT_EQ(dm->m_mapString->Count(), 0u);
  EXPECT_EQ(dm->m_mapString_Name->Count(), 0u);
  EXPECT_TRUE(dm->m_listFilter->empty());
  EXPECT_EQ(dm->m_mapManual->Count(), 0u);
  // Set by hand so that the lookups get past the mark and show what they do with empty tables.
  dm->binitial = true;
  EXPECT_EQ(dm->GetString(u"label", u"ok"), u"_empty");
  EXPECT_EQ(dm->GetStringName(u"player", 1234), u"Unknown");
  // SetServerErrorMessage has not run in this test, and the lookup has to cope with a map that
  // does not exist yet.
  EXPECT_EQ(dm->GetServerErrorMessage(16000101), u"") << "no server map";
}

TEST_F(StringTables, AReadEmptiesItsTableFirst) {
  KVTDataManager* dm = Loaded();
  // The second text has one row and no "ok", so a count of 1 and the failed lookup show that the
  // old rows are gone.
  w_->assets().SetText("String", std::string(kHeader) + "label\tnew\t새\tnew\n");
  dm->ReadString();
  EXPECT_EQ(dm->m_mapString->Count(), 1u);
  EXPECT_EQ(dm->GetString(u"label", u"ok"), u"_empty");
  EXPECT_EQ(dm->GetString(u"label", u"new"), u"새");
}

TEST_F(StringTables, ChatWordsKeepFileOrderAndTheFirstColumnOnly) {
  // The header and the comment are skipped, "ignored" is dropped as a second column, and the
  // quotes go while the space between the two words stays.
  w_->assets().SetText("ChatFilter", "Word\tNote\n// banned words\nfool\tignored\nIDIOT\n\"two words\"\n바보\n");
  KVTDataManager* dm = Manager();
  dm->ReadFilter();
  ASSERT_TRUE(dm->m_listFilter);
  // The words keep their case: "IDIOT" is not turned into lower case by the reader.
  EXPECT_EQ(*dm->m_listFilter, (std::vector<std::u16string>{u"fool", u"IDIOT", u"two words", u"바보"}));
}

TEST_F(StringTables, ManualRowsAreKeyedByTheirNumber) {
  // The rows have a number and a title flag before the texts. The last row has letters in both
  // places, to show what a bad number does.
  w_->assets().SetText("String_Manual", std::string("Number\tTitle\tKOR\tENG\n") +
                                            "10000\t1\t클럽\tClub\n"
                                            "10001\t0\t클럽을 관리합니다.\tManage your club.\n"
                                            "x\ty\t숫자 아님\tnot a number\n");
  KVTDataManager* dm = Manager();
  dm->ReadManual();
  ASSERT_TRUE(dm->m_mapManual);
  ASSERT_EQ(dm->m_mapManual->Count(), 3u);
  // The key is the hash of the number written as text, not the number itself.
  const sDataManual* title = dm->m_mapManual->Find(engine::text::StringHash(u"10000"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->iTitle, 1);
  EXPECT_EQ(title->szString[static_cast<size_t>(eDataString::ENG)], u"Club");
  // The row stops after English, yet the Chinese place exists and is empty. The stored row has no
  // fallback applied; choosing another language is left to whoever reads it.
  EXPECT_EQ(title->szString[static_cast<size_t>(eDataString::CHN)], u"");
  // "x" is read as 0 and so the row is filed under the hash of "0". Two such rows would share that
  // key.
  const sDataManual* bad = dm->m_mapManual->Find(engine::text::StringHash(u"0"));
  ASSERT_NE(bad, nullptr) << "a non-numeric row number reads as 0";
  EXPECT_EQ(bad->iTitle, 0);
}

// ---- the texts as stored: UTF-8 bytes split without decoding ----

// Splits the asset `utf8` with the UTF-8 reader, with the table reader opened by asset name
// (which splits the bytes too) and with the table reader over the asset's decoded text: the
// same lines with the same fields and the same numbers.
void ExpectSameSplit(const std::string& utf8) {
  engine::Assets assets;
  assets.SetText("Split", utf8);
  // The reader opened by name loads its text from this shared source, so it must point at the
  // local assets before Open is called.
  engine::SetTextAssetSource(&assets);
  KVTCSV wide(true), named(true);
  ASSERT_TRUE(wide.OpenText(*assets.LoadText("Split"), false));
  ASSERT_TRUE(named.Open(std::string("Split"), false));
  // Both readers keep the text they need, so lines can still be read after the source is taken
  // away.
  engine::SetTextAssetSource(nullptr);
  const std::string_view bom = "\xEF\xBB\xBF";
  // This reader gets the raw bytes, so a byte-order mark is cut off here first. It works on a view
  // of utf8 and not on a copy. The comparison also holds for texts shorter than three bytes, which
  // just do not match.
  KVTCSVUtf8 bytes(std::string_view(utf8).substr(utf8.compare(0, bom.size(), bom) == 0 ? bom.size() : 0));
  // Runs until the readers are out of lines and requires them to end at the same one. The
  // assertions leave the function at once, because after a mismatch the readers would no longer be
  // on the same line.
  for (int line = 0;; ++line) {
    const bool more = wide.ReadLine();
    ASSERT_EQ(bytes.ReadLine(), more) << "line " << line;
    ASSERT_EQ(named.ReadLine(), more) << "line " << line;
    if (!more) break;
    ASSERT_EQ(bytes.FieldCount(), wide.FieldCount()) << "line " << line;
    ASSERT_EQ(named.FieldCount(), wide.FieldCount()) << "line " << line;
    // The extra index equals FieldCount and names no field; the readers must agree on what they
    // give for it too.
    for (int i = 0; i <= wide.FieldCount(); ++i) {  // one past the last field too
      SCOPED_TRACE("line " + std::to_string(line) + ", field " + std::to_string(i));
      // The bytes are decoded and encoded again so that invalid ones turn into U+FFFD on both
      // sides. Comparing the raw bytes would fail for them although the text is the same.
      EXPECT_EQ(ToUtf8(engine::text::FromUtf8(bytes.GetField(i))), ToUtf8(wide.GetField(i)));
      EXPECT_EQ(ToUtf8(named.GetField(i)), ToUtf8(wide.GetField(i)));
      // Numbers are compared between the two table readers only, one working on bytes and one on
      // decoded text.
      EXPECT_EQ(named.GetFieldToInt(i), wide.GetFieldToInt(i));
      EXPECT_EQ(named.GetFieldToFloat(i), wide.GetFieldToFloat(i));
    }
  }
  EXPECT_EQ(named.CsvData(), wide.CsvData());
}

TEST(StringTableBytes, SplitLikeTheTableReader) {
  // Also used in pairs and beside separators, so that tabs and escapes fall in different places of
  // a block.
  const std::string wide(70, 'w');  // longer than one block of the reader
  // Each text aims at one rule of splitting, and they run from plain fields to broken UTF-8. The
  // line of numbers includes 99999999999, which is too large for a 32-bit int, and the bytes D9
  // A3, a digit that is not ASCII. For these the test does not fix a value; it only asks that the
  // readers agree.
  const std::vector<std::string> texts = {
      "",
      "a\tb\tc",
      "a\tb\tc\n",
      "a\t\tc\t\n\t\t\n",                           // empty fields; a tab at the line end opens none
      "  lead\tspaces\n \n\t\n",                    // leading spaces; blank and tab-only lines
      "// comment\n   // indented comment\nx\n/ not a comment\n",
      "crlf\tline\r\nlone\tcr\rlast",
      "\"quoted\ttab\"\t\"say \"\"hi\"\"\"\tplain\n",  // quotes undone, tab kept
      "\"open quote\tto the end\nnext\n",
      "\"closed\"tail\tafter\n\"\"\t\"",
      "back\\nslash\t\\\\n\t\\x\\\t\\\n",             // backslash-n, and backslashes kept
      "Null\t\"Null\"\tNull\\n\tNulls\n",
      "한국어\t中文\tفارسی\t" + wide + "\t" + wide + "\\n" + wide + "\n",
      wide + wide + "\t" + std::string(63, 'x') + "\t" + std::string(64, 'y') + "\t\\" + wide + "n",
      "\xEF\xBB\xBF// after a byte-order mark\n12\t-7\t 42 \t\"5\"\t1\\n\t2,500.5\t1e3\t99999999999\t\xD9\xA3\t007\n",
      "bad\t\xFF\xFEx\t\xE4\xB8\t1\xC0\n",  // invalid UTF-8 reads as U+FFFD in every form
  };
  // Attaches the text to any failure, since the checks inside report only the line and the field.
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    ExpectSameSplit(text);
  }
}

// Random texts made of the characters the split rules look at, letters of one to four bytes
// and a byte that is never valid UTF-8 (fixed seed).
TEST(StringTableBytes, SplitRandomTextsLikeTheTableReader) {
  // Some pieces matter through what they form together: "N" and "ull" make "Null", a backslash and
  // "n" make an escape, and two quotes in a row make a doubled one. The tab is listed twice so
  // that it is drawn twice as often and the lines have more fields.
  const std::vector<std::string> pieces = {"a", "n", "N", "ull", "Null", " ", "/", "//", "\t", "\t", "\n",
                                           "\r", "\r\n", "\"", "\"\"", "\\", "\\n", "\xC3\xA9",
                                           "\xEA\xB0\x80", "\xF0\x9F\x98\x80", "\xFF", "\xE4\xB8", "7", "-"};
  // The standard fixes the sequence of this generator for a given seed. The draws use a plain
  // remainder instead of a library distribution, whose results may differ between libraries, so a
  // failing round can be repeated elsewhere.
  std::mt19937 random(20240611);
  for (int round = 0; round < 400; ++round) {
    std::string text;
    // 0 to 119 pieces, so an empty text can come up as well.
    const int length = static_cast<int>(random() % 120);
    for (int i = 0; i < length; ++i) text += pieces[random() % pieces.size()];
    SCOPED_TRACE("round " + std::to_string(round));
    ExpectSameSplit(text);
    // Stops at the first bad round; its number is in the trace, and later rounds would only bury
    // it.
    if (::testing::Test::HasFailure()) break;
  }
}

TEST_F(StringTables, StoredTextsKeepQuotesEscapesAndLineEnds) {
  // The rows end in different ways on purpose: with CR LF, with a lone CR, and the last one with
  // nothing at all.
  KVTDataManager* dm = Loaded(std::string("\xEF\xBB\xBF// texts\r\n") + kHeader +
                              "label\tquoted\t\"say \"\"hi\"\"\tnow\"\tEN\r\n"
                              "label\tlines\tone\\ntwo\t\"a\\nb\"\r\n"
                              "  label\tindented\t들여쓰기\r"
                              "label\tlast\t끝\tend");
  // Four rows means that each kind of line end closed its row, the lone CR included.
  EXPECT_EQ(dm->m_mapString->Count(), 4u) << "the BOM and comment come before the header";
  KVTDataManager::SetCurrentLang(eDataString::KOR);
  // The doubled quotes become single ones, and the tab inside the quotes belongs to the text
  // instead of starting the English column.
  EXPECT_EQ(dm->GetString(u"label", u"quoted"), u"say \"hi\"\tnow");
  // The two characters backslash and n become a line break. The English text below shows the same
  // inside quotes.
  EXPECT_EQ(dm->GetString(u"label", u"lines"), u"one\ntwo");
  // The spaces before "label" are dropped. If they were kept they would become part of the key and
  // the row would not be found.
  EXPECT_EQ(dm->GetString(u"label", u"indented"), u"들여쓰기");
  EXPECT_EQ(dm->GetString(u"label", u"last"), u"끝");
  KVTDataManager::SetCurrentLang(eDataString::ENG);
  EXPECT_EQ(dm->GetString(u"label", u"lines"), u"a\nb");
  EXPECT_EQ(dm->GetString(u"label", u"last"), u"end");
}

TEST_F(StringTables, KeysAreHashedAsTheirUtf16Text) {
  KVTDataManager* dm = Loaded(std::string(kHeader) + "이름\t키\t값\tvalue\n");
  EXPECT_EQ(dm->GetString(u"이름", u"키"), u"값");
  // The asset is UTF-8 while callers ask in UTF-16. Both sides must hash the same form, and only
  // keys outside ASCII show a difference.
  EXPECT_TRUE(dm->m_mapString->ContainsKey(KVTDataStrings::KeyHash(u"이름", u"키")));
}

TEST_F(StringTables, InvalidUtf8ReadsAsReplacementWithOneLogLine) {
  kvt::test::LogCapture log;
  // The literal is split after \xFF because a hex escape takes all the hex digits that follow, and
  // B is one.
  KVTDataManager* dm = Loaded(std::string(kHeader) + "label\tbad\tA\xFF" "B\t\xE4\xB8\n" + "label\tgood\t좋음\tgood\n");
  EXPECT_EQ(dm->GetString(u"label", u"good"), u"좋음");
  // The one bad byte becomes one U+FFFD, and the letters around it survive.
  EXPECT_EQ(dm->GetString(u"label", u"bad"), u"A\uFFFDB");
  KVTDataManager::SetCurrentLang(eDataString::ENG);
  EXPECT_EQ(dm->GetString(u"label", u"bad"), u"\uFFFD") << "a sequence cut by the tab";
  // The asset has two bad fields but gives one warning, so a damaged file does not flood the log.
  // The line names the asset.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << log.Dump();
  EXPECT_TRUE(log.Contains("\"String\"")) << log.Dump();
}

TEST_F(StringTables, ARepeatedKeyKeepsTheRowsBeforeIt) {
  // The third row repeats the key of the first with another text.
  w_->assets().SetText("String", std::string(kHeader) + "label\tone\t하나\tone\nlabel\ttwo\t둘\nlabel\tone\t셋\n");
  KVTDataManager* dm = Manager();
  // The reader stops at the repeated row by throwing, so rows after it would not be read.
  EXPECT_THROW(dm->ReadString(), engine::ArgumentException);
  ASSERT_TRUE(dm->m_mapString);
  // The two rows before the repeated one stay, and the first keeps its own text instead of taking
  // the later one.
  EXPECT_EQ(dm->m_mapString->Count(), 2u);
  // The throw came before the mark could be set, so it is set here to look into the half-filled
  // table.
  dm->binitial = true;
  EXPECT_EQ(dm->GetString(u"label", u"one"), u"하나");
  EXPECT_EQ(dm->GetString(u"label", u"two"), u"둘");
}

// ---- through the data manager's creation step ----

// A child of the data manager's object: it is shown, and looks a text up, before the mark is set.
class EarlyReader : public engine::Component {
 public:
  void OnCreate() override {
    // Expects the manager on the direct parent, so it has to be added there before the objects are
    // activated.
    auto* dm = sceneObject()->parent()->GetComponent<KVTDataManager>();
    seen = dm->GetClientMessage(u"save");
  }
  // This start value tells a step that did not run from a lookup that gave an empty text.
  std::u16string seen = u"(not run)";
};

TEST_F(StringTables, TheCreationStepLoadsTheTablesAndMarksTheTextsLast) {
  w_->assets().SetText("String", StringAsset());
  w_->assets().SetText("String_Name", NameAsset());
  w_->assets().SetText("ChatFilter", "Word\nfool\n");
  // Created inactive so that the child and both components are in place before any creation step
  // runs.
  auto* obj = w_->CreateObject(KVTDataManager::kTypeName, nullptr, false);
  auto* child = w_->CreateObject("Early", obj, false);
  auto* early = child->AddComponent<EarlyReader>();
  auto* dm = obj->AddComponent<KVTDataManager>();
  // Runs the creation steps of the manager and of the child within this call, so the results can
  // be checked straight after it.
  obj->SetActive(true);
  ASSERT_TRUE(dm->binitial);
  // The child's step ran before the mark was set; otherwise it would have seen the text that the
  // next line finds.
  EXPECT_EQ(early->seen, u"") << "texts are empty until the loaded mark";
  EXPECT_EQ(dm->GetClientMessage(u"save"), u"저장했습니다.");
  EXPECT_EQ(dm->m_listFilter->size(), 1u);
  EXPECT_EQ(dm->m_mapServerError->Count(), 62u);
  // Whoever shows the manual has to call ReadManual first.
  EXPECT_FALSE(dm->m_mapManual.has_value()) << "the manual is not read at start-up";
}

TEST_F(StringTables, ARepeatedKeyEndsTheCreationStep) {
  kvt::test::LogCapture log;
  // ("ab", "c") and ("a", "bc") join to the same key.
  w_->assets().SetText("String", std::string(kHeader) + "ab\tc\t하나\tone\na\tbc\t둘\ttwo\n");
  w_->assets().SetText("String_Name", NameAsset());
  w_->assets().SetText("ChatFilter", "Word\nfool\n");
  auto* obj = w_->CreateObject(KVTDataManager::kTypeName, nullptr, false);
  auto* dm = obj->AddComponent<KVTDataManager>();
  // The exception of the reader does not come out of this call. It ends the manager's step and is
  // found in the log below.
  obj->SetActive(true);
  // The mark is the last thing the creation step sets, so a failure anywhere before it leaves the
  // mark unset.
  EXPECT_FALSE(dm->binitial);
  // The order of the step is visible here: the strings come first, and the names, the chat words
  // and the server codes follow, so none of those exist.
  EXPECT_FALSE(dm->m_mapString_Name.has_value()) << "the readers after it did not run";
  EXPECT_FALSE(dm->m_listFilter.has_value());
  EXPECT_FALSE(dm->m_mapServerError.has_value());
  // The row for "ab" and "c" was stored before the collision, but without the mark it is not
  // handed out.
  EXPECT_EQ(dm->GetString(u"ab", u"c"), u"");
  EXPECT_TRUE(log.Contains("same key")) << log.Dump();
}

// ---- the shipped assets ----

// The shipped data set loaded by the data manager's own creation step.
class ShippedStrings : public ::testing::Test {
 protected:
  // Unlike the fixture above, the manager comes from inst() and reads the shipped tables in its
  // own creation step. The test body does not run if that step failed.
  void SetUp() override {
    KVTDataManager::ResetClassSettings();
    dm = KVTDataManager::inst();
    ASSERT_TRUE(dm && dm->binitial);
  }
  void TearDown() override { KVTDataManager::ResetClassSettings(); }

  // A text the user would see: neither missing nor empty.
  static void ExpectShown(const std::u16string& text, const std::string& what) {
    // The two marks are ordinary texts that would appear on the screen, so a check for an empty
    // text alone would miss them.
    EXPECT_TRUE(!text.empty() && text != u"_empty" && text != u"Unknown") << what << ": \"" << ToUtf8(text) << "\"";
  }
  template <class Check>
  static void InKoreanAndEnglish(Check&& check) {
    // Only these two languages have to be complete, since an empty text in another one falls back
    // to English. The loop leaves English current; TearDown resets it.
    for (eDataString lang : {eDataString::KOR, eDataString::ENG}) {
      SCOPED_TRACE(lang == eDataString::KOR ? "KOR" : "ENG");
      KVTDataManager::SetCurrentLang(lang);
      check(lang);
    }
  }

  TestWorld w;
  KVTDataManager* dm = nullptr;
};

TEST_F(ShippedStrings, EveryRowHasItsKoreanAndEnglishText) {
  ASSERT_TRUE(dm->m_mapString && dm->m_mapString_Name && dm->m_listFilter);
  // Keeps the loop below from passing just because there are few rows or none to check.
  ASSERT_GT(dm->m_mapString->Count(), 100u);
  EXPECT_GT(dm->m_mapString_Name->Count(), 0u);
  EXPECT_FALSE(dm->m_listFilter->empty());
  // The start does not read the manual, so it is read here before its rows are counted.
  dm->ReadManual();
  EXPECT_GT(dm->m_mapManual->Count(), 0u);
  for (const auto& [hash, row] : *dm->m_mapString) {
    // Each row has a place for all languages even if its line was short, which is what makes the
    // fixed indexes below valid.
    ASSERT_EQ(row.szString.size(), static_cast<size_t>(kDataStringCount));
    // Reads the stored texts directly. GetString would hide an empty Korean text by giving the
    // English one.
    EXPECT_FALSE(row.szString[0].empty() || row.szString[1].empty())
        << "row " << hash << ": " << ToUtf8(row.szString[1]);
  }
  for (const auto& [hash, row] : *dm->m_mapString_Name)
    EXPECT_FALSE(row.szString[0].empty() || row.szString[1].empty()) << "name row " << hash;
}

TEST_F(ShippedStrings, CoverEveryTextTheCodeLooksUp) {
  // Keys written out in the code, so a lookup added there needs its pair here. They are spelled
  // just as in the asset: "coution" is the key, and changing it in one place only would lose the
  // text.
  const std::vector<std::pair<std::u16string, std::u16string>> used = {
      {u"clientMsg", u"0"}, {u"clientMsg", u"1"}, {u"clientMsg", u"16"}, {u"clientMsg", u"23"},
      {u"clientMsg", u"24"}, {u"clientMsg", u"25"}, {u"clientMsg", u"37"}, {u"clientMsg", u"38"},
      {u"clientMsg", u"52"}, {u"clientMsg", u"save"}, {u"clientMsg", u"complete"}, {u"clientMsg", u"delete"},
      {u"clientMsg", u"impossible"}, {u"clientMsg", u"receiveMail"}, {u"clientMsg", u"proceeds"},
      {u"clientMsg", u"send"}, {u"clientMsg", u"cancel"}, {u"popupMsg", u"maintenance"}, {u"popupMsg", u"update"},
      {u"popupMsg", u"block"}, {u"popupMsg", u"abnormal"}, {u"popupMsg", u"duplicate"},
      {u"popupMsg", u"abnormalMsg"}, {u"popupMsg", u"giveup"}, {u"popupMsg", u"saveOK"},
      {u"popupMsg", u"endGameOK"}, {u"popupMsg", u"notEnoughGP"}, {u"popupMsg", u"notEnoughSP"},
      {u"popupMsg", u"notEnoughMP"}, {u"msg", u"warning"}, {u"msg", u"coution"}, {u"msg", u"confirm"},
      {u"msg", u"update"}, {u"msg", u"assosiationMail"}, {u"loading", u"1"}, {u"loading", u"2"},
      {u"label", u"autoMatchIng"}, {u"language", u"Title"}, {u"serverMsg", u"0"},
  };
  // Texts the code fills in with one value.
  const std::vector<std::pair<std::u16string, std::u16string>> formats = {
      {u"serverMsg", u"0"}, {u"popupMsg", u"block"}, {u"label", u"autoMatchIng"}, {u"loading", u"1"}};
  InKoreanAndEnglish([&](eDataString) {
    for (const auto& [category, key] : used) ExpectShown(dm->GetString(category, key), ToUtf8(category + u"/" + key));
    // A text without {0} would be shown with its value left out, and no lookup would notice, so a
    // translation that drops the placeholder fails here.
    for (const auto& [category, key] : formats)
      EXPECT_NE(dm->GetString(category, key).find(u"{0}"), std::u16string::npos) << ToUtf8(category + u"/" + key);
    // The number of the panel is the key of its title, so a panel added to the enum needs a row in
    // the category "panel".
    for (int panel = 0; panel < kPanelCount; ++panel)
      ExpectShown(dm->GetString(u"panel", panel), "panel " + std::to_string(panel));
    // Every code of the server map has its own text.
    for (const auto& [code, number] : *dm->m_mapServerError)
      ExpectShown(dm->GetString(u"serverMsg", number), "server code " + std::to_string(static_cast<int>(code)));
  });
}

TEST_F(ShippedStrings, CoverEveryTextAndNameTheTablesName) {
  InKoreanAndEnglish([&](eDataString lang) {
    // An empty key means that the row names no text there, so it is skipped and not counted as
    // missing.
    auto text = [&](std::u16string_view category, const std::u16string& key, const std::string& where) {
      if (key.empty()) return;
      ExpectShown(dm->GetString(category, key), where + " names " + ToUtf8(category) + "/" + ToUtf8(key));
    };
    for (const auto& [id, it] : dm->m_mapItem)
      for (const std::u16string* key : {&it.szKeyName, &it.szKeyDes1, &it.szKeyDes2})
        text(u"item", *key, "item " + std::to_string(id));
    for (const auto& [id, m] : dm->m_mapMission)
      for (const std::u16string* key : {&m.szDesc1, &m.szDesc2})
        text(u"mission", *key, "mission " + std::to_string(id));
    for (const auto& [id, skill] : dm->m_mapPlayerSkill) text(u"skill", skill.szName, "skill " + std::to_string(id));
    // An arcade stage's opponent is named by the stage's index.
    for (const auto& [id, stage] : dm->m_mapArcade)
      text(u"player", engine::text::Format(u"{0}", id % 1000), "arcade stage " + std::to_string(id));

    // Gathers the nations from five tables in a set, so each is looked up once however many rows
    // name it. For the coaches the key of the table is the nation.
    std::set<int> nations;
    for (const auto& [id, p] : dm->m_mapPlayer) nations.insert(p.iNation);
    for (const auto& [id, camp] : dm->m_mapTaining) nations.insert(camp.iNation);
    for (const auto& [id, area] : dm->m_mapInfinity) nations.insert(area.iNation);
    for (const auto& [sid, p] : dm->m_mapAMatchPlayer) nations.insert(p.iNation);
    for (const auto& [nation, coach] : dm->m_mapAMatchCoach) nations.insert(nation);
    for (int nation : nations) ExpectShown(dm->GetString(u"nation", nation), "nation " + std::to_string(nation));

    // Cards without a name of their own show their base player's name from the name table.
    for (const auto& [license, p] : dm->m_mapPlayer) {
      const std::string where = "card " + std::to_string(license);
      // An empty own name makes the function fall back to the name of the base player.
      const std::u16string name = KVTGlobal::GetRealPlayerCardName(u"", license);
      ExpectShown(name, where);
      // The names are stored per base player, so the grade is taken off the licence first; all
      // grades of a player share one name.
      ExpectShown(dm->GetStringName(u"player", KVTGlobal::GetBaseLicense(license)), where + " in the name table");
      // The card table holds one name per card, in English, so it can be compared only while
      // English is current.
      if (lang == eDataString::ENG) {
        EXPECT_EQ(ToUtf8(name), ToUtf8(p.szName)) << where << ": the card table and the name table agree";
      }
    }
    // National teams: players by their id, coaches by their nation.
    for (const auto& [sid, p] : dm->m_mapAMatchPlayer)
      ExpectShown(dm->GetString(u"player", sid), "national player " + std::to_string(sid));
    // Uses the name lookup, which does not search the string table, so the coach has to be in the
    // name table.
    for (const auto& [nation, coach] : dm->m_mapAMatchCoach)
      ExpectShown(dm->GetStringName(u"coach", nation), "national coach " + std::to_string(nation));
  });
}

TEST_F(ShippedStrings, LanguageTitlesAndThePersianGenericText) {
  // The Persian generic text keeps a usable placeholder once shaped.
  KVTDataManager::SetCurrentLang(eDataString::IRI);
  // Shaping turns the order of the letters around and happens before the number is filled in. If
  // it also broke up {0}, Format would find nothing to replace and 4242 would not appear.
  const std::u16string generic = engine::text::Format(dm->GetString(u"serverMsg", 0), 4242);
  EXPECT_NE(generic.find(u"4242"), std::u16string::npos) << ToUtf8(generic);
  EXPECT_NE(dm->GetString(u"language", u"Title"), dm->GetString(eDataString::KOR, u"language", u"Title"));
  // Each offered language names itself in its own language.
  for (int lang = 0; lang < kDataStringCount; ++lang) {
    // The third entry of a language's line is "1" when the language is offered; the others are
    // passed over and may lack a title.
    if (KVTDataManager::m_strLangList[static_cast<size_t>(lang)][2] != u"1") continue;
    // Asks for each language directly, so the current one stays Persian and does not decide which
    // title is read.
    EXPECT_NE(dm->GetString(static_cast<eDataString>(lang), u"language", u"Title"), u"") << lang;
  }
}

}  // namespace
