/*
 * Carries one typed name from the input field to the derived class's Send. The buttons reach the
 * methods by message name, so the strings in the constructor and in MakeButtons must stay equal.
 */
#include "social/association/KVTAssosiationNameDialog.h"

#include "social/association/KVTAssosiationDialogParts.h"

namespace asso = kvt::social::asso;

KVTAssosiationNameDialog::KVTAssosiationNameDialog() {
  Handle("OnClickApply", &KVTAssosiationNameDialog::OnClickApply);
  Handle("OnClickExit", &KVTAssosiationNameDialog::OnClickExit);
}

void KVTAssosiationNameDialog::OpenEmpty() {
  asso::Open(*this);
  asso::Clear(m_inpClubName);
}

// A rejected name leaves the dialog open for another try. Sending must come before closing,
// because hiding the dialog empties the field the name is read from.
void KVTAssosiationNameDialog::OnClickApply() {
  if (!asso::CheckName(m_inpClubName)) return;
  Send(m_inpClubName->value());
  OnClickExit();
}

void KVTAssosiationNameDialog::OnClickExit() { asso::Close(*this); }

void KVTAssosiationNameDialog::OnHide() {
  KVTCtrl::OnHide();
  asso::Clear(m_inpClubName);
}

engine::Ref<engine::ui::TextField> KVTAssosiationNameDialog::MakeInput(engine::SceneObject* root) {
  return asso::MakeInput(root, "inpClubName", 0, 40);
}

engine::Ref<engine::ui::ImageSwapButton> KVTAssosiationNameDialog::MakeButtons(engine::SceneObject* root) {
  auto apply = asso::MakeButton(root, "btnApply", "OnClickApply", -100, -100);
  asso::MakeButton(root, "btnExit", "OnClickExit", 100, -100);
  return apply;
}
