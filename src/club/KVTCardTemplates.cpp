/*
 * Builds the object trees of the three card looks and of the field slot in code, and fills the
 * card manager's templates and colour tables. For a card, Root makes the parts common to the
 * looks, Build adds those of the requested type, and the widget's fields take pointers to them.
 * Each tree is assembled under an inactive object that is activated last. SetDefaultCardLooks runs
 * in KVTCardManager's constructor and stores the builders, which MakeCard later calls with a
 * parent. The sprite sheets are registered on first use and shared from then on.
 */
#include "club/KVTCardTemplates.h"

#include <string>
#include <vector>

#include "club/KVTCardManager.h"
#include "club/KVTCtrlCard.h"
#include "club/KVTCtrlFieldItem.h"
#include "engine/World.h"
#include "engine/ui/ClickRelay.h"
#include "engine/ui/ColorTween.h"
#include "engine/ui/HitBox.h"
#include "engine/ui/SheetImage.h"
#include "engine/ui/TextLabel.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCheckboxOption.h"
#include "shell/KVTSceneParts.h"

namespace kvt::club {
namespace {

using engine::SceneObject;
namespace ui = engine::ui;

using kvt::shell::parts::Child;

// Overrides the height and font size left by the shared helper; the height follows the font with 4
// units to spare, so size 16 gives 20.
ui::TextLabel* Label(SceneObject* parent, const std::string& name, engine::Vector3 pos, int width, int size = 16) {
  ui::TextLabel* label = kvt::shell::parts::Label(parent, name, pos, width);
  label->height = size + 4;
  label->fontSize = size;
  return label;
}

// Binds the sprite to the card sheet. A part drawn from another sheet, such as the portrait or the
// flag, needs its atlas replaced after this call.
ui::SheetImage* Sprite(SceneObject* parent, const std::string& name, const std::string& sprite, engine::Vector3 pos,
                       int width, int height) {
  return kvt::shell::parts::Sprite(parent, name, CardAtlas(), sprite, pos, width, height);
}

// The operation is passed as text, so the compiler does not notice when a handler is renamed and
// the string here is not.
SceneObject* Button(SceneObject* parent, const std::string& name, const std::string& sprite, engine::Vector3 pos,
                    SceneObject* target, const std::string& operation) {
  return kvt::shell::parts::Button(parent, name, CardAtlas(), sprite, pos, 48, 48, target, operation);
}

// The card's root: the widget, its hit box, its radio option with the check mark and its
// button message (screens give it the operation and the target).
KVTCtrlCard* Root(SceneObject* parent, int width, int height) {
  // The object starts inactive and Root returns it that way; activating it is left to Build.
  SceneObject* obj = parent->world().CreateObject("Card", parent, false);
  obj->AddComponent<ui::HitBox>()->size = {static_cast<float>(width), static_cast<float>(height), 0};
  // The widget has to sit on the root object, because MakeCard looks for KVTCtrlCard on exactly
  // the object the template returns.
  auto* card = obj->AddComponent<KVTCtrlCard>();
  // The option shares the object with the widget: DropCard starts from the hit card's object and
  // searches upwards for an option, so one placed on a child would be missed.
  auto* option = obj->AddComponent<KVTCheckboxOption>();
  option->m_trmCheckmark = Sprite(obj, "sprCheckMark", "iconSet_check", {width * 0.4f, height * 0.4f, 0}, 32, 32)->sceneObject();
  obj->AddComponent<Kavetor::KVTButtonMessage>();
  card->m_sprBack = Sprite(obj, "sprBack", "card_back", {}, width, height);
  card->m_sprPicture = Sprite(obj, "sprPicture", "10000", {0, 10, 0}, width - 20, height / 2);
  // "10000" is registered in both the card and the portrait sheet, so the name stays valid across
  // this switch.
  card->m_sprPicture->atlas = PortraitAtlas();
  card->m_lblName = Label(obj, "lblName", {0, -height * 0.3f, 0}, width);
  return card;
}

// Built hidden and shown when whole, so that the parts' creation steps see their fields set
// (cheaper than a world build scope, whose end visits every component of the world).
SceneObject* Build(SceneObject* parent, eDisplayCardType type) {
  SceneObject* obj = nullptr;
  {
    const bool list = type == eDisplayCardType::List;
    const bool slot = type == eDisplayCardType::Slot;
    // Part positions below are mostly fractions of this size, so one formula serves the three
    // looks: the flag at (-0.4w, 0.35h) lands at (-44, 49) on a slot card and at (-120, 147) on a
    // detail card.
    const int w = list ? 520 : slot ? 110 : 300;
    const int h = list ? 96 : slot ? 140 : 420;
    KVTCtrlCard* card = Root(parent, w, h);
    obj = card->sceneObject();
    card->m_sprNation = Sprite(obj, "sprNation", "0", {-w * 0.4f, h * 0.35f, 0}, 32, 20);
    // The name "0" is a flag name and is absent from the card sheet, so the sprite depends on this
    // switch.
    card->m_sprNation->atlas = FlagAtlas();
    card->m_lblLevel = Label(obj, "lblLevel", {w * 0.3f, h * 0.35f, 0}, 120);
    card->m_lblReinforce = Label(obj, "lblReinforce", {w * 0.4f, -h * 0.35f, 0}, 40);
    card->m_sprLock = Sprite(obj, "sprLock", "iconSet_lock", {-w * 0.4f, -h * 0.35f, 0}, 24, 24);
    card->m_sprChanged = Sprite(obj, "sprChanged", "iconSet_changed", {w * 0.4f, 0, 0}, 24, 24);
    card->m_sprChanged->sceneObject()->SetActive(false);
    card->m_sprUniform = Sprite(obj, "sprUniform", "uniform", {0, -h * 0.1f, 0}, w / 3, h / 3);
    card->m_sprUniformCover = Sprite(obj, "sprUniformCover", "uniform_cover", {0, -h * 0.1f, 0}, w / 3, h / 3);
    // Built without a target, unlike the training and swap buttons, which address the card's own
    // object.
    card->m_btnDetail = Button(obj, "btnDetail", "btn_detail", {w * 0.45f, h * 0.2f, 0}, nullptr, "OnClickDetailView");
    card->m_btnDetail->SetActive(false);
    // The detail look shows its grade as a row of stars; the other two use a text label and a
    // state bar, so m_lblGrade and m_sprState are not assigned here for a detail card.
    if (type == eDisplayCardType::Detail) {
      SceneObject* stars = Child(obj, "trmGrade", {0, h * 0.45f, 0});
      // Six stars 24 apart run from x = -60 to x = 60, centred on the parent, and are named "0" to
      // "5". At 22 wide they leave a gap of 2.
      for (int i = 0; i < 6; ++i) Sprite(stars, std::to_string(i), "iconSet_star", {i * 24.0f - 60, 0, 0}, 22, 22);
      card->m_trmGrade = stars;
      card->m_sprSkin1 = Sprite(obj, "sprSkin1", "card_skin1", {}, w, h);
      card->m_sprSkin2 = Sprite(obj, "sprSkin2", "card_skin2", {}, w, h);
      card->m_sprBack2 = Sprite(obj, "sprBack2", "card_back2", {}, w, h);
      card->m_trmLightDeco[0] = Child(obj, "LightDeco0");
      card->m_trmLightDeco[1] = Child(obj, "LightDeco1");
      card->m_lblGradeExp = Label(obj, "lblGradeExp", {0, -h * 0.45f, 0}, w);
    } else {
      card->m_lblGrade = Label(obj, "lblGrade", {0, h * 0.42f, 0}, w);
      card->m_sprState = Sprite(obj, "sprState", "card_state", {-w * 0.45f, 0, 0}, 8, h);
    }
    if (type != eDisplayCardType::Slot) {
      card->m_lblPosition = Label(obj, "lblPosition", {-w * 0.3f, h * 0.35f, 0}, 60);
      card->m_sprMark = Sprite(obj, "sprMark", "iconSet_mark1", {-w * 0.3f, 0, 0}, 40, 40);
      card->m_sprMarkFront = Sprite(obj, "sprMarkFront", "iconSet_mark10", {-w * 0.3f, 0, 0}, 40, 40);
      // No field keeps this label, so it can be reached only through the mark's object, by its
      // name.
      Label(card->m_sprMarkFront->sceneObject(), "lblCardType", {0, -30, 0}, 80, 12);
    }
    if (list) {
      card->m_lblState = Label(obj, "lblState", {w * 0.3f, 0, 0}, 160);
      card->m_btnTrainingComplete =
          Button(obj, "btnTrainingComplete", "btn_training", {w * 0.3f, -30, 0}, obj, "OnClickTrainingComplete");
      card->m_btnTrainingComplete->SetActive(false);
    }
    if (slot) {
      card->m_sprCaptine = Sprite(obj, "sprCaptine", "iconSet_roll_Captine", {-w * 0.4f, h * 0.1f, 0}, 28, 28);
      card->m_sprCaptine->sceneObject()->SetActive(false);
      card->m_btnSwap = Button(obj, "btnSwap", "btn_swap", {0, -h * 0.45f, 0}, obj, "OnClickSwap");
      card->m_btnSwap->SetActive(false);
      SceneObject* hero = Child(obj, "Hero");
      ui::SheetImage* bg = Sprite(hero, "sprBG", "card_hero", {}, w, h);
      // The pulse towards white is prepared but switched off, and its parent Hero is inactive too.
      // Activating Hero alone shows the frame without the pulse; the tween has to be enabled
      // separately.
      auto* tween = bg->sceneObject()->AddComponent<ui::ColorTween>();
      tween->to = engine::Color::White();
      tween->duration = 1.0f;
      tween->style = ui::TweenRepeat::PingPong;
      tween->SetEnabled(false);
      hero->SetActive(false);
    }
  }
  obj->SetActive(true);
  return obj;
}

}  // namespace

// The static initialiser registers the sheet on the first call, and later calls return the same
// pointer. A new card sprite used by the builders needs its name added to this list.
ui::SpriteSheet* CardAtlas() {
  static ui::SpriteSheet* atlas = [] {
    std::vector<std::string> names = {"10000", "card_back", "card_back2", "card_skin1", "card_skin2", "card_state",
                                      "card_hero", "uniform", "uniform_cover", "iconSet_check", "iconSet_lock",
                                      "iconSet_changed", "iconSet_star", "btn_detail", "btn_swap", "btn_training",
                                      "iconSet_roll_Captine", "iconSet_roll_Striker", "iconSet_roll_Playmaker",
                                      "iconSet_mark10", "slot_fit", "slot_check"};
    for (int grade = 0; grade <= 6; ++grade) names.push_back("iconSet_mark" + std::to_string(grade));
    return ui::SpriteSheet::Register("Card", std::move(names));
  }();
  return atlas;
}

ui::SpriteSheet* PortraitAtlas() {
  static ui::SpriteSheet* atlas = ui::SpriteSheet::Register("CardPortrait", {"10000"});
  return atlas;
}

// Flags are named by plain number from "0" to "300" inclusive, which makes 301 names.
ui::SpriteSheet* FlagAtlas() {
  static ui::SpriteSheet* atlas = [] {
    std::vector<std::string> names;
    for (int nation = 0; nation <= 300; ++nation) names.push_back(std::to_string(nation));
    return ui::SpriteSheet::Register("Flag", std::move(names));
  }();
  return atlas;
}

// These wrappers fix the type, leaving the single parent parameter with which MakeCard calls a
// template.
SceneObject* BuildCardList(SceneObject* parent) { return Build(parent, eDisplayCardType::List); }
SceneObject* BuildCardSlot(SceneObject* parent) { return Build(parent, eDisplayCardType::Slot); }
SceneObject* BuildCardDetail(SceneObject* parent) { return Build(parent, eDisplayCardType::Detail); }

// Slightly larger than the 110 by 140 slot card, leaving a margin of 5 on each side when both are
// centred.
SceneObject* BuildFieldItem(SceneObject* parent) {
  SceneObject* obj = parent->world().CreateObject("Slot", parent, false);
  {
    obj->AddComponent<ui::HitBox>()->size = {120, 150, 0};
    auto* item = obj->AddComponent<KVTCtrlFieldItem>();
    // Kept on the same object as the field item, since DropCard selects a slot by searching for
    // the option from that object upwards.
    auto* option = obj->AddComponent<KVTCheckboxOption>();
    option->m_trmCheckmark = Sprite(obj, "sprCheckMark", "slot_check", {}, 120, 150)->sceneObject();
    SceneObject* fitObj = Child(obj, "itemFormation");
    auto* fit = fitObj->AddComponent<KVTCtrlFieldItemFormation>();
    fit->m_sprBG = Sprite(fitObj, "sprBG", "slot_fit", {}, 120, 150);
    item->m_itemFormation = fit;
    item->m_trmCardPos = Child(obj, "trmCardPos");
  }
  obj->SetActive(true);
  return obj;
}

void SetDefaultCardLooks(KVTCardManager& manager) {
  // Plain functions are stored, so nothing is built here; each MakeCard call creates a new card.
  manager.m_pfCardList = BuildCardList;
  manager.m_pfCardSlot = BuildCardSlot;
  manager.m_pfCardDetail = BuildCardDetail;
  // GK, DF, MF, ST.
  manager.m_PositionColor = {{1.0f, 0.8f, 0.0f, 1}, {0.2f, 0.5f, 1.0f, 1}, {0.2f, 0.8f, 0.3f, 1}, {1.0f, 0.3f, 0.3f, 1}};
  // Grades D to SS and one beyond.
  manager.m_GradeColor = {{0.6f, 0.6f, 0.6f, 1}, {0.4f, 0.8f, 0.4f, 1}, {0.3f, 0.6f, 1.0f, 1}, {0.7f, 0.4f, 1.0f, 1},
                          {1.0f, 0.7f, 0.1f, 1}, {1.0f, 0.3f, 0.2f, 1}, {1.0f, 1.0f, 1.0f, 1}};
  // Paired by index with m_GradeColor, so both tables need the same length and order. Grade 3
  // reads element 2 in each, a blue and its darker shade; through ColorAt, grade 8 would give
  // index 7 and be clamped to element 6.
  manager.m_GradeBGColor = {{0.3f, 0.3f, 0.3f, 1}, {0.2f, 0.4f, 0.2f, 1}, {0.1f, 0.3f, 0.5f, 1}, {0.35f, 0.2f, 0.5f, 1},
                            {0.5f, 0.35f, 0.05f, 1}, {0.5f, 0.15f, 0.1f, 1}, {0.5f, 0.5f, 0.5f, 1}};
  // Reserve, -, starter, bench, training done, training, -, -, reserve in a preset's lineup.
  manager.m_StateColor = {{0.8f, 0.8f, 0.8f, 1}, {1, 1, 1, 1},        {0.2f, 0.8f, 0.3f, 1},
                          {0.3f, 0.6f, 1.0f, 1}, {1.0f, 0.8f, 0.0f, 1}, {1.0f, 0.5f, 0.1f, 1},
                          {1, 1, 1, 1},          {1, 1, 1, 1},          {0.5f, 0.7f, 1.0f, 1}};
  manager.m_GradeExpColor = {0.3f, 0.6f, 1.0f, 1};
  manager.m_LevelExpColor = {0.2f, 0.8f, 0.3f, 1};
}

}  // namespace kvt::club
