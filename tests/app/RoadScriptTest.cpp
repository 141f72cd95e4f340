// kvt-client's road script and --server address: the lines carried out as a user's taps, keys,
// typing and waits, and the line that cannot be carried out stopping the script by its number.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RoadScript.h"
#include "ServerAddress.h"
#include "engine/ui/TextField.h"
#include "support/TestWorld.h"
#include "support/UiTestUtil.h"

namespace kvt::test {
namespace {

using kvt::app::RoadScript;

class Road : public ::testing::Test {
 protected:
  TestWorld tw{""};
  std::vector<std::string> got;
  engine::SceneObject* root = tw->CreateObject("Root");
  engine::SceneObject* button = MakeTouchable(tw.world(), "Button", root);
  void SetUp() override { button->AddComponent<UiEventRecorder>(&got); }

  RoadScript Parse(const std::string& text) {
    std::string error;
    std::optional<RoadScript> script = RoadScript::Parse(text, "road.txt", &error);
    EXPECT_TRUE(script.has_value()) << error;
    return script.value_or(*RoadScript::Parse("", "road.txt", nullptr));
  }
  // Runs frames of 1/60 s, stepping the script after each, until it ends or `cap` seconds pass.
  RoadScript::State Run(RoadScript& script, double cap = 5) {
    double now = 0;
    while (script.state() == RoadScript::State::Running && now < cap) {
      tw.RunFrame();
      now += kFrame;
      script.Step(tw.world(), now);
    }
    return script.state();
  }
};

TEST_F(Road, TapsKeysTypingAndWaitsAreCarriedOutInOrder) {
  engine::SceneObject* fieldObj = tw->CreateObject("Name", root);
  auto* field = fieldObj->AddComponent<engine::ui::TextField>();
  field->characterLimit = 5;
  RoadScript script = Parse(
      "# a comment\n"
      "\n"
      "   wait 0.1\n"
      "tap Root/Button\n"
      "type Root/Name Road  Runners \n"
      "key back\n"
      "wait-for Root/Button 1\n");
  EXPECT_EQ(script.lines().size(), 5u);
  EXPECT_EQ(script.lines()[0].number, 3);
  ASSERT_EQ(Run(script), RoadScript::State::Done) << script.error();
  EXPECT_EQ(got, (std::vector<std::string>{"press:1", "press:0", "click"}));
  EXPECT_EQ(field->value(), u"Road ");  // typed through the field's character limit
}

TEST_F(Road, ALineThatCannotBeCarriedOutStopsTheScriptNamingIt) {
  engine::SceneObject* hidden = MakeTouchable(tw.world(), "Hidden", root);
  hidden->SetActive(false);
  struct Case {
    std::string line;
    std::string why;  // the end of the message
  };
  const std::vector<Case> cases{
      {"tap Root/Missing", "no object at Root/Missing (found up to Root); below it: Button, Hidden"},
      {"tap Root/Hidden", "Root/Hidden is hidden"},
      {"type Root/Button text", "Root/Button has no text field"},
      {"drag Root/Button Root/Nowhere", "no object at Root/Nowhere (found up to Root); below it: Button, Hidden"},
      {"wait-for Root/Hidden 0.5", "not reached in 0.5 s (Root/Hidden cannot be touched)"},
      {"wait-for-screen Home 0.5", "not reached in 0.5 s (the screen is None)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    got.clear();
    RoadScript script = Parse("wait 0\ntap Root/Button\n# then\n" + c.line + "\ntap Root/Button\n");
    ASSERT_EQ(Run(script), RoadScript::State::Failed);
    EXPECT_EQ(script.error(), "road.txt:4: " + c.line + ": " + c.why);
    EXPECT_EQ(got, (std::vector<std::string>{"press:1", "press:0", "click"}));  // the line after it never ran
  }
}

TEST_F(Road, AScriptThatTheRunEndsBeforeItsEndStopsAtItsLine) {
  RoadScript script = Parse("tap Root/Button\nwait 60\ntap Root/Button\n");
  Run(script, 1);
  ASSERT_EQ(script.state(), RoadScript::State::Running);
  script.Stop("the run ended after 1 s");
  EXPECT_EQ(script.state(), RoadScript::State::Failed);
  EXPECT_EQ(script.error(), "road.txt:2: wait 60: the run ended after 1 s");
}

TEST(RoadScriptFile, ALineThatIsNoCommandIsRefusedWithItsNumber) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"press Root/Button", "unknown command press"},
      {"wait", "wait needs a number of seconds"},
      {"wait soon", "wait needs a number of seconds"},
      {"wait -1", "wait needs a number of seconds"},
      {"tap", "tap needs one path"},
      {"tap A B", "tap needs one path"},
      {"type Root/Name", "type needs a path and a text"},
      {"drag Root/A", "drag needs two paths"},
      {"key escape", "key needs one of back, return, space, backspace, tab"},
      {"wait-for-screen Lobby", "no screen named Lobby"},
      {"wait-for Root/A soon", "wait-for needs a path and at most a time-out"},
  };
  for (const auto& [line, why] : cases) {
    std::string error;
    EXPECT_FALSE(RoadScript::Parse("wait 1\n\n" + line + "\n", "road.txt", &error).has_value()) << line;
    EXPECT_EQ(error, "road.txt:3: " + line + ": " + why);
  }
  std::string error;
  EXPECT_FALSE(RoadScript::Load("/nonexistent/road.txt", &error).has_value());
  EXPECT_EQ(error, "/nonexistent/road.txt: cannot be read");
}

TEST(ServerAddress, OnlyHttpAddressesWithAHostAreTaken) {
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
      {"http://127.0.0.1:8080/KVT/", "http://127.0.0.1:8080/KVT/"},
      {"https://game.example/KVT/", "https://game.example/KVT/"},
      {"HTTP://127.0.0.1:8080", "HTTP://127.0.0.1:8080/KVT/"},
      {"http://127.0.0.1:8080/", "http://127.0.0.1:8080/KVT/"},
      {"http://host/game/KVT", "http://host/game/KVT/"},
      {"ftp://127.0.0.1/KVT/", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"127.0.0.1:8080/KVT/", std::nullopt},
      {"http://", std::nullopt},
      {"http:///KVT/", std::nullopt},
      {"http://:8080/KVT/", std::nullopt},
      {"http://user:secret@host/KVT/", std::nullopt},
      {"http://host/KVT/?x=1", std::nullopt},
      {"http://ho st/KVT/", std::nullopt},
      {"http://host/KVT/\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [url, base] : cases) EXPECT_EQ(kvt::app::GameServerBaseUrl(url), base) << url;
}

}  // namespace
}  // namespace kvt::test
