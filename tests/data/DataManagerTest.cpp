/*
 * Exercises how a KVTSingleton is found, created, replaced and cleared, how KVTDataManager fills
 * its tables, and what two scene components do to their objects. Each test that needs a scene
 * builds its own TestWorld, so objects and assets start afresh. KVTDataManager also holds settings
 * on the class itself, which is why the tests that assemble a manager by hand call
 * ResetClassSettings before its object becomes active. Loading happens on that activation, so
 * table texts have to be in the assets earlier.
 */
#include <gtest/gtest.h>

#include "data/KVTDataManager.h"
#include "data/KVTPlatform.h"
#include "data/KVTTemplateHider.h"
#include "shell/KVTTutorialManager.h"
#include "support/TestWorld.h"

namespace {

using kvt::test::TestWorld;

class Probe : public KVTSingleton<Probe> {
 public:
  static constexpr const char* kTypeName = "Kavetor.Probe";
  int creations = 0;
  void OnCreate() override {
    ++creations;
    // Calling inst() from inside OnCreate shows that the instance is already registered at that
    // point. Otherwise the call could not return this object.
    selfSeenInCreation = inst() == this;
  }
  bool selfSeenInCreation = false;
};

TEST(KVTSingleton, CreatesAnObjectNamedAfterTheTypeAndReturnsItAgain) {
  TestWorld w;
  Probe* first = Probe::inst();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->sceneObject()->name(), "Kavetor.Probe");
  EXPECT_TRUE(first->selfSeenInCreation);
  EXPECT_EQ(Probe::inst(), first);
  EXPECT_EQ(first->creations, 1);
}

TEST(KVTSingleton, FindsTheInstanceAlreadyInTheScene) {
  TestWorld w;
  auto* obj = w->CreateObject("SceneProbe");
  Probe* placed = obj->AddComponent<Probe>();
  EXPECT_EQ(Probe::inst(), placed);
  // No object carries the type name, so inst() took the placed component and created no second
  // one.
  EXPECT_EQ(w->FindObject("Kavetor.Probe"), nullptr);
}

TEST(KVTSingleton, FindsOrCreatesAnewAfterTheHeldObjectWasDestroyed) {
  TestWorld w;
  Probe* first = Probe::inst();
  w->Destroy(first->sceneObject());
  // Destroy takes effect with the frame, so one is run before the next lookup. DestroyAtOnce
  // further down needs none.
  w.RunFrame();
  auto* other = w->CreateObject("Replacement");
  Probe* placed = other->AddComponent<Probe>();
  EXPECT_EQ(Probe::inst(), placed);
  w->DestroyAtOnce(other);
  Probe* created = Probe::inst();
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->sceneObject()->name(), "Kavetor.Probe");
}

TEST(KVTSingleton, IsClearedWhenTheApplicationQuits) {
  TestWorld w;
  Probe::inst();
  EXPECT_TRUE(Probe::HasInstance());
  w->app().Quit();
  w.RunFrame();
  // HasInstance only asks. Calling inst() here could create a new object and hide the result.
  EXPECT_FALSE(Probe::HasInstance());
}

TEST(KVTDataManager, MarksItselfLoadedAndShowsItsChildrenLast) {
  TestWorld w;
  KVTDataManager::ResetClassSettings();
  // The object starts inactive (last argument false), so adding the component does not load yet
  // and binitial can be seen changing from false to true.
  auto* obj = w->CreateObject(KVTDataManager::kTypeName, nullptr, false);
  auto* child = w->CreateObject("Overlay", obj, false);
  auto* dm = obj->AddComponent<KVTDataManager>();
  EXPECT_FALSE(dm->binitial);
  obj->SetActive(true);
  EXPECT_TRUE(dm->binitial);
  EXPECT_TRUE(child->IsActive());
  EXPECT_TRUE(obj->keptAcrossLoads());
}

// The tables are read from their UTF-8 bytes: a byte-order mark, CR LF line ends, a quoted
// text, backslash-n, white space around a number and "Null" read as they always have.
TEST(KVTDataManager, ReadsTablesWithAByteOrderMarkAndCrLfLines) {
  TestWorld w;
  KVTDataManager::ResetClassSettings();
  // Row 7 has a quoted field: the tab inside it stays part of the text and each doubled quote
  // becomes one.
  w->assets().SetText("Mission",
                      "\xEF\xBB\xBF// missions\r\n"
                      "ID\tIcon\tReward\tCount\tGoal\tDesc1\tDesc2\r\n"
                      "7\t\"icon\t\"\"7\"\"\"\t1001\t 3 \t10\tmission\\nline\tNull\r\n"
                      "8\t\xEC\x95\x84\xEC\x9D\xB4\xEC\xBD\x98\t-5\tx\t2147483648\t\t\r\n");
  auto* obj = w->CreateObject(KVTDataManager::kTypeName, nullptr, false);
  auto* dm = obj->AddComponent<KVTDataManager>();
  obj->SetActive(true);
  ASSERT_TRUE(dm->binitial);
  // The comment line and the header line are not counted as rows.
  ASSERT_EQ(dm->m_mapMission.Count(), 2u);
  const sDataMission seven = dm->GetMission(7);
  EXPECT_EQ(seven.szIconName, u"icon\t\"7\"");
  EXPECT_EQ(seven.iReward, 1001);
  EXPECT_EQ(seven.iRewardCount, 3);
  EXPECT_EQ(seven.iCount, 10);
  EXPECT_EQ(seven.szDesc1, u"mission\nline");
  EXPECT_EQ(seven.szDesc2, u"");
  const sDataMission eight = dm->GetMission(8);
  EXPECT_EQ(eight.szIconName, u"\uC544\uC774\uCF58");
  EXPECT_EQ(eight.iReward, -5);
  EXPECT_EQ(eight.iRewardCount, 0) << "not a number";
  // 2147483648 is one more than a 32-bit int can hold. It reads as 0 and does not wrap to a
  // negative number.
  EXPECT_EQ(eight.iCount, 0) << "past the 32-bit range";
  EXPECT_EQ(eight.szDesc1, u"");
  KVTDataManager::ResetClassSettings();
}

TEST(KVTDataManager, OffersExactlySixLanguagesInThePicker) {
  std::vector<std::u16string> offered;
  for (const auto& row : KVTDataManager::m_strLangList)
    if (row[2] == u"1") offered.push_back(row[0]);
  EXPECT_EQ(offered, (std::vector<std::u16string>{u"KOR", u"ENG", u"CHN", u"JPN", u"PTG", u"IDN"}));
  // Rows are indexed by the eDataString value, so the order of the list and of the enum must stay
  // in step.
  EXPECT_EQ(KVTDataManager::m_strLangList[static_cast<int>(eDataString::IRI)][1], u"9");
}

TEST(KVTDataManager, ClearsTheAutoPlayRecordOnlyWhenItExists) {
  TestWorld w;
  KVTDataManager* dm = KVTDataManager::inst();
  // Clearing while no list exists must not create an empty one. After a list exists, clearing
  // empties it but keeps it present.
  dm->ClearCheckingMacroRecord();
  EXPECT_FALSE(dm->m_listRecordStartTime.has_value());
  dm->m_listRecordStartTime = std::vector<int>{10, 20};
  dm->ClearCheckingMacroRecord();
  ASSERT_TRUE(dm->m_listRecordStartTime.has_value());
  EXPECT_TRUE(dm->m_listRecordStartTime->empty());
}

TEST(SceneComponents, TemplateHiderHidesItsObjectAndPlatformSwapsTitles) {
  TestWorld w;
  w->Build([&] {
    w->CreateObject("Template")->AddComponent<KVTTemplateHider>();
    auto* titles = w->CreateObject("Titles");
    auto* normal = w->CreateObject("Normal", titles);
    auto* pomel = w->CreateObject("Pomel", titles, false);
    auto* p = titles->AddComponent<KVTPlatform>();
    // The two fields are set after AddComponent, so the swap has to run later than the adding to
    // see them.
    p->m_trmNormal = normal;
    p->m_trmPomel = pomel;
  });
  EXPECT_FALSE(w.Find("Template")->IsActive());
  EXPECT_FALSE(w.Find("Titles/Normal")->IsActive());
  EXPECT_TRUE(w.Find("Titles/Pomel")->IsActive());
}

}  // namespace
