/*
 * Builds the object tree of scene 0 and two start-up objects of the game scene entirely in code.
 * File-local helpers make a child, a sprite, a sounding logo part and a bar. BuildOpeningScene
 * composes them and hands the results to KVTOpening and EnterLoadPage through their public fields,
 * which is how those components reach their widgets. The logo parts and the loading group are left
 * hidden, to be shown later.
 */
#include "shell/KVTOpeningScene.h"

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/ui/UI.h"
#include "shell/EnterLoadPage.h"
#include "shell/KVTCameraRatio.h"
#include "shell/KVTOpening.h"
#include "shell/KVTScenePartialRun.h"

namespace kvt::shell {
namespace {

using engine::SceneObject;
namespace ui = engine::ui;

// The function-local static registers the atlas on the first call, and later calls return the same
// pointer, so all the sprites here share one sheet.
ui::SpriteSheet* OpeningAtlas() {
  static ui::SpriteSheet* atlas = ui::SpriteSheet::Register(
      "Opening", {"Title_Pomel", "Title_Iran", "Logo_Pomel", "Logo_Text", "Bar_Back", "Bar_Fill", "BG_Black"});
  return atlas;
}

SceneObject* Child(SceneObject* parent, const std::string& name, engine::Vector3 pos = {}) {
  SceneObject* o = parent->world().CreateObject(name, parent);
  o->transform().localPosition = pos;
  return o;
}

ui::SheetImage* Sprite(SceneObject* parent, const std::string& name, const std::string& sprite, engine::Vector3 pos,
                       int width, int height) {
  auto* s = Child(parent, name, pos)->AddComponent<ui::SheetImage>();
  s->atlas = OpeningAtlas();
  s->spriteName = sprite;
  s->width = width;
  s->height = height;
  return s;
}

// A logo part: its sprite, and its sound, which plays when the part is shown.
SceneObject* LogoPart(SceneObject* group, const std::string& name, const std::string& sprite, const char* clip,
                      engine::Vector3 pos) {
  // The part is hidden last, once its sound is attached, so that activating it later both shows
  // the picture and starts the clip.
  SceneObject* o = Sprite(group, name, sprite, pos, 512, 256)->sceneObject();
  auto* sound = o->AddComponent<engine::AudioSource>();
  sound->clip = o->world().audio().Clip(clip);
  sound->playOnShow = true;
  o->SetActive(false);
  return o;
}

ui::Slider* Bar(SceneObject* parent, const std::string& name, engine::Vector3 pos, int width) {
  // The back sprite's object carries the slider, and the fill is its child at offset zero with the
  // same size, so a full bar covers the back exactly. The fill is attached before the value is
  // set, so the slider already has its widget when 0 arrives.
  SceneObject* o = Sprite(parent, name, "Bar_Back", pos, width, 24)->sceneObject();
  auto* bar = o->AddComponent<ui::Slider>();
  auto* fill = Sprite(o, "sprFill", "Bar_Fill", {}, width, 24);
  fill->type = ui::SpriteType::Filled;
  fill->fillDirection = ui::FillDirection::Horizontal;
  bar->fillWidget = fill;
  bar->SetValue(0);
  return bar;
}

}  // namespace

KVTOpening* BuildOpeningScene(engine::World& world) {
  // The root survives scene loads, so it may still be there when scene 0 is built again; the check
  // keeps it single. KVTScenePartialRun searches for this same name.
  if (!world.FindObject(KVTScenePartialRun::kRootName))
    world.KeepAcrossLoads(world.CreateObject(KVTScenePartialRun::kRootName));

  SceneObject* cameraObj = world.CreateObject("OpeningCamera");
  auto* camera = cameraObj->AddComponent<engine::Camera>();
  camera->orthographic = true;
  cameraObj->AddComponent<ui::InputRouter>();

  SceneObject* obj = world.CreateObject("Opening");
  obj->AddComponent<ui::WidgetLayer>();
  auto* opening = obj->AddComponent<KVTOpening>();
  opening->m_camera = camera;

  SceneObject* logo = Child(obj, "Logo");
  LogoPart(logo, "sprLogo", "Logo_Pomel", "Logo_Pomel", {0, 40, 0});
  LogoPart(logo, "sprText", "Logo_Text", "Logo_Text", {0, -120, 0});

  SceneObject* loading = Child(obj, "Loading");
  opening->m_sldDataLoading = Bar(loading, "sldDataLoading", {0, -280, 0}, 900);
  auto* page = loading->AddComponent<EnterLoadPage>();
  page->Script = Bar(loading, "sldActivity", {0, -320, 0}, 200);
  page->ScriptPercent = Bar(loading, "sldPercent", {0, -250, 0}, 900);
  auto* percent = Child(loading, "lblPercent", {480, -280, 0})->AddComponent<ui::TextLabel>();
  percent->width = 80;
  percent->height = 30;
  page->textScript = percent;
  // The loading group is hidden as a whole, while the logo group stays active and only its two
  // parts are hidden, so each part can appear at its own time.
  loading->SetActive(false);
  opening->m_trmOpening = {logo, loading};

  opening->m_sprPomelTitle = Sprite(obj, "sprPomelTitle", "Title_Pomel", {0, 300, 0}, 400, 80);
  opening->m_sprIranTitle = Sprite(obj, "sprIranTitle", "Title_Iran", {0, 300, 0}, 400, 80);
  auto* copyright = Child(obj, "lblCopyright", {0, -340, 0})->AddComponent<ui::TextLabel>();
  copyright->width = 1000;
  copyright->height = 30;
  opening->m_lblCopyright = copyright;

  SceneObject* skip = Child(obj, "btnSkip");
  // Twice 1280 by 720 gives 2560 by 1440 units, so taps well outside a 1280 by 720 area still
  // count.
  skip->AddComponent<ui::HitBox>()->size = {1280 * 2.0f, 720 * 2.0f, 0};
  auto* relay = skip->AddComponent<ui::ClickRelay>();
  relay->target = obj;
  // The click travels by name, so this text must match the operation KVTOpening answers to.
  relay->functionName = "OnClickLogoSkip";
  return opening;
}

void BuildPartialRunGuard(engine::World& world) {
  // The object is made without a parent because the guard does nothing under one, and its name
  // must differ from "Root" or the guard would find itself.
  world.CreateObject("KVTScenePartialRun")->AddComponent<KVTScenePartialRun>();
}

void BuildGameCamera(engine::World& world) {
  SceneObject* obj = world.CreateObject("GameCamera");
  auto* camera = obj->AddComponent<engine::Camera>();
  camera->orthographic = true;
  camera->orthographicSize = 1;
  obj->AddComponent<KVTCameraRatio>();
}

}  // namespace kvt::shell
