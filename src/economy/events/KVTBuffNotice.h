#pragma once
// Raising a notice on the buff notice overlay (control PopupBuffDisplay) by its named calls, as
// every screen does: nothing when the overlay slot is empty.
namespace kvt::economy {

constexpr int kBuffEquipUpgrade = 6;
constexpr int kBuffEquipCombine = 7;
constexpr int kBuffSocketEnhance = 8;

bool IsBuffActive(int kind);  // the club manager's event buff of that kind runs
// "SetPopupEventBuff" with (kind, delay) on the overlay.
void RaiseEventBuff(int kind, float delaySeconds);
// The same, only while the event buff of that kind runs.
void RaiseEventBuffIfActive(int kind, float delaySeconds);

}  // namespace kvt::economy
