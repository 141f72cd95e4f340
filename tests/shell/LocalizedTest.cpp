// The localized widgets: registration and the refresh at every language change, the five
// components, the font rule, and the right-to-left mirroring and re-wrapping of labels; the
// back button's title and the message popup's content through them.
#include "ShellFixture.h"
#include "data/KVTLocalLabel.h"
#include "data/KVTLocalTextMesh.h"
#include "engine/text/Text.h"

namespace kvt::test {
namespace {

namespace ui = engine::ui;

// The tests create localized components on hidden objects, fill their fields and only then show
// them, because the first refresh comes with activation. From there KVTDataManager::SetCurrentLang
// drives everything: it changes the one language the components share and refreshes the registered
// ones, and the tests read the result back from the widget. The label tests for pivot and wrapping
// call UpdateAlignRight themselves after setting the text. The last two tests reach the same
// behaviour through the shell, by entering a panel and by opening a message popup.
class Localized : public ShellFixture {
 protected:
  // Each test starts in ENG; one that needs another language must set it before making the
  // components whose first refresh it checks.
  void SetUp() override {
    tw.RunFrame();
    KVTDataManager::SetCurrentLang(eDataString::ENG);
  }
  // A shown object with `T` (and the widget W it localizes) made at once.
  template <class T, class W = void>
  T* Make(const std::string& name, const std::function<void(T*)>& setUp = {}) {
    // The false keeps the object inactive, so setUp can still set keys, names or fonts. Were it
    // active, the component would refresh before its fields are filled.
    engine::SceneObject* o = tw->CreateObject(name, nullptr, false);
    // The widget goes on before T and before setUp, since T works on the widget of its own object
    // and some setUp functions look it up with GetComponent.
    if constexpr (!std::is_void_v<W>) o->AddComponent<W>();
    T* c = o->AddComponent<T>();
    if (setUp) setUp(c);
    o->SetActive(true);
    return c;
  }
  KVTLocalLabel* TitleLabel(const std::string& name) {
    return Make<KVTLocalLabel, ui::TextLabel>(name, [](KVTLocalLabel* l) {
      l->m_LanguageCategory = u"language";
      l->m_LanguageKey = u"Title";
    });
  }
  // A label under IRI with a 16 px font (8 px a glyph), laid out `width` wide.
  KVTLocalLabel* WrapLabel(int width, std::u16string text, ui::Pivot pivot = ui::Pivot::Left) {
    // No category or key is set, so the label has no string of its own to load and the text given
    // below is kept. The caller sets IRI beforehand, or switches to it afterwards.
    auto* local = Make<KVTLocalLabel, ui::TextLabel>("Wrapped");
    ui::TextLabel* l = local->label.Get();
    l->width = width;
    l->fontSize = 16;
    l->overflowMode = ui::Overflow::ResizeHeight;
    l->pivot = pivot;
    // The text arrives after the first refresh, so the test has to call UpdateAlignRight to have
    // it laid out.
    l->text = std::move(text);
    return local;
  }
};

TEST_F(Localized, LanguageChangeRelabelsEveryRegisteredLabel) {
  std::vector<KVTLocalLabel*> labels{TitleLabel("a"), TitleLabel("b"), TitleLabel("c")};
  for (auto* l : labels) EXPECT_EQ(l->label->text, u"English");  // refreshed at creation
  tw->DestroyAtOnce(labels[1]->sceneObject());    // stays registered, skipped
  KVTDataManager::SetCurrentLang(eDataString::JPN);
  EXPECT_EQ(labels[0]->label->text, u"日本語");
  EXPECT_EQ(labels[2]->label->text, u"日本語");
  EXPECT_EQ(labels[2]->originText, u"日本語");
  // The count is compared with the size of the map rather than with 3, so labels registered
  // elsewhere do not matter. The destroyed label must still be in both.
  EXPECT_EQ(KVTDataManager::localCnt, static_cast<int>(KVTDataManager::m_mapLocalLabel->size()));
}

TEST_F(Localized, TextMeshHolderTakesItsMeshAndRendererAndNeverRegisters) {
  // Taken before the holder exists, so the comparison after the language change shows that neither
  // its activation nor the refresh registered it.
  const int registered = KVTDataManager::localCnt;
  engine::SceneObject* o = tw->CreateObject("Caption", nullptr, false);
  auto* mesh = o->AddComponent<ui::TextMesh>();
  mesh->text = u"Kick-off";
  auto* render = o->AddComponent<ui::MeshRenderer>();
  auto* holder = o->AddComponent<KVTLocalTextMesh>();
  // Adding the component is not enough: the mesh and the renderer are looked up on activation, so
  // the reference is still empty here.
  EXPECT_FALSE(holder->mesh);
  o->SetActive(true);
  EXPECT_EQ(holder->mesh.Get(), mesh);
  EXPECT_EQ(holder->render.Get(), render);
  KVTDataManager::SetCurrentLang(eDataString::JPN);
  EXPECT_EQ(mesh->text, u"Kick-off");
  EXPECT_EQ(KVTDataManager::localCnt, registered);

  auto* bare = Make<KVTLocalTextMesh>("NoMesh");  // an object without a mesh holds none
  EXPECT_FALSE(bare->mesh);
  EXPECT_FALSE(bare->render);
}

// A label without a custom font, or with the "Single" one, gets the font of the language. A font
// made of several names is kept under ENG, but IRI replaces even that one.
TEST_F(Localized, LabelWithoutKeyKeepsItsTextAndTakesTheLanguageFont) {
  dm()->mNormalFont[static_cast<size_t>(eDataString::ENG)] = "EngFont";
  dm()->mNormalFont[static_cast<size_t>(eDataString::IRI)] = "IriFont";
  ui::Font* several = ui::Font::Create("Several", {"A", "B"});
  struct Case {
    ui::Font* font;
    eDataString lang;
    std::string expected;
  };
  const Case cases[] = {
      {nullptr, eDataString::ENG, "EngFont"},
      {ui::Font::Get("Single"), eDataString::ENG, "EngFont"},
      {several, eDataString::ENG, "Several"},
      {several, eDataString::IRI, "IriFont"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // The language is set before the label is made, because the check relies on the refresh at
    // activation and no change of language follows it.
    KVTDataManager::SetCurrentLang(c.lang);
    auto* local = Make<KVTLocalLabel, ui::TextLabel>("Font", [&c](KVTLocalLabel* l) {
      auto* label = l->sceneObject()->GetComponent<ui::TextLabel>();
      label->text = u"kept";
      label->customFont = c.font;
    });
    EXPECT_EQ(local->label->text, u"kept");
    EXPECT_EQ(local->label->font()->name(), c.expected);
  }
}

TEST_F(Localized, SpriteEnableListAndFunctionFollowTheLanguage) {
  auto* sprite = Make<KVTLocalSprite, ui::SheetImage>("Sprite", [](KVTLocalSprite* s) { s->m_szName = {"kor", "eng"}; });
  // Under ENG, which is 1, enable[1] is false and the object hides itself at once. It has to go on
  // receiving refreshes while hidden, or CHN could not show it again below.
  auto* shown = Make<KVTLocalEnable>("Enable", [](KVTLocalEnable* e) { e->enable = {true, false, true}; });
  auto* list = Make<KVTLocalList, ui::DropDownList>("List", [](KVTLocalList* l) {
    l->szCategory = u"language";
    l->szKey = {u"Title", u"Title"};
  });
  struct Receiver : engine::Component {
    int calls = 0;
    // The message is matched by name, so this string must equal the one KVTLocalFunction sends to
    // its eventReceiver.
    Receiver() { Handle("OnSelectionChange", &Receiver::Call); }
    void Call() { ++calls; }
  };
  auto* receiver = tw->CreateObject("Receiver")->AddComponent<Receiver>();
  Make<KVTLocalFunction>("Function", [receiver](KVTLocalFunction* f) { f->eventReceiver = receiver->sceneObject(); });
  // The first call comes from the activation itself, before any change of language; the switch to
  // CHN then makes it 2.
  EXPECT_EQ(receiver->calls, 1);

  KVTDataManager::SetCurrentLang(eDataString::CHN);
  EXPECT_EQ(sprite->sprite->spriteName, "eng");      // 2 names: element 1
  EXPECT_TRUE(shown->sceneObject()->IsActive());     // enable[2]
  EXPECT_EQ(list->popupList->items, (std::vector<std::u16string>{u"简体中文", u"简体中文"}));
  EXPECT_EQ(list->popupList->value(), u"简体中文");
  EXPECT_EQ(receiver->calls, 2);

  KVTDataManager::SetCurrentLang(eDataString::KOR);
  EXPECT_EQ(sprite->sprite->spriteName, "kor");
  KVTDataManager::SetCurrentLang(eDataString::PTG);  // past the end of enable: element 1
  EXPECT_FALSE(shown->sceneObject()->IsActive());
  // Changing the names does nothing by itself; the next language change reads them. ENG takes
  // element 1, now empty.
  sprite->m_szName = {"kor", ""};
  KVTDataManager::SetCurrentLang(eDataString::ENG);
  EXPECT_FALSE(sprite->sceneObject()->IsActive());   // an empty name hides it
}

TEST_F(Localized, AlignRightMirrorsThePivotUnderIriAndBackOtherwise) {
  struct Case {
    ui::Pivot from, iri, back;
  };
  const Case cases[] = {
      {ui::Pivot::Left, ui::Pivot::Right, ui::Pivot::Left},
      {ui::Pivot::TopLeft, ui::Pivot::TopRight, ui::Pivot::TopLeft},
      {ui::Pivot::BottomLeft, ui::Pivot::BottomRight, ui::Pivot::BottomLeft},
      {ui::Pivot::Center, ui::Pivot::Center, ui::Pivot::Center},
      {ui::Pivot::Top, ui::Pivot::Top, ui::Pivot::Top},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.from));
    // "abc" takes 24 of the 600 px, so wrapping cannot change the text and only the pivot moves.
    KVTLocalLabel* local = WrapLabel(600, u"abc", c.from);
    KVTDataManager::SetCurrentLang(eDataString::IRI);
    local->UpdateAlignRight(true);
    EXPECT_EQ(local->label->pivot, c.iri);
    // The same label goes on from its mirrored state, so this checks the way back: Left became
    // Right under IRI and must be Left again under KOR.
    KVTDataManager::SetCurrentLang(eDataString::KOR);
    local->UpdateAlignRight(true);
    EXPECT_EQ(local->label->pivot, c.back);
    EXPECT_EQ(local->label->text, u"abc");  // only IRI re-wraps
  }
  KVTDataManager::SetCurrentLang(eDataString::IRI);
  KVTLocalLabel* kept = WrapLabel(600, u"abc", ui::Pivot::Left);
  // With false the pivot is left alone even under IRI, so mirroring needs both the language and
  // the flag.
  kept->UpdateAlignRight(false);
  EXPECT_EQ(kept->label->pivot, ui::Pivot::Left);
}

// Lines are filled from the end of the text. At 80 px a line holds 80 / 8 = 10 glyphs: the last
// ten of "aaaa bbbb cccc" are " bbbb cccc", the cut falls on that space, and "aaaa" is left as the
// first line. In the text of 22 letters the last ten form the second line, and the other 12 stay
// together instead of leaving a line of 2.
TEST_F(Localized, IriLabelIsRewrappedAtSpacesFromItsFarEnd) {
  KVTDataManager::SetCurrentLang(eDataString::IRI);
  struct Case {
    int width;
    std::u16string text, expected;
  };
  const Case cases[] = {
      {80, u"salam", u"salam"},                                // fits: reversed twice
      {80, u"ab\ncd", u"ab\ncd"},                              // each line fits
      {80, u"", u""},
      {80, u"aaaa bbbb cccc", u"aaaa\nbbbb cccc"},             // 10 glyphs a line, cut at a space
      {80, u"ab cdefghijk", u"abcdefghijk"},                   // a tail of 2 stays, its space dropped
      {80, u"abcdefghijklmnopqrstuv", u"abcdefghijkl\nmnopqrstuv"},  // no space: cut at the width
      {4, u"abcdefgh", u"abcd\ne\nf\ng\nh"},                   // narrower than one glyph
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(engine::text::ToUtf8(c.text));
    KVTLocalLabel* local = WrapLabel(c.width, c.text);
    // The flag only concerns the pivot; the re-wrapping under IRI happens with false as well.
    local->UpdateAlignRight(false);
    EXPECT_EQ(local->label->text, c.expected);
  }
}

TEST_F(Localized, BackButtonTitleTakesTheLanguageFont) {
  dm()->mNormalFont[static_cast<size_t>(eDataString::ENG)] = "EngFont";
  Enter(eKVTPanel::Mail);
  // The expected title is read from the same "panel" strings by panel number, so the test does not
  // depend on their wording.
  EXPECT_EQ(back()->m_lblTitle->text, dm()->GetString(u"panel", static_cast<int>(eKVTPanel::Mail)));
  EXPECT_EQ(back()->m_lblTitle->font()->name(), "EngFont");
}

TEST_F(Localized, PopupContentUnderIriIsRewrappedKeepingItsPivot) {
  KVTDataManager::SetCurrentLang(eDataString::IRI);
  ui::TextLabel* content = popup()->m_lblContent[1].Get();
  // Font size and overflow mode are set before the popup opens, because the content is wrapped
  // while ActivePopup runs.
  content->fontSize = 16;
  content->overflowMode = ui::Overflow::ResizeHeight;
  // 600 px: 75 glyphs a line.
  const std::u16string a(60, u'a'), b(20, u'b');
  // The text has 60 + 1 + 20 = 81 glyphs, 6 more than a line holds. The last 75 contain one space,
  // the one before the b's, so the break replaces it.
  cm()->ActivePopup(1, nullptr, ePopupType::Warning, a + u" " + b);
  EXPECT_EQ(content->text, a + u"\n" + b);
  EXPECT_EQ(content->pivot, ui::Pivot::Right);
}

}  // namespace
}  // namespace kvt::test
