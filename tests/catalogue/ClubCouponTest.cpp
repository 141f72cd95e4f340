// The coupon popup: what it sends for each typed code, and its success reply.
#include <gtest/gtest.h>

#include "catalogue/CatalogueFixture.h"
#include "server/KVTCtrlPopupCoupon.h"

namespace kvt::test {
namespace {

// Drives a real coupon popup, sitting in its control slot, from typed code to reply. A test types
// into the input, clicks apply, settles, and then looks at the requests received, the toasts and
// whether the popup is still shown. SetPopup opens it with an empty input, so it also serves as
// the reset between codes.
class Coupon : public CatalogueFixture {
 protected:
  void SetUp() override {
    CatalogueFixture::SetUp();
    engine::SceneObject* root = tw->CreateObject("PopupCoupon", cm()->sceneObject(), false);
    popup = static_cast<KVTCtrlPopupCoupon*>(KVTCtrlPopupCoupon::Build(root));
    cm()->m_ctrlList[static_cast<size_t>(eCtrl::PopupCoupon)] = popup;
    popup->SetPopup();
    tw.RunFrame();
  }
  void Type(const std::u16string& code) { popup->m_inpCoupon.Get()->SetValue(code); }
  bool Shown() const { return popup->sceneObject()->IsShown(); }

  KVTCtrlPopupCoupon* popup = nullptr;
};

// There are three outcomes, not two: an empty code is neither sent nor refused, so its row expects
// no request and no toast.
TEST_F(Coupon, ACodeIsSentExactlyAsTypedOnlyWhenItIsLettersAndDigits) {
  struct Row {
    std::u16string typed;
    bool sent;
    bool refused;  // client message 1
  } rows[] = {
      {u"Ab12Cd34", true, false}, {u"WELCOME2026", true, false}, {u"7", true, false},
      {u"Ab12 Cd34", false, true}, {u"Ab12-Cd34", false, true},   {u" Ab12", false, true},
      {u"Ab12\"", false, true},    {u"쿠폰12", false, true},       {u"", false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(engine::text::ToUtf8(row.typed));
    trace.clear();
    const size_t before = server.Count("ReceiveCoupon");
    Type(row.typed);
    popup->OnClickApply();
    Settle();
    // Checked after Settle, so that a request sent for a refused code would have arrived and be
    // counted.
    ASSERT_EQ(server.Count("ReceiveCoupon"), before + (row.sent ? 1 : 0));
    if (row.sent) {
      EXPECT_EQ(server.Received("ReceiveCoupon").back().data,
                R"({"CouponNumber":")" + engine::text::ToUtf8(row.typed) + R"("})");
    }
    std::vector<std::string> toasts;
    if (row.refused) toasts.push_back(ClientText(1));
    if (row.sent) toasts.push_back(ClientText(u"receiveMail"));
    EXPECT_EQ(ShownToasts(), toasts);
    // A sent code has closed the popup and a refused one is still in the input, so both are undone
    // before the next row.
    popup->SetPopup();
    tw.RunFrame();
  }
}

TEST_F(Coupon, SuccessClosesThePopupAndARefusalKeepsItOpenWithTheCode) {
  Type(u"USED0001");
  const auto used = eKVTServerErrorMessage::ReceiveCoupon_AlreadyUseCouponNumber;
  // The envelope carries the result as an offset from the kind's code. The client adds the two
  // again to find the text, so the full error number has the code subtracted here.
  server.AnswerJson("ReceiveCoupon", TestGameServer::Envelope(907000000,
                                                              static_cast<int>(used) - 907000000));
  popup->OnClickApply();
  Settle();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(popup->m_inpCoupon.Get()->value(), u"USED0001");
  EXPECT_EQ(ShownToasts(), std::vector<std::string>{Utf8(dm()->GetServerErrorMessage(used))});

  trace.clear();
  // Puts the standard success reply back in place of the refusal. The next click types nothing, so
  // it sends the code that the refusal left in the input.
  server.AnswerCatalogue();
  popup->OnClickApply();
  Settle();
  EXPECT_FALSE(Shown());
  EXPECT_EQ(ShownToasts(), std::vector<std::string>{ClientText(u"receiveMail")});
  // Shown again, it starts from an empty input.
  popup->SetPopup();
  tw.RunFrame();
  EXPECT_TRUE(Shown());
  EXPECT_EQ(popup->m_inpCoupon.Get()->value(), u"");
}

}  // namespace
}  // namespace kvt::test
