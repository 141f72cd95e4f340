// The card screen's scene: the card list with its two drop-down lists, the Base buttons, the
// count label and the five growth dialogs.
#include <string>

#include "cards/KVTPanelPlayer.h"
#include "cards/growth/KVTCtrlPopupAddup.h"
#include "cards/growth/KVTCtrlPopupCombine.h"
#include "cards/growth/KVTCtrlPopupEnhance.h"
#include "cards/growth/KVTCtrlPopupExchange.h"
#include "cards/growth/KVTCtrlPopupExpAdd.h"
#include "club/KVTCardManager.h"
#include "engine/World.h"
#include "engine/ui/UI.h"
#include "shell/KVTButtonMessage.h"
#include "shell/KVTListBuilder.h"

namespace {

using engine::SceneObject;
namespace ui = engine::ui;

// The object is created already parented, so pos is an offset from the parent and moves with it.
SceneObject* Node(SceneObject* parent, const std::string& name, engine::Vector3 pos = {}) {
  SceneObject* o = parent->world().CreateObject(name, parent);
  o->transform().localPosition = pos;
  return o;
}

// A tap on the hit box is sent to target as the named message, and target need not be the parent:
// a dialog's back button sits in the dialog but reports to the screen. The link is only the text
// of message, so renaming a handler means changing the string passed here too.
SceneObject* Button(SceneObject* parent, SceneObject* target, const std::string& name, const std::string& message,
                    engine::Vector3 pos) {
  SceneObject* o = Node(parent, name, pos);
  o->AddComponent<ui::HitBox>()->size = {120, 60, 0};
  auto* relay = o->AddComponent<ui::ClickRelay>();
  relay->target = target;
  relay->functionName = message;
  return o;
}

// Uses KVTButtonMessage where Button uses ClickRelay, because SetMode needs an int: the tap on
// btnCombine, for example, reaches the screen as SetMode with 3. The returned look component is
// what the screen keeps in its button fields.
ui::ImageSwapButton* ModeButton(SceneObject* parent, SceneObject* screen, const std::string& name, int mode,
                                engine::Vector3 pos) {
  SceneObject* o = Node(parent, name, pos);
  o->AddComponent<ui::HitBox>()->size = {120, 60, 0};
  auto* msg = o->AddComponent<Kavetor::KVTButtonMessage>();
  msg->target = screen;
  msg->functionName = "SetMode";
  msg->parameter = mode;
  return o->AddComponent<ui::ImageSwapButton>();
}

// A dialog object under the screen with its back button (the screen's exit).
template <class T>
T* Dialog(SceneObject* screen, const std::string& name) {
  SceneObject* o = Node(screen, name, {300, 0, 0});
  auto* dialog = o->AddComponent<T>();
  Button(o, screen, "btnExit", "OnClickExit", {250, 400, 0});
  // Hidden from the start, since the screen begins in Base mode. The callers go on adding parts to
  // the returned dialog while it is inactive.
  o->SetActive(false);
  return dialog;
}

// Returns null when there is no card manager, and then the holder node is not created either,
// because Node is called only in the branch that makes the card. A dialog's card field can
// therefore be empty after Build.
KVTCtrlCard* DetailCard(SceneObject* parent, const std::string& name, engine::Vector3 pos) {
  KVTCardManager* manager = KVTCardManager::HasInstance() ? KVTCardManager::inst() : nullptr;
  KVTCtrlCard* card = manager ? manager->MakeCard(eDisplayCardType::Detail, Node(parent, name, pos)) : nullptr;
  return card;
}

// The selection controls, apply button, price and result labels of the reinforce and combine dialogs.
void PairParts(KVTCtrlPopupCardPair* dialog) {
  // Works on the shared base type, so both pair dialogs get the same fields filled. Here the
  // dialog is both parent and target of the apply button, so OnClickApply is handled by the
  // dialog, unlike its back button. The price label has no offset of its own; its height comes
  // from the Price node.
  SceneObject* o = dialog->sceneObject();
  dialog->m_srcControls = Node(o, "srcControls");
  dialog->m_btnApply = Button(o, o, "btnApply", "OnClickApply", {200, -420, 0})->AddComponent<ui::ImageSwapButton>();
  dialog->m_lblPrice = Node(Node(o, "Price", {0, -380, 0}), "lblPrice")->AddComponent<ui::TextLabel>();
  dialog->m_lblResult = Node(o, "lblResult", {0, -300, 0})->AddComponent<ui::TextLabel>();
}

}  // namespace

// Assembles the whole screen under root and fills the fields the screen works through. Root
// carries the screen component, so it is also the target given to the mode buttons and to the
// dialogs' back buttons.
KVTPanel* KVTPanelPlayer::Build(SceneObject* root) {
  auto* screen = root->AddComponent<KVTPanelPlayer>();
  SceneObject* playerList = Node(root, "PlayerList", {-300, 0, 0});
  screen->m_ctrlView = kvt::shell::BuildList(playerList, "CardList", {{540, 500}, {104, 134}, ui::ScrollArea::Movement::Vertical, 5});
  screen->m_objCardZero = Node(playerList, "objCardZero");
  for (int i = 0; i < 2; ++i) {
    // Object names count from 1 while the array counts from 0: i = 0 gives popupSort1 at x = -140
    // and i = 1 gives popupSort2 at x = 140. Each list reports a change straight to the card
    // manager, not to this screen.
    SceneObject* o = Node(playerList, "popupSort" + std::to_string(i + 1), {-140.0f + 280.0f * i, 290, 0});
    o->AddComponent<ui::HitBox>()->size = {260, 50, 0};
    auto* list = o->AddComponent<ui::DropDownList>();
    list->onChange.Add(i == 0 ? &KVTCardManager::OnChangeSort1 : &KVTCardManager::OnChangeSort2);
    screen->m_popupList[static_cast<size_t>(i)] = list;
    // Only the position filter gets a button look; the order list has none, so m_btnSort1 has no
    // counterpart.
    if (i == 0) screen->m_btnSort1 = o->AddComponent<ui::ImageSwapButton>();
  }
  screen->m_lblCount = Node(playerList, "lblCount", {0, 330, 0})->AddComponent<ui::TextLabel>();

  SceneObject* base = Node(root, "BaseButtons", {300, -420, 0});
  screen->m_trmBaseButtons = base;
  // The modes travel as the plain numbers of eMode, so the enum values and SetMode must stay in
  // step. Exchange has no button in this row.
  screen->m_btnAddup = ModeButton(base, root, "btnAddup", static_cast<int>(eMode::Addup), {-225, 0, 0});
  screen->m_btnEnhance = ModeButton(base, root, "btnEnhance", static_cast<int>(eMode::Enhance), {-75, 0, 0});
  screen->m_btnCombine = ModeButton(base, root, "btnCombine", static_cast<int>(eMode::Combine), {75, 0, 0});
  screen->m_btnTransferExp = ModeButton(base, root, "btnTransferExp", static_cast<int>(eMode::ExpAdd), {225, 0, 0});

  // The dialog comes back with its back button made and already hidden; each further part is
  // created under it and stored in the field the dialog reads. The apply button targets the dialog
  // itself.
  auto* addup = Dialog<KVTCtrlPopupAddup>(root, "PopupAddup");
  addup->m_slots.m_field = KVTGrowthSlots::BuildField(addup->sceneObject(), "SlotField");
  addup->m_fpCardDetail = DetailCard(addup->sceneObject(), "Target", {0, 250, 0});
  addup->m_lblGradeCur = Node(addup->sceneObject(), "lblGradeCur", {-100, 100, 0})->AddComponent<ui::TextLabel>();
  addup->m_lblGradeNext = Node(addup->sceneObject(), "lblGradeNext", {100, 100, 0})->AddComponent<ui::TextLabel>();
  addup->m_lblGradeExp = Node(addup->sceneObject(), "lblGradeExp", {0, 60, 0})->AddComponent<ui::TextLabel>();
  addup->m_lblPrice = Node(addup->sceneObject(), "lblPrice", {0, -380, 0})->AddComponent<ui::TextLabel>();
  addup->m_lblExpUp = Node(addup->sceneObject(), "lblExpUp", {0, 140, 0})->AddComponent<ui::TextLabel>();
  addup->m_ctrlSliderExp = Node(addup->sceneObject(), "sliderExp", {0, 30, 0})->AddComponent<KVTCtrlAbiltySlider>();
  addup->m_btnApply = Button(addup->sceneObject(), addup->sceneObject(), "btnApply", "OnClickApply", {200, -420, 0})
                          ->AddComponent<ui::ImageSwapButton>();
  screen->m_ctrlPopupAddup = addup;
  // Laid out at the same positions as the Addup dialog, but with level and experience labels in
  // place of the grade ones. Only one growth dialog is meant for each mode, so the shared
  // positions do not compete.
  auto* expAdd = Dialog<KVTCtrlPopupExpAdd>(root, "PopupExpAdd");
  expAdd->m_slots.m_field = KVTGrowthSlots::BuildField(expAdd->sceneObject(), "SlotField");
  expAdd->m_fpCardDetail = DetailCard(expAdd->sceneObject(), "Target", {0, 250, 0});
  expAdd->m_lblCurLevel = Node(expAdd->sceneObject(), "lblCurLevel", {-100, 100, 0})->AddComponent<ui::TextLabel>();
  expAdd->m_lblNextLevel = Node(expAdd->sceneObject(), "lblNextLevel", {100, 100, 0})->AddComponent<ui::TextLabel>();
  expAdd->m_lblCurExp = Node(expAdd->sceneObject(), "lblCurExp", {0, 60, 0})->AddComponent<ui::TextLabel>();
  expAdd->m_lblPrice = Node(expAdd->sceneObject(), "lblPrice", {0, -380, 0})->AddComponent<ui::TextLabel>();
  expAdd->m_lblExpUp = Node(expAdd->sceneObject(), "lblExpUp", {0, 140, 0})->AddComponent<ui::TextLabel>();
  expAdd->m_ctrlSliderExp = Node(expAdd->sceneObject(), "sliderExp", {0, 30, 0})->AddComponent<KVTCtrlAbiltySlider>();
  expAdd->m_btnApply = Button(expAdd->sceneObject(), expAdd->sceneObject(), "btnApply", "OnClickApply", {200, -420, 0})
                           ->AddComponent<ui::ImageSwapButton>();
  screen->m_ctrlPopupExpAdd = expAdd;
  // Target and Source stand side by side at x = -150 and 150, with Dest centred below them. These
  // cards are set here and not in PairParts, which adds only the controls and labels.
  auto* enhance = Dialog<KVTCtrlPopupEnhance>(root, "PopupEnhance");
  enhance->m_detailPlayerScr1 = DetailCard(enhance->sceneObject(), "Target", {-150, 0, 0});
  enhance->m_detailPlayerScr2 = DetailCard(enhance->sceneObject(), "Source", {150, 0, 0});
  enhance->m_detailPlayerDest = DetailCard(enhance->sceneObject(), "Dest", {0, -200, 0});
  PairParts(enhance);
  screen->m_ctrlPopupEnhance = enhance;
  auto* combine = Dialog<KVTCtrlPopupCombine>(root, "PopupCombine");
  combine->m_detailPlayerScr1 = DetailCard(combine->sceneObject(), "Target", {-150, 0, 0});
  combine->m_detailPlayerScr2 = DetailCard(combine->sceneObject(), "Source", {150, 0, 0});
  combine->m_detailPlayerDest = DetailCard(combine->sceneObject(), "Dest", {0, -200, 0});
  // Only the combine dialog has this second group of controls, so it is made here and not in
  // PairParts.
  combine->m_destControls = Node(combine->sceneObject(), "destControls");
  PairParts(combine);
  screen->m_ctrlPopupCombine = combine;
  auto* exchange = Dialog<KVTCtrlPopupExchange>(root, "PopupExchange");
  exchange->m_fpCardDetail = DetailCard(exchange->sceneObject(), "Target", {0, 0, 0});
  // The exchange dialog makes its remaining parts itself; only its detail card is supplied from
  // here.
  KVTCtrlPopupExchange::BuildParts(exchange);
  screen->m_ctrlPopupExchange = exchange;
  return screen;
}
