// The two help popups through the calls a user makes: the tip popup's right-to-left step on the
// shown tip, and the manual popup's titles and content lines from the manual table.
#include "ShellFixture.h"
#include "data/KVTLocalLabel.h"
#include "engine/text/Text.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCheckboxOption.h"
#include "shell/KVTCtrlPopupManual.h"
#include "shell/KVTCtrlPopupTip.h"

namespace kvt::test {
namespace {

namespace ui = engine::ui;

TEST_F(ShellFixture, TipPopupMirrorsTheShownTipsLocalizedLabelsUnderIri) {
  tw.RunFrame();
  const std::string tips = std::string(kCtrlRoot) + "PopupTip/tipRoot/";
  ui::TextLabel* gp = tw.Find(tips + "3.GP/lblTip")->GetComponent<ui::TextLabel>();
  ui::TextLabel* sp = tw.Find(tips + "4.SP/lblTip")->GetComponent<ui::TextLabel>();
  // Both labels start at the same pivot, so only the mirroring step can set them apart.
  // SetPopup(3) shows the tip whose object name starts with 3, and 4.SP serves as the untouched
  // control.
  gp->pivot = sp->pivot = ui::Pivot::Left;
  KVTDataManager::SetCurrentLang(eDataString::IRI);
  cm()->GetCtrl<KVTCtrlPopupTip>(eCtrl::PopupTip)->SetPopup(3);
  EXPECT_EQ(gp->pivot, ui::Pivot::Right);
  EXPECT_EQ(sp->pivot, ui::Pivot::Left);  // not the shown tip
  KVTDataManager::SetCurrentLang(eDataString::ENG);
}

// The level goes into iTitle: 0 makes a content line, 1 and 2 make titles, and 7 is left out of
// the title list. Only the English text is filled in, so tests using these rows need ENG as the
// current language, which SetUp selects.
sDataManual Row(int category, int level, std::u16string text) {
  sDataManual row;
  row.iCategory = category;
  row.iTitle = level;
  row.szString[static_cast<size_t>(eDataString::ENG)] = std::move(text);
  return row;
}

class ManualPopup : public ShellFixture {
 protected:
  static constexpr const char* kPopup = "ScreenRoot/KVTCtrlManager/PopupManual";

  void SetUp() override {
    tw.RunFrame();
    KVTDataManager::SetCurrentLang(eDataString::ENG);
  }
  KVTCtrlPopupManual* manual() { return tw.Find(kPopup)->GetComponent<KVTCtrlPopupManual>(); }
  // Creates the table even when no rows are passed, and replaces an earlier one. A test of the
  // state without a table must therefore not call this at all.
  void Fill(std::initializer_list<sDataManual> rows) {
    dm()->m_mapManual.emplace();
    for (const sDataManual& row : rows) dm()->m_mapManual->Add(row.iCategory, row);
  }
  void Open(int category) {
    manual()->SetPopup(category);
    tw.RunFrame();  // the reserved update fills it
  }
  // Returns row names, which are the category numbers as text. A row that was removed can stay
  // among the children until its frame ends, so inactive and removed rows are both skipped.
  std::vector<std::string> Titles() {
    std::vector<std::string> names;
    KVTCtrlList* list = manual()->m_ctrlViewTitle.Get();
    for (int i = 0; i < list->GetChildCount(); ++i)
      if (engine::SceneObject* row = list->GetChild(i); row->IsActive() && !KVTGridExtention::IsRemoved(row))
        names.push_back(row->name());
    return names;
  }
  // The content list keeps its 30 rows whatever is shown, so the active ones tell how many lines
  // are in use. The text comes back as displayed, with its colour tags and closing newline.
  std::vector<std::u16string> Lines() {
    std::vector<std::u16string> lines;
    KVTCtrlList* list = manual()->m_ctrlViewContent.Get();
    for (int i = 0; i < list->GetChildCount(); ++i)
      if (engine::SceneObject* row = list->GetChild(i); row->IsActive())
        lines.push_back(row->GetComponent<KVTCtrlPopupManual::ItemChat>()->m_lblOutput->text);
    return lines;
  }
  // Looked up by path on each call because closing may destroy the object. One that is marked for
  // destruction but still found counts as gone.
  bool BlockerShown() {
    engine::SceneObject* blocker = tw->FindObject(std::string(kPopup) + "/Collider");
    return blocker && blocker->IsActive() && !blocker->IsMarkedForDestroy();
  }
};

TEST_F(ManualPopup, WithoutAManualTableShowsNoTitlesAndNoLinesAndStillCloses) {
  Open(20000);
  EXPECT_TRUE(manual()->sceneObject()->IsShown());
  EXPECT_TRUE(BlockerShown());
  EXPECT_TRUE(Titles().empty());
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(manual()->m_ctrlViewContent->GetChildCount(), 30);  // the line rows, made once
  Tap(std::string(kPopup) + "/btnExit");
  EXPECT_FALSE(manual()->sceneObject()->IsShown());
  EXPECT_FALSE(BlockerShown());
}

TEST_F(ManualPopup, OpensOnTheTitleWithItsCategorysLinesAndATapSwitchesTitles) {
  // The rows cover both edges of a category's range: opening 20000 takes 20001 through 29999 but
  // neither 10001 nor 30001. 20100 lies inside that range too, yet its level of 2 makes it a title
  // and not a line.
  Fill({Row(10000, 1, u"Basics"), Row(20001, 0, u"Pick a formation."), Row(10001, 0, u"Welcome."),
        Row(20000, 1, u"Squad"), Row(20002, 0, u"※ Five subs at most."), Row(20100, 2, u"Formations"),
        Row(29999, 0, u"Last squad line."), Row(30001, 0, u"Another title's line."), Row(20200, 7, u"Bad level")});
  Open(20000);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"10000", "20000", "20100"}));  // table order, bad level left out
  EXPECT_EQ(tw.Find(std::string(kPopup) + "/TitleList/View/Grid/20100/lblTitle")->GetComponent<ui::TextLabel>()->text,
            u"Formations");
  KVTCheckbox* group = manual()->m_ctrlViewTitle->m_checkbox.Get();
  EXPECT_EQ(group->kSelected()->name(), "20000");
  EXPECT_TRUE(group->kSelected()->GetComponent<KVTCheckboxOption>()->IsCheckMarkShown());
  // Each line gets a newline at its end, and the one that begins with ※ is also wrapped in a
  // colour tag.
  EXPECT_EQ(Lines(), (std::vector<std::u16string>{u"Pick a formation.\n", u"[00FFFF]※ Five subs at most.[-]\n",
                                                  u"Last squad line.\n"}));

  Tap(std::string(kPopup) + "/TitleList/View/Grid/10000");
  // The lines are read one frame after the tap, as in Open. Three lines were shown before and
  // category 10000 has one, so the rows left over must have been switched off.
  tw.RunFrame();
  EXPECT_EQ(group->kSelected()->name(), "10000");
  EXPECT_EQ(Lines(), (std::vector<std::u16string>{u"Welcome.\n"}));
}

TEST_F(ManualPopup, LinesBeyondTheThirtiethAreDroppedAndAnUnknownCategoryShowsNone) {
  dm()->m_mapManual.emplace();
  dm()->m_mapManual->Add(50000, Row(50000, 1, u"Long"));
  for (int i = 1; i <= 35; ++i) dm()->m_mapManual->Add(50000 + i, Row(50000 + i, 0, u"line " + engine::text::FromUtf8(std::to_string(i))));
  Open(50000);
  const std::vector<std::u16string> lines = Lines();
  // Stops the test on a wrong count, since front() and back() on an empty vector are undefined.
  ASSERT_EQ(lines.size(), 30u);
  EXPECT_EQ(lines.front(), u"line 1\n");
  EXPECT_EQ(lines.back(), u"line 30\n");
  manual()->OnClickExit();

  // No row of the table belongs to 60000. The title list does not depend on the category opened,
  // so 50000 is still listed, while the 30 lines of the previous opening must disappear.
  Open(60000);
  EXPECT_EQ(Titles(), std::vector<std::string>{"50000"});
  EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace kvt::test
