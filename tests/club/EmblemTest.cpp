// Emblems: the 8-digit parameter, random emblems, the release rule, the layered control, the
// editor popup, and picture downloads that are taken, or refused (an address that names a user
// or reaches this machine or a private network, directly or by a redirect, too large, failed,
// bad picture) and leave the default picture.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>

#include <set>
#include <tuple>

#include "LooksFixture.h"
#include "club/DownloadTextureEmblem.h"
#include "club/KVTCtrlEmblem.h"
#include "club/KVTCtrlPopupEmblem.h"
#include "club/KVTEmblemManager.h"
#include "support/TestPictureServer.h"

namespace kvt::test {
namespace {

using Parts = std::vector<int>;
constexpr eEmblemPart kLayers[] = {eEmblemPart::BG, eEmblemPart::Symbol, eEmblemPart::DecoFront, eEmblemPart::DecoBack};

Parts Read(int param) {
  Parts out;
  for (eEmblemPart layer : kLayers) out.push_back(KVTEmblemManager::GetEmblemPart(layer, param));
  return out;
}

class Emblems : public LooksFixture {
 protected:
  static constexpr const char* kPopup = "ScreenRoot/KVTCtrlManager/PopupEmblem/";

  KVTEmblemManager* em() { return KVTEmblemManager::inst(); }
  KVTCtrlPopupEmblem* popup() { return cm()->GetCtrl<KVTCtrlPopupEmblem>(eCtrl::PopupEmblem); }
  Parts Listed(eEmblemPart layer, bool onlyEnable) {
    Parts out;
    for (const sDataEmblem& row : em()->GetPartList(layer, onlyEnable)) out.push_back(row.iIndex);
    return out;
  }
  Parts Chosen() { return {popup()->m_iCurPart.begin(), popup()->m_iCurPart.end()}; }
  std::vector<std::string> PreviewSprites() {
    std::vector<std::string> out;
    for (auto& sprite : popup()->m_ctrlPreivew->m_sprPart) out.push_back(sprite->spriteName);
    return out;
  }
  void Open(int param) {
    club()->m_cMyClubInfo.SetInt(eKVTMSGClubInfo::TeamEmblem, param);
    popup()->SetPopup();
    tw.RunFrame();
  }
};

TEST_F(Emblems, ParameterReadsFourPartsAndAnyOtherLengthReadsAsPart11) {
  const std::tuple<int, Parts> cases[] = {
      {12030045, {12, 3, 0, 45}}, {99999999, {99, 99, 99, 99}}, {5030045, {11, 11, 11, 11}},
      {0, {11, 11, 11, 11}},      {123456789, {11, 11, 11, 11}},
  };
  for (const auto& [param, parts] : cases) EXPECT_EQ(Read(param), parts) << param;
  EXPECT_EQ(KVTEmblemManager::MakeEmblemParam(12, 3, 0, 45), 12030045);
  EXPECT_EQ(KVTEmblemManager::MakeEmblemParam(5, 3, 0, 45), 5030045);  // the leading zero is lost
  EXPECT_EQ(KVTEmblemManager::MakeEmblemParam(3000, 0, 0, 0), 0);       // too large for a number
}

TEST_F(Emblems, ReleaseRuleAppliesOnlyInTheLiveBuild) {
  SetLive(true);
  SetClub(4, 0);
  EXPECT_EQ(Listed(eEmblemPart::BG, true), (Parts{11}));  // None always, level 5 not yet, Other never
  EXPECT_EQ(Listed(eEmblemPart::DecoFront, true), (Parts{0, 11}));
  SetClub(5, 100);
  EXPECT_EQ(Listed(eEmblemPart::BG, true), (Parts{11, 12}));
  EXPECT_EQ(Listed(eEmblemPart::DecoBack, true), (Parts{11, 45}));
  SetLive(false);
  SetClub(1, 0);
  EXPECT_EQ(Listed(eEmblemPart::BG, true), (Parts{11, 12, 13}));

  // The watcher counts released rows in every build.
  EXPECT_FALSE(em()->CheckCurrentRelease());
  EXPECT_EQ(em()->m_curAllCount, 6);
  SetClub(5, 0);
  EXPECT_TRUE(em()->CheckCurrentRelease());
  EXPECT_EQ(em()->m_curAllCount, 7);
}

TEST_F(Emblems, RandomEmblemSkipsTheFirstRowAndRowsFrom90AndTooFewRowsGiveTheDefault) {
  SetTable("Emblem", {"Type\tIndex\tSpriteName\tParam\tReleaseTitle\tScript",
                      "0\t11\ta\t0\tNone\tNull", "0\t12\tb\t0\tNone\tNull", "0\t13\tc\t0\tNone\tNull",
                      "0\t90\td\t0\tNone\tNull", "0\t91\te\t0\tNone\tNull",
                      "1\t20\tf\t0\tNone\tNull", "1\t21\tg\t0\tNone\tNull",
                      "2\t30\th\t0\tNone\tNull", "2\t95\ti\t0\tNone\tNull",  // one row below 90
                      "3\t40\tj\t0\tNone\tNull"});                          // one row
  dm()->ReadEmblem();
  std::set<int> backgrounds;
  for (int i = 0; i < 40; ++i) {
    const Parts parts = Read(em()->MakeRandomEmblemParam(false));
    backgrounds.insert(parts[0]);
    EXPECT_EQ(parts[1], 21);
    EXPECT_EQ(parts[2], 11);
    EXPECT_EQ(parts[3], 11);
  }
  EXPECT_EQ(backgrounds, (std::set<int>{12, 13}));
}

TEST_F(Emblems, ControlShowsEachLayerInItsColour) {
  KVTCtrlEmblem* emblem = KVTCtrlEmblem::Build(tw->CreateObject("Club"), "ctrlEmblem");
  emblem->SetEmblem(12030045);
  std::vector<std::string> sprites;
  for (auto& sprite : emblem->m_sprPart) sprites.push_back(sprite->spriteName);
  EXPECT_EQ(sprites, (std::vector<std::string>{"bg_12", "sym_3", "front_0", "back_45"}));
  EXPECT_EQ(emblem->m_sprPart[0]->color, Shade(2));
  EXPECT_EQ(emblem->m_sprPart[3]->color, Shade(1));
  EXPECT_TRUE(emblem->m_sprPart[0]->isValid());

  emblem->SetEmblem(1234567);  // seven digits: part 11 everywhere
  EXPECT_EQ(emblem->m_sprPart[1]->spriteName, "sym_11");
  EXPECT_EQ(emblem->m_sprPart[1]->color, Shade(0));

  emblem->SetEmblemOther(eEmblemPart::BG, "82", true);  // a national team's flag alone
  sprites.clear();
  for (auto& sprite : emblem->m_sprPart) sprites.push_back(sprite->spriteName);
  EXPECT_EQ(sprites, (std::vector<std::string>{"82", "", "", ""}));
  EXPECT_EQ(emblem->m_sprPart[0]->color, engine::Color::White());
}

TEST_F(Emblems, EditorChoosesPartsPerLayerAndApplySendsChangeEmblem) {
  Login();
  Open(12030045);
  EXPECT_TRUE(cm()->IsShown(eCtrl::PopupEmblem));
  EXPECT_EQ(Chosen(), (Parts{12, 3, 0, 45}));
  EXPECT_EQ(PreviewSprites(), (std::vector<std::string>{"bg_12", "sym_3", "front_0", "back_45"}));
  engine::SceneObject* symbolRow = popup()->m_ctrlView[1]->GetListItem(3);
  ASSERT_TRUE(symbolRow);
  EXPECT_TRUE(symbolRow->GetComponent<engine::ui::ToggleSwitch>()->value());
  EXPECT_FLOAT_EQ(symbolRow->FindChild("sprIcon")->transform().localScale.x, 1.6f);
  EXPECT_FLOAT_EQ(popup()->m_ctrlView[0]->GetListItem(11)->FindChild("sprIcon")->transform().localScale.x, 1.0f);

  Tap(std::string(kPopup) + "lstParts1/View/Grid/11");
  tw.RunFrame();
  Tap(std::string(kPopup) + "lstParts4/View/Grid/11");
  tw.RunFrame();
  EXPECT_EQ(Chosen(), (Parts{11, 3, 0, 11}));
  EXPECT_EQ(PreviewSprites(), (std::vector<std::string>{"bg_11", "sym_3", "front_0", "back_11"}));

  Tap(std::string(kPopup) + "btnApply");
  EXPECT_FALSE(cm()->IsShown(eCtrl::PopupEmblem));
  ASSERT_TRUE(RunUntilReceived("ChangeEmblem", 1));
  const ServerRequest request = server.Received("ChangeEmblem").front();
  ASSERT_TRUE(request.data);
  EXPECT_EQ(nlohmann::json::parse(*request.data), nlohmann::json({{"Emblem", 11030011}}));
}

TEST_F(Emblems, EditorRandomNeverTakesAFirstRowAndASingleRowKeepsThePart) {
  SetTable("Emblem", {"Type\tIndex\tSpriteName\tParam\tReleaseTitle\tScript",
                      "0\t11\ta\t0\tNone\tNull", "0\t12\tb\t0\tNone\tNull", "0\t13\tc\t0\tNone\tNull",
                      "1\t11\td\t0\tNone\tNull", "1\t14\te\t0\tNone\tNull",
                      "2\t11\tf\t0\tNone\tNull",
                      "3\t45\tg\t0\tNone\tNull"});
  dm()->ReadEmblem();
  Open(11111145);
  std::set<int> backgrounds;
  for (int i = 0; i < 30; ++i) {
    popup()->OnClickRandom();
    const Parts parts = Chosen();
    backgrounds.insert(parts[0]);
    EXPECT_EQ(parts[1], 14);
    EXPECT_EQ(parts[2], 11);
    EXPECT_EQ(parts[3], 45);
    EXPECT_TRUE(popup()->m_ctrlView[0]->GetListItem(parts[0])->GetComponent<engine::ui::ToggleSwitch>()->value());
  }
  EXPECT_EQ(backgrounds, (std::set<int>{12, 13}));
}

// ---- picture downloads ----

class EmblemPicture : public LooksFixture {
 protected:
  TestPictureServer pictures;
  DownloadTextureEmblem* download = nullptr;
  engine::ui::TextureImage* image = nullptr;
  std::shared_ptr<engine::Texture> fallback = std::make_shared<engine::Texture>(engine::Texture{"default_emblem", 64, 64, {}});

  EmblemPicture() {
    DownloadTextureEmblem::m_settings = KVTPictureSettings{};
    DownloadTextureEmblem::m_settings.allowLoopback = true;  // the local picture server
    DownloadTextureEmblem::m_settings.maxBytes = 4096;
    engine::SceneObject* o = tw->CreateObject("sprPicture");
    image = o->AddComponent<engine::ui::TextureImage>();
    download = o->AddComponent<DownloadTextureEmblem>();
    download->mDefaultTex = fallback;
    tw.RunFrame();
  }
  ~EmblemPicture() override {
    DownloadTextureEmblem::m_settings = KVTPictureSettings{};
    dm()->Build_IsDevelopMode = false;
  }

  std::string Address(const std::string& path, const std::string& host = "127.0.0.1") {
    return "http://" + host + ":" + std::to_string(pictures.Port()) + path;
  }
  std::string Port() const { return std::to_string(pictures.Port()); }
  // Whether the picture at `address` is shown after the download.
  bool Shows(const std::string& address) {
    Show(address);
    return static_cast<bool>(download->mTex);
  }
  // Sets the address and runs until the download ended.
  void Show(const std::string& address) {
    download->SetTexture(engine::text::FromUtf8(address));
    EXPECT_TRUE(RunUntil([&] { return !tw->http().Active(); }));
    tw.RunFrames(2);
  }
};

TEST_F(EmblemPicture, PictureMoreThan8AndAtMost128PixelsWideIsShown) {
  const std::tuple<int, bool> widths[] = {{9, true}, {64, true}, {128, true}, {8, false}, {129, false}};
  for (const auto& [width, shown] : widths) {
    const std::string path = "/w" + std::to_string(width) + ".png";
    pictures.Serve(path, TestPictureServer::MakePng(width, 16));
    Show(Address(path));
    EXPECT_EQ(image->textureName, shown ? Address(path) : "default_emblem") << width;
    EXPECT_EQ(image->textureWidth, shown ? width : 64) << width;
    EXPECT_EQ(static_cast<bool>(download->mTex), shown) << width;
  }
}

TEST_F(EmblemPicture, RefusedOrFailedDownloadsLeaveTheDefaultPicture) {
  pictures.Serve("/ok.png", TestPictureServer::MakePng(32, 32));
  pictures.Serve("/big.png", TestPictureServer::MakePng(32, 32) + std::string(8000, '\0'));
  pictures.Serve("/text.png", "<html>not a picture</html>");
  pictures.Fail("/fail.png");
  Show(Address("/ok.png"));
  ASSERT_EQ(image->textureName, Address("/ok.png"));

  const std::string refused[] = {
      "http://user@127.0.0.1:" + Port() + "/ok.png",  // user information
      "ftp://127.0.0.1/ok.png",
      Address("/ok.png", "0.0.0.0"),  // the unspecified address reaches this machine, but is never allowed
      Address("/ok.png", "0"),        // the same, read only by the name lookup: refused where it connects
      "",
  };
  for (const std::string& address : refused) {
    const size_t asked = pictures.Count();
    Show(address);
    EXPECT_EQ(image->textureName, "default_emblem") << address;
    EXPECT_FALSE(download->mTex) << address;
    EXPECT_EQ(pictures.Count(), asked) << address;  // never fetched
  }
  for (const char* path : {"/big.png", "/text.png", "/fail.png", "/missing.png"}) {
    Show(Address("/ok.png"));
    Show(Address(path));
    EXPECT_EQ(image->textureName, "default_emblem") << path;
    EXPECT_FALSE(download->mTex) << path;
  }

  download->mDefaultTex = nullptr;  // without a default picture nothing is shown
  Show(Address("/fail.png"));
  EXPECT_EQ(image->textureName, "");
}

TEST_F(EmblemPicture, ThisMachineIsReachedOnlyWhereASettingAllowsIt) {
  pictures.Serve("/ok.png", TestPictureServer::MakePng(32, 32));
  DownloadTextureEmblem::m_settings.allowLoopback = false;
  const size_t asked = pictures.Count();
  // A name and a numeric form that only the name lookup reads: refused on the address connected to.
  for (const char* host : {"localhost", "2130706433", "127.0.0.1", "[::ffff:127.0.0.1]"}) {
    EXPECT_FALSE(Shows(Address("/ok.png", host))) << host;
    EXPECT_EQ(image->textureName, "default_emblem") << host;
  }
  EXPECT_EQ(pictures.Count(), asked);

  dm()->Build_IsDevelopMode = true;  // a development build reaches its local servers
  EXPECT_TRUE(Shows(Address("/ok.png", "localhost")));
  EXPECT_EQ(image->textureName, Address("/ok.png", "localhost"));
  EXPECT_EQ(pictures.Count(), asked + 1);
}

TEST_F(EmblemPicture, RedirectsAreFollowedUpToThreeAndEachIsChecked) {
  pictures.Serve("/ok.png", TestPictureServer::MakePng(32, 32));
  pictures.Redirect("/moved.png", "/ok.png");
  pictures.Redirect("/r1", "/r2");
  pictures.Redirect("/r2", Address("/r3"));
  pictures.Redirect("/r3", "/ok.png");
  pictures.Redirect("/r0", "/r1");
  pictures.Redirect("/toZero", Address("/ok.png", "0"));
  pictures.Redirect("/toUnspecified", Address("/ok.png", "0.0.0.0"));
  pictures.Redirect("/toUser", "http://user@127.0.0.1:" + Port() + "/ok.png");
  pictures.Redirect("/toFile", "file:///etc/passwd");
  pictures.Redirect("/toPrivate", "http://10.0.0.1/ok.png");

  size_t asked = pictures.Count();
  EXPECT_TRUE(Shows(Address("/moved.png")));
  EXPECT_EQ(image->textureName, Address("/ok.png"));
  EXPECT_EQ(pictures.Count(), asked + 2);

  asked = pictures.Count();
  EXPECT_TRUE(Shows(Address("/r1")));  // three redirects
  EXPECT_EQ(pictures.Count(), asked + 4);
  asked = pictures.Count();
  EXPECT_FALSE(Shows(Address("/r0")));  // a fourth is not followed
  EXPECT_EQ(image->textureName, "default_emblem");
  EXPECT_EQ(pictures.Count(), asked + 4);

  for (const char* path : {"/toZero", "/toUnspecified", "/toUser", "/toFile", "/toPrivate"}) {
    asked = pictures.Count();
    EXPECT_FALSE(Shows(Address(path))) << path;
    EXPECT_EQ(image->textureName, "default_emblem") << path;
    EXPECT_EQ(pictures.Count(), asked + 1) << path;  // the refused hop is never asked
  }
}

TEST(PictureSettings, AnyHostAsGivenButNoUserOtherSchemeControlOrRefusedNumericHost) {
  KVTPictureSettings settings;
  const std::tuple<std::u16string, std::string> cases[] = {
      {u"http://pictures.example.org/a.png", "http://pictures.example.org/a.png"},  // any host, plain HTTP kept
      {u"HTTPS://Club.Example:8443/a.png?x=1", "https://Club.Example:8443/a.png?x=1"},
      {u"http://club.example/my emblem.png", "http://club.example/my%20emblem.png"},
      {u"http://club.example/embl\u00E8me.png?n=\u7403", "http://club.example/embl%C3%A8me.png?n=%E7%90%83"},
      {u"http://club.example/\U0001F3C6.png", "http://club.example/%F0%9F%8F%86.png"},
      {u"http://club.example/a.png#top", "http://club.example/a.png"},
      {u"http://8.8.8.8/a.png", "http://8.8.8.8/a.png"},
      {u"http://club.example@evil.example/a.png", ""},
      {u"http://user:secret@club.example/a.png", ""},
      {u"http://club.example\\@evil.example/", ""},
      {u"http://club.example/a\u0001.png", ""},
      {u"http://club.example/a\u0085.png", ""},
      {u"http://club.example/a\u007F.png", ""},
      {u"http://club.example/a\n.png", ""},
      {u"http://club.example:x/a.png", ""},
      {u"http://club example/a.png", ""},
      {u"ftp://club.example/a.png", ""},
      {u"file:///etc/passwd", ""},
      {u"javascript:alert(1)", ""},
      {u"club.example/a.png", ""},
      {u"http:///a.png", ""},
      {u"http://127.0.0.1/a.png", ""},
      {u"http://[::1]:8080/a.png", ""},
      {u"http://10.1.2.3/a.png", ""},
      {u"http://172.16.0.1/a.png", ""},
      {u"http://192.168.1.1/a.png", ""},
      {u"http://100.64.0.1/a.png", ""},
      {u"http://169.254.169.254/latest", ""},
      {u"http://224.0.0.1/a.png", ""},
      {u"http://0.0.0.0/a.png", ""},
      {u"http://[::ffff:192.168.0.1]/a.png", ""},
      {u"http://[fd00::1]/a.png", ""},
      {u"http://[fe80::1]/a.png", ""},
  };
  for (const auto& [url, expected] : cases)
    EXPECT_EQ(settings.Allowed(url).value_or(""), expected) << engine::text::ToUtf8(url);
  const std::u16string broken = {u'h', u't', u't', u'p', u':', u'/', u'/', u'a', u'/', 0xD800};
  EXPECT_FALSE(settings.Allowed(broken));

  settings.allowLoopback = true;
  EXPECT_EQ(settings.Allowed(u"http://127.0.0.1:8080/a.png").value_or(""), "http://127.0.0.1:8080/a.png");
  EXPECT_EQ(settings.Allowed(u"http://[::1]/a.png").value_or(""), "http://[::1]/a.png");
  EXPECT_FALSE(settings.Allowed(u"http://10.1.2.3/a.png"));
  EXPECT_FALSE(settings.Allowed(u"http://0.0.0.0/a.png"));
}

TEST(PictureSettings, ConnectionsOnlyToPublicAddressesAndLoopbackWhenAllowed) {
  const auto v4 = [](const char* text) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    inet_pton(AF_INET, text, &a.sin_addr);
    return a;
  };
  KVTPictureSettings settings;
  const std::tuple<const char*, bool, bool> cases[] = {
      // address, allowed, allowed with loopback
      {"93.184.216.34", true, true}, {"127.0.0.1", false, true}, {"10.0.0.1", false, false},
      {"169.254.1.1", false, false}, {"224.0.0.251", false, false}, {"0.0.0.0", false, false},
  };
  for (const auto& [text, allowed, withLoopback] : cases) {
    const sockaddr_in a = v4(text);
    settings.allowLoopback = false;
    EXPECT_EQ(settings.AddressAllowed(reinterpret_cast<const sockaddr*>(&a)), allowed) << text;
    settings.allowLoopback = true;
    EXPECT_EQ(settings.AddressAllowed(reinterpret_cast<const sockaddr*>(&a)), withLoopback) << text;
  }
  sockaddr_in6 v6{};
  v6.sin6_family = AF_INET6;
  inet_pton(AF_INET6, "::1", &v6.sin6_addr);
  EXPECT_TRUE(settings.AddressAllowed(reinterpret_cast<const sockaddr*>(&v6)));
  settings.allowLoopback = false;
  EXPECT_FALSE(settings.AddressAllowed(reinterpret_cast<const sockaddr*>(&v6)));
}

}  // namespace
}  // namespace kvt::test
