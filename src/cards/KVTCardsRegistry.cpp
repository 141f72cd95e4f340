#include "cards/KVTCardsRegistry.h"

#include "cards/KVTPanelPlayer.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::cards {

void Register() { KVTSceneRegistry::AddScreen<KVTPanelPlayer>(eKVTPanel::Player, "PanelPlayer", Kavetor::eKVTBGM::RANDOM); }

}  // namespace kvt::cards
