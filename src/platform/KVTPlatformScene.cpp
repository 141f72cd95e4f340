/*
 * Creates the scene objects of the platform bridges, each carrying its own manager component.
 */
#include "platform/KVTPlatformScene.h"

#include "platform/KVTAdsManager.h"
#include "platform/KVTAnalyticsManager.h"
#include "platform/KVTAndroidManager.h"
#include "platform/KVTGPGSManager.h"
#include "platform/KVTIOSManager.h"
#include "platform/KVTPomelManager.h"

namespace kvt::platform {

namespace {
template <class T>
void Add(engine::World& world) {
  // T must provide a static kTypeName for the object's name and be a component that AddComponent
  // can build without arguments.
  world.CreateObject(T::kTypeName)->template AddComponent<T>();
}
}  // namespace

void BuildPlatform(engine::World& world) {
  Add<KVTAndroidManager>(world);  // first: the others call the activity it holds
  Add<KVTPomelManager>(world);
  Add<KVTAdsManager>(world);
  Add<KVTAnalyticsManager>(world);
  Add<KVTGPGSManager>(world);
  Add<KVTIOSManager>(world);
}

}  // namespace kvt::platform
