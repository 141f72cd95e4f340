#include "device/Activity.h"

#include "engine/World.h"

namespace device {
namespace {
std::shared_ptr<Activity>& Provided() {
  static std::shared_ptr<Activity> provided;
  return provided;
}
}  // namespace

void Activity::Post(std::string object, std::string callback, std::u16string text) {
  pending_.push_back({std::move(object), std::move(callback), std::move(text)});
}

void Activity::DeliverPending(engine::World& world) {
  std::deque<ActivityAnswer> now;
  now.swap(pending_);
  for (ActivityAnswer& a : now) {
    engine::GameObject* target = world.FindObject(a.object);
    if (!target) {
      engine::Log::Warning("activity answer " + a.callback + " has no receiver " + a.object);
      continue;
    }
    target->SendMessage(a.callback, engine::CallArg(std::move(a.text)), false);
  }
}

void Activity::Provide(std::shared_ptr<Activity> activity) { Provided() = std::move(activity); }

std::shared_ptr<Activity> Activity::TakeProvided() {
  std::shared_ptr<Activity> out;
  out.swap(Provided());
  return out;
}

}  // namespace device
