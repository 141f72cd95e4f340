/*
 * Fills a preset row from its zero-based number, marking the edited preset and hiding its delete
 * button.
 */
#include "club/KVTCtrlItemSquad.h"

#include "data/KVTDataManager.h"
#include "engine/SceneObject.h"
#include "engine/text/Text.h"
#include "shell/KVTCheckboxOption.h"

void KVTCtrlItemSquad::SetData(int order, bool isEntries) {
  namespace text = engine::text;
  if (engine::ui::TextLabel* name = m_lblName.Get()) {
    const KVTDataManager* dm = KVTDataManager::inst();
    name->text = isEntries ? text::Format(u"{0} ({1})", order + 1, dm ? dm->GetString(u"label", u"select") : u"")
                           : text::Format(u"{0}", order + 1);
  }
  // The parameter stays zero-based: order 0 is shown as 1 but sent as 0.
  if (auto* button = sceneObject()->GetComponent<Kavetor::KVTButtonMessage>()) button->parameter = order;
  if (Kavetor::KVTButtonMessage* del = m_trmDelete.Get()) {
    del->parameter = order;
    del->sceneObject()->SetActive(!isEntries);
  }
  // Rows of other presets are left alone here; their check mark is not turned off.
  if (isEntries)
    if (auto* toggle = sceneObject()->GetComponent<KVTCheckboxOption>()) toggle->TurnCheckMark(true);
}
