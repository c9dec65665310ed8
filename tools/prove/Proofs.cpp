/*
 * Plays one level or challenge from launch to win and throws on whatever falls short. AtLevel
 * prepares the save, a Driver runs the game on it, and a Player reaches the scene and plays the
 * solution. The results are read from the game's own objects while the Driver still lives, and the
 * logged errors are counted last, so that they cover the whole play.
 */
#include "prove/Proofs.h"

#include "core/SceneMgr.h"
#include "host/DontDestroy.h"
#include "prove/Player.h"
#include "save/DataMgr.h"
#include "screens/level/HomePanel.h"

namespace Quarvel {
namespace {

constexpr int kAllMedals = 3;

void Require(bool holds, std::string_view otherwise) {
  if (!holds) throw std::runtime_error(std::string(otherwise));
}

}  // namespace

// Level 1 is played at 720x1280, level 2 at 1080x2340, level 3 at 1536x2048, and so on in turn.
// The level is also the seed, which gives a repeated proof the same one. The prepare function
// outlives this call and so holds its own copy of the level.
Game::Options AtLevel(int level) {
  // Neighbouring levels are played at different shapes, so that the proof covers the cameras of all three.
  constexpr glm::ivec2 kShapes[] = {{1536, 2048}, {720, 1280}, {1080, 2340}};
  Game::Options options;
  options.screenSize = kShapes[level % 3];
  options.seed = level;
  options.prepare = [level](Runtime& runtime) {
    const std::pair<const char*, std::int64_t> values[] = {
        {"LevelSign", level}, {"LevelGiftGot", level}, {"NewYearSignInNumsSign", 7}, {"BuildUsedSign", 2}};
    for (const auto& [key, value] : values) runtime.store.Set(key, value);
  };
  return options;
}

Margin ProveLevel(int level) {
  Driver driver(AtLevel(level), ParseLocalTime(Driver::kDefaultDate));
  Player player(driver);
  player.AwaitScene("Main");
  // Level 1 is played without a press on the start button.
  if (level > 1) player.Press("StartBtn");
  player.ClearLot(level, fmt::format("solutions/lv_{}", level));
  Require(DataMgr::Instance->GetLevel() == level + 1, "the level did not advance");
  const Margin margin{HomePanel::Instance->nowWalk, HomePanel::Instance->nowTime};
  Require(driver.Errors() == 0, "an error was logged");
  return margin;
}

void ProveChallenge(int id) {
  Driver driver(AtLevel(id), ParseLocalTime(Driver::kDefaultDate));
  Player player(driver);
  player.AwaitScene("Main");
  // The scene calls below take no id, so the challenge is chosen before them.
  DontDestroy::Instance->SetChallengeLevel(id);
  if (DataMgr::Instance->GetChallengeDataById(id).type == SimpleChallengeData::kLot) {
    SceneMgr::Instance->ToChallengeScene();
    player.AwaitScene("Challenge");
    player.ClearLot(id, fmt::format("challenge_solutions/lv_{}", id));
  } else {
    SceneMgr::Instance->ToHrdScene();
    player.AwaitScene("Hrd");
    player.SolvePuzzle(id);
  }
  const auto medals = [id] { return DataMgr::Instance->GetChallengeLevelStateById(id); };
  // The medals may come some frames after the win, so the wait is for the first of them and the
  // count is judged afterwards.
  player.Await("the medals", [&] { return medals() > 0; });
  Require(medals() == kAllMedals, fmt::format("won with only {} medals", medals()));
  Require(driver.Errors() == 0, "an error was logged");
}

}  // namespace Quarvel
