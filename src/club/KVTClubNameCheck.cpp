/*
 * Validates a club name typed into a text field and writes the word-filtered text back into that
 * field.
 */
#include "club/KVTClubNameCheck.h"

#include <string>

#include "data/KVTDataManager.h"
#include "data/KVTGlobal.h"
#include "shell/KVTCtrlManager.h"

namespace kvt::club {

bool CheckClubName(engine::ui::TextField& input) {
  const std::u16string name = input.value();
  if (!KVTGlobal::IsValidString(name, true, false)) return false;
  const KVTDataManager* dm = KVTDataManager::inst();
  const std::u16string filtered = dm ? dm->ChatFiltering(name) : name;
  input.SetValue(filtered);
  if (filtered == name) return true;
  // Without a data manager the filtered text equals the name, so dm is not null here.
  if (KVTCtrlManager* cm = KVTCtrlManager::inst()) cm->ActiveMessage(dm->GetClientMessage(1));
  return false;
}

}  // namespace kvt::club
