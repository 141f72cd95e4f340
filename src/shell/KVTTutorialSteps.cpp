// The tutorial control's layout and its step objects: one object per step enumerator (the
// short stages share "eStepSubEnd"), with the screen it belongs to and how it goes on.
#include <string>

#include "engine/ui/UI.h"
#include "shell/KVTSceneParts.h"
#include "shell/KVTCtrlPopupTutorial.h"
#include "shell/KVTCtrlTutorial.h"
#include "shell/KVTLabelAnim.h"
#include "shell/KVTTutorialManager.h"

namespace {

using engine::SceneObject;
namespace ui = engine::ui;
using T = eCtrlTutorialType;
using P = eKVTPanel;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr float kTextEndDelay = 0.2f;  // between the end of the typing and the buttons

// The sheet is registered on the first call, and the static pointer hands the same one to later
// calls. A sprite name used by Sprite or Button must be in this list, including the "_Off" form
// that Button derives.
ui::SpriteSheet* TutorialAtlas() {
  static ui::SpriteSheet* atlas =
      ui::SpriteSheet::Register("Tutorial", {"Tutorial_BG", "Tutorial_Dim", "btn_Next", "btn_Skip", "btn_Next_Off",
                                             "btn_Skip_Off"});
  return atlas;
}

// One row of the basic tour, whose steps move between screens and differ in type. The short stages
// need no such rows, since AddStage gives their steps one screen and a fixed type.
struct StepSpec {
  P panel;
  T type;
};

// The basic tour, in step order: Interact steps wait for the screen change (or the screen's
// own AddStep) that their text asks for, Timeout steps go on by themselves.
constexpr StepSpec kBasic[] = {
    {P::Home, T::Basic},          {P::Home, T::Timeout},        {P::Home, T::Basic},
    {P::Home, T::Interact},       {P::ClubManage, T::Basic},    {P::ClubManage, T::Basic},
    {P::ClubManage, T::Interact}, {P::Home, T::Interact},       {P::Squad, T::Basic},
    {P::Squad, T::Interact},      {P::Squad, T::Basic},         {P::Squad, T::Basic},
    {P::Squad, T::Basic},         {P::Squad, T::Basic},         {P::Squad, T::Interact},
    {P::Squad, T::Basic},         {P::Home, T::Interact},       {P::Match, T::Interact},
    {P::MatchArcade, T::Basic},   {P::MatchArcade, T::Basic},   {P::MatchArcade, T::Interact},
    {P::MatchArcade, T::Interact}, {P::Live, T::Timeout},       {P::Live, T::Timeout},
    {P::Live, T::Timeout},        {P::Live, T::Basic},          {P::LiveReward, T::Interact},
    {P::LiveReward, T::Basic},    {P::LiveReward, T::Interact}, {P::Home, T::Interact},
    {P::Player, T::Basic},        {P::Player, T::Basic},        {P::Home, T::Basic},
    {P::Home, T::Basic},          {P::Home, T::Basic},          {P::Home, T::Basic},
    {P::Home, T::Basic},          {P::Home, T::Basic},          {P::Home, T::Basic},
    {P::Home, T::Basic},
};
// AddStage indexes kBasic by step value, so a step without a row must stop the build. Values
// follow list order and not the digits in the names: eStep26 comes right after eStep22, has value
// 22 and takes the row {Live, Timeout}. The assert checks the count, not the order.
static_assert(std::size(kBasic) == static_cast<size_t>(KVTTutorialManager::eTutorialStepBasic::eEnd));

// The screen each short stage runs on; 0 is the basic tour.
constexpr P kStageScreen[] = {P::Home,   P::ClubManage,  P::Squad,           P::Squad,           P::Squad,
                              P::MatchArcade, P::MatchAMatch, P::MatchWorldRaking, P::MatchTalvoLeague,
                              P::MatchTournament, P::Player, P::Player, P::Player, P::Player, P::Player,
                              P::Player, P::MatchInfinity};
// Indexed by the stage's value, so a new stage needs its screen at the same position.
static_assert(std::size(kStageScreen) == KVTTutorialManager::kStageCount);

using kvt::shell::parts::Child;

ui::SheetImage* Sprite(SceneObject* parent, const std::string& name, const std::string& sprite, engine::Vector3 pos,
                       int width, int height) {
  return kvt::shell::parts::Sprite(parent, name, TutorialAtlas(), sprite, pos, width, height);
}

// A full-screen touch catcher that sends `operation` (none: it only blocks).
SceneObject* FullScreen(SceneObject* parent, const std::string& name, const std::string& operation) {
  ui::SheetImage* dim = Sprite(parent, name, "Tutorial_Dim", {}, kScreenWidth, kScreenHeight);
  dim->color = {0, 0, 0, 0.5f};
  dim->depth = -1;
  SceneObject* o = dim->sceneObject();
  o->AddComponent<ui::HitBox>()->size = {kScreenWidth, kScreenHeight, 0};
  auto* msg = o->AddComponent<ui::ClickRelay>();
  msg->functionName = operation;
  return o;
}

ui::ImageSwapButton* Button(SceneObject* parent, const std::string& name, const std::string& sprite,
                            engine::Vector3 pos, const std::string& operation) {
  ui::SheetImage* image = Sprite(parent, name, sprite, pos, 140, 56);
  SceneObject* o = image->sceneObject();
  o->AddComponent<ui::HitBox>()->size = {140, 56, 0};
  auto* button = o->AddComponent<ui::ImageSwapButton>();
  button->normalSprite = sprite;
  button->disabledSprite = sprite + "_Off";
  o->AddComponent<ui::ClickRelay>()->functionName = operation;
  return button;
}

void AddStep(SceneObject* control, const std::string& name, P panel, T type, const std::string& skipOperation) {
  SceneObject* obj = Child(control, name);
  auto* step = obj->AddComponent<KVTCtrlTutorial>();
  step->m_eActivePanel = panel;
  step->m_eType = type;
  // An Interact step leaves the screen below open to touch, because the player has to use it to go
  // on. It gets no next button, and its m_rootCollider, m_objClickNext and m_btnNext are not set
  // here.
  if (type != T::Interact) {
    // Blocks the screen below; a non-Basic step makes the blocker invisible when shown.
    step->m_rootCollider = Child(obj, "rootCollider");
    FullScreen(step->m_rootCollider.Get(), "sprBlock", "");
    step->m_objClickNext = FullScreen(obj, "objClickNext", "OnClickAddStep");
    // FullScreen gives a half-black image. Clearing its colour keeps the touch area but avoids a
    // second layer of dimming over sprBlock, which would let a quarter of the picture through
    // instead of half.
    step->m_objClickNext->GetComponent<ui::SheetImage>()->color = {0, 0, 0, 0};
    step->m_btnNext = Button(obj, "btnNext", "btn_Next", {480, -300, 0}, "OnClickAddStep");
  }
  step->m_btnSkip = Button(obj, "btnSkip", "btn_Skip", {480, 300, 0}, skipOperation);
  Sprite(obj, "sprBG", "Tutorial_BG", {0, -250, 0}, 900, 160);
  SceneObject* text = Child(obj, "lblText", {0, -250, 0});
  auto* label = text->AddComponent<ui::TextLabel>();
  // The label shares its centre with the 900 by 160 background, which leaves a margin of 20 at the
  // sides and 10 above and below.
  label->width = 860;
  label->height = 140;
  step->m_lblText = label;
  auto* typing = text->AddComponent<KVTLabelAnim>();
  // The typing component sits on the text child while KVTCtrlTutorial is on the step object, so
  // the end event has to be sent there.
  typing->EventTarget = obj;
  typing->FunctionName = "OnLabelAnimEnd";
  typing->EventDelayTime = kTextEndDelay;
  auto* anchor = obj->AddComponent<ui::EdgePin>();
  anchor->side = ui::EdgePin::Side::Center;
}

// Makes the step objects of one stage. Club, for example, has 6 steps: 0 to 4 become Basic steps
// on ClubManage, and 5 is the shared end step of type Sub.
void AddStage(SceneObject* control, eTutorialStage stage) {
  const int count = KVTTutorialManager::GetCount(stage);
  const bool basic = stage == eTutorialStage::Basic;
  for (int i = 0; i < count; ++i) {
    const std::string name = KVTTutorialManager::GetStepName(stage, i);
    // Club is the first short stage built, so it makes the shared object and the other 15 pass
    // over it. Step objects are told apart by name, so a second one would be ambiguous.
    if (control->FindChild(name)) continue;  // "eStepSubEnd", shared by the short stages
    if (basic) {
      AddStep(control, name, kBasic[i].panel, kBasic[i].type, "OnClickBaseSkip");
    } else if (i == count - 1) {
      AddStep(control, name, P::Home, T::Sub, "OnClickSkip");
    } else {
      AddStep(control, name, kStageScreen[static_cast<int>(stage)], T::Basic, "OnClickSkip");
    }
  }
}

}  // namespace

KVTCtrlPopupTutorial* KVTCtrlPopupTutorial::Build(SceneObject* root) {
  if (auto* layer = root->GetComponent<ui::WidgetLayer>()) layer->depth = 38;
  auto* control = root->AddComponent<KVTCtrlPopupTutorial>();
  control->m_initCollider = FullScreen(root, "initCollider", "");
  SceneObject* skip = Child(root, "objSkip");
  // OnClickExit goes to root, where the control component is, because the relay itself sits two
  // levels lower.
  Button(skip, "btnSkip", "btn_Skip", {560, 320, 0}, "OnClickExit")->sceneObject()->GetComponent<ui::ClickRelay>()->target = root;
  control->m_btnSkip = skip;
  // Gives 40 basic steps, 67 short-stage steps and one shared end step, 108 objects in all.
  for (int s = 0; s < KVTTutorialManager::kStageCount; ++s) AddStage(root, static_cast<eTutorialStage>(s));
  return control;
}
