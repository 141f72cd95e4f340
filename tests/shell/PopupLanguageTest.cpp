// The language picker through taps: its rows (current language first), the pick, Apply
// (every localized label follows, "Option.inl" keeps the choice) and Apply with nothing picked.
#include <fstream>
#include <sstream>

#include "ShellFixture.h"
#include "data/KVTLocalLabel.h"
#include "shell/KVTCtrlPopupLanguage.h"

namespace kvt::test {
namespace {

namespace ui = engine::ui;

// The tests show the picker, let one frame fill its rows, tap a row and Apply, and then compare
// the current language, the labels, the option file and what is still shown. Picking a row changes
// only the picker's selection; Apply sets the language, writes the file and hides the picker. The
// frame between showing and tapping matters, because before it there are no rows and nothing is
// selected.
class PopupLanguage : public ShellFixture {
 protected:
  // The rows below this path are named by number: "0" is the current language and the others are
  // the language's value plus one, so JPN, which is 3, is row "4" unless it is current.
  static constexpr const char* kRows = "ScreenRoot/KVTCtrlManager/PopupLanguage/lstLanguage/View/Grid/";

  void SetUp() override {
    tw.RunFrame();
    KVTDataManager::SetCurrentLang(eDataString::ENG);
  }
  KVTCtrlPopupLanguage* picker() { return cm()->GetCtrl<KVTCtrlPopupLanguage>(eCtrl::PopupLanguage); }
  void Open() {
    cm()->SetShown(eCtrl::PopupLanguage, true);
    tw.RunFrame();  // the reserved update fills it
  }
  bool BlockerShown() {
    engine::SceneObject* blocker = picker()->sceneObject()->FindChild("Collider");
    // Destruction takes effect at the end of the frame, so a blocker that was just removed can
    // still be found as a child. One that is marked counts as gone.
    return blocker && blocker->IsActive() && !blocker->IsMarkedForDestroy();
  }
  bool ApplyEnabled() { return picker()->m_btnSelect->isEnabled(); }
  // A missing file gives an empty string, not an error, so a test for its absence has to ask the
  // file system.
  std::string OptionFile() {
    std::ifstream in(tw.dataDir() / "Option.inl");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(PopupLanguage, ListsTheCurrentLanguageFirstThenTheOtherOfferedOnes) {
  Open();
  std::vector<std::string> names;
  std::vector<std::u16string> titles;
  std::vector<std::string> flags;
  // Names, titles and flags are collected in one pass over the laid-out order, so equal positions
  // in the three lists belong to the same row.
  for (engine::SceneObject* row : picker()->m_ctrlView->m_grid->LaidOutChildren()) {
    names.push_back(row->name());
    titles.push_back(row->FindChild("lblTitle")->GetComponent<ui::TextLabel>()->text);
    flags.push_back(row->FindChild("sprFlag")->GetComponent<ui::SheetImage>()->spriteName);
  }
  // "2" is missing because ENG, whose value is 1, is current and stands first as "0".
  EXPECT_EQ(names, (std::vector<std::string>{"0", "1", "3", "4", "5", "6"}));
  EXPECT_EQ(titles, (std::vector<std::u16string>{u"English", u"한국어", u"简体中文", u"日本語", u"Português",
                                                 u"Bahasa Indonesia"}));
  EXPECT_EQ(flags, (std::vector<std::string>{"38", "1", "2", "6", "47", "62"}));
  // Filling the rows selects the current language, which is why Apply is enabled without a tap.
  EXPECT_EQ(picker()->GetSelected(), static_cast<int>(eDataString::ENG));
  EXPECT_TRUE(ApplyEnabled());
  EXPECT_TRUE(BlockerShown());
}

TEST_F(PopupLanguage, PickingJapaneseAndApplyingRelabelsAndWritesTheOptionFile) {
  std::vector<KVTLocalLabel*> labels;
  for (const char* name : {"a", "b"}) {
    // The label is made inactive so that its key is in place when activation refreshes it.
    engine::SceneObject* o = tw->CreateObject(name, nullptr, false);
    o->AddComponent<ui::TextLabel>();
    auto* l = o->AddComponent<KVTLocalLabel>();
    l->m_LanguageCategory = u"language";
    l->m_LanguageKey = u"Title";
    o->SetActive(true);
    labels.push_back(l);
  }
  Open();
  Tap(std::string(kRows) + "4");  // JPN
  EXPECT_EQ(picker()->GetSelected(), static_cast<int>(eDataString::JPN));
  EXPECT_EQ(KVTDataManager::GetCurrentLang(), eDataString::ENG);  // not before Apply
  Tap("ScreenRoot/KVTCtrlManager/PopupLanguage/btnApply");
  EXPECT_EQ(KVTDataManager::GetCurrentLang(), eDataString::JPN);
  for (auto* l : labels) EXPECT_EQ(l->label->text, u"日本語");
  // The first field of the file is the language's value, 3 for JPN.
  EXPECT_EQ(OptionFile().substr(0, 2), "3,");
  EXPECT_TRUE(picker()->IsChanged());
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupLanguage));
  EXPECT_FALSE(BlockerShown());

  // Shown again: the rows are rebuilt with Japanese first.
  Open();
  tw.RunFrame();  // the old rows go at the end of the frame
  std::vector<std::string> names;
  for (engine::SceneObject* row : picker()->m_ctrlView->m_grid->LaidOutChildren()) names.push_back(row->name());
  // Now "4" is missing, since Japanese became "0", and English is back under its own number "2".
  EXPECT_EQ(names, (std::vector<std::string>{"0", "1", "2", "3", "5", "6"}));
  // Showing the picker again does not reset the flag set by the earlier Apply.
  EXPECT_TRUE(picker()->IsChanged());
}

TEST_F(PopupLanguage, ApplyWithNothingPickedDoesNothing) {
  cm()->SetShown(eCtrl::PopupLanguage, true);  // not yet filled: nothing picked
  ASSERT_EQ(picker()->GetSelected(), -1);
  // The handler is called directly: a tap would run a frame, which fills the rows and selects the
  // current language, and the case of -1 would be lost.
  picker()->OnClickApply();
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupLanguage));
  EXPECT_FALSE(picker()->IsChanged());
  EXPECT_EQ(KVTDataManager::GetCurrentLang(), eDataString::ENG);
  EXPECT_FALSE(std::filesystem::exists(tw.dataDir() / "Option.inl"));
}

}  // namespace
}  // namespace kvt::test
