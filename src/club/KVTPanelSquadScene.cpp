// The squad screen's scene: the card list, the pitch of 33 slots, the tactics and set-piece
// sub-views, the buttons, labels and the two drop-down lists.
#include <string>

#include "club/KVTCardManager.h"
#include "club/KVTCardTemplates.h"
#include "club/KVTCtrlField.h"
#include "club/KVTCtrlFieldItem.h"
#include "club/KVTPanelSquad.h"
#include "engine/World.h"
#include "engine/ui/UI.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTCheckbox.h"
#include "shell/KVTCheckboxOption.h"
#include "shell/KVTGridExtention.h"
#include "shell/KVTListBuilder.h"

namespace {

using engine::SceneObject;
namespace ui = engine::ui;

constexpr int kStyles = 3;        // attack and defence styles offered by the tactics view
constexpr int kStarterSlots = 26;  // the set-piece source field: the starting eleven's slots

// Positions in this file are relative to the parent, so moving a view's root moves everything
// built below it.
SceneObject* Node(SceneObject* parent, const std::string& name, engine::Vector3 pos = {}) {
  SceneObject* o = parent->world().CreateObject(name, parent);
  o->transform().localPosition = pos;
  return o;
}

// The handler is given as a text name, so the compiler does not check that the target has it:
// renaming a handler means changing the string here as well.
SceneObject* Button(SceneObject* parent, SceneObject* target, const std::string& name, const std::string& message,
                    engine::Vector3 pos) {
  SceneObject* o = Node(parent, name, pos);
  o->AddComponent<ui::HitBox>()->size = {120, 60, 0};
  auto* relay = o->AddComponent<ui::ClickRelay>();
  relay->target = target;
  relay->functionName = message;
  return o;
}

// A button whose message carries an integer parameter.
SceneObject* ParamButton(SceneObject* parent, SceneObject* target, const std::string& name, const std::string& message,
                         int parameter, engine::Vector3 pos) {
  SceneObject* o = Node(parent, name, pos);
  o->AddComponent<ui::HitBox>()->size = {120, 60, 0};
  // KVTButtonMessage takes the place of the ClickRelay that Button uses, because the message has
  // to carry the parameter too.
  auto* msg = o->AddComponent<Kavetor::KVTButtonMessage>();
  msg->target = target;
  msg->functionName = message;
  msg->parameter = parameter;
  return o;
}

// A card field of `slots` slot items (option id = slot number) on a grid of five per line.
KVTCtrlField* BuildField(SceneObject* parent, const std::string& name, int slots, engine::Vector3 pos) {
  // The field component sits on the root and the grid on a child of it; that child also carries
  // the KVTCheckbox that the slot options share.
  SceneObject* root = Node(parent, name, pos);
  auto* field = root->AddComponent<KVTCtrlField>();
  SceneObject* gridObj = Node(root, "Grid");
  auto* grid = gridObj->AddComponent<ui::CellGrid>();
  grid->arrangement = ui::CellGrid::Arrangement::Horizontal;
  // With five cells per line, 33 slots fill six lines and put three in a seventh; 26 slots fill
  // five lines and put one in a sixth.
  grid->cellsPerLine = 5;
  grid->cellWidth = 124;
  grid->cellHeight = 154;
  gridObj->AddComponent<KVTGridExtention>();
  gridObj->AddComponent<KVTCheckbox>();
  // The field gets its grid before the first AddItem call, so it already knows the grid while
  // items are added.
  field->m_grid = grid;
  for (int n = 0; n < slots; ++n) {
    SceneObject* item = field->AddItem(kvt::club::BuildFieldItem);
    // An item that could not be made is skipped without shifting the rest: names and ids come from
    // n, not from the number of items made.
    if (!item) continue;
    item->SetName(std::to_string(n));
    if (auto* option = item->GetComponent<KVTCheckboxOption>()) {
      option->m_iID = n;
      // All options of one field point to the same KVTCheckbox, the one on their own grid, which
      // keeps the pitch and the two set-piece fields apart.
      option->m_listRoot = gridObj->GetComponent<KVTCheckbox>();
    }
  }
  return field;
}

}  // namespace

// Adds the panel component first, because the rest of the method fills its fields. The buttons
// send their messages to root, the object that carries the panel.
KVTPanel* KVTPanelSquad::Build(SceneObject* root) {
  auto* squad = root->AddComponent<KVTPanelSquad>();
  SceneObject* playerList = Node(root, "PlayerList", {-300, 0, 0});
  squad->m_ctrlView = kvt::shell::BuildList(playerList, "CardList", {{540, 500}, {520, 100}});
  squad->m_objCardZero = Node(playerList, "objCardZero");
  for (int i = 0; i < 2; ++i) {
    // The names count from 1 while m_popupList counts from 0: i = 0 gives popupSort1 at x -140, i
    // = 1 gives popupSort2 at x 140.
    SceneObject* o = Node(playerList, "popupSort" + std::to_string(i + 1), {-140.0f + 280.0f * i, 290, 0});
    o->AddComponent<ui::HitBox>()->size = {260, 50, 0};
    auto* list = o->AddComponent<ui::DropDownList>();
    // A changed sort order is reported to the card manager, not to the panel.
    list->onChange.Add(i == 0 ? &KVTCardManager::OnChangeSort1 : &KVTCardManager::OnChangeSort2);
    squad->m_popupList[static_cast<size_t>(i)] = list;
  }

  SceneObject* ground = Node(root, "Ground", {300, 0, 0});
  squad->m_ctrlField = BuildField(ground, "Field", kPitchSlots, {});
  // A tap on the pitch outside its cards (an empty slot or between the slots) drops the selection.
  {
    SceneObject* pitch = squad->m_ctrlField->sceneObject();
    // Slightly larger than the slots: five cells of 124 are 620 wide, and seven lines of 154 are
    // 1078 high.
    pitch->AddComponent<ui::HitBox>()->size = {640, 1100, 0};
    auto relay = [root](SceneObject* obj) {
      auto* r = obj->AddComponent<ui::ClickRelay>();
      r->target = root;
      r->functionName = "OnClickField";
    };
    relay(pitch);
    // The items carry the relay as well, so a tap that lands on a slot instead of the pitch's own
    // box sends the same message.
    for (int n = 0; n < kPitchSlots; ++n)
      if (KVTCtrlFieldItem* item = squad->m_ctrlField->GetFieldItem(n)) relay(item->sceneObject());
  }
  // These markers are empty nodes that only hold positions. The two Dest markers repeat the places
  // where Ground (300) and PlayerList (-300) are built, so a change to one of those belongs in its
  // marker too.
  squad->m_trmFieldSrcPos = Node(root, "trmFieldSrcPos", {0, 0, 0});
  squad->m_trmFieldDestPos = Node(root, "trmFieldDestPos", {300, 0, 0});
  squad->m_trmListSrcPos = Node(root, "trmListSrcPos", {-900, 0, 0});
  squad->m_trmListDestPos = Node(root, "trmListDestPos", {-300, 0, 0});
  // No field of the panel keeps this node, so it can only be reached through the scene, by its
  // name.
  Node(root, "TweenPosRight", {300, 0, 0});

  SceneObject* main = Node(root, "btnMain", {0, -320, 0});
  squad->m_btnMain = main;
  // Button returns the new object, so the swap component lands beside its hit box and relay; the
  // field keeps that component.
  squad->m_btnSave = Button(main, root, "btnSave", "OnClickSaveSquadAll", {300, 0, 0})->AddComponent<ui::ImageSwapButton>();
  squad->m_btnSquad = ParamButton(main, root, "btnSquad", "OnClickSquadSelect", 0, {-300, 0, 0});
  Button(main, root, "btnAutoSquad", "OnClickAutoSquad", {-150, 0, 0});
  Button(main, root, "btnTactics", "OnClickTactics", {0, 0, 0});
  Button(main, root, "btnSetPieces", "OnClickSetPieces", {150, 0, 0});
  squad->m_lblCount = Node(root, "lblCount", {-300, 330, 0})->AddComponent<ui::TextLabel>();
  squad->m_lblCurSet = Node(root, "lblCurSet", {300, 330, 0})->AddComponent<ui::TextLabel>();
  squad->m_trmAutoSquadNotics = Node(root, "AutoSquadNotice");

  // Both sub-views are built at x -1400, well away from the list at -300 and the pitch at 300.
  SceneObject* tactics = Node(root, "subTactics", {-1400, 0, 0});
  for (int i = 0; i < kStyles; ++i) {
    // Each pass adds one toggle and one arrow per side, so position i in all four lists belongs to
    // style i. Style 0 stands at x -120 and style 2 at 120, attack at y 100 and defence at y -100.
    for (int d = 0; d < 2; ++d) {
      const bool attack = d == 0;
      const std::string what = attack ? "Attack" : "Defense";
      SceneObject* o = Node(tactics, "toggle" + what + std::to_string(i), {-120.0f + 120.0f * i, attack ? 100.0f : -100.0f, 0});
      o->AddComponent<ui::HitBox>()->size = {100, 60, 0};
      auto* toggle = o->AddComponent<ui::ToggleSwitch>();
      // Separate group numbers keep the attack choice independent of the defence choice.
      toggle->group = attack ? 1 : 2;
      engine::Ref<ui::ToggleSwitch> ref = toggle;
      engine::Ref<KVTPanelSquad> owner = squad;
      // The callback is stored in the toggle and runs later, so i and attack are captured by
      // value, and the objects through Ref handles that are tested before use.
      toggle->onChange.Add([ref, owner, i, attack] {
        // Only a toggle that is now on reports its style. Without the value test, the toggle being
        // switched off would report its old style as well.
        if (!ref || !owner || !ref->value()) return;
        if (attack)
          owner->OnClickStrategyAttack(i);
        else
          owner->OnClickStrategyDefense(i);
      });
      (attack ? squad->m_toogleAttack : squad->m_toogleDefense).push_back(toggle);
      (attack ? squad->m_trmTacticsArrowsOffen : squad->m_trmTacticsArrowsDefen)
          .push_back(Node(o, "arrow" + what, {0, 40, 0}));
    }
  }
  // Parameter 1 confirms and 0 cancels. The set-piece buttons below send the same message with the
  // same values, so the parameter does not tell which view was open.
  ParamButton(tactics, root, "btnTacticsOK", "OnClickEditComplete", 1, {100, -250, 0});
  ParamButton(tactics, root, "btnTacticsCancel", "OnClickEditComplete", 0, {-100, -250, 0});

  SceneObject* setPieces = Node(root, "subSetPieces", {-1400, 0, 0});
  KVTCtrlField* src = BuildField(setPieces, "SetPiecesSrc", kStarterSlots, {});
  squad->m_ctrlSetPiecesSrcField = src;
  // One item per role, with ids from 0 to kRoles - 1.
  squad->m_ctrlSetPiecesDestField = BuildField(setPieces, "SetPiecesDest", kRoles, {800, 0, 0});
  // The trash lies inside the source field, outside its slot grid.
  SceneObject* trashHolder = Node(src->sceneObject(), "TrashHolder", {-300, 0, 0});
  // Built directly and not through AddItem, so the trash is no slot of the grid and gets no option
  // id or list root here.
  SceneObject* trash = kvt::club::BuildFieldItem(trashHolder);
  trash->SetName("Trash");
  squad->m_ctrlTrash = trash->GetComponent<KVTCtrlFieldItem>();
  ParamButton(setPieces, root, "btnSetPiecesOK", "OnClickEditComplete", 1, {100, -550, 0});
  ParamButton(setPieces, root, "btnSetPiecesCancel", "OnClickEditComplete", 0, {-100, -550, 0});

  // The card template comes from the card manager, which must therefore exist before the scene is
  // built; otherwise m_simpleCard keeps its initial value.
  if (KVTCardManager* manager = KVTCardManager::inst()) squad->m_simpleCard = manager->m_pfCardSlot;
  return squad;
}
