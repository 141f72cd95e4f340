#pragma once
// The phone's own activity as the client reaches it: a method called by name with text
// arguments, returning nothing; every answer comes back later as a named callback with one text,
// addressed to a scene object by name and delivered on the main thread by DeliverPending.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "device/Provided.h"

namespace engine {
class World;
}

namespace device {

struct ActivityAnswer {
  std::string object;    // the scene object that carries the receiving manager
  std::string callback;  // the handler name on that object
  std::u16string text;
};

class Activity : public Providable<Activity> {
 public:
  virtual ~Activity() = default;
  virtual void Call(const std::string& method, const std::vector<std::u16string>& args) = 0;
  // Vibrates the device once.
  virtual void Vibrate() = 0;

  // Queues an answer for the next delivery.
  void Post(std::string object, std::string callback, std::u16string text);
  // Delivers the answers queued so far, in order, to the named objects of `world`; an answer
  // posted during delivery waits for the next one. An answer to a missing object is logged.
  void DeliverPending(engine::World& world);
  size_t PendingCount() const { return pending_.size(); }

 private:
  std::deque<ActivityAnswer> pending_;
};

}  // namespace device
