// Emblems: the 8-digit parameter, random emblems, the release rule, the layered control, the
// editor popup, and picture downloads that are taken, or refused (other host, too large,
// failed, bad picture) and leave the default picture.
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
    DownloadTextureEmblem::m_settings.hosts = {"127.0.0.1"};
    DownloadTextureEmblem::m_settings.httpsOnly = false;
    DownloadTextureEmblem::m_settings.maxBytes = 4096;
    engine::SceneObject* o = tw->CreateObject("sprPicture");
    image = o->AddComponent<engine::ui::TextureImage>();
    download = o->AddComponent<DownloadTextureEmblem>();
    download->mDefaultTex = fallback;
    tw.RunFrame();
  }
  ~EmblemPicture() override { DownloadTextureEmblem::m_settings = KVTPictureSettings{}; }

  std::string Address(const std::string& path, const std::string& host = "127.0.0.1") {
    return "http://" + host + ":" + std::to_string(pictures.Port()) + path;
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
      Address("/ok.png", "localhost"),                                         // not a game-server host
      "http://user@127.0.0.1:" + std::to_string(pictures.Port()) + "/ok.png",  // user information
      "ftp://127.0.0.1/ok.png",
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

TEST(PictureSettings, OnlyTheGameServersHostsOverHttpsWhenAsked) {
  KVTPictureSettings settings;
  settings.hosts = {"Game.Example"};
  const std::tuple<std::u16string, std::string> cases[] = {
      {u"http://game.example/a.png", "https://game.example/a.png"},  // upgraded
      {u"https://GAME.example:8443/a.png?x=1", "https://GAME.example:8443/a.png?x=1"},
      {u"http://game.example.evil/a.png", ""},
      {u"http://evil/game.example/a.png", ""},
      {u"http://game.example@evil/a.png", ""},
      {u"http://evil#@game.example/a.png", ""},
      {u"http://game.example:x/a.png", ""},
      {u"http://game.example/a b.png", ""},
      {u"http://game.example\\@evil/", ""},
      {u"file:///etc/passwd", ""},
      {u"game.example/a.png", ""},
  };
  for (const auto& [url, expected] : cases)
    EXPECT_EQ(settings.Allowed(url).value_or(""), expected) << engine::text::ToUtf8(url);
  settings.httpsOnly = false;
  EXPECT_EQ(settings.Allowed(u"http://game.example/a.png").value_or(""), "http://game.example/a.png");
}

}  // namespace
}  // namespace kvt::test
