/*
 * Draws a challenge's tile from its saved state and starts the challenge when a button is clicked.
 * SetBaseDate stores what the tile stands for, and ReSetState turns that and the save into one
 * look. ToChallengeLevel checks the type and the file, then takes either the video or the coin
 * path, and both end in EnterChallengeScene. That method records the entry in the save before it
 * changes the scene.
 */
#include "challenge/list/ChallengeItem.h"

#include "challenge/Medals.h"
#include "challenge/hrd/HrdLevelInfo.h"
#include "challenge/lot/ChallengeNormalMgr.h"
#include "core/Core.h"
#include "screens/level/HomePanel.h"
#include "screens/reward/Rewards.h"

namespace Quarvel {
namespace {

// One saved number holds the whole state: above 0 it counts the medals won, so the states before a
// win are 0 and -1.
constexpr int kNeverEntered = 0;
constexpr int kEntered = -1;

/// How the template's names begin, by look.
constexpr std::array kLookNames{"lock", "unlock", "fail", "success"};

/// Reads the challenge's file, and a lot's camera, with the reader and the checks of its scene. One that cannot be
/// played is named in the log, and takes neither coins nor a video.
bool CanStart(int id, bool isLot) {
  // Only an AssetError counts as a file that cannot be played; other exceptions pass on to the
  // caller.
  try {
    if (isLot) {
      SceneRoot::LevelFiles(SceneId::Challenge).Get(id);
      ChallengeNormalMgr::TableCamera(SceneRoot::CameraTable(SceneId::Challenge), id);
    } else {
      Hrd::HrdLevelInfo::Load(id);
    }
    return true;
  } catch (const AssetError& error) {
    Log::Error("挑战{}无法开始：{}", id, error.what());
    return false;
  }
}

const SimpleChallengeData& CatalogueRow(int id) {
  // Ids count from 1, so the last valid one equals the size of the catalogue.
  if (id < 1 || id > std::ssize(DataMgr::Instance->GetAllChallenges())) {
    throw std::logic_error(fmt::format("====> id:{} 对应的 SimpleChallengeData is null!", id));
  }
  return DataMgr::Instance->GetChallengeDataById(id);
}

}  // namespace

void ChallengeItem::Bind(Fields& fields) {
  // `look` indexes both arrays, so `kLookNames` must keep the order of Look: Entered, at 2, takes
  // "failBgObj" and "failPar".
  for (std::size_t look = 0; look < m_looks.size(); ++look) {
    fields(fmt::format("{}BgObj", kLookNames[look]), m_looks[look].background);
    fields(fmt::format("{}Par", kLookNames[look]), m_looks[look].foreground);
  }
  fields("titleObj", titleObj);
  fields("costCoin", costCoin);
  fields("crossLevelTips", crossLevelTips);
  fields("ActiveMedals", ActiveMedals);
  fields("NoActiveMedals", NoActiveMedals);
  fields("typePictures", m_typePictures);
  // A challenge that has been entered, won or not, is replayed for a video; only the unlocked
  // look's button leads to the coin price.
  UIExtend::Excute(fields, "failBtn", [this] { ToChallengeLevel(true); });
  UIExtend::Excute(fields, "successBtn", [this] { ToChallengeLevel(true); });
  UIExtend::Excute(fields, "unlockBtn", [this] { ToChallengeLevel(false); });
}

void ChallengeItem::SetBaseDate(int challengeId, int challengeType, bool level) {
  id = challengeId;
  type = challengeType;
  can = level;
  GetNode().name = fmt::format("Challenge{}", id);
  costCoin->text = std::to_string(CatalogueRow(id).coin);
  titleObj->text = std::to_string(id);
  // Comes last, since it reads `id`, `type` and `can`.
  ReSetState();
}

void ChallengeItem::ReSetState() const {
  const int state = DataMgr::Instance->GetChallengeLevelStateById(id);
  // A state of 2 gives Won, 0 gives Open and -1 gives Entered.
  const Look openLook = state > 0 ? Look::Won : state == kNeverEntered ? Look::Open : Look::Entered;
  // A closed group hides the saved state, even a win.
  const Look shown = can ? openLook : Look::Locked;
  for (int look = 0; look < std::ssize(m_looks); ++look) {
    m_looks[look].background->SetActive(look == static_cast<int>(shown));
    m_looks[look].foreground->SetActive(look == static_cast<int>(shown));
  }
  titleObj->GetNode().SetActive(can);
  for (int kind = 0; kind < std::ssize(m_typePictures); ++kind) {
    m_typePictures[kind]->SetActive(kind == type && can && shown != Look::Won);
  }
  if (shown == Look::Won) ResetMedal(state);
}

void ChallengeItem::ResetMedal(int state) const {
  crossLevelTips->text = state == kMostMedals ? "完美过关" : "已过关";
  for (int medal = 0; medal < kMostMedals; ++medal) {
    // With a state of 2, medals 0 and 1 are lit and the rest are dark.
    ActiveMedals.at(medal)->SetActive(state > medal);
    NoActiveMedals.at(medal)->SetActive(state <= medal);
  }
}

void ChallengeItem::ToChallengeLevel(bool costAd) {
  const bool isLot = type == SimpleChallengeData::kLot;
  if (!isLot && type != SimpleChallengeData::kGridPuzzle) {
    throw std::runtime_error(fmt::format("还未支持的 type:{}", type));
  }
  // Must stay ahead of both paths, so that a broken file costs the player nothing.
  if (!CanStart(id, isLot)) return ToastUtils::Tips("挑战文件已损坏，无法开始");
  // By value: a list that is still coasting may give this tile to another challenge before the video answers.
  const auto enter = [challengeId = id, isLot] { EnterChallengeScene(challengeId, isLot); };
  if (costAd) {
    // No coins are taken on this path; entering is left to the callback.
    MyPlatformUtils::PlayVideo(*HomePanel::Instance, {MyAdType2::ReplayInTZS, id, kChallengeMode}, enter);
    return;
  }

  // With 50 coins and a price of 80 this is -30, so the coin panel opens and nothing is spent. An
  // exact match leaves 0 and goes in.
  const int coinsLeft = DataMgr::Instance->GetCoin() - CatalogueRow(id).coin;
  if (coinsLeft < 0) return UIMgr::Current().Open("AddCoinPanel", UIType::Pop);
  DataMgr::Instance->SetCoin(coinsLeft);
  enter();
}

void ChallengeItem::EnterChallengeScene(int challengeId, bool isLot) {
  // The scene takes a moment to go, in which no second entry must be paid for.
  Rewards::BlockInput();
  HomePanel::Instance->SaveAllCar();
  DataMgr& save = *DataMgr::Instance;
  save.SetOpenedChallengeScene(true);
  save.SetLastChallenge(challengeId);
  // The id has to be handed over before the scene changes.
  DontDestroy::Instance->SetChallengeLevel(challengeId);
  // A replay keeps its medals: a state of 2 stays 2, while 0 or -1 becomes -1.
  if (save.GetChallengeLevelStateById(challengeId) <= 0) save.SetChallengeLevelStateById(challengeId, kEntered);

  const SceneMgr& scenes = *SceneMgr::Instance;
  isLot ? scenes.ToChallengeScene(MyPlatformUtils::TriggerGC) : scenes.ToHrdScene(MyPlatformUtils::TriggerGC);
}

}  // namespace Quarvel
