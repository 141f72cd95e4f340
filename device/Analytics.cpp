/*
 * Keeps one analytics instance for the next taker; the swap leaves the slot empty, so a second
 * take yields null.
 */
#include "device/Analytics.h"

namespace device {
namespace {
std::shared_ptr<Analytics>& Provided() {
  static std::shared_ptr<Analytics> provided;
  return provided;
}
}  // namespace

void Analytics::Provide(std::shared_ptr<Analytics> sdk) { Provided() = std::move(sdk); }

std::shared_ptr<Analytics> Analytics::TakeProvided() {
  std::shared_ptr<Analytics> out;
  out.swap(Provided());
  return out;
}

}  // namespace device
