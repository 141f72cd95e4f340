// The message popup: its looks, the answer by handle in the frame of the click, the hide at the
// next fixed step, replacement, and the control manager's answers to popups without receiver.
#include "ShellFixture.h"

namespace kvt::test {
namespace {

using P = eKVTPanel;

// The tests open the message popup through the control manager with a handle and, optionally, a
// receiver, tap one of its buttons and look at what follows. The answer carries the handle and
// reaches the receiver in the frame of the click, while the popup itself stays visible until the
// next fixed step. Between the two a new popup may already have taken its place. Without a
// receiver the control manager acts on the handle itself: it quits the application, opens the shop
// or does nothing.
class Popup : public ShellFixture {
 protected:
  void SetUp() override {
    tw.RunFrame();
    // This leaves Mail as the current panel, which the tests without a receiver compare against.
    Walk({P::Home, P::Mail});
  }
  bool ButtonShown(const char* name) { return tw.Find(std::string(kCtrlRoot) + "PopupMsg/" + name)->IsShown(); }
};

TEST_F(Popup, OKAnswersInTheFrameOfTheClickAndHidesAtTheNextFixedStep) {
  AnswerRecorder* r = Receiver();
  cm()->ActivePopup(5, r->sceneObject(), ePopupType::Confirm, u"sure?");
  tw.RunFrames(3);
  TapPopup("btnOK");
  ASSERT_EQ(r->answers, std::vector<std::string>{"ok 5"});
  EXPECT_EQ(r->frames[0], tw->time().frameCount);  // the frame of the click
  EXPECT_TRUE(cm()->IsActivePopup());  // this frame's fixed steps ran before the click
  RunToNextFixedStep();
  EXPECT_FALSE(cm()->IsActivePopup());
  // More frames run after the hide to show that the answer is given once and not repeated.
  tw.RunFrames(3);
  EXPECT_EQ(r->answers.size(), 1u);
}

TEST_F(Popup, VisibleUntilTheFirstFixedStepAfterTheAnswer) {
  AnswerRecorder* r = Receiver();
  cm()->ActivePopup(5, r->sceneObject(), ePopupType::Confirm, u"sure?");
  tw.RunFrame();
  TapPopup("btnOK");
  const int before = probe->steps;
  // Frames without a fixed step keep it visible; the first fixed step hides it.
  while (probe->steps == before) {
    EXPECT_TRUE(cm()->IsActivePopup());
    tw.RunFrame();
  }
  EXPECT_FALSE(cm()->IsActivePopup());
}

TEST_F(Popup, CancelAnswersWithOnPopupCancel) {
  AnswerRecorder* r = Receiver();
  cm()->ActivePopup(9, r->sceneObject(), ePopupType::Coution, u"really?");
  tw.RunFrame();
  TapPopup("btnCancel");
  EXPECT_EQ(r->answers, std::vector<std::string>{"cancel 9"});
  RunToNextFixedStep();
  EXPECT_FALSE(cm()->IsActivePopup());
}

TEST_F(Popup, AReceiverWithoutOnPopupOKIsAnErrorWithoutOnPopupCancelIsNot) {
  engine::SceneObject* mute = tw->CreateObject("Mute");
  // The object has a component, but none that handles either answer.
  mute->AddComponent<FixedProbe>();
  {
    // The inner block ends this capture before the next one starts, so what Cancel logs and what
    // OK logs are judged apart.
    LogCapture log;
    cm()->ActivePopup(1, mute, ePopupType::Confirm, u"a");
    tw.RunFrame();
    TapPopup("btnCancel");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << log.Dump();
  }
  LogCapture log;
  cm()->ActivePopup(1, mute, ePopupType::Confirm, u"a");
  tw.RunFrame();
  TapPopup("btnOK");
  EXPECT_TRUE(log.Contains("OnPopupOK")) << log.Dump();
}

// Both calls use the same popup, so the second takes over its text, handle and receiver. The first
// receiver gets neither an OK nor a cancel.
TEST_F(Popup, OpeningAnotherReplacesTheFirstWhoseReceiverGetsNothing) {
  AnswerRecorder* first = Receiver("First");
  AnswerRecorder* second = Receiver("Second");
  cm()->ActivePopup(1, first->sceneObject(), ePopupType::Confirm, u"one");
  tw.RunFrame();
  cm()->ActivePopup(2, second->sceneObject(), ePopupType::Confirm, u"two");
  tw.RunFrame();
  EXPECT_EQ(popup()->m_lblContent[0]->text, u"two");
  TapPopup("btnOK");
  tw.RunFrames(3);
  EXPECT_TRUE(first->answers.empty());
  EXPECT_EQ(second->answers, std::vector<std::string>{"ok 2"});
}

TEST_F(Popup, ANewPopupOpenedFromTheAnswerStaysOpen) {
  AnswerRecorder* r = Receiver();
  AnswerRecorder* next = Receiver("Next");
  // The follow-up opens inside the answer to handle 2, while the first popup is still waiting to
  // be hidden.
  r->onOK = [&](int) { cm()->ActivePopup(3, next->sceneObject(), ePopupType::Warning, u"follow-up"); };
  cm()->ActivePopup(2, r->sceneObject(), ePopupType::Confirm, u"first");
  tw.RunFrame();
  TapPopup("btnOK");
  // This is the fixed step that would have hidden the first popup. The hide left over from it must
  // not close handle 3.
  RunToNextFixedStep();
  tw.RunFrames(5);
  EXPECT_TRUE(cm()->IsActivePopup());
  EXPECT_EQ(popup()->m_handle, 3);
  EXPECT_EQ(popup()->m_lblContent[0]->text, u"follow-up");
  TapPopup("btnOK");
  EXPECT_EQ(next->answers, std::vector<std::string>{"ok 3"});
  EXPECT_EQ(r->answers, std::vector<std::string>{"ok 2"});
}

// Each row replaces the popup of the row before, so buttons that a look does not use must be
// switched off and not just left. The two mail looks differ only in Cancel, and Maintenance shares
// title and picture with Confirm but has the link button in place of Cancel.
TEST_F(Popup, Looks) {
  struct Row {
    ePopupType look;
    const char16_t* titleKey;
    const char* picture;
    bool cancel, link;
  };
  const Row rows[] = {
      {ePopupType::Warning, u"warning", "iconSet_warning", false, false},
      {ePopupType::Coution, u"coution", "iconSet_coution", true, false},
      {ePopupType::Confirm, u"confirm", "iconSet_Deco_Arrow", true, false},
      {ePopupType::Update, u"update", "iconSet_update", false, false},
      {ePopupType::Mail_OKCancel, u"assosiationMail", "Icon_Item_Association_Mail", true, false},
      {ePopupType::Mail_OK, u"assosiationMail", "Icon_Item_Association_Mail", false, false},
      {ePopupType::Maintenance, u"confirm", "iconSet_Deco_Arrow", false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(static_cast<int>(row.look));
    cm()->ActivePopup(1, nullptr, row.look, u"text");
    EXPECT_EQ(popup()->m_lblTitle->text, dm()->GetString(u"msg", row.titleKey));
    EXPECT_EQ(popup()->m_sprPicture->spriteName, row.picture);
    EXPECT_TRUE(popup()->m_sprPicture->isValid());
    EXPECT_TRUE(ButtonShown("btnOK"));
    EXPECT_EQ(ButtonShown("btnCancel"), row.cancel);
    EXPECT_EQ(ButtonShown("btnLink"), row.link);
  }
  // A look outside 0..6 keeps what the previous popup showed.
  cm()->ActivePopup(1, nullptr, static_cast<ePopupType>(9), u"text");
  // The last row was Maintenance, so its link button and arrow picture are what must remain.
  EXPECT_TRUE(ButtonShown("btnLink"));
  EXPECT_EQ(popup()->m_sprPicture->spriteName, "iconSet_Deco_Arrow");
}

TEST_F(Popup, TitleFormShowsTheGivenTitle) {
  // The fifth argument takes the place of the title that the look would give.
  cm()->ActivePopup(1, nullptr, ePopupType::Confirm, u"body", u"My title");
  EXPECT_EQ(popup()->m_lblTitle->text, u"My title");
  EXPECT_EQ(popup()->m_lblContent[0]->text, u"body");
}

TEST_F(Popup, RightToLeftLanguageUsesTheSecondContentLabel) {
  // Which of the two content labels is used is decided when the popup opens, so the language is
  // set before each ActivePopup. The other label has to be switched off, or both texts would show.
  KVTDataManager::SetCurrentLang(eDataString::IRI);
  cm()->ActivePopup(1, nullptr, ePopupType::Warning, u"rtl");
  EXPECT_FALSE(popup()->m_lblContent[0]->sceneObject()->IsActive());
  EXPECT_TRUE(popup()->m_lblContent[1]->sceneObject()->IsShown());
  EXPECT_EQ(popup()->m_lblContent[1]->text, u"rtl");
  KVTDataManager::SetCurrentLang(eDataString::ENG);
  cm()->ActivePopup(1, nullptr, ePopupType::Warning, u"ltr");
  EXPECT_TRUE(popup()->m_lblContent[0]->sceneObject()->IsShown());
  EXPECT_FALSE(popup()->m_lblContent[1]->sceneObject()->IsActive());
}

TEST_F(Popup, ScalesInFromZeroAfterTheDelay) {
  cm()->ActivePopup(1, nullptr, ePopupType::Warning, u"x");
  engine::SceneObject* o = popup()->sceneObject();
  EXPECT_FLOAT_EQ(o->transform().localScale.x, 0.0f);
  // The scale is still 0 after 0.2 seconds and has reached 1 after 0.4, so the delay fills the
  // first part and the growth must end within the second.
  tw.RunSeconds(0.2f);
  EXPECT_NEAR(o->transform().localScale.x, 0.0f, 1e-4);
  tw.RunSeconds(0.2f);
  EXPECT_NEAR(o->transform().localScale.x, 1.0f, 1e-4);
  cm()->ActivePopup(2, nullptr, ePopupType::Warning, u"y");  // reopened: from zero again
  EXPECT_FLOAT_EQ(o->transform().localScale.x, 0.0f);
}

TEST_F(Popup, TraceLine) {
  // Drops the lines that the walk to Mail wrote, so the comparison sees this popup's line alone.
  // No frame runs in between: the line is written by ActivePopup itself.
  trace.clear();
  cm()->ActivePopup(4, nullptr, ePopupType::Confirm, u"save?");
  EXPECT_EQ(trace, std::vector<std::string>{"popup Confirm handle 4: save?"});
}

// ---- answers of the control manager (popups opened without a receiver) ----

class ReceiverlessAnswer : public ShellFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ReceiverlessAnswer, QuitsTheApplicationAndOpensTheStorePageOnlyForANewVersion) {
  tw.RunFrame();
  Enter(P::Home);
  cm()->ActivePopup(GetParam(), nullptr, GetParam() == 20000 ? ePopupType::Update : ePopupType::Warning, u"status");
  tw.RunFrame();
  // Opening the popup must not quit by itself; only the OK below does.
  EXPECT_FALSE(tw->app().IsQuitRequested());
  TapPopup("btnOK");
  EXPECT_TRUE(tw->app().IsQuitRequested());
  const auto& opened = tw->app().OpenedURLs();
  if (GetParam() == 20000) {
    ASSERT_EQ(opened.size(), 1u);
    // Calling rfind with position 0 tests for a prefix, so the identifier after it is left open.
    EXPECT_EQ(opened[0].rfind("market://details?id=", 0), 0u) << opened[0];
  } else {
    EXPECT_TRUE(opened.empty());
  }
}
// Every handle runs in a fixture of its own, so a quit requested for one cannot make the next
// pass.
INSTANTIATE_TEST_SUITE_P(StatusHandles, ReceiverlessAnswer, ::testing::Values(10000, 20000, 30000, 40000, 50000, 60000));

// OK on handle 50000 would quit the application. The back key closes the popup without giving that
// answer.
TEST_F(Popup, StatusPopupClosedByTheBackKeyLetsTheApplicationGoOn) {
  cm()->ActivePopup(50000, nullptr, ePopupType::Warning, u"duplicate login");
  tw.RunFrame();
  Back();
  tw.RunFrames(3);
  EXPECT_FALSE(tw->app().IsQuitRequested());
  EXPECT_FALSE(cm()->IsActivePopup());
}

TEST_F(Popup, ShortageConfirmationsOpenTheShopOnTheirTab) {
  // The loop below uses the result of GetCtrl for every eCtrl value without a null check, so each
  // slot needs a control.
  FillEmptySlots();
  for (int handle : {101, 102, 103}) {
    SCOPED_TRACE(handle);
    Enter(P::Mail);
    // Two more popups are shown, so the check that OK closes all of them has something to close
    // besides the message popup.
    cm()->SetShown(eCtrl::PopupDetail, true);
    cm()->SetShown(eCtrl::PopupTraining, true);
    cm()->ActivePopup(handle, nullptr, ePopupType::Confirm, u"short");
    tw.RunFrame();
    TapPopup("btnOK");
    for (int i = 0; i < kCtrlCount; ++i) {
      KVTCtrl* c = cm()->GetCtrl(static_cast<eCtrl>(i));
      // A control counts as a popup when its object's name contains "Popup".
      if (c->sceneObject()->name().find("Popup") != std::string::npos) {
        EXPECT_FALSE(c->sceneObject()->IsActive()) << c->sceneObject()->name();
      }
    }
    EXPECT_TRUE(Shown(eCtrl::BackButton));  // standing controls are not popups
    TestScreen* shop = screen(P::Shop);
    // The tab is the handle minus 100, so 101 gives "guide 1" and 103 gives "guide 3".
    EXPECT_EQ(shop->calls, std::vector<std::string>{"guide " + std::to_string(handle - 100)});
    // Cleared so that the next handle is again compared with a list of one call.
    shop->calls.clear();
    EXPECT_EQ(pm()->GetCurPanel(), P::Shop);
    tw.RunFrame();  // the answer came after this frame's screen step: the switch is in the next
    EXPECT_NE(pm()->GetEnablePanel(P::Shop), nullptr);
  }
}

TEST_F(Popup, CancelOrAnotherHandleWithoutReceiverDoesNothing) {
  // OK on 102 would open the shop, so staying on Mail shows that Cancel does not take that path.
  cm()->ActivePopup(102, nullptr, ePopupType::Confirm, u"short");
  tw.RunFrame();
  TapPopup("btnCancel");
  tw.RunFrames(3);
  EXPECT_EQ(pm()->GetCurPanel(), P::Mail);
  // 7 is neither a status handle nor one of the shortage handles, so even OK leads nowhere.
  cm()->ActivePopup(7, nullptr, ePopupType::Confirm, u"other");
  tw.RunFrame();
  TapPopup("btnOK");
  tw.RunFrames(3);
  EXPECT_EQ(pm()->GetCurPanel(), P::Mail);
  EXPECT_FALSE(tw->app().IsQuitRequested());
}

}  // namespace
}  // namespace kvt::test
