// The attachment rows of a card (equipment, skill, training camp) with their ability lines and
// socket pips, and the private-tactics option selector.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CardFixture.h"
#include "club/KVTCtrlFieldItemRows.h"
#include "club/KVTCtrlTacticsButton.h"
#include "data/KVTColorManager.h"
#include "shell/KVTListCompanions.h"

namespace {

using engine::SceneObject;
using kvt::test::Shown;

// Drives the attachment rows of a card and the tactics selector without their screens: each test
// builds the widgets by hand, wires the child labels and sprites into the row's fields, calls
// SetData and reads back what the children show. The wiring has to come before SetData, which
// writes straight into those children. The equipment, skill and training rows hide themselves when
// their main value is 0. The selector is different in that it keeps a current choice and reports
// it by method name to an owner object, so its test is a sequence in which each step builds on the
// one before.
class CardRows : public kvt::test::CardFixture {
 protected:
  engine::ui::TextLabel* Label(SceneObject* parent, const char* name) {
    return w->CreateObject(name, parent)->AddComponent<engine::ui::TextLabel>();
  }
  engine::ui::SheetImage* Sprite(SceneObject* parent, const char* name) {
    return w->CreateObject(name, parent)->AddComponent<engine::ui::SheetImage>();
  }
  // Five socket pips, background and fill.
  KVTCtrlProgressIcon* Pips(SceneObject* parent) {
    // Backgrounds and fills are kept in two parallel lists, so a test can count the available
    // sockets apart from the filled ones.
    SceneObject* obj = w->CreateObject("Sockets", parent);
    auto* pips = obj->AddComponent<KVTCtrlProgressIcon>();
    for (int i = 0; i < 5; ++i) {
      pips->m_sprProgressBack.emplace_back(Sprite(obj, "back"));
      pips->m_sprProgress.emplace_back(Sprite(obj, "fill"));
    }
    return pips;
  }
  static int ShownCount(const std::vector<engine::Ref<engine::ui::SheetImage>>& sprites) {
    int n = 0;
    // IsActive gives a bool, which adds 1 for each sprite that is switched on.
    for (const auto& s : sprites) n += s->sceneObject()->IsActive();
    return n;
  }

  KVTCtrlFieldItemEquip* Equip() {
    SceneObject* obj = w->CreateObject("Equip", root);
    auto* row = obj->AddComponent<KVTCtrlFieldItemEquip>();
    row->m_sprIcon = Sprite(obj, "sprIcon");
    row->m_sprBack = Sprite(obj, "sprBack");
    row->m_lblGrade = Label(obj, "lblGrade");
    row->m_lblLevel = Label(obj, "lblLevel");
    row->m_lblTitle = Label(obj, "lblTitle");
    row->m_lblAbility = Label(obj, "lblAbility");
    row->m_ctrlSokectIcon = Pips(obj);
    return row;
  }
};

// The arguments after the item type are the wear kind (0 shirt, 1 shorts, 2 boots), the position,
// the item's grade and level, the socket and the card's grade. Colours are looked up one below the
// number for type and grade: type 1 reads element 0 and grade 2 reads element 1. The position is
// used as it is, so position 1 reads the green entry.
TEST_F(CardRows, EquipmentRow) {
  manager->m_PositionColor = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}};
  KVTColorManager::inst()->mEquipItemTypeColors = {{1, 0.5f, 0, 1}};
  KVTCtrlFieldItemEquip* row = Equip();
  // Item type 1, upper wear for defenders (position 1), grade 2, level 3: the type's grade and
  // level stats (2 + 3) go to Defense.
  row->SetData(1, 0, 1, 2, 3, 1, 5);
  EXPECT_TRUE(Shown(row));
  EXPECT_EQ(row->m_lblGrade->text, u"C");
  EXPECT_EQ(row->m_lblGrade->color, manager->m_GradeColor[1]);
  EXPECT_EQ(row->m_lblLevel->text, u"+3");
  // The type colour {1, 0.5, 0} becomes FF8000, as half of 255 is rounded up to 128, hex 80.
  EXPECT_EQ(row->m_lblTitle->text, u"[FF8000][Bronze C][-] [FF0000]+3[-] [00FF00]DF[-] Shirt");
  EXPECT_EQ(row->m_lblAbility->text, u"DEF +5.0");
  EXPECT_EQ(row->m_sprIcon->spriteName, "Icon_Item_upper");
  EXPECT_EQ(row->m_sprBack->spriteName, "Icon_ItemType1");
  EXPECT_TRUE(Shown(row->m_ctrlSokectIcon.Get()));
  EXPECT_EQ(ShownCount(row->m_ctrlSokectIcon->m_sprProgressBack), 5);  // grade 5: five sockets
  EXPECT_EQ(ShownCount(row->m_ctrlSokectIcon->m_sprProgress), 1);

  // Level 0: no level text, no red level in the title; shoes name no position.
  row->SetData(1, 2, 1, 2, 0, 0, 1);
  EXPECT_EQ(row->m_lblLevel->text, u"");
  EXPECT_EQ(row->m_lblTitle->text, u"[FF8000][Bronze C][-] Boots");
  EXPECT_EQ(row->m_sprIcon->spriteName, "Icon_Item_shoes");
  row->SetData(1, 1, 1, 2, 0, 0, 1);
  EXPECT_EQ(row->m_lblTitle->text, u"[FF8000][Bronze C][-] [00FF00]DF[-] Shorts");

  // An item grade of 0 means there is no equipment, so the row disappears although the item type
  // is still 1.
  row->SetData(1, 0, 1, 0, 0, 0, 1);
  EXPECT_FALSE(Shown(row));
}

// Socket -1 stands for no sockets and hides the pips, while 0 shows them as long as the card has a
// grade. The row itself is valid in all four cases, so the pips alone react.
TEST_F(CardRows, SocketPipsHiddenWithoutSocketOrGrade) {
  struct Case {
    int socket, grade;
    bool shown;
  };
  KVTCtrlFieldItemEquip* row = Equip();
  for (const Case c : {Case{-1, 3, false}, Case{0, 0, false}, Case{0, 3, true}, Case{2, 3, true}}) {
    row->SetData(1, 0, 1, 2, 0, c.socket, c.grade);
    EXPECT_EQ(Shown(row->m_ctrlSokectIcon.Get()), c.shown) << c.socket << " " << c.grade;
  }
}

TEST_F(CardRows, SkillRow) {
  SceneObject* obj = w->CreateObject("Skill", root);
  auto* row = obj->AddComponent<KVTCtrlFieldItemSkill>();
  row->m_sprIcon = Sprite(obj, "sprIcon");
  row->m_lblTitle = Label(obj, "lblTitle");
  row->m_lblGrade = Label(obj, "lblGrade");
  row->m_lblStat = Label(obj, "lblStat");
  // Placed beside the row under root, not inside it: this object appears when the row is hidden
  // and would vanish along with a hidden parent.
  row->m_trmDisable = w->CreateObject("Disable", root);
  // Skill 201 at level 2 on a normal card with socket 0: Attack 2 x 2, Technique 1 x 2.
  row->SetData(201, 2, 0, 1, 3);
  EXPECT_TRUE(Shown(row));
  EXPECT_FALSE(row->m_trmDisable->IsActive());
  EXPECT_EQ(row->m_sprIcon->spriteName, "iconSet_skill3");
  EXPECT_EQ(row->m_lblGrade->text, u"C");
  EXPECT_EQ(row->m_lblTitle->text, u"Aim");
  EXPECT_EQ(row->m_lblStat->text, u"ATT +4.0\nTEC +2.0");
  // A skill whose values are all 0 lists nothing.
  row->SetData(305, 1, 0, 1, 3);
  EXPECT_EQ(row->m_lblStat->text, u"");
  // Skill 0 swaps the two objects and also empties the title, so no old name is left for the next
  // time the row is shown.
  row->SetData(0, 1, 0, 1, 3);
  EXPECT_FALSE(Shown(row));
  EXPECT_TRUE(row->m_trmDisable->IsActive());
  EXPECT_EQ(row->m_lblTitle->text, u"");
}

// The second and third arguments are the amounts for the raised and the lowered ability. Both are
// passed as positive numbers and the row adds the sign, so 3 and 2 read as +3.0 and -2.0.
TEST_F(CardRows, TrainingRow) {
  SceneObject* obj = w->CreateObject("Training", root);
  auto* row = obj->AddComponent<KVTCtrlFieldItemTraining>();
  row->m_sprIcon = Sprite(obj, "sprIcon");
  row->m_lblStat = Label(obj, "lblStat");
  // Camp 1 raises Attack and lowers Defense.
  row->SetData(1, 3, 2, 0, 1, 3);
  EXPECT_EQ(row->m_lblStat->text, u"ATT +3.0\nDEF -2.0");
  EXPECT_EQ(row->m_sprIcon->spriteName, "12");
  // With both amounts at 0 the row stays visible and shows the general training text instead of an
  // empty label.
  row->SetData(1, 0, 0, 0, 1, 3);
  EXPECT_EQ(row->m_lblStat->text, PlayerText(u"training"));
  row->SetData(0, 3, 2, 0, 1, 3);
  EXPECT_FALSE(Shown(row));
}

// Receives the selector's choice.
class Chooser : public engine::Component {
 public:
  Chooser() {
    // The name must match the selector's m_MethodName, as the call is delivered by that string.
    SetHandler("OnChangeTactics", [this](const engine::CallArg& a) { chosen.push_back(std::get<int>(a)); });
  }
  std::vector<int> chosen;
};

TEST_F(CardRows, TacticsSelectorArrows) {
  SceneObject* obj = w->CreateObject("Tactics", root);
  auto* selector = obj->AddComponent<KVTCtrlTacticsButton>();
  auto* owner = w->CreateObject("Owner", root)->AddComponent<Chooser>();
  selector->m_parent = owner->sceneObject();
  selector->m_MethodName = "OnChangeTactics";
  selector->m_btnLeft = w->CreateObject("btnLeft", obj);
  selector->m_btnRight = w->CreateObject("btnRight", obj);
  selector->m_lblSelected = Label(obj, "lblSelected");
  // These are keys into the string table, which supplies Short, Mixed and Long; their number also
  // sets the highest choice.
  selector->m_strLabelParam = {u"opt_a", u"opt_b", u"opt_c"};

  // Choices count from 1, so an arrow is hidden at 1 on the left and at 3 on the right. The rows
  // share one selector and have to run in this order.
  struct Step {
    void (*act)(KVTCtrlTacticsButton*);
    int current;
    bool left, right;
    const char16_t* label;
  };
  const Step steps[] = {
      {[](KVTCtrlTacticsButton* s) { s->SetSelected(1); }, 1, false, true, u"[FFFFFF]Short[-]"},
      {[](KVTCtrlTacticsButton* s) { s->OnClickLeft(); }, 1, false, true, u"[FFFFFF]Short[-]"},
      {[](KVTCtrlTacticsButton* s) { s->OnClickRight(); }, 2, true, true, u"[FFFFFF]Mixed[-]"},
      {[](KVTCtrlTacticsButton* s) { s->OnClickRight(); }, 3, true, false, u"[FFFFFF]Long[-]"},
      {[](KVTCtrlTacticsButton* s) { s->OnClickRight(); }, 3, true, false, u"[FFFFFF]Long[-]"},
      {[](KVTCtrlTacticsButton* s) { s->SetSelected(0); }, 3, true, false, u"[FFFFFF]Long[-]"},
  };
  for (const Step& s : steps) {
    s.act(selector);
    EXPECT_EQ(selector->m_iCurSelected, s.current);
    EXPECT_EQ(selector->m_btnLeft->IsActive(), s.left);
    EXPECT_EQ(selector->m_btnRight->IsActive(), s.right);
    EXPECT_EQ(selector->m_lblSelected->text, s.label);
  }
  // Calls past the ends sent nothing.
  EXPECT_EQ(owner->chosen, (std::vector<int>{1, 2, 3}));
}

}  // namespace
