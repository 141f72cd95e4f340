/*
 * Asks for confirmation of a GP price and reports a yes to whoever opened the popup. SetPopup
 * stores the opener and the name of its method, shows the balance before and after, and locks the
 * buy button if the balance falls short. OnClickBuy closes the popup and sends that method to the
 * opener; no payment is made here. SetPopup claims the collider and OnClickExit, which both
 * buttons go through, releases it.
 */
#include "economy/shop/KVTCtrlPopupPriceGP.h"

#include "club/KVTClubManager.h"
#include "economy/KVTEconomyWidgets.h"
#include "shell/KVTCtrlManager.h"

using namespace kvt::economy::widgets;
namespace text = engine::text;

KVTCtrlPopupPriceGP::KVTCtrlPopupPriceGP() {
  Handle("OnClickBuy", &KVTCtrlPopupPriceGP::OnClickBuy);
  Handle("OnClickExit", &KVTCtrlPopupPriceGP::OnClickExit);
  // The cast selects the overload that takes a request; the bare name would be ambiguous between
  // the two.
  Handle("SetPopup", static_cast<void (KVTCtrlPopupPriceGP::*)(const kvt::cards::KVTPriceGPRequest&)>(&KVTCtrlPopupPriceGP::SetPopup));
}

void KVTCtrlPopupPriceGP::SetPopup(engine::SceneObject* parent, const std::u16string& szTitile, const std::u16string& szDesc,
                                   int iPriceGP, const std::string& funcName) {
  m_parent = parent;
  SetLabel(m_lblTitle, szTitile);
  SetLabel(m_lblDesc, szDesc);
  m_fucnName = funcName;
  // Without a club manager the balance counts as 0, which locks the button for any price above 0.
  const int gp = KVTClubManager::HasInstance() ? KVTClubManager::inst()->GetGP() : 0;
  const std::u16string gpText = Str(u"item", u"GP");
  const int after = gp - iPriceGP;
  SetLabel(m_lblContent1, Str(u"shop", u"beforemoney") + u"\n" + Str(u"shop", u"postmoney"));
  // A balance of 100 and a price of 130 show -30 in the ff0000 colour. A remainder of exactly 0
  // keeps the normal colour and, by the same test, leaves the button enabled.
  SetLabel(m_lblContent2, text::Format(u"{0:n0} {1}", gp, gpText) + u"\n" +
                              text::Format(u"{0}{1:n0}[-] {2}", after >= 0 ? u"[ffffff]" : u"[ff0000]", after, gpText));
  sceneObject()->SetActive(true);
  if (KVTCtrlManager::HasInstance()) KVTCtrlManager::inst()->SetCollider(sceneObject());
  EnableButton(m_btnBuy, after >= 0);
  SetLabel(m_lblPriceGP, text::Format(u"{0:n0} GP", iPriceGP));
  // The number put into the VIP text is the GP price itself, one point per GP.
  SetLabel(m_lblVIPPoint, text::Format(Str(u"shop", u"getvippoint"), iPriceGP));
}

// Unpacks the request for the main overload, so both ways of opening behave alike.
void KVTCtrlPopupPriceGP::SetPopup(const kvt::cards::KVTPriceGPRequest& request) {
  SetPopup(request.opener, request.title, request.desc, request.price, request.method);
}

void KVTCtrlPopupPriceGP::OnClickBuy() {
  // Closing comes before the call, so that this popup's collider release cannot follow something
  // the opener's method puts on screen.
  OnClickExit();
  // The opener may be gone by now; the confirmation is then dropped.
  if (engine::SceneObject* opener = m_parent.Get()) opener->Send(m_fucnName, true);
}

void KVTCtrlPopupPriceGP::OnClickExit() {
  sceneObject()->SetActive(false);
  if (KVTCtrlManager::HasInstance()) KVTCtrlManager::inst()->ReleaseCollider(sceneObject());
}

KVTCtrl* KVTCtrlPopupPriceGP::Build(engine::SceneObject* root) {
  auto* popup = root->AddComponent<KVTCtrlPopupPriceGP>();
  popup->m_lblTitle = MakeLabel(root, "lblTitle");
  popup->m_lblDesc = MakeLabel(root, "lblDesc");
  popup->m_lblVIPPoint = MakeLabel(root, "lblVIPPoint");
  popup->m_lblPriceGP = MakeLabel(root, "lblPriceGP");
  popup->m_lblContent1 = MakeLabel(root, "lblContent1");
  popup->m_lblContent2 = MakeLabel(root, "lblContent2");
  popup->m_btnBuy = MakeButton(root, root, "btnBuy", "OnClickBuy");
  MakeButton(root, root, "btnExit", "OnClickExit");
  root->SetActive(false);
  return popup;
}
