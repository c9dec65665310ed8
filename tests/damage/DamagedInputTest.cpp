// Damaged saves, content files, tables and host messages, each met by the real game in a process of its own: it names
// what is wrong or falls back on a default, and goes on; it never crashes or hangs.
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/store/Store.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace Quarvel {
namespace {

using nlohmann::json;
using testing::HasSubstr;

constexpr int kLevel = 5;
constexpr int kCoins = 321;

/// A save of a player at level 5 with some coins, past the first days' dialogs.
void WriteGoodSave(const TempFolder& data) {
  Store store(data.Path());
  const std::pair<const char*, std::int64_t> values[] = {
      {"LevelSign", kLevel}, {"CoinSign", kCoins}, {"NewYearSignInNumsSign", 7}, {"LevelGiftGot", 1000}};
  for (const auto& [key, value] : values) store.Set(key, value);
}

struct Outcome {
  int status = 0;
  std::string log;
  std::vector<json> answers;
};

/// Starts the game on the save in `data`, with `assets` searched first, and plays `commands` after the start.
Outcome Play(const TempFolder& data, const TempFolder& assets, const std::string& commands) {
  Process game({Process::Built("quarvel-drive"), "--data-dir", data.Path(), "--assets", assets.Path()},
               "wait 15\n" + commands + "state\n");
  Outcome outcome{game.Wait(), game.Errors()};
  std::istringstream output(game.Output());
  for (std::string line; std::getline(output, line);) outcome.answers.push_back(json::parse(line));
  return outcome;
}

bool Reaches(const json& state, std::string_view button) {
  return std::ranges::any_of(state["buttons"], [&](const json& target) { return target["name"] == button; });
}

struct Damage {
  const char* what;
  /// Of the save's folder, after the good save is written; "" removes the file.
  std::vector<std::pair<std::string, std::string>> saveFiles;
  /// Of the game's assets, over its own.
  std::vector<std::pair<std::string, std::string>> assetFiles;
  /// Played after the start.
  std::string commands;
  /// The log names this, as an error; without it no error is logged.
  const char* named = nullptr;
  /// The save is taken for damaged, kept aside, and begun again.
  bool newSave = false;
  /// The coins in the save at the end.
  int coins = kCoins;
  /// The log warns of this.
  const char* warned = nullptr;
  /// The level that the save holds at the end, and whose title is in view.
  int level = kLevel;
};

/// A number of the save, or `otherwise` when it holds none.
int PrefIn(const TempFolder& data, std::string_view key, int otherwise) {
  Process query({"sqlite3", data / "save.db", fmt::format("SELECT value FROM prefs WHERE key = '{}'", key)});
  if (query.Wait() != 0) throw std::runtime_error("the save cannot be read: " + query.Errors());
  return query.Output().empty() ? otherwise : std::stoi(query.Output());
}

bool Shows(const json& state, const std::string& text) {
  return std::ranges::any_of(state["texts"], [&](const json& shown) { return shown["text"] == text; });
}

// The fallbacks that a new save brings: the player starts at the first level, in its tutorial.
TEST(DamagedInputTest, TheGameNamesWhatIsWrongOrFallsBackAndGoesOn) {
  const std::string notJson = "{\"walk\": ";
  const std::string notXml = "<data><skin id=";
  const Damage damages[] = {
      {.what = "a save that is not a database",
       .saveFiles = {{"save.db", "a list of coins, written by hand"}},
       .newSave = true,
       .coins = 0,
       .level = 1},
      {.what = "a save cut short", .saveFiles = {{"save.db", "@half"}}, .newSave = true, .coins = 0, .level = 1},
      {.what = "a save whose pages are overwritten",
       .saveFiles = {{"save.db", "@scrawl"}},
       .newSave = true,
       .coins = 0,
       .level = 1},
      {.what = "an empty save", .saveFiles = {{"save.db", "@empty"}}, .coins = 0, .level = 1},
      {.what = "a log of garbage beside a good save", .saveFiles = {{"save.db-wal", std::string(5000, 'w')}}},
      {.what = "coins that are not a number",
       .saveFiles = {{"@sql", "UPDATE prefs SET value = 'lots' WHERE key = 'CoinSign'"}},
       .coins = 0,
       .warned = "CoinSign"},
      // The game goes on past a level that it cannot read.
      {.what = "the level's file cut short",
       .assetFiles = {{"levels/lv_5.json", notJson}},
       .named = "levels/lv_5",
       .level = kLevel + 1},
      {.what = "the level's file of the wrong shape",
       .assetFiles = {{"levels/lv_5.json", "[1, 2]"}},
       .named = "levels/lv_5",
       .level = kLevel + 1},
      {.what = "the camera table empty", .assetFiles = {{"cameras/main.json", "{}"}}, .named = "相机参数"},
      {.what = "the skin catalogue cut short",
       .assetFiles = {{"tables/skins.xml", notXml}},
       .named = "tables/skins.xml"},
      {.what = "the task table of another kind",
       .assetFiles = {{"tables/tasks.xml", "<x/>"}},
       .named = "tables/tasks.xml"},
      {.what = "the city table cut short",
       .assetFiles = {{"BuildData/NewBuildData.json", notJson}},
       .named = "BuildData/NewBuildData"},
      {.what = "the city's areas cut short",
       .assetFiles = {{"BuildData/AreaData.xml", "<"}},
       .named = "BuildData/AreaData.xml"},
      {.what = "the challenge table not JSON",
       .assetFiles = {{"ChallengeData/NewChallengeData.json", "nope"}},
       .named = "ChallengeData/NewChallengeData"},
      {.what = "a profile that is not JSON", .commands = "host OnUserInfo {\"nickName\": \n", .named = "parse_error"},
      {.what = "a touch of the wrong shape", .commands = "host OnWXTouchEnd [1, 2]\n", .named = "type_error"},
      {.what = "a video's answer that nobody asked for", .commands = "host SuccessSeeVideo\nhost FailSeeVideo\n"},
      {.what = "a message that the game does not know", .commands = "host Nonsense " + std::string(10000, 'x') + "\n"},
  };
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    const TempFolder data;
    const TempFolder assets;
    WriteGoodSave(data);
    const std::string whole = data.Read("save.db");
    for (const auto& [file, content] : damage.saveFiles) {
      if (file == "@sql") {
        ASSERT_EQ(Process({"sqlite3", data / "save.db", content}).Wait(), 0);
      } else if (content == "@half") {
        data.Write(file, whole.substr(0, whole.size() / 2));
      } else if (content == "@scrawl") {
        data.Write(file, std::string(whole).replace(100, whole.size() - 100, whole.size() - 100, '\xA5'));
      } else if (content == "@empty") {
        data.Write(file, "");
      } else {
        data.Write(file, content);
      }
    }
    for (const auto& [file, content] : damage.assetFiles) assets.Write(file, content);

    const Outcome outcome = Play(data, assets, damage.commands);
    ASSERT_EQ(outcome.status, 0) << outcome.log;
    ASSERT_FALSE(outcome.answers.empty());
    const json& state = outcome.answers.back();
    EXPECT_EQ(state["scene"], "Main");
    for (const json& answer : outcome.answers) EXPECT_FALSE(answer.contains("error")) << answer.dump();
    if (damage.named) {
      EXPECT_GT(state["errors"], 0);
      EXPECT_THAT(outcome.log, testing::ContainsRegex(fmt::format("error [^\n]*{}", damage.named)));
    } else {
      EXPECT_EQ(state["errors"], 0) << outcome.log;
    }
    EXPECT_EQ(exists(data / "save.db.damaged-1"), damage.newSave);
    if (damage.newSave) {
      EXPECT_THAT(outcome.log, HasSubstr("damaged"));
    }
    if (damage.warned) {
      EXPECT_THAT(outcome.log, testing::ContainsRegex(fmt::format("warn[^\n]*{}", damage.warned)));
    }
    EXPECT_EQ(PrefIn(data, "CoinSign", 0), damage.coins);
    EXPECT_EQ(PrefIn(data, "LevelSign", 1), damage.level);
    EXPECT_TRUE(Shows(state, fmt::format("关卡 {}", damage.level))) << state["texts"].dump();

    // A way on is always in reach: the level's start, or the hub round the first level, which has none.
    const bool firstLevel = damage.level == 1 && (Reaches(state, "SkinBtn") || Reaches(state, "Btn_GuideMask"));
    EXPECT_TRUE(Reaches(state, "StartBtn") || firstLevel) << state["screens"].dump();
  }
}

}  // namespace
}  // namespace Quarvel
