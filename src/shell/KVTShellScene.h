#pragma once
// Builders of the shell's part of the game scene: the screen manager with the screens the
// subsystems registered (KVTSceneRegistry), the control manager with the shell's own overlay
// controls (back button, background, toast line, message popup, loading indicator, auto popup),
// then the registered ones, and the blocker template. A slot nobody built stays empty. Call them
// inside the game scene's build scope, after the tutorial and data managers were created and
// the subsystems registered; creation order is call order (screens and controls in slot order).
//
// Object names: "ScreenRoot/KVTPanelManager/Panel<Name>" for the screens (the class name without
// "KVT"), "ScreenRoot/KVTCtrlManager/<slot name>" for the controls (popup controls carry "Popup"
// in their names, standing controls do not), "ScreenRoot/KVTCtrlManager/Collider" for the
// blocker template. Buttons: "PopupMsg/btnOK", "PopupMsg/btnCancel", "PopupMsg/btnLink",
// "BackButton/btnBack".
#include "engine/World.h"

class KVTPanelManager;
class KVTCtrlManager;
namespace Kavetor {
class KVTAudioManager;
}

namespace kvt::shell {

// The UI root that holds the two managers' objects (made on first use).
engine::SceneObject* ScreenRoot(engine::World& world);
// The screen manager's object and its 23 screens.
KVTPanelManager* BuildPanelManager(engine::World& world);
// The control manager's object, its controls and the blocker template.
KVTCtrlManager* BuildCtrlManager(engine::World& world);
// The audio manager with its music sources and interface sounds (KVTAudioScene.cpp).
Kavetor::KVTAudioManager* BuildAudioManager(engine::World& world);
// The audio manager, the screen manager, the control manager and the grid controller object
// (which applies the scroll positions the lists record), in that order.
void BuildGameSceneShell(engine::World& world);

// Prefab of one blocker: a full-screen hit area whose button message sends "OnClickExit" to
// its target (aimed at the popup by KVTCtrlManager::SetCollider). Made hidden under `parent`.
engine::SceneObject* MakeCollider(engine::SceneObject* parent);

}  // namespace kvt::shell
