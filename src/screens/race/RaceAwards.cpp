/*
 * Counts a won level for the race and plays what it earned. Count stores the result at once, and
 * AfterWin later picks the sequence that shows it: star and bar for a running race, with the
 * prize's stages added when one was won. Each sequence ends by calling the next stage of the win.
 * Pops and the input mask are kept in m_shown, so that Drop can cut a sequence at any point and
 * clear the screen.
 */
#include "screens/race/RaceAwards.h"

#include "core/Core.h"
#include "screens/race/RaceDisplay.h"
#include "screens/reward/CoinFlight.h"
#include "screens/reward/Rewards.h"

namespace Quarvel {
namespace {

using TimeRace::kStages;
using TimeRace::Prize;

constexpr Vec3 kStarDip{-80, -80, 0};
constexpr Vec3 kStarSwerve{-130, 0, 0};
constexpr Vec3 kPrizeHop{-50, 50, 0};
constexpr std::array kBounceScales{0.8f, 1.15f, 1.0f};
constexpr float kPrizeScale = 3.5f;
constexpr float kPrizeSwell = 3.8f;
constexpr float kSwellSeconds = 0.2f;
constexpr float kTravelSeconds = 0.7f;

bool IsLast(Prize prize) { return prize.stage == TimeRace::kStageCount - 1; }

}  // namespace

Node& RaceAwards::ShowPop(std::string_view key) {
  // Pops that have ended leave empty handles behind; they are swept here so that the list holds
  // what is still on screen.
  std::erase_if(m_shown, [](const Handle<Node>& shown) { return !shown; });
  Node& pop = UIMgr::Current().LoadUIRes(key, UIType::Pop);
  m_shown.emplace_back(pop);
  return pop;
}

/// The last stage shows the chip only when a chip is paid; with the coins that stand in for it, it shows those.
Node& RaceAwards::ShowPrizePop(Prize prize) {
  if (prize.chip) return ShowPop("GetCrossChipPop");
  Node& pop = ShowPop("GetCrossCoinPop");
  pop.At("Nums").Require<Text>().text = fmt::format("+{}", kStages[prize.stage].coins);
  return pop;
}

void RaceAwards::Bind(Fields& fields) {
  fields("race", m_race);
  fields("coinIcon", m_coinIcon);
}

RaceWin RaceAwards::Count() {
  RaceWin win{.prize = TimeRace::AddCrossLevel()};
  // Read after the level has been added, so this is the state that the count leaves behind.
  win.running = DataMgr::Instance->GetCrossState() == CrossState::kRunning;
  // Coins are stored only for a prize without a chip; otherwise win.coins stays empty.
  if (win.prize && !win.prize->chip) win.coins = WinPrize::Store(kStages[win.prize->stage].coins);
  return win;
}

void RaceAwards::AfterWin(RaceWin win, const Action& colorRibbornAc, const Action& winAc) {
  m_coins = std::move(win.coins);
  if (const std::optional<Prize> prize = win.prize) {
    if (IsLast(*prize)) m_race->CheckTimeCrossBtnState(false);
    // The last stage goes straight to the win screen. Earlier ones go on to the ribbon, which
    // opens that screen itself.
    m_playing = Start(Celebrate(*prize, IsLast(*prize) ? winAc : colorRibbornAc));
  } else if (win.running) {
    m_playing = Start(AfterAddCrossLevel(colorRibbornAc));
  } else {
    colorRibbornAc();
  }
}

void RaceAwards::Drop() {
  if (!m_playing.Running()) return;
  m_coins.Release();
  // The routine stops before its pops are destroyed, because it would otherwise resume and use
  // them.
  m_playing.Stop();
  for (const Handle<Node>& shown : std::exchange(m_shown, {})) {
    if (shown) shown->Destroy();
  }
  m_race->HidePrize();
  // The bounce may have been cut at 0.8 or 1.15.
  m_race->topTimeCrossSliderPar->SetLocalScale(1);
  m_race->AddCrossLevelRefresh(true, false);
}

Routine RaceAwards::AfterAddCrossLevel(Action then) {
  co_await FlyStar();
  m_race->AddCrossLevelRefresh(true, true);
  then();
}

Routine RaceAwards::Celebrate(Prize prize, Action then) {
  const Handle<Node> maskObj = Rewards::BlockInput();
  // Listed with the pops so that Drop removes the mask too; left behind, it would go on blocking
  // input.
  m_shown.push_back(maskObj);
  co_await FlyStar();
  co_await CrossSliderTween(prize);
  co_await CrossComplete(prize);
  if (!IsLast(prize)) {
    co_await CrossProduceCoins();
    co_await CrossReturnShow(TimeRace::NextPrize());
  }
  // The last stage's coins show with its pop, which has no flight.
  m_coins.Release();
  maskObj->Destroy();
  then();
}

Routine RaceAwards::FlyStar() {
  const Handle<Node> star = ShowPop("StarPop");
  SoundMgr::Instance->PlayGetStar();
  co_await star->LocalMoveTo(kStarDip, 0.3f).RealTime();
  co_await star->LocalMoveTo(kStarSwerve, 0.15f).RealTime();
  // Not awaited: the star shrinks during the one-second flight below.
  star->ScaleTo(0.5f, 1);
  co_await star->MoveTo(m_race->topTimeCrossSliderPar->Position(), 1);
  SoundMgr::Instance->PlayStarJoin();
  star->Destroy();

  Slider& bar = *m_race->topTimeCrossSlider;
  const auto fill = std::bind_front(&Slider::SetValue, &bar);
  co_await TweenValue(bar, bar.Value(), RaceDisplay::GetShouldCrossSlider(), 1, fill).Eased(Ease::Linear);
}

Routine RaceAwards::CrossSliderTween(Prize prize) {
  m_race->AddCrossLevelRefresh(false, false);
  // The one argument fills both places, so the bar reads as complete: with 10 levels it would show
  // 10/10.
  if (IsLast(prize)) m_race->topTimeCrossSliderText->text = fmt::format("{0}/{0}", kStages.back().levels);
  m_race->ShowPrize(prize.chip);
  // Three steps of 0.3 seconds, ending at scale 1, the bar's normal size.
  for (const float scale : kBounceScales) co_await m_race->topTimeCrossSliderPar->ScaleTo(scale, 0.3f).RealTime();
  m_race->HidePrize();
}

Routine RaceAwards::CrossComplete(Prize prize) {
  const Handle<Node> pop = ShowPrizePop(prize);
  if (!IsLast(prize)) SoundMgr::Instance->PlayCoinJoin();
  // The pop starts on the bar's prize icon, then moves and grows together: 0.35 seconds for the
  // hop and 0.7 to its parent's origin. A swell in width alone, from 3.5 to 3.8 and back, adds
  // 0.4.
  pop->SetPosition(m_race->coinPrizeIcon->Position());
  pop->LocalMoveBy(kPrizeHop, 0.35f);
  co_await pop->ScaleTo(1.25f, 0.35f);
  pop->LocalMoveTo(Vec3{0}, kTravelSeconds);
  co_await pop->ScaleTo(kPrizeScale, kTravelSeconds);
  co_await pop->ScaleTo(Vec3(kPrizeSwell, kPrizeScale, kPrizeScale), kSwellSeconds);
  co_await pop->ScaleTo(kPrizeScale, kSwellSeconds);
  pop->Destroy();
}

Routine RaceAwards::CrossProduceCoins() {
  SoundMgr::Instance->PlayGetCoin2();
  co_await FlyCoins(Vec3{0}, m_coinIcon->Position(), Clock::Game);
  // Count has already stored these coins; they are released once the flight has landed.
  m_coins.Release();
}

// CrossComplete in reverse, for the next prize: it swells at full size, then shrinks into the
// icon, and the bar is refreshed after it has arrived.
Routine RaceAwards::CrossReturnShow(Prize next) {
  const Handle<Node> pop = ShowPrizePop(next);
  pop->SetLocalScale(kPrizeScale);
  co_await pop->ScaleTo(kPrizeSwell, kSwellSeconds);
  co_await pop->ScaleTo(kPrizeScale, kSwellSeconds);
  pop->ScaleTo(1, kTravelSeconds);
  co_await pop->MoveTo(m_race->coinPrizeIcon->Position(), kTravelSeconds);
  pop->Destroy();
  m_race->AddCrossLevelRefresh(true, false);
}

}  // namespace Quarvel
