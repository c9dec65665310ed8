/*
 * Drives the game through the text protocol, one command line in and one JSON answer out. Most
 * tests call Execute inside the test process, where they can also look at nodes, time and the log;
 * the last ones start the real program and talk to it through its input and output. A command that
 * succeeds with nothing to report answers {"ok": true}, and a failed one answers an object with
 * "error".
 */
#include <nlohmann/json.hpp>

#include "drive/Protocol.h"
#include "engine/render/Bitmap.h"
#include "support/GameTest.h"
#include "support/PointerProbe.h"
#include "support/Process.h"

namespace Quarvel {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

class ProtocolTest : public GameTest {
 protected:
  // The fixtures and the screen size have to be set before StartEmpty, which starts the game with
  // them. The coordinates in the tests count on 360 by 640.
  ProtocolTest() {
    UseFixtures("driver");
    options.screenSize = {360, 640};
    StartEmpty();
    Do("scene scenes/Probe");
  }

  json Ask(const std::string& line) { return json::parse(Execute(Drive(), line)); }
  // Compares the whole answer, so an unexpected extra field fails as well as an error.
  void Do(const std::string& line) { EXPECT_EQ(Ask(line), json({{"ok", true}})) << line; }

  Object owner;
};

TEST_F(ProtocolTest, StateHoldsWhatIsInViewAndWithinReach) {
  json state = Ask("state");
  EXPECT_EQ(state["scene"], "Probe");
  EXPECT_EQ(state["screens"], json({"Hud"}));
  ASSERT_EQ(state["texts"].size(), 1u);
  EXPECT_EQ(state["texts"][0]["text"], "开始");
  EXPECT_EQ(state["buttons"], R"([{"name": "playBtn", "screen": "Hud", "text": "开始", "rect": [10, 20, 100, 40],
                                   "interactable": true}])"_json);

  Do("open ui/Cover");
  Log::Error("counted");
  state = Ask("state");
  EXPECT_EQ(state["screens"], json({"Hud", "Cover"}));
  // Hud is still listed as a screen, but Cover lies over it, so its playBtn is neither reported
  // nor open to a press.
  ASSERT_EQ(state["buttons"].size(), 1u);
  EXPECT_EQ(state["buttons"][0]["name"], "okBtn");
  EXPECT_EQ(state["errors"], log.TakeErrors("counted"));
  EXPECT_TRUE(Ask("press playBtn").contains("error"));
}

TEST_F(ProtocolTest, GesturesGoThroughTheRealInputPath) {
  int clicks = 0;
  NodeAt("playBtn").Require<Button>().onClick.Connect(owner, [&] { ++clicks; });
  // The button spans x 10 to 110 and y 20 to 60. The first four lines hit it, by position, name,
  // path and text; the tap at y 600 misses, which leaves 4 clicks.
  for (const char* line : {"tap 60 40", "press playBtn", "press Hud/playBtn", "press 开始", "tap 60 600"}) Do(line);
  EXPECT_EQ(clicks, 4);

  const auto& probe = NodeAt("pad").Add<PointerProbe>();
  Do("drag 180 300 200 400");
  ASSERT_EQ(probe.drags.size(), 1u);
  // Commands count y down from the top and the input counts it up from the bottom: 640 - 300 =
  // 340, and 640 - 400 = 240 below.
  EXPECT_EQ(probe.drags[0].pressPosition, Vec2(180, 340));
  EXPECT_EQ(probe.drags[0].position, Vec2(200, 240));

  Do("wheel 180 320 -2");
  EXPECT_EQ(probe.notches, -2);

  Do("pinch 180 560 40 100");
  ASSERT_FALSE(probe.spreads.empty());
  EXPECT_FLOAT_EQ(probe.spreads.front(), 40);
  EXPECT_FLOAT_EQ(probe.spreads.back(), 100);
}

TEST_F(ProtocolTest, TimeIsVirtualAndHostMessagesKeepTheirText) {
  StartEmpty("2026-03-01T23:59:00");
  const std::int64_t start = Time::LocalMs();
  // The number is 23:59:00 of that day read as if it were UTC, so LocalMs counts wall-clock time.
  // The wait that follows carries it past midnight.
  EXPECT_NEAR(start, 1772409540000, 20);
  Do("wait 90.5");
  EXPECT_NEAR(Time::LocalMs() - start, 90500, 1);
  // A player who sets the phone's date back a day; the game's own time goes on.
  const double gameTime = Time::Now();
  Drive().ShiftClock(-86'400'000);
  // Shifting the clock also runs one frame, and a sixtieth of a second rounds to the 17 ms added
  // here.
  EXPECT_NEAR(Time::LocalMs() - start, 90500 - 86'400'000 + 17, 1);
  EXPECT_GT(Time::Now(), gameTime);

  std::vector<std::string> heard;
  Runtime::Instance().host.message.Connect(owner, [&](auto& name, auto& text) { heard.push_back(name + "=" + text); });
  Do("host Ping");
  // Spaces before the command and the carriage return at the end are dropped, but the two spaces
  // inside the JSON must survive.
  Do("  host Ping {\"a\":  1}\r");
  EXPECT_THAT(heard, ElementsAre("Ping=", "Ping={\"a\":  1}"));
}

TEST_F(ProtocolTest, ABadCommandAnswersAnErrorAndRunsNoFrame) {
  const std::int64_t frame = Time::Frame();
  // Numbers have to be whole words, finite and in range, so "1s", "nan" and "1e99" all fail. The
  // lone byte 0xFF is not valid UTF-8, and still the answer must be JSON that Ask can parse.
  for (const char* line : {"",
                           "jump",
                           "\xFF",
                           "wait",
                           "wait -1",
                           "wait nan",
                           "wait 1e99",
                           "wait 1s",
                           "tap 1",
                           "tap 1 2 3",
                           "drag 1 2 3 x",
                           "pinch 1 2 -3 4",
                           "host",
                           "bench 0",
                           "bench 1.5",
                           "resize 0x0",
                           "resize 720",
                           "state now",
                           "open ui/None",
                           "scene scenes/None",
                           "shot",
                           "shot /dev/null/a.png"}) {
    EXPECT_TRUE(Ask(line).contains("error")) << line;
  }
  EXPECT_EQ(Time::Frame(), frame);
}

TEST_F(ProtocolTest, ShotAndBenchDrawTheScreen) {
  const TempFolder folder;
  Do("resize 720x1000");
  // The path has a space in it, so the command must take the rest of the line as one argument.
  Do("shot " + (folder / "a shot.png").string());
  const Bitmap shot = Bitmap::Load(folder / "a shot.png");
  ASSERT_EQ(shot.size, glm::ivec2(720, 1000));
  EXPECT_EQ(shot.At(30, 50), glm::u8vec4(255, 0, 0, 255));

  const json measures = Ask("bench 3");
  EXPECT_GT(measures["frame_ms"], measures["logic_ms"]);
  EXPECT_GT(measures["draw_calls"], 0);
  EXPECT_GT(measures["triangles"], 0);
}

TEST(DriveProgramTest, AnswersEachLineAndClosesAtTheEndOfInput) {
  const TempFolder data;
  // The last line has no line break and must be answered all the same. The unknown command gets an
  // error as its answer, but does not add to the state's error count or change the exit status.
  Process program({Process::Built("quarvel-drive"), "--data-dir", data.Path()}, "wait 4\nnonsense\nstate");
  ASSERT_EQ(program.Wait(), 0) << program.Errors();
  std::istringstream output(program.Output());
  std::vector<json> answers;
  for (std::string line; std::getline(output, line);) answers.push_back(json::parse(line));
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_TRUE(answers[1].contains("error"));
  EXPECT_EQ(answers[2]["errors"], 0);
  EXPECT_TRUE(exists(data / "save.db"));
}

TEST(DriveProgramTest, RefusesBadOptions) {
  for (const auto& [option, value] :
       {std::pair{"--now", "2026-02-30T12:00:00"}, {"--now", "noon"}, {"--size", "wide"}}) {
    Process program({Process::Built("quarvel-drive"), option, value});
    EXPECT_EQ(program.Wait(), 1);
    EXPECT_THAT(program.Errors(), HasSubstr(value));
  }
}

}  // namespace
}  // namespace Quarvel
