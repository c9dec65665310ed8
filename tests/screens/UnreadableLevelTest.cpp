// A level whose file cannot be read is passed over: the player is told so, and goes on with the next one that can be.
#include <nlohmann/json.hpp>

#include "LoopTest.h"
#include "levels/CameraFit.h"
#include "levels/Picture.h"

namespace Quarvel {
namespace {

class UnreadableLevelTest : public LoopTest {
 protected:
  /// The fixture's lot as each of these levels, and one camera table for all of them.
  void DrawLevels(int first, int last) {
    const Levels::Layout layout = Levels::ParsePicture(kOneCar);
    const Vec3 camera = Levels::CameraPosition(layout, Levels::LotKind::kMain);
    std::map<int, Vec3> cameras;
    for (int level = first; level <= last; ++level) {
      DrawLevel(kOneCar, kGenerous, level);
      cameras[level] = camera;
    }
    WriteAsset("cameras/main.json", Levels::CameraTableRecord(cameras).dump());
  }
};

TEST_F(UnreadableLevelTest, TheGameGoesOnWithTheNextLevelThatItCanRead) {
  const struct {
    const char* what;
    int level;
    std::vector<int> unreadable;
    bool winFirst;
    int next;
    const char* told;
  } kCases[] = {
      {"the level of the save", 5, {5}, false, 6, "第5关文件已损坏，已跳到第6关"},
      {"two levels in a row", 5, {5, 6}, false, 7, "第5至6关文件已损坏，已跳到第7关"},
      {"the level after a win", 9, {10}, true, 11, "第10关文件已损坏，已跳到第11关"},
  };
  for (const auto& broken : kCases) {
    SCOPED_TRACE(broken.what);
    DrawLevels(broken.level, broken.next);
    for (const int level : broken.unreadable) WriteAsset(fmt::format("levels/lv_{}.json", level), "{");
    SetPref("LevelSign", broken.level);
    StartInMainScene();
    if (broken.winFirst) {
      TapToStart();
      Win();
      Press("seeAdBtn");
      FinishVideo();
    }
    WaitForScreen("StartPanel");
    EXPECT_TRUE(HasText(broken.told));
    for (const int level : broken.unreadable) EXPECT_EQ(log.TakeErrors(fmt::format("levels/lv_{}:", level)), 1);
    EXPECT_EQ(Pref("LevelSign"), broken.next);

    TapToStart();
    EXPECT_EQ(TextAt("HomePanel/Level"), fmt::format("关卡 {}", broken.next));
    EXPECT_EQ(Clock(), "时间:10:00");
    EXPECT_EQ(Steps(), "步数:99");
    ExpectPlayable();
    Stop();
  }
}

}  // namespace
}  // namespace Quarvel
