/*
 * Shows one association record as a grid row. Template returns a builder that creates the row's
 * objects under a given parent and stores references to them in the component; SetData later
 * writes a record into those references. Each call overwrites the labels, the button parameter and
 * the item name, so a row can be filled again with another record.
 */
#include "social/association/KVTCtrlItemAssosiation.h"

#include "club/DownloadTextureEmblem.h"
#include "club/KVTClubWidgets.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/TextureImage.h"
#include "social/association/KVTAssosiationRowWidgets.h"
#include "social/association/KVTPanelAssosiation.h"

namespace {
using engine::text::Format;
using A = eKVTMSGAssociationInfo;
}  // namespace

// The texture is a function-local static: it is created on the first call and then shared by the
// rows, and the returned reference stays valid for the rest of the run.
const std::shared_ptr<const engine::Texture>& KVTCtrlItemAssosiation::DefaultPicture() {
  static const auto picture = std::make_shared<const engine::Texture>(engine::Texture{"Emblem_Assosiation_Default", 64, 64, {}});
  return picture;
}

void KVTCtrlItemAssosiation::SetData(const CAssociationInfo& info) {
  // No default address here: an empty emblem leaves the picture's own default.
  if (DownloadTextureEmblem* picture = m_sprPicture.Get()) picture->SetTexture(Format(u"http://{0}", info.GetText(A::Emblem)));
  kvt::club::SetLabel(m_lblName, info.GetText(A::Name));
  // The level is used twice: for its own label and to look up the member limit. If the limit at
  // this level were 30, an association with 12 members would show "12/30".
  const int level = info.GetInt(A::Level);
  kvt::club::SetLabel(m_lblLevel, Format(u"[030303]Lv.[-]{0}", level));
  kvt::club::SetLabel(m_lblDesc, info.GetText(A::Introduce));
  kvt::club::SetLabel(m_lblLeaderName, info.GetText(A::LeaderClubName));
  kvt::club::SetLabel(m_lblFoundDate, info.GetText(A::CreateTime));
  kvt::club::SetLabel(m_lblMemberCount,
                      Format(u"{0}/{1}", info.GetText(A::MemberCount), KVTPanelAssosiation::GetMemberLimit(level)));
  // Contact goes to a club, not to the association, so the button carries the leader's club id.
  // The item name below is taken from that same club and not from the association's name.
  if (Kavetor::KVTButtonMessage* contact = m_btnContact.Get()) contact->parameter = info.GetInt(A::LeaderClubID);
  m_szItemName = info.GetText(A::LeaderClubName);
}

// The target is captured as a plain pointer and handed to each row's contact button, so it must
// still exist whenever the returned builder runs or a button is tapped.
KVTRowTemplate KVTCtrlItemAssosiation::Template(engine::SceneObject* target) {
  return [target](engine::SceneObject* parent) {
    engine::World& world = parent->world();
    engine::SceneObject* o = world.CreateObject("ItemAssosiation", parent);
    auto* row = o->AddComponent<KVTCtrlItemAssosiation>();
    engine::SceneObject* picture = world.CreateObject("sprPicture", o);
    picture->transform().localPosition = {-380, 0, 0};
    picture->AddComponent<engine::ui::TextureImage>();
    row->m_sprPicture = picture->AddComponent<DownloadTextureEmblem>();
    // Set while the row is built, so the picture already has its fallback when SetData first runs;
    // SetData does not supply one.
    row->m_sprPicture->mDefaultTex = DefaultPicture();
    row->m_lblName = kvt::club::MakeLabel(o, "lblName", -250, 20);
    row->m_lblLevel = kvt::club::MakeLabel(o, "lblLevel", -250, -20);
    row->m_lblDesc = kvt::club::MakeLabel(o, "lblDesc", -50, 20);
    row->m_lblLeaderName = kvt::club::MakeLabel(o, "lblLeaderName", -50, -20);
    row->m_lblFoundDate = kvt::club::MakeLabel(o, "lblFoundDate", 150, 20);
    row->m_lblMemberCount = kvt::club::MakeLabel(o, "lblMemberCount", 150, -20);
    row->m_btnContact = kvt::social::MakeMessageButton(o, target, "btnContact", "OnClickContact", 380, 0);
    return o;
  };
}
