/*
 * Assembles the shell's object tree in code: a shared UI root, the screen manager and the control
 * manager under it, and the child sprites, labels and buttons their components point to. Each
 * control builder makes an object, attaches its component, stores it in the manager's slot array
 * and fills in the component's child references. The shell's own controls are built first, and
 * registered prefabs then fill the slots that are still null. Buttons carry the name of an
 * operation and the object it is sent to, so those strings tie this layout to the control classes.
 */
#include "shell/KVTShellScene.h"

#include <string>
#include <vector>

#include "engine/ui/UI.h"
#include "data/KVTLocalLabel.h"
#include "shell/KVTAudioManager.h"
#include "shell/KVTCtrlAuto.h"
#include "shell/KVTCtrlBackButton.h"
#include "shell/KVTCtrlBackground.h"
#include "shell/KVTCtrlContextMenu.h"
#include "shell/KVTCtrlLevel.h"
#include "shell/KVTCtrlLoading.h"
#include "shell/KVTCtrlManager.h"
#include "shell/KVTCtrlMenu.h"
#include "shell/KVTCtrlPopupMsg.h"
#include "shell/KVTCtrlPopupLanguage.h"
#include "shell/KVTCtrlPopupManual.h"
#include "shell/KVTCtrlPopupTip.h"
#include "shell/KVTCtrlPopupTutorial.h"
#include "shell/KVTCtrlStateBar.h"
#include "shell/KVTCtrlSystemMsg.h"
#include "shell/KVTGridController.h"
#include "shell/KVTPanelManager.h"
#include "shell/KVTScaleAnimation.h"
#include "shell/KVTSceneParts.h"
#include "shell/KVTSceneRegistry.h"
#include "shell/KVTTutorialManager.h"
#include "club/KVTClubManager.h"
#include "server/KVTReplyRoutes.h"

namespace kvt::shell {
namespace {

using engine::SceneObject;
namespace ui = engine::ui;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;

// The sprites the shell's controls name.
ui::SpriteSheet* ShellAtlas() {
  // The local static registers the sheet on the first call, and later calls return the same
  // pointer. A sprite name used by the builders below has to appear in this list.
  static ui::SpriteSheet* atlas = ui::SpriteSheet::Register(
      "Shell", {"iconSet_warning", "iconSet_coution", "iconSet_Deco_Arrow", "iconSet_update",
                "Icon_Item_Association_Mail", "BG_White", "btn_Back", "btn_OK", "btn_Cancel", "btn_Link",
                "Popup_BG", "icon_Loading", "icon_GP", "icon_SP", "icon_TP", "icon_MP", "icon_CP",
                "btn_Menu", "btn_Exit"});
  return atlas;
}

using parts::Child;
using parts::Label;

ui::SheetImage* Sprite(SceneObject* parent, const std::string& name, const std::string& sprite, engine::Vector3 pos,
                     int width, int height) {
  return parts::Sprite(parent, name, ShellAtlas(), sprite, pos, width, height);
}

// A touchable button that sends `operation` to `target`.
SceneObject* Button(SceneObject* parent, const std::string& name, const std::string& sprite, engine::Vector3 pos,
                   SceneObject* target, const std::string& operation) {
  return parts::Button(parent, name, ShellAtlas(), sprite, pos, 160, 60, target, operation);
}

// Makes the object of one shell control under the manager, named after its slot. Storing the
// component in m_ctrlList also marks the slot as taken, which is what makes the registry loop in
// BuildCtrlManager pass over it.
template <class T>
T* Control(KVTCtrlManager* manager, eCtrl slot) {
  SceneObject* o = Child(manager->sceneObject(), std::string(CtrlName(slot)));
  // The builders fetch this layer back without a null check to set its depth, so it has to be
  // added here for every control.
  o->AddComponent<ui::WidgetLayer>();
  T* ctrl = o->AddComponent<T>();
  manager->m_ctrlList[static_cast<size_t>(slot)] = ctrl;
  return ctrl;
}

void BuildBackButton(KVTCtrlManager* manager) {
  auto* back = Control<KVTCtrlBackButton>(manager, eCtrl::BackButton);
  SceneObject* obj = back->sceneObject();
  // The target is the control's own object, since the component that answers the click sits there.
  back->m_btnBack = Button(obj, "btnBack", "btn_Back", {-580, 320, 0}, obj, "OnClickBack");
  back->m_rootTitle = Child(obj, "rootTitle", {-480, 320, 0});
  back->m_lblTitle = Label(back->m_rootTitle.Get(), "lblTitle", {}, 400, ui::Pivot::Left);
  // The title label also carries the localisation component, as do the message popup's contents
  // and the tip labels.
  back->m_lblTitle->sceneObject()->AddComponent<KVTLocalLabel>();
}

void BuildBackground(KVTCtrlManager* manager) {
  auto* bg = Control<KVTCtrlBackground>(manager, eCtrl::Background);
  // The depths set in this file run from -10 here through 20 for the status bar, 30 for the auto
  // popup, 35 for tips, 40 for messages and 45 for loading up to 50 for the toast. A new overlay
  // should be fitted into that order.
  bg->sceneObject()->GetComponent<ui::WidgetLayer>()->depth = -10;
  bg->m_BG = Sprite(bg->sceneObject(), "sprBG", "BG_White", {}, kScreenWidth, kScreenHeight);
}

void BuildSystemMsg(KVTCtrlManager* manager) {
  auto* toast = Control<KVTCtrlSystemMsg>(manager, eCtrl::SystemMsg);
  SceneObject* obj = toast->sceneObject();
  obj->transform().localPosition = {0, 200, 0};
  toast->m_MyPanel = obj->GetComponent<ui::WidgetLayer>();
  toast->m_MyPanel->depth = 50;
  constexpr float kLineStep = 36;
  // Line 0 pops in where it stands; lines 1 and 2 slide up one line from below their place.
  for (int i = 0; i < 3; ++i) {
    const float y = i == 0 ? 0.0f : kLineStep * static_cast<float>(i - 1);
    ui::TextLabel* line = Label(obj, "lblMessage" + std::to_string(i), {0, y, 0}, 900);
    toast->m_lblMessage[static_cast<size_t>(i)] = line;
    auto* ev = line->sceneObject()->AddComponent<ui::NamedTween>();
    if (i == 0) {
      ev->tweenName = "Focus";
      ev->type = ui::NamedTween::Type::ScaleFrom;
      ev->scale = {1.3f, 1.3f, 1};
      ev->time = 0.25f;
      ev->ease = ui::TweenEase::EaseOut;
    } else {
      ev->tweenName = "Move";
      ev->type = ui::NamedTween::Type::MoveBy;
      // The offset must equal the line step, otherwise the moved lines would not end on the
      // spacing that the start positions assume.
      ev->position = {0, kLineStep, 0};
      ev->time = 0.2f;
      ev->ease = ui::TweenEase::EaseOut;
    }
  }
}

void BuildPopupMsg(KVTCtrlManager* manager) {
  auto* popup = Control<KVTCtrlPopupMsg>(manager, eCtrl::PopupMsg);
  SceneObject* obj = popup->sceneObject();
  obj->GetComponent<ui::WidgetLayer>()->depth = 40;
  popup->anim = obj->AddComponent<KVTScaleAnimation>();
  Sprite(obj, "sprBG", "Popup_BG", {}, 700, 420);
  popup->m_sprPicture = Sprite(obj, "sprPicture", "iconSet_Deco_Arrow", {-260, 150, 0}, 64, 64);
  popup->m_lblTitle = Label(obj, "lblTitle", {0, 150, 0}, 400);
  // The two content labels cover the same 600 wide area from opposite edges: one starts at -300
  // and is left aligned, the other is anchored at 300 and right aligned. Index 0 is the
  // left-aligned one.
  popup->m_lblContent[0] = Label(obj, "lblContent", {-300, 40, 0}, 600, ui::Pivot::Left);
  popup->m_lblContent[1] = Label(obj, "lblContentRTL", {300, 40, 0}, 600, ui::Pivot::Right);
  for (auto& content : popup->m_lblContent) content->sceneObject()->AddComponent<KVTLocalLabel>();
  popup->m_btnOK = Button(obj, "btnOK", "btn_OK", {-120, -140, 0}, obj, "OnClickOK");
  // Cancel and link stand at the same place, so a popup that showed both would have them on top of
  // each other.
  popup->m_btnCancel = Button(obj, "btnCancel", "btn_Cancel", {120, -140, 0}, obj, "OnClickCancel");
  popup->m_btnLink = Button(obj, "btnLink", "btn_Link", {120, -140, 0}, obj, "OnClickLink");
}

void BuildLoading(KVTCtrlManager* manager) {
  auto* loading = Control<KVTCtrlLoading>(manager, eCtrl::Loading);
  SceneObject* obj = loading->sceneObject();
  obj->GetComponent<ui::WidgetLayer>()->depth = 45;
  loading->m_sprLoading = Sprite(obj, "sprLoading", "icon_Loading", {0, 30, 0}, 80, 80);
  loading->m_lblContent = Label(obj, "lblContent", {0, -50, 0}, 600);
}

void BuildAuto(KVTCtrlManager* manager) {
  auto* autoPopup = Control<KVTCtrlAuto>(manager, eCtrl::PopupAuto);
  SceneObject* obj = autoPopup->sceneObject();
  obj->GetComponent<ui::WidgetLayer>()->depth = 30;
  // Both modes get the same pair of children at the same positions, held at matching indexes, so
  // they are alternatives and not meant to be seen together.
  for (size_t i = 0; i < 2; ++i) {
    SceneObject* mode = Child(obj, "objMode" + std::to_string(i));
    autoPopup->m_objMode[i] = mode;
    autoPopup->m_sprLoading[i] = Sprite(mode, "sprLoading", "icon_Loading", {0, 40, 0}, 80, 80);
    autoPopup->m_lblCount[i] = Label(mode, "lblCount", {0, -40, 0}, 400);
  }
  // Mode 0 is therefore the one visible until the control switches.
  autoPopup->m_objMode[1]->SetActive(false);
}

void BuildPopupLanguage(KVTCtrlManager* manager) {
  // The popup's own Build attaches the component, so the object, its layer and the slot entry are
  // made by hand here instead of through Control.
  SceneObject* o = Child(manager->sceneObject(), std::string(CtrlName(eCtrl::PopupLanguage)));
  o->AddComponent<ui::WidgetLayer>();
  manager->m_ctrlList[static_cast<size_t>(eCtrl::PopupLanguage)] = KVTCtrlPopupLanguage::Build(o);
}

void BuildPopupTutorial(KVTCtrlManager* manager) {
  SceneObject* o = Child(manager->sceneObject(), std::string(CtrlName(eCtrl::PopupTutorial)));
  o->AddComponent<ui::WidgetLayer>();
  // The camera is handed over below only when the tutorial manager already exists; built the other
  // way round, it would not receive the camera from here. ScreenRoot adds the input router when it
  // makes the root, so the lookup relies on that root.
  manager->m_ctrlList[static_cast<size_t>(eCtrl::PopupTutorial)] = KVTCtrlPopupTutorial::Build(o);
  // The steps' anchors use the interface camera.
  if (KVTTutorialManager::HasInstance())
    KVTTutorialManager::inst()->m_2DCamera = ScreenRoot(manager->world())->GetComponent<ui::InputRouter>();
}

// The status bar along the top; each value's icon opens the tip of that value (tips 1 to 5).
void BuildStateBar(KVTCtrlManager* manager) {
  auto* bar = Control<KVTCtrlStateBar>(manager, eCtrl::StateBar);
  SceneObject* obj = bar->sceneObject();
  obj->GetComponent<ui::WidgetLayer>()->depth = 20;
  struct Item {
    const char* name;
    const char* icon;
    float x;
  };
  // The order is significant: the index gives both the tip number and the parent of the labels
  // below. The GP item has index 2, so its icon opens tip 3, which BuildPopupTip names "3.GP".
  constexpr Item kItems[] = {{"itemMP", "icon_MP", -200}, {"itemCP", "icon_CP", 0}, {"itemGP", "icon_GP", 200},
                             {"itemSP", "icon_SP", 360}, {"itemTP", "icon_TP", 520}};
  SceneObject* items[5] = {};
  for (int i = 0; i < 5; ++i) {
    SceneObject* item = Child(obj, kItems[i].name, {kItems[i].x, 330, 0});
    items[i] = item;
    // No target is passed here; the bar and the tip number are held by the component added to the
    // icon itself.
    SceneObject* icon = Button(item, "icon", kItems[i].icon, {-50, 0, 0}, nullptr, "OnClickTip");
    auto* tip = icon->AddComponent<KVTStateBarTip>();
    tip->bar = bar;
    tip->tip = i + 1;
  }
  // The current value is right aligned at 0 and the maximum left aligned from 40, which leaves a
  // fixed gap between them however many digits each has. MP and CP have this pair and a line below
  // for the cooldown, while the other three values have a single label.
  bar->m_lblMPoint = Label(items[0], "lblMPoint", {0, 0, 0}, 60, ui::Pivot::Right);
  bar->m_lblMPointMax = Label(items[0], "lblMPointMax", {40, 0, 0}, 60, ui::Pivot::Left);
  bar->m_lblMPCool = Label(items[0], "lblMPCool", {0, -30, 0}, 100);
  bar->m_lblCPoint = Label(items[1], "lblCPoint", {0, 0, 0}, 60, ui::Pivot::Right);
  bar->m_lblCPointMax = Label(items[1], "lblCPointMax", {40, 0, 0}, 60, ui::Pivot::Left);
  bar->m_lblCPCool = Label(items[1], "lblCPCool", {0, -30, 0}, 100);
  bar->m_lblGPoint = Label(items[2], "lblGPoint", {20, 0, 0}, 140);
  bar->m_lblSPoint = Label(items[3], "lblSPoint", {20, 0, 0}, 140);
  bar->m_lblTPoint = Label(items[4], "lblTPoint", {20, 0, 0}, 140);
  // The bar's request answers with the club record; a subsystem may route it otherwise.
  if (!KVTReplyRoutes::Get(eKVTMessage::MyClubState).handler)
    KVTReplyRoutes::Set(eKVTMessage::MyClubState, {eReplyHandling::Standard, [](const KVTReply& reply) {
                                                     // The club manager is looked up when the reply
                                                     // arrives, not when the route is set, so it may be
                                                     // created later; a reply that finds none is dropped.
                                                     if (KVTClubManager* club = KVTClubManager::inst())
                                                       club->ReplaceMyClub(CClubInfo(reply.json));
                                                   }});
}

// The tip popup with the status bar's five tips ("1.MatchPoint" ... "5.TP").
void BuildPopupTip(KVTCtrlManager* manager) {
  auto* popup = Control<KVTCtrlPopupTip>(manager, eCtrl::PopupTip);
  SceneObject* obj = popup->sceneObject();
  obj->GetComponent<ui::WidgetLayer>()->depth = 35;
  Sprite(obj, "sprBG", "Popup_BG", {0, 200, 0}, 600, 200);
  SceneObject* root = Child(obj, "tipRoot", {0, 200, 0});
  // The five tips are children of this root, placed at the same centre as the background sprite.
  popup->m_trmTipRoot = root;
  // The leading digits follow the numbers 1 to 5 that BuildStateBar gives its icons, so reordering
  // one list means reordering the other.
  for (const char* name : {"1.MatchPoint", "2.ConditionPoint", "3.GP", "4.SP", "5.TP"})
    Label(Child(root, name), "lblTip", {}, 560)->sceneObject()->AddComponent<KVTLocalLabel>();
  Button(obj, "btnExit", "btn_Exit", {260, 280, 0}, obj, "OnClickExit");
}

// The home screen's main menu, side menu and level plate, on the home screen's object.
void BuildHomeMenus(KVTPanelManager* manager) {
  // Has to run after the registered screens are in the manager, because the menus are attached to
  // the finished home screen.
  KVTPanel* home = manager->GetPanel(eKVTPanel::Home);
  // Without a home screen there is no object to hold the menus, and the rest of the shell is built
  // without them.
  if (!home) return;
  SceneObject* obj = home->sceneObject();
  SceneObject* menuObj = Child(obj, "Menu", {0, -300, 0});
  menuObj->AddComponent<KVTCtrlMenu>();
  // Four buttons, 240 apart and centred on the menu object.
  const struct {
    const char* name;
    const char* operation;
    float x;
  } kMenu[] = {{"btnClubInfo", "OnClickClubInfo", -360},
               {"btnSquad", "OnClickSquad", -120},
               {"btnMatch", "OnClickMatch", 120},
               {"btnManagement", "OnClickManagement", 360}};
  for (const auto& b : kMenu) Button(menuObj, b.name, "btn_Menu", {b.x, 0, 0}, menuObj, b.operation);

  SceneObject* sideObj = Child(obj, "ContextMenu", {560, 0, 0});
  auto* side = sideObj->AddComponent<KVTCtrlContextMenu>();
  const struct {
    const char* name;
    const char* operation;
  } kSide[] = {{"btnShop", "OnClickShop"},     {"btnMail", "OnClickMail"},     {"btnCabinet", "OnClickCabinet"},
               {"btnMission", "OnClickMission"}, {"btnFriend", "OnClickFriend"}, {"btnOption", "OnClickOption"},
               {"btnAssosiation", "OnClickAssosiation"}};
  // The seven buttons go down in steps of 70 from 240, so the last one stands at -180.
  float y = 240;
  for (const auto& b : kSide) {
    Button(sideObj, b.name, "btn_Menu", {0, y, 0}, sideObj, b.operation);
    y -= 70;
  }
  // The "new" badges, in the order the home screen sets them: mail, cabinet, friend, mission, shop.
  for (const char* button : {"btnMail", "btnCabinet", "btnFriend", "btnMission", "btnShop"}) {
    // The button found by name is used as the parent straight away, so each name in this loop must
    // also be in kSide.
    ui::SheetImage* badge = Sprite(sideObj->FindChild(button), "sprNew", "iconSet_warning", {60, 20, 0}, 24, 24);
    // Badges start hidden, so nothing is marked as new before an alarm state has been set.
    badge->sceneObject()->SetActive(false);
    // The position in this vector identifies the badge, mail being 0 and shop 4; it differs from
    // the order of the buttons on screen.
    side->m_sprNewAlarm.push_back(badge);
  }

  SceneObject* plateObj = Child(obj, "Level", {-480, 230, 0});
  auto* plate = plateObj->AddComponent<KVTCtrlLevel>();
  plate->m_lblID = Label(plateObj, "lblID", {0, 0, 0}, 300, ui::Pivot::Left);
  plate->m_lblLv = Label(plateObj, "lblLv", {0, -40, 0}, 200, ui::Pivot::Left);
  // The emblem is optional twice over: nothing may be registered, or the prefab may return null.
  // In both cases the plate keeps its two labels and m_ctrlEmblem is left as it was.
  if (const KVTSceneRegistry::EmblemPrefab* emblem = KVTSceneRegistry::Emblem()) {
    if (KVTCtrl* ctrl = (*emblem)(plateObj, "ctrlEmblem", 64)) {
      // Moves the emblem to the left of the labels, which start at x 0, and halfway between their
      // heights of 0 and -40.
      ctrl->sceneObject()->transform().localPosition = {-50, -20, 0};
      plate->m_ctrlEmblem = ctrl;
    }
  }
}

}  // namespace

// Makes the dimming blocker, used once as the manager's template and again through
// m_colliderPrefab for single popups. The hit area, the dark sprite and the click relay share one
// object, so the area that is dimmed is also the area that takes the click.
engine::SceneObject* MakeCollider(engine::SceneObject* parent) {
  SceneObject* o = parent->world().CreateObject("Collider", parent, false);
  auto* hit = o->AddComponent<ui::HitBox>();
  // Twice the layout size, 2560 by 1440, so when centred it reaches 640 past the left and right
  // edges and 360 past the top and bottom. The sprite below uses the same size.
  hit->size = {kScreenWidth * 2.0f, kScreenHeight * 2.0f, 0};
  auto* dim = o->AddComponent<ui::SheetImage>();
  dim->atlas = ShellAtlas();
  dim->spriteName = "BG_White";
  // The white sprite is tinted black at half opacity, which dims what lies behind it.
  dim->color = {0, 0, 0, 0.5f};
  dim->width = kScreenWidth * 2;
  dim->height = kScreenHeight * 2;
  dim->depth = -1;
  o->AddComponent<ui::ClickRelay>()->functionName = "OnClickExit";
  return o;
}

// Looks the root up by name before making one, so both manager builders end up under the same
// object whichever runs first.
engine::SceneObject* ScreenRoot(engine::World& world) {
  if (SceneObject* root = world.FindObject("ScreenRoot")) return root;
  SceneObject* root = world.CreateObject("ScreenRoot");
  // BuildPopupTutorial fetches this router from the root for the tutorial manager.
  root->AddComponent<ui::InputRouter>();
  return root;
}

KVTPanelManager* BuildPanelManager(engine::World& world) {
  SceneObject* obj = world.CreateObject(KVTPanelManager::kTypeName, ScreenRoot(world));
  auto* manager = obj->AddComponent<KVTPanelManager>();
  // Runs in enum order, so objects are created in slot order and not in the order of registration.
  for (int i = 0; i < kPanelCount; ++i) {
    const auto slot = static_cast<eKVTPanel>(i);
    const KVTSceneRegistry::ScreenEntry* entry = KVTSceneRegistry::Screen(slot);
    // An unregistered slot gets no object at all, and its entry in m_pnlList is not touched.
    if (!entry) continue;
    SceneObject* o = Child(obj, entry->objectName);
    o->AddComponent<ui::WidgetLayer>();
    // The layer is already on the object when the prefab runs, as the registry promises. A null
    // result is stored as it is, which leaves the slot empty although its object exists.
    KVTPanel* panel = entry->prefab(o);
    // The music comes from the registration, so a prefab does not have to set it.
    if (panel) panel->m_BGM = entry->music;
    manager->m_pnlList[static_cast<size_t>(i)] = panel;
  }
  BuildHomeMenus(manager);
  return manager;
}

KVTCtrlManager* BuildCtrlManager(engine::World& world) {
  SceneObject* obj = world.CreateObject(KVTCtrlManager::kTypeName, ScreenRoot(world));
  auto* manager = obj->AddComponent<KVTCtrlManager>();
  // The shell's controls come before the registry loop, which gives them precedence over a
  // registration for the same slot.
  BuildBackButton(manager);
  BuildBackground(manager);
  BuildSystemMsg(manager);
  BuildPopupMsg(manager);
  BuildLoading(manager);
  BuildAuto(manager);
  BuildPopupLanguage(manager);
  BuildStateBar(manager);
  BuildPopupTip(manager);
  BuildPopupTutorial(manager);
  // The manual popup sits beside the slots; scene buttons open it with SetPopup.
  KVTCtrlPopupManual::Build(Child(obj, "PopupManual"));
  for (int i = 0; i < kCtrlCount; ++i) {
    const auto slot = static_cast<eCtrl>(i);
    const KVTSceneRegistry::CtrlPrefab* prefab = KVTSceneRegistry::Ctrl(slot);
    // A slot that is already filled is skipped: a prefab registered for PopupMsg, for example, is
    // not called, because BuildPopupMsg has stored its control there.
    if (!prefab || manager->m_ctrlList[static_cast<size_t>(i)]) continue;
    SceneObject* o = Child(obj, std::string(CtrlName(slot)));
    o->AddComponent<ui::WidgetLayer>();
    manager->m_ctrlList[static_cast<size_t>(i)] = (*prefab)(o);
  }
  // The template hangs under the manager's object, while the callable below makes a new blocker
  // under the popup it is given.
  manager->m_collider = MakeCollider(obj);
  manager->m_colliderPrefab = [](SceneObject* popup) { return MakeCollider(popup); };
  return manager;
}

// The two managers share the UI root, which the first of them creates. The grid controller is made
// last and without a parent, so it stands outside that root.
void BuildGameSceneShell(engine::World& world) {
  BuildAudioManager(world);
  BuildPanelManager(world);
  BuildCtrlManager(world);
  // Applies the scroll positions the lists record.
  world.CreateObject(Kavetor::KVTGridController::kTypeName)->AddComponent<Kavetor::KVTGridController>();
}

}  // namespace kvt::shell
