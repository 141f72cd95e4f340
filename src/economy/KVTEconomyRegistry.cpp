#include "economy/KVTEconomyRegistry.h"

#include "economy/KVTPanelCabinet.h"
#include "economy/KVTPanelShop.h"
#include "shell/KVTSceneRegistry.h"

namespace kvt::economy {

void Register() {
  KVTSceneRegistry::AddScreen<KVTPanelShop>(eKVTPanel::Shop, "PanelShop", Kavetor::eKVTBGM::RANDOM);
  KVTSceneRegistry::AddScreen<KVTPanelCabinet>(eKVTPanel::Cabinet, "PanelCabinet", Kavetor::eKVTBGM::RANDOM);
}

}  // namespace kvt::economy
