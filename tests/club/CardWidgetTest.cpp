// The player-card widget: its three looks, the state label of list cards, the training
// countdown, the preview of growth popups, the role icon of slot cards and the ability gauge.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "CardFixture.h"
#include "club/KVTCtrlAbiltySlider.h"
#include "engine/ui/ColorTween.h"
#include "engine/ui/InputRouter.h"
#include "engine/ui/ProgressBar.h"

namespace {

using kvt::test::CardRow;
using kvt::test::Shown;

// Binds player rows to the card widget and compares what its labels, sprites and buttons show,
// then tests the ability gauge on its own. A test fills in a CardRow, has it bound as a list,
// detail or slot card, and reads the widget's children. Much of the look is worked out during
// binding, so a sub-lineup flag or a role has to be set before SetPlayerData. Training cards go on
// changing afterwards: binding stores the end time, and running frames in the test world carries
// the card past it. Focus and growth previews alter a bound card without binding it anew.
class CardWidget : public kvt::test::CardFixture {
 protected:
  // A list card in a training camp with that many seconds left, the lists rebuilt just now.
  KVTCtrlCard* InTraining(int seconds) {
    // The cool time counts from the last update of the lists, so setting that to the present
    // leaves the full number of seconds.
    KVTCardManager::m_fLastUpdateTime = static_cast<float>(w->time().time);
    CardRow row;
    row.formation = 999;
    row.cool = seconds;
    return Bound(eDisplayCardType::List, row);
  }
};

// The formation picks the text: up to 25 is the pitch, 26 to 998 reads as bench, 1000 is the
// reserve. A reserve card in a sub-lineup borrows the bench text but has a colour of its own,
// element 8. In training, formation 999, the remaining time decides between the running text and
// the finished one with its button.
TEST_F(CardWidget, StateLabelOfListCards) {
  struct Case {
    int formation;
    bool subLineup;
    int cool;
    const char16_t* key;
    int colorElement;
    bool trainingButton;
  };
  const Case cases[] = {
      {0, false, 0, u"state0", 2, false},      {25, false, 0, u"state0", 2, false},
      {26, false, 0, u"state1", 3, false},     {998, false, 0, u"state1", 3, false},
      {1000, false, 0, u"state2", 0, false},   {1000, true, 0, u"state1", 8, false},
      {999, false, 600, u"training", 5, false}, {999, false, 0, u"trainingcomplete", 4, true},
      {1001, false, 0, u"state3", 0, false},   {1002, false, 0, u"state3", 0, false},
  };
  for (const Case& c : cases) {
    KVTCtrlCard* card = Card(eDisplayCardType::List);
    // Set between creating and binding the card, because the label is written during
    // SetPlayerData.
    card->m_bSubLineup = c.subLineup;
    CardRow row;
    row.formation = c.formation;
    row.cool = c.cool;
    card->SetPlayerData(eDisplayCardType::List, *kvt::test::MakePlayer(row));
    SCOPED_TRACE(c.formation);
    EXPECT_EQ(card->m_lblState->text, PlayerText(c.key));
    EXPECT_EQ(card->m_lblState->color, manager->m_StateColor[static_cast<size_t>(c.colorElement)]);
    EXPECT_EQ(Shown(card->m_btnTrainingComplete.Get()), c.trainingButton);
  }
}

// A normal card shows its enhancement in the reinforce label. A hero in the list and detail looks
// carries it in the front mark instead, after a line break and an apostrophe, and +0 leaves just
// the word HERO. The slot look has no such text, so there a hero's +3 is in the reinforce label.
// Experience and joker cards lose nation, level, position text and uniform.
TEST_F(CardWidget, LooksByKindAndSlot) {
  struct Case {
    const char* what;
    eDisplayCardType type;
    int formation;
    int cardType;
    int enhance;
    bool nation;
    const char16_t* level;     // nullptr: hidden
    const char16_t* position;  // text of the position label (List and Detail)
    const char16_t* reinforce; // nullptr: hidden
    const char16_t* heroMark;  // nullptr: front mark hidden
    bool uniform;
  };
  const Case cases[] = {
      {"list defender", eDisplayCardType::List, 5, 1, 0, true, u"[030303]Lv.[-]12", u"DF", nullptr, nullptr, true},
      {"list reinforced", eDisplayCardType::List, 1000, 1, 2, true, u"[030303]Lv.[-]12", u"DF", u"2", nullptr, true},
      {"list hero +0", eDisplayCardType::List, 1000, 2, 0, true, u"[030303]Lv.[-]12", u"DF", nullptr, u"HERO\n", true},
      {"list hero +3", eDisplayCardType::List, 1000, 2, 3, true, u"[030303]Lv.[-]12", u"DF", nullptr, u"HERO\n'3", true},
      {"list exp card", eDisplayCardType::List, 1001, 1, 0, false, nullptr, u"", nullptr, nullptr, false},
      {"list joker", eDisplayCardType::List, 1002, 1, 0, false, nullptr, u"", nullptr, nullptr, false},
      {"detail hero +3", eDisplayCardType::Detail, 30, 2, 3, true, u"[030303]Lv.[-]12", u"DF", nullptr, u"HERO\n'3", true},
      {"slot defender", eDisplayCardType::Slot, 3, 1, 0, true, u"12", nullptr, nullptr, nullptr, true},
      {"slot hero +3", eDisplayCardType::Slot, 3, 2, 3, true, u"12", nullptr, u"3", nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CardRow row;
    row.formation = c.formation;
    row.cardType = c.cardType;
    row.enhance = c.enhance;
    KVTCtrlCard* card = Bound(c.type, row);
    // Binding renames the scene object after the card's ID, which is 1 in a default row.
    EXPECT_EQ(card->sceneObject()->name(), "1");
    EXPECT_EQ(Shown(card->m_sprNation.Get()), c.nation);
    if (c.nation) { EXPECT_EQ(card->m_sprNation->spriteName, "7"); }  // the player row's nation
    EXPECT_EQ(Shown(card->m_lblLevel.Get()), c.level != nullptr);
    if (c.level) { EXPECT_EQ(card->m_lblLevel->text, c.level); }
    // A null position means the label is not compared in this row, unlike the empty text expected
    // of experience and joker cards.
    if (c.position) { EXPECT_EQ(card->m_lblPosition->text, c.position); }
    EXPECT_EQ(Shown(card->m_lblReinforce.Get()), c.reinforce != nullptr);
    if (c.reinforce) { EXPECT_EQ(card->m_lblReinforce->text, c.reinforce); }
    // The mark checks run just for cards that were given a front mark, so the pointer has to be
    // tested first.
    if (card->m_sprMarkFront) {
      EXPECT_EQ(Shown(card->m_sprMarkFront.Get()), c.heroMark != nullptr);
      EXPECT_EQ(card->m_sprMark->spriteName, "iconSet_mark3");
      if (c.heroMark) {
        EXPECT_EQ(card->m_sprMarkFront->spriteName, "iconSet_mark10");
        EXPECT_EQ(card->m_sprMarkFront->sceneObject()->FindChild("lblCardType")->GetComponent<engine::ui::TextLabel>()->text,
                  c.heroMark);
      }
    }
    if (c.type == eDisplayCardType::Slot) { EXPECT_EQ(Shown(card->sceneObject()->FindChild("Hero")), c.cardType == 2); }
    EXPECT_EQ(Shown(card->m_sprUniform.Get()), c.uniform);
    EXPECT_FALSE(Shown(card->m_btnDetail.Get()));
  }
}

TEST_F(CardWidget, BindingStoresTheRecord) {
  CardRow row;
  row.id = 77;
  row.formation = 12;
  row.grade = 4;
  row.level = 30;
  // Equal to the level above, which is what makes IsMaxLevel true.
  row.maxLevel = 30;
  row.position = 3;
  // Grade 4 and base player 123 in one number; the name and the portrait are both looked up
  // through the base player.
  row.license = 40123;
  row.locking = 1;
  row.name = u"";  // the base player's name from the string table
  KVTCtrlCard* card = Bound(eDisplayCardType::List, row);
  EXPECT_EQ(card->GetID(), 77);
  EXPECT_EQ(card->GetGrade(), 4);
  EXPECT_EQ(card->GetPosition(), eKVTPosition::ST);
  EXPECT_EQ(card->GetFixedFormation(), static_cast<eKVTFormation>(12));
  EXPECT_TRUE(card->IsMaxLevel());
  EXPECT_TRUE(card->IsLock());
  EXPECT_TRUE(Shown(card->m_sprLock.Get()));
  EXPECT_EQ(card->m_lblGrade->text, u"\u2605\u2605\u2605\u2605");
  EXPECT_EQ(card->m_sprState->color, manager->m_PositionColor[3]);
  EXPECT_EQ(card->m_lblPosition->color, manager->m_PositionColor[3]);
  EXPECT_EQ(card->GetName(), u"Base Name");
  // No portrait of base player 123 in the atlas.
  EXPECT_EQ(card->m_sprPicture->spriteName, "10000");
  // Resets the stored ID to -1 but does not touch the labels, so a cleared card goes on showing
  // its old look until it is bound again.
  card->Clear();
  EXPECT_EQ(card->GetID(), -1);
  EXPECT_EQ(card->m_lblGrade->text, u"\u2605\u2605\u2605\u2605");  // the look stays
}

// The column's numbers are not consecutive: 11 and 12 stand for experience and joker cards, so a
// plain count through the types would misread them.
TEST_F(CardWidget, TheCardTypeColumnReadsAsEveryCardType) {
  const std::pair<int, eKVTCardType> types[] = {{0, eKVTCardType::None},   {1, eKVTCardType::Normal},
                                                {2, eKVTCardType::Hero},   {11, eKVTCardType::Exp},
                                                {12, eKVTCardType::Jorker}};
  for (const auto& [column, type] : types) {
    CardRow row;
    row.cardType = column;
    EXPECT_EQ(Bound(eDisplayCardType::List, row)->GetCardType(), type) << column;
  }
}

TEST_F(CardWidget, CopyPlayerDataOutsideTheListBindsNothing) {
  SetPlayers({CardRow{}});
  KVTCtrlCard* card = Card(eDisplayCardType::Detail);
  // With one player in the list, -1 lies just below the valid range and 1 just above it. An ID of
  // -1 marks a card with nothing bound.
  for (int index : {-1, 1}) {
    card->CopyPlayerData(eDisplayCardType::Detail, index);
    EXPECT_EQ(card->GetID(), -1) << index;
  }
  card->CopyPlayerData(eDisplayCardType::Detail, 0);
  EXPECT_EQ(card->GetID(), 1);
  EXPECT_EQ(card->GetDisCardType(), eDisplayCardType::Detail);
}

// Grade 0 (and a grade past the colour table) take the nearest colour, never one outside it.
TEST_F(CardWidget, GradeColoursStayInsideTheTable) {
  struct Case {
    int grade;
    size_t element;
  };
  // The element is grade - 1, held within the table: 5 reads element 4, 0 would give -1 and is
  // raised to 0, and 9 takes the last element. The background table is read with the same element,
  // so it needs to be as long as the grade table.
  for (const Case c : {Case{0, 0}, Case{1, 0}, Case{5, 4}, Case{9, manager->m_GradeColor.size() - 1}}) {
    CardRow row;
    row.grade = c.grade;
    KVTCtrlCard* card = Bound(eDisplayCardType::Detail, row);
    EXPECT_EQ(card->m_sprSkin1->color, manager->m_GradeColor[c.element]) << c.grade;
    EXPECT_EQ(card->m_sprBack->color, manager->m_GradeBGColor[c.element]) << c.grade;
    KVTCtrlCard* hero = Card(eDisplayCardType::Slot);
    // Makes the same row a hero, since the tween whose start colour is checked sits under the slot
    // card's Hero object.
    row.cardType = 2;
    hero->SetPlayerData(eDisplayCardType::Slot, *kvt::test::MakePlayer(row));
    EXPECT_EQ(hero->sceneObject()->Find("Hero/sprBG")->GetComponent<engine::ui::ColorTween>()->from,
              manager->m_GradeColor[c.element])
        << c.grade;
  }
}

TEST_F(CardWidget, DetailStarsAndDecorations) {
  // Runs from no star to six. The first light joins at grade 4 and the second at grade 5.
  for (int grade = 0; grade <= 6; ++grade) {
    CardRow row;
    row.grade = grade;
    KVTCtrlCard* card = Bound(eDisplayCardType::Detail, row);
    int stars = 0;
    for (const auto& star : card->m_trmGrade->children()) stars += star->IsActive();
    EXPECT_EQ(stars, grade);
    EXPECT_EQ(Shown(card->m_trmLightDeco[0].Get()), grade > 3);
    EXPECT_EQ(Shown(card->m_trmLightDeco[1].Get()), grade > 4);
    EXPECT_FALSE(Shown(card->m_sprBack2.Get()));
  }
}

TEST_F(CardWidget, TrainingCountdownEndsInTheFrameTheEndPasses) {
  KVTCtrlCard* card = InTraining(1);
  // Despite its name, the field holds the world time at which training ends, not a number of
  // seconds left; it goes back to 0 once the end has passed.
  const float end = card->m_fTrainingRemainTime;
  EXPECT_EQ(card->m_lblState->text, PlayerText(u"training"));
  // The end time is a float while the world clock is finer, so the small margin keeps rounding
  // from adding one more pass in which the label has already changed.
  while (w->time().time < end - 1e-4) {
    EXPECT_EQ(card->m_lblState->text, PlayerText(u"training"));
    EXPECT_FALSE(Shown(card->m_btnTrainingComplete.Get()));
    w.RunFrame();
  }
  w.RunFrame();
  EXPECT_EQ(card->m_lblState->text, PlayerText(u"trainingcomplete"));
  EXPECT_TRUE(Shown(card->m_btnTrainingComplete.Get()));
  EXPECT_EQ(card->m_fTrainingRemainTime, 0);
  // A card bound after its training has ended gets element 4 instead; the countdown changes the
  // text and the button but not the colour.
  EXPECT_EQ(card->m_lblState->color, manager->m_StateColor[5]);  // keeps the colour of "training"
}

// While the card is hidden nothing updates it, so two seconds later the label still says it is
// training. The end is stored as a point in time, so one frame after the card is shown again is
// enough to finish.
TEST_F(CardWidget, TrainingCountdownRunsAgainWhenShownAgain) {
  KVTCtrlCard* card = InTraining(1);
  card->sceneObject()->SetActive(false);  // ends the countdown
  w.RunSeconds(2);
  EXPECT_EQ(card->m_lblState->text, PlayerText(u"training"));
  card->sceneObject()->SetActive(true);
  w.RunFrame();
  EXPECT_EQ(card->m_lblState->text, PlayerText(u"trainingcomplete"));
  EXPECT_TRUE(Shown(card->m_btnTrainingComplete.Get()));
}

TEST_F(CardWidget, TrainingCompleteMarksAPropertyOnlyChange) {
  CardRow row;
  row.formation = 999;
  KVTCtrlCard* card = Bound(eDisplayCardType::List, row);
  // Asserts instead of expecting, as the flag below would mean nothing if the tap had not reached
  // the button.
  ASSERT_TRUE(engine::ui::InputRouter::TapNow(card->m_btnTrainingComplete.Get()));
  // Reading the flag this way also clears it, so it does not stay set for later tests.
  EXPECT_TRUE(KVTCardManager::bChangedJustProperty);
}

// The preview takes a grade, an enhancement and a switch for the level text: true shows 30 in
// place of the bound level, false shows the bound 45. Unlike a normal binding, it writes the
// enhancement into both the reinforce label and the hero's front mark, and it paints the back with
// the grade colour, element 2 for grade 3.
TEST_F(CardWidget, PreviewOfAGrowth) {
  CardRow row;
  row.level = 45;
  row.grade = 2;
  row.cardType = 2;
  KVTCtrlCard* card = Bound(eDisplayCardType::Detail, row);
  card->SetVirtualPlayer(3, 0, true);
  EXPECT_EQ(card->m_lblLevel->text, u"[030303]Lv.[-]30");
  EXPECT_EQ(card->m_sprMark->spriteName, "iconSet_mark3");
  EXPECT_EQ(card->m_sprBack->color, manager->m_GradeColor[2]);  // not the background colour
  EXPECT_FALSE(Shown(card->m_lblReinforce.Get()));
  card->SetVirtualPlayer(3, 2, false);
  EXPECT_EQ(card->m_lblLevel->text, u"[030303]Lv.[-]45");
  EXPECT_EQ(card->m_lblReinforce->text, u"2");
  EXPECT_EQ(card->m_sprMarkFront->sceneObject()->FindChild("lblCardType")->GetComponent<engine::ui::TextLabel>()->text,
            u"HERO\n'2");
  EXPECT_EQ(card->GetGrade(), 2);  // stored fields stay as bound
  EXPECT_EQ(card->GetLevel(), 45);
}

// Roles without an icon hide the sprite, but GetRollPosition still returns them, so a missing icon
// does not mean that the card has no role.
TEST_F(CardWidget, RoleIconOfSlotCards) {
  struct Case {
    eKVTRollPos role;
    const char* sprite;  // nullptr: hidden
  };
  const Case cases[] = {{eKVTRollPos::Captain, "iconSet_roll_Captine"},
                        {eKVTRollPos::Striker, "iconSet_roll_Striker"},
                        {eKVTRollPos::PlayMaker, "iconSet_roll_Playmaker"},
                        {eKVTRollPos::ThrowerLeft, nullptr},
                        {eKVTRollPos::CornerKickerRight, nullptr},
                        {eKVTRollPos::None, nullptr}};
  for (const Case& c : cases) {
    KVTCtrlCard* card = Card(eDisplayCardType::Slot);
    // Comes before SetPlayerData, which is where the icon is chosen.
    card->SetRollPosition(c.role);
    EXPECT_EQ(card->GetRollPosition(), c.role);
    card->SetPlayerData(eDisplayCardType::Slot, *kvt::test::MakePlayer(CardRow{}));
    EXPECT_EQ(Shown(card->m_sprCaptine.Get()), c.sprite != nullptr) << static_cast<int>(c.role);
    if (c.sprite) { EXPECT_EQ(card->m_sprCaptine->spriteName, c.sprite); }
  }
}

TEST_F(CardWidget, FocusShowsTheDetailButton) {
  KVTCtrlCard* card = Bound(eDisplayCardType::List, CardRow{});
  // The check mark is switched on by hand to show that the two directions differ: gaining focus
  // leaves it alone, while losing focus turns it off together with the detail button.
  engine::SceneObject* check = card->sceneObject()->FindChild("sprCheckMark");
  check->SetActive(true);
  card->Focus(true);
  EXPECT_TRUE(Shown(card->m_btnDetail.Get()));
  EXPECT_TRUE(check->IsActive());
  card->Focus(false);
  EXPECT_FALSE(Shown(card->m_btnDetail.Get()));
  EXPECT_FALSE(check->IsActive());
  card->SetChanged(true);
  EXPECT_TRUE(Shown(card->m_sprChanged.Get()));
}

// The longer of the two bars is the change bar, so the stretch between them is the amount of
// change. For a loss the base bar shrinks to the new value and the change bar stays at the old
// one: 60 - 10 gives 0.5 and 0.6. For a gain the base bar stays at 0.6 and the change bar reaches
// 0.7.
TEST(AbilityGauge, BarsByChange) {
  kvt::test::TestWorld w(std::filesystem::path{});
  engine::SceneObject* obj = w->CreateObject("Gauge");
  auto* gauge = obj->AddComponent<KVTCtrlAbiltySlider>();
  gauge->m_sliderBase = w->CreateObject("Base", obj)->AddComponent<engine::ui::ProgressBar>();
  gauge->m_sliderChange = w->CreateObject("Change", obj)->AddComponent<engine::ui::ProgressBar>();
  gauge->m_sprChange = gauge->m_sliderChange->sceneObject()->AddComponent<engine::ui::SheetImage>();
  struct Case {
    int base, change, max;
    bool useColor;
    float baseBar;
    bool changeShown;
    // -1 is a filler for the case without change, in which the bar is hidden and its value is not
    // compared.
    float changeBar;
    engine::Color fill;
  };
  // Differs from both fill colours, so finding it afterwards shows that SetValue left the sprite's
  // colour alone.
  const engine::Color keep{0.5f, 0.5f, 0.5f, 1};
  const Case cases[] = {
      {60, -10, 100, true, 0.5f, true, 0.6f, {0, 0.45f, 1, 1}},
      {60, 10, 100, true, 0.6f, true, 0.7f, {1, 0.27f, 0, 1}},
      {60, 0, 100, true, 0.6f, false, -1, keep},
      {60, 10, 100, false, 0.6f, true, 0.7f, keep},
  };
  for (const Case& c : cases) {
    // The gauge is shared by all the cases, so the colour of the previous one has to be undone
    // here.
    gauge->m_sprChange->color = keep;
    gauge->SetValue(c.base, c.change, c.max, c.useColor);
    EXPECT_FLOAT_EQ(gauge->m_sliderBase->value(), c.baseBar) << c.change;
    EXPECT_EQ(gauge->m_sliderChange->sceneObject()->IsActive(), c.changeShown) << c.change;
    if (c.changeShown) { EXPECT_FLOAT_EQ(gauge->m_sliderChange->value(), c.changeBar) << c.change; }
    EXPECT_EQ(gauge->m_sprChange->color, c.fill) << c.change;
  }
}

}  // namespace
