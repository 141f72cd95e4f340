// The widget animations: typed labels (forward and right to left), the popup fade and scale,
// the close button, the interface effect and the path mover.
#include "ShellFixture.h"
#include "shell/KVTAlphaAnimation.h"
#include "shell/KVTEffectUI.h"
#include "shell/KVTLabelAnim.h"
#include "shell/KVTScaleAnimation.h"
#include "shell/MultiPathMover.h"

namespace kvt::test {
namespace {

namespace ui = engine::ui;

// Receives the typing's end event and notes the game time it came at.
class TypedReceiver : public engine::Component {
 public:
  // One entry for each event received, so the size tells how often it came and an empty list that
  // it never did.
  std::vector<double> at;
  // The name registered here must match the string the tests put in FunctionName, because the
  // animation is given its receiver as an object and a name, not as a function.
  TypedReceiver() { Handle("OnTyped", &TypedReceiver::OnTyped); }
  void OnTyped() { at.push_back(world().time().time); }
};

// TypedLabel prepares a hidden label and Steps shows it. They share the label member, so
// TypedLabel must run first, and a second call to it moves Steps on to the newer label.
class WidgetAnim : public ShellFixture {
 protected:
  void SetUp() override { tw.RunFrame(); }

  // A hidden label object with a typing animation; shown by Show().
  KVTLabelAnim* TypedLabel(const std::u16string& text, int width = 600) {
    // Created inactive, so that the text, the width and the event fields a test sets are in place
    // before the first activation starts the typing.
    engine::SceneObject* o = tw->CreateObject("Typed", nullptr, false);
    label = o->AddComponent<ui::TextLabel>();
    label->text = text;
    label->width = width;
    label->overflowMode = ui::Overflow::ResizeHeight;
    return o->AddComponent<KVTLabelAnim>();
  }
  // Shows the object (the first step runs in this call), then runs frames; the label's text
  // after each step, the first one included.
  std::vector<std::u16string> Steps(KVTLabelAnim* anim, int frames) {
    anim->sceneObject()->SetActive(true);
    std::vector<std::u16string> seen{label->text};
    // Counting starts at 1 because the activation has already done one step. Steps(anim, 7)
    // therefore returns seven texts but runs six frames.
    for (int i = 1; i < frames; ++i) {
      tw.RunFrame();
      seen.push_back(label->text);
    }
    return seen;
  }
  // Set by TypedLabel and not owned here. Once a test destroys the object, the pointer must not be
  // read until TypedLabel has set it again.
  ui::TextLabel* label = nullptr;
};

TEST_F(WidgetAnim, TypingGrowsOneCharacterPerFrameAndIsCompleteAtTheFifthStep) {
  KVTLabelAnim* anim = TypedLabel(u"Hello");
  // Seven steps for five letters: the last two show that the finished text is left alone.
  const auto seen = Steps(anim, 7);
  EXPECT_EQ(seen, (std::vector<std::u16string>{u"H", u"He", u"Hel", u"Hell", u"Hello", u"Hello", u"Hello"}));
  EXPECT_EQ(label->pivot, ui::Pivot::Left);
  EXPECT_EQ(anim->currentLength, 5);
}

TEST_F(WidgetAnim, EndEventComesAfterItsDelayAndNeverWithDelayZero) {
  struct Case {
    float delay;
    bool sent;
  };
  for (const Case c : {Case{0.5f, true}, Case{0.0f, false}}) {
    SCOPED_TRACE(c.delay);
    auto* receiver = tw->CreateObject("Receiver")->AddComponent<TypedReceiver>();
    KVTLabelAnim* anim = TypedLabel(u"Hello");
    anim->EventTarget = receiver->sceneObject();
    anim->FunctionName = "OnTyped";
    anim->EventDelayTime = c.delay;
    Steps(anim, 5);  // complete at this frame
    const double done = tw->time().time;
    // One second is twice the longer delay, so an event sent a second time, or sent in spite of a
    // delay of zero, would still fall inside the wait.
    tw.RunSeconds(1.0f);
    ASSERT_EQ(receiver->at.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      // The event arrives on a frame, so the measured wait can differ from 0.5 s by part of a
      // frame; one and a half frames of slack allow for that.
      EXPECT_NEAR(receiver->at[0] - done, 0.5, 1.5 * kFrame);
    }
    tw->Destroy(anim->sceneObject());
    tw->Destroy(receiver->sceneObject());
    tw.RunFrame();
  }
}

TEST_F(WidgetAnim, EmptyTextEndsAtOnceWithoutTheEvent) {
  for (bool rtl : {false, true}) {
    SCOPED_TRACE(rtl);
    // The language decides the typing direction, so it is set before the label is shown: IRI types
    // from the right, ENG from the left. Both ways must treat an empty text alike.
    KVTDataManager::SetCurrentLang(rtl ? eDataString::IRI : eDataString::ENG);
    auto* receiver = tw->CreateObject("Receiver")->AddComponent<TypedReceiver>();
    KVTLabelAnim* anim = TypedLabel(u"");
    anim->EventTarget = receiver->sceneObject();
    anim->FunctionName = "OnTyped";
    anim->EventDelayTime = 0.1f;
    const size_t before = tw->RoutineCount();
    anim->sceneObject()->SetActive(true);
    EXPECT_EQ(tw->RoutineCount(), before);  // ended inside its first step
    tw.RunSeconds(0.5f);
    EXPECT_EQ(label->text, u"");
    EXPECT_TRUE(receiver->at.empty());
    tw->Destroy(anim->sceneObject());
    tw->Destroy(receiver->sceneObject());
    tw.RunFrame();
  }
}

TEST_F(WidgetAnim, ShowingAgainRestartsFromThePartlyTypedText) {
  KVTLabelAnim* anim = TypedLabel(u"Hello");
  Steps(anim, 3);
  ASSERT_EQ(label->text, u"Hel");
  anim->sceneObject()->SetActive(false);
  // Showing the object again takes the label's present text as the whole text. That is "Hel" here,
  // so the typing starts over at "H" and ends at "Hel"; the "lo" does not come back.
  const auto seen = Steps(anim, 4);
  EXPECT_EQ(seen, (std::vector<std::u16string>{u"H", u"He", u"Hel", u"Hel"}));
}

TEST_F(WidgetAnim, RightToLeftTypingGrowsFromTheEnd) {
  KVTDataManager::SetCurrentLang(eDataString::IRI);
  KVTLabelAnim* anim = TypedLabel(u"salam");
  const auto seen = Steps(anim, 6);
  EXPECT_EQ(seen, (std::vector<std::u16string>{u"m", u"am", u"lam", u"alam", u"salam", u"salam"}));
  EXPECT_EQ(label->pivot, ui::Pivot::Right);
  // The shown tail grows towards the front of the text, so currentLength ends at 0 here, where
  // forward typing of five letters ends at 5.
  EXPECT_EQ(anim->currentLength, 0);
}

TEST_F(WidgetAnim, RightToLeftTypingRewrapsWithItsMarginFirst) {
  KVTDataManager::SetCurrentLang(eDataString::IRI);
  struct Case {
    int width;
    std::u16string text, typed;
  };
  // Lines are filled from the end of the text. With 10 glyphs to a line, "bbbb cccc" takes 9 and
  // "aaaa" no longer fits beside it, so the short line comes first; filled from the front, the
  // break would fall after "bbbb".
  const Case cases[] = {
      // 16 px glyphs of 8 px; 130 px less the margin of 50 leaves 10 glyphs a line.
      {130, u"aaaa bbbb cccc", u"aaaa\nbbbb cccc"},
      // Narrower than the margin: one glyph a line, the last three with the one before them.
      {40, u"abcdefgh", u"abcd\ne\nf\ng\nh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    KVTLabelAnim* anim = TypedLabel(c.text, c.width);
    anim->sceneObject()->SetActive(true);
    // Enough for the longest result, which has 14 characters with its line break, at one character
    // a frame.
    tw.RunFrames(30);
    EXPECT_EQ(label->text, c.typed);
    EXPECT_EQ(anim->Text, c.typed);
    EXPECT_EQ(anim->currentLength, 0);
    tw->Destroy(anim->sceneObject());
    tw.RunFrame();
  }
}

TEST_F(WidgetAnim, ScalePopupOpenedAndClosedWithinItsTimeEndsAtZeroAndHidden) {
  engine::SceneObject* o = tw->CreateObject("Scaled", nullptr, false);
  auto* anim = o->AddComponent<KVTScaleAnimation>();
  anim->constrolActive = true;
  o->SetActive(true);  // created: closed, and so hidden again
  EXPECT_FALSE(o->IsActive());
  o->SetActive(true);  // opened
  tw.RunSeconds(0.1f);
  // The popup is closed 0.1 s into its opening. It is hidden at once, and the half second after
  // that shows that no leftover opening step lifts the scale from zero again.
  anim->close();
  EXPECT_FALSE(o->IsActive());
  tw.RunSeconds(0.5f);
  EXPECT_FLOAT_EQ(o->transform().localScale.x, 0.0f);
  // Opened again, it grows past full size and settles at 1.
  o->SetActive(true);
  // The overshoot lies between the start and the end, so the scale is read after each frame and
  // the largest value kept. The final value alone would be 1 with or without it.
  float peak = 0;
  for (int i = 0; i < 40; ++i) {
    tw.RunFrame();
    peak = std::max(peak, o->transform().localScale.x);
  }
  EXPECT_GT(peak, 1.1f);
  EXPECT_NEAR(o->transform().localScale.x, 1.0f, 1e-4);
}

TEST_F(WidgetAnim, CloseButtonClosesItsScaleAnimation) {
  // The popup hangs under the screen root because Tap looks the button up by its path from there.
  engine::SceneObject* popup = tw->CreateObject("Scaled", kvt::shell::ScreenRoot(tw.world()));
  auto* anim = popup->AddComponent<KVTScaleAnimation>();
  anim->constrolActive = true;
  engine::SceneObject* button = tw->CreateObject("btnClose", popup);
  button->AddComponent<ui::HitBox>()->size = {80, 80, 0};
  button->AddComponent<KVTScaleAnimaiton_Close>()->anim = anim;
  tw.RunSeconds(0.5f);
  ASSERT_NEAR(popup->transform().localScale.x, 1.0f, 1e-4);
  Tap("ScreenRoot/Scaled/btnClose");
  EXPECT_FALSE(popup->IsActive());
  EXPECT_FLOAT_EQ(popup->transform().localScale.x, 0.0f);
}

TEST_F(WidgetAnim, FadeResetsLabelsToWhiteAndEasesInAfterItsDelay) {
  engine::SceneObject* o = tw->CreateObject("Faded", nullptr, false);
  auto* panel = o->AddComponent<ui::WidgetLayer>();
  auto* own = o->AddComponent<ui::TextLabel>();
  auto* child = tw->CreateObject("lblChild", o)->AddComponent<ui::TextLabel>();
  own->color = child->color = {1, 0, 0, 0.5f};
  o->AddComponent<KVTAlphaAnimation>();
  panel->alpha = 0;
  o->SetActive(true);  // created (labels reset), then shown (the fade starts)
  EXPECT_EQ(own->color, engine::Color::White());
  EXPECT_EQ(child->color, engine::Color::White());
  tw.RunFrames(6, 0.05f);  // 0.2 s delay, then half of the 0.2 s fade
  // At half the fade the cosine curve gives 1 - cos(pi/4), about 0.293. A straight fade would
  // stand at 0.5, far outside the tolerance of 0.02.
  EXPECT_NEAR(panel->alpha, 1.0f - std::cos(0.5f * 3.14159265f / 2.0f), 0.02f);
  // Four more frames bring the total to 0.5 s, past the 0.4 s of delay and fade together, so alpha
  // must be full.
  tw.RunFrames(4, 0.05f);
  EXPECT_FLOAT_EQ(panel->alpha, 1.0f);
}

TEST_F(WidgetAnim, EffectPlayedTwiceReusesItsOneInstance) {
  engine::SceneObject* host = tw->CreateObject("Effect", nullptr, false);
  engine::SceneObject* tmpl = tw->CreateObject("fxTemplate", host);
  // Position and scale both differ from the defaults to tell them apart later: the copy takes over
  // the template's place (y 20) but has scale 1, not 3.
  tmpl->transform().localPosition = {10, 20, 0};
  tmpl->transform().localScale = {3, 3, 3};
  auto* fx = host->AddComponent<KVTEffectUI>();
  fx->effect = tmpl;
  int copies = 0;
  // Counts the copies made and returns them inactive, so a copy that is shown afterwards was shown
  // by PlayEffect.
  fx->effectPrefab = [&copies](engine::SceneObject* parent) {
    ++copies;
    return parent->world().CreateObject("fxCopy", parent, false);
  };
  host->SetActive(true);
  EXPECT_FALSE(tmpl->IsActive());
  fx->PlayEffect();
  fx->PlayEffect();
  EXPECT_EQ(copies, 1);
  engine::SceneObject* copy = fx->instance.Get();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsShown());
  EXPECT_EQ(copy->parent(), host);
  EXPECT_FLOAT_EQ(copy->transform().localPosition.y, 20.0f);
  EXPECT_FLOAT_EQ(copy->transform().localScale.x, 1.0f);
  fx->EndEffect();
  // The reference is empty at once, but the child itself is looked for only after another frame
  // has run.
  EXPECT_FALSE(fx->instance);
  tw.RunFrame();
  EXPECT_EQ(host->FindChild("fxCopy"), nullptr);
  fx->EndEffect();  // nothing left: only clears the field
  fx->PlayEffect();
  EXPECT_EQ(copies, 2);
}

TEST_F(WidgetAnim, EffectPlaysItsSoundOnEveryPlay) {
  engine::SceneObject* host = tw->CreateObject("Effect", nullptr, false);
  engine::SceneObject* tmpl = tw->CreateObject("fxTemplate", host);
  auto* fx = host->AddComponent<KVTEffectUI>();
  fx->effect = tmpl;
  fx->effectPrefab = [](engine::SceneObject* parent) { return parent->world().CreateObject("fxCopy", parent, false); };
  host->SetActive(true);
  const auto& played = tw->audio().InterfaceSounds();
  // Sounds may have been played before this point, so the new ones are counted and indexed from
  // here. The list is held by reference and shows later plays without being fetched again.
  const size_t before = played.size();
  fx->eAudio = Kavetor::eKVTAudioClip::Pang;
  fx->PlayEffect();
  fx->PlayEffect();
  ASSERT_EQ(played.size(), before + 2);
  EXPECT_EQ(played[before].clip, "SE_Pang");
  EXPECT_EQ(played[before + 1].clip, "SE_Pang");
  EXPECT_FLOAT_EQ(played.back().pitch, 1.0f);
  fx->eAudio = Kavetor::eKVTAudioClip::None;
  fx->PlayEffect();
  EXPECT_EQ(played.size(), before + 2);
}

class PathMover : public WidgetAnim {
 protected:
  MultiPathMover* Mover(std::vector<engine::ui::MotionPath*> paths, MultiPathMover::NextPathMethod method) {
    // The object stays hidden until its paths and its method are set, because the activation at
    // the end is what starts the mover.
    engine::SceneObject* o = tw->CreateObject("Mover", nullptr, false);
    auto* mover = o->AddComponent<MultiPathMover>();
    for (auto* p : paths) mover->actorPaths.emplace_back(p);
    mover->nextPathMethod = method;
    o->SetActive(true);
    return mover;
  }
  ui::MotionPath* Path(const std::string& name, std::vector<engine::Vector3> nodes) {
    return ui::MotionPath::Create(nullptr, name, std::move(nodes));
  }
};

TEST_F(PathMover, NextPathPlaysThePathsInOrderOverAndOver) {
  MultiPathMover* mover = Mover({Path("p0", {{0, 0, 0}, {100, 0, 0}}), Path("p1", {{100, 0, 0}, {100, 100, 0}}),
                                 Path("p2", {{100, 100, 0}, {0, 0, 0}})},
                                MultiPathMover::NextPathMethod::StartNextPath);
  EXPECT_FLOAT_EQ(mover->nextPathDistance, 100.0f);
  std::vector<std::string> played;
  // A path is noted when it differs from the last one noted. Five names cover a full round of
  // three and the start of the next; the limit of 200 frames ends the loop if the mover stops
  // changing paths, and the comparison then fails.
  for (int i = 0; i < 200 && played.size() < 5; ++i) {
    tw.RunFrame();
    const std::string& now = mover->actorTween->path;
    if (played.empty() || played.back() != now) played.push_back(now);
  }
  EXPECT_EQ(played, (std::vector<std::string>{"p0", "p1", "p2", "p0", "p1"}));
}

TEST_F(PathMover, ClosestPathTakesTheNearestFirstNodeAndSkipsEmptyPaths) {
  ui::MotionPath* empty = Path("empty", {});
  // The empty path is listed first and the nearest last, so list order cannot give the expected
  // answer. The first nodes lie 500 and 50 from the origin.
  MultiPathMover* mover = Mover({empty, Path("far", {{500, 0, 0}, {600, 0, 0}}),
                                 Path("near", {{50, 0, 0}, {60, 0, 0}})},
                                MultiPathMover::NextPathMethod::StartClosestPath);
  tw.RunFrame();
  EXPECT_EQ(mover->actorTween->path, "near");
  EXPECT_TRUE(mover->actorTween->isPlaying());
}

TEST_F(PathMover, WithoutPathsTheActorStaysWhereItIs) {
  for (auto method : {MultiPathMover::NextPathMethod::StartNextPath, MultiPathMover::NextPathMethod::StartClosestPath}) {
    SCOPED_TRACE(static_cast<int>(method));
    MultiPathMover* mover = Mover({}, method);
    // A place away from the origin, so an actor put back to zero would be noticed.
    mover->transform().localPosition = {7, 8, 0};
    tw.RunFrames(10);
    EXPECT_FALSE(mover->actorTween->isPlaying());
    EXPECT_FLOAT_EQ(mover->transform().localPosition.x, 7.0f);
    tw->Destroy(mover->sceneObject());
    tw.RunFrame();
  }
}

}  // namespace
}  // namespace kvt::test
