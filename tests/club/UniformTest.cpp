// Uniforms: the 9-digit parameter, the release rule in the live and a test build, the release
// watcher, tinted materials, the preview and the editor popup (home/away swap, random choice,
// Apply sending ChangeUniform).
#include <nlohmann/json.hpp>

#include <set>
#include <tuple>

#include "LooksFixture.h"
#include "club/KVTCtrlPopupUniform.h"
#include "club/KVTUniformManager.h"

namespace kvt::test {
namespace {

using Sets = std::vector<int>;

class Uniforms : public LooksFixture {
 protected:
  static constexpr const char* kPopup = "ScreenRoot/KVTCtrlManager/PopupUniform/";

  KVTUniformManager* um() { return KVTUniformManager::inst(); }
  KVTCtrlPopupUniform* popup() { return cm()->GetCtrl<KVTCtrlPopupUniform>(eCtrl::PopupUniform); }
  Sets Listed(eUniformSets kind, bool onlyEnable) {
    Sets out;
    for (const sDataUniformSet& set : um()->GetSetsList(kind, onlyEnable)) out.push_back(set.iIndex);
    return out;
  }
  Sets Rows(int list) {
    Sets out;
    for (engine::SceneObject* row : popup()->m_ctrlView[static_cast<size_t>(list)]->m_grid->LaidOutChildren())
      out.push_back(std::stoi(row->name()));
    return out;
  }
  Sets Chosen() { return {popup()->m_iCurSet.begin(), popup()->m_iCurSet.end()}; }
  std::string PreviewShirt(int kind) {
    return popup()->m_ctrlPreivew[static_cast<size_t>(kind)]->m_sprPart[0]->spriteName;
  }
  bool RowOn(int list, int set) {
    engine::SceneObject* row = popup()->m_ctrlView[static_cast<size_t>(list)]->GetListItem(set);
    return row && row->GetComponent<engine::ui::ToggleSwitch>()->value();
  }
  void Open(int param) {
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::TeamUniform, param);
    popup()->SetPopup();
    tw.RunFrame();
  }
};

TEST_F(Uniforms, ParameterReadsThreeSetsAndAnyOtherLengthReadsAsTheDefault) {
  const std::tuple<int, Sets> cases[] = {
      {801901500, {801, 901, 500}}, {123456789, {123, 456, 789}}, {100200300, {100, 200, 300}},
      {12345678, {801, 901, 500}},  {0, {801, 901, 500}},         {1234567890, {801, 901, 500}},
  };
  for (const auto& [param, sets] : cases) {
    Sets read;
    for (auto kind : {eUniformSets::Home, eUniformSets::Away, eUniformSets::GK})
      read.push_back(KVTUniformManager::GetUniformSet(kind, param));
    EXPECT_EQ(read, sets) << param;
  }
  EXPECT_EQ(KVTUniformManager::MakeUniformParam(802, 902, 501), 802902501);
  // Joined texts that are not nine digits: short ones read back as the default, and one too
  // long for a number gives 0, which does too.
  EXPECT_EQ(KVTUniformManager::MakeUniformParam(1, 2, 3), 123);
  EXPECT_EQ(KVTUniformManager::MakeUniformParam(1000, 2000, 3000), 0);
}

TEST_F(Uniforms, OnlyTheLiveBuildLeavesUnreleasedSetsOut) {
  struct Case {
    bool live;
    bool onlyEnable;
    int level;
    int vipPoints;
    Sets home;
  };
  const Case cases[] = {
      {true, true, 1, 0, {801}},                   // Nation always, the others not yet, Secret never
      {true, true, 5, 0, {801, 802}},              // club level 5 reached
      {true, true, 4, 500, {801, 803}},            // VIP level 2 reached
      {true, true, 9, 500, {801, 802, 803}},
      {true, false, 1, 0, {801, 802, 803, 804}},   // every row when not asked for released ones
      {false, true, 1, 0, {801, 802, 803, 804}},   // a test build lists every row
  };
  for (const Case& c : cases) {
    SetLive(c.live);
    SetClub(c.level, c.vipPoints);
    EXPECT_EQ(Listed(eUniformSets::Home, c.onlyEnable), c.home) << c.live << c.onlyEnable << " level " << c.level;
  }
  SetLive(true);
  SetClub(1, 0);
  EXPECT_EQ(Listed(eUniformSets::Away, true), (Sets{901, 902}));  // CreateClub and Event always
  EXPECT_EQ(Listed(eUniformSets::GK, true), (Sets{500}));
}

TEST_F(Uniforms, TitlesComeFromTheReleaseTexts) {
  AddStrings({"releaseDecs\tClubLevel\tFrom club level {0}", "releaseDecs\tNation\tNational {0}",
              "releaseDecs\tevt\tSummer event", "uniformSub\tclassic\tClassic"});
  const std::tuple<int, std::u16string, std::u16string> cases[] = {
      {802, u"From club level 5", u""},
      {801, u"National {0}", u""},  // no argument: the text as it is
      {902, u"Summer event", u"Classic"},
  };
  for (const auto& [set, title, subTitle] : cases) {
    const sDataUniformSet row = dm()->GetUniformSet(set);
    EXPECT_EQ(um()->GetUniformTitle(row), title) << set;
    EXPECT_EQ(um()->GetUniformSubTitle(row), subTitle) << set;
  }
}

TEST_F(Uniforms, ReleaseWatcherReportsOnlyChangesAfterTheFirstCheck) {
  SetClub(3, 0);  // released: 801, 901, 902, 500
  EXPECT_FALSE(um()->CheckCurrentRelease());  // first check: records only
  EXPECT_EQ(um()->m_curLevel, 3);
  EXPECT_EQ(um()->m_curAllCount, 4);
  EXPECT_FALSE(um()->CheckCurrentRelease());

  SetClub(4, 0);  // a level-up that releases nothing is not recorded
  EXPECT_FALSE(um()->CheckCurrentRelease());
  EXPECT_EQ(um()->m_curLevel, 3);

  SetClub(5, 0);  // releases 802
  EXPECT_TRUE(um()->CheckCurrentRelease());
  EXPECT_EQ(um()->m_curLevel, 5);
  EXPECT_FALSE(um()->CheckCurrentRelease());

  SetClub(5, 100);  // VIP level 1 releases nothing: the recorded VIP level stays
  EXPECT_FALSE(um()->CheckCurrentRelease());
  EXPECT_EQ(um()->m_curVIP, 0);
  SetClub(5, 500);  // VIP level 2 releases 803
  EXPECT_TRUE(um()->CheckCurrentRelease());
  EXPECT_EQ(um()->m_curVIP, 2);
  EXPECT_EQ(um()->m_curAllCount, 6);
}

TEST_F(Uniforms, TintedMaterialIsAFreshCopyOfThePartsBaseMaterial) {
  um()->m_matUpper = {std::make_shared<engine::Material>("cloth"), std::make_shared<engine::Material>("silk")};
  um()->m_matGlove = {std::make_shared<engine::Material>("leather")};

  std::unique_ptr<engine::Material> shirt = um()->GetUniformPartMaterial(eUniformPart::Upper, 801);
  ASSERT_TRUE(shirt);
  EXPECT_EQ(shirt->name, "cloth");
  EXPECT_EQ(shirt->color, Shade(2));
  std::unique_ptr<engine::Material> again = um()->GetUniformPartMaterial(eUniformPart::Upper, 801);
  EXPECT_NE(again.get(), shirt.get());
  EXPECT_EQ(um()->m_matUpper[0]->color, engine::Color::White());  // the base stays untinted

  std::unique_ptr<engine::Material> silk = um()->GetUniformPartMaterial(eUniformPart::Upper, 802);
  ASSERT_TRUE(silk);
  EXPECT_EQ(silk->name, "silk");
  EXPECT_EQ(silk->color, Shade(3));
  std::unique_ptr<engine::Material> gloves = um()->GetUniformPartMaterial(eUniformPart::Gloves, 500);
  ASSERT_TRUE(gloves);
  EXPECT_EQ(gloves->color, engine::Color::White());  // colour past the palette's end

  EXPECT_FALSE(um()->GetUniformPartMaterial(eUniformPart::Upper, 901));   // material index 2 = list length
  EXPECT_FALSE(um()->GetUniformPartMaterial(eUniformPart::Gloves, 801));  // no gloves in the set
  EXPECT_FALSE(um()->GetUniformPartMaterial(eUniformPart::Upper, 777));   // no such set
}

TEST_F(Uniforms, PreviewShowsEachPartAndHidesAMissingOne) {
  KVTCtrlUniform* preview = KVTCtrlUniform::Build(tw->CreateObject("Preview"), "ctrl");
  preview->SetUniform(500);
  EXPECT_TRUE(preview->m_sprPart[3]->sceneObject()->IsActive());
  EXPECT_EQ(preview->m_sprPart[3]->spriteName, "gloves");
  EXPECT_EQ(preview->m_sprPart[1]->spriteName, "shorts");
  EXPECT_EQ(preview->m_sprPart[1]->color, Shade(1));

  preview->SetUniform(801);  // gloves index 0
  EXPECT_FALSE(preview->m_sprPart[3]->sceneObject()->IsActive());
  EXPECT_EQ(preview->m_sprPart[0]->spriteName, "shirt_red");
  EXPECT_EQ(preview->m_sprPart[0]->color, Shade(2));
  EXPECT_TRUE(preview->m_sprPart[0]->isValid());

  preview->SetUniform(777);  // a missing set leaves the preview as it was
  EXPECT_EQ(preview->m_sprPart[0]->spriteName, "shirt_red");
  EXPECT_FALSE(preview->m_sprPart[3]->sceneObject()->IsActive());
}

TEST_F(Uniforms, RandomParameterDrawsEachKindAndAnEmptyKindGivesItsDefaultSet) {
  std::set<int> homes;
  for (int i = 0; i < 40; ++i) {
    const int param = um()->MakeRandomUniformParam(false);
    const int home = KVTUniformManager::GetUniformSet(eUniformSets::Home, param);
    homes.insert(home);
    EXPECT_TRUE(std::set<int>({901, 902}).count(KVTUniformManager::GetUniformSet(eUniformSets::Away, param)));
    EXPECT_TRUE(std::set<int>({500, 501}).count(KVTUniformManager::GetUniformSet(eUniformSets::GK, param)));
  }
  EXPECT_EQ(homes, (std::set<int>{801, 802, 803, 804}));

  SetTable("UniformSet", {"Index\tType\tParts0\tParts1\tParts2\tParts3\tReleaseTitle\tScript\tSubTitle\tSubScript\tDebugDesc",
                          "802\t0\t2\t101\t201\t0\tNation\tNull\tNull\tNull\t"});
  dm()->ReadUniformSet();
  EXPECT_EQ(um()->MakeRandomUniformParam(true), 802901500);
}

TEST_F(Uniforms, EditorListsTheSetsAndShowsTheClubsChoice) {
  SetLive(true);
  SetClub(5, 0);
  Open(802901500);
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupUniform));
  EXPECT_EQ(Rows(0), (Sets{801, 802}));
  EXPECT_EQ(Rows(1), (Sets{901, 902}));
  EXPECT_EQ(Rows(2), (Sets{500}));
  EXPECT_EQ(Chosen(), (Sets{802, 901, 500}));
  EXPECT_EQ(PreviewShirt(0), "shirt_silk");
  EXPECT_TRUE(RowOn(0, 802));
  EXPECT_FALSE(RowOn(0, 801));
  EXPECT_TRUE(RowOn(1, 901));

  Tap(std::string(kPopup) + "lstSets3/View/Grid/500");
  tw.RunFrame();
  Tap(std::string(kPopup) + "lstSets1/View/Grid/801");
  tw.RunFrame();
  EXPECT_EQ(Chosen(), (Sets{801, 901, 500}));
  EXPECT_EQ(PreviewShirt(0), "shirt_red");
  EXPECT_TRUE(RowOn(0, 801));
  EXPECT_FALSE(RowOn(0, 802));

  Tap(std::string(kPopup) + "btnExit");
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupUniform));
}

TEST_F(Uniforms, HomeAndAwayNeverHoldTheSameSet) {
  // A club whose away set is a home-kind set: choosing it as home moves the old home set away.
  Open(801802500);
  popup()->OnClickUniformSets1(802);
  EXPECT_EQ(Chosen(), (Sets{802, 801, 500}));
  EXPECT_EQ(PreviewShirt(1), "shirt_red");
  popup()->OnClickUniformSets2(802);  // and back the other way
  EXPECT_EQ(Chosen(), (Sets{801, 802, 500}));

  // A club record with the same set on both sides: choosing that set again changes nothing
  // (and ends).
  Open(801801500);
  popup()->OnClickUniformSets1(801);
  EXPECT_EQ(Chosen(), (Sets{801, 801, 500}));
  popup()->OnClickUniformSets1(803);
  EXPECT_EQ(Chosen(), (Sets{803, 801, 500}));
}

TEST_F(Uniforms, RandomChoiceTakesListedSetsAndEndsWhenAwayHasOnlyTheHomeSet) {
  Open(801901500);
  for (int i = 0; i < 20; ++i) {
    popup()->OnClickRandom();
    const Sets chosen = Chosen();
    EXPECT_TRUE(std::set<int>({801, 802, 803, 804}).count(chosen[0]));
    EXPECT_TRUE(std::set<int>({901, 902}).count(chosen[1]));
    EXPECT_TRUE(RowOn(0, chosen[0]) && RowOn(1, chosen[1]) && RowOn(2, chosen[2]));
  }

  // No home set listed, an away list of the home set alone: the draw ends, both sides kept.
  SetTable("UniformSet", {"Index\tType\tParts0\tParts1\tParts2\tParts3\tReleaseTitle\tScript\tSubTitle\tSubScript\tDebugDesc",
                          "901\t1\t3\t101\t201\t0\tNation\tNull\tNull\tNull\t"});
  dm()->ReadUniformSet();
  Open(901901500);
  tw.RunFrame();  // the old rows go at the end of the frame
  popup()->OnClickRandom();
  EXPECT_EQ(Chosen(), (Sets{901, 901, 500}));
}

TEST_F(Uniforms, ApplySendsTheChosenSetsAsOneParameterAndCloses) {
  Login();
  Open(801901500);
  popup()->OnClickUniformSets2(902);
  popup()->OnClickUniformSets3(501);
  Tap(std::string(kPopup) + "btnApply");
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupUniform));
  ASSERT_TRUE(RunUntilReceived("ChangeUniform", 1));
  const ServerRequest request = server.Received("ChangeUniform").front();
  ASSERT_TRUE(request.data);
  EXPECT_EQ(nlohmann::json::parse(*request.data), nlohmann::json({{"Uniform", 801902501}}));
}

}  // namespace
}  // namespace kvt::test
