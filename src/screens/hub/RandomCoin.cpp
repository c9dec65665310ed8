#include "screens/hub/RandomCoin.h"

#include "core/Core.h"
#include "screens/reward/Rewards.h"

namespace Quarvel {
namespace {

constexpr int kBubbleCoins = 300;

}  // namespace

void RandomCoin::Bind(Fields& fields) {
  fields("m_obj", m_obj);
  fields("m_lbTime", m_lbTime);
  UIExtend::Excute(fields, "Btn_RandomCoin", [this] { Btn_RandomCoin(); });
}

void RandomCoin::OnCreate() {
  Listen(DontDestroy::Instance->VideoNotWatchedEvent, [this] { m_Pause = false; });
}

void RandomCoin::ReShowNext() {
  m_Pause = false;
  m_cycle.Stop();
  m_cycle = Start(Cycle());
}

Routine RandomCoin::Cycle() {
  for (;;) {
    m_obj->SetActive(false);
    co_await RealSeconds(kWaitSeconds);
    m_obj->SetActive(true);
    for (int leftSecond = kTotalSeconds; leftSecond >= 0;) {
      m_lbTime->text = MyTimeUtils::FormatSecondsTo_mmss(leftSecond);
      co_await RealSeconds(1);
      if (!m_Pause) --leftSecond;
    }
  }
}

void RandomCoin::Btn_RandomCoin() {
  const auto pay = [this] {
    Rewards::Grant(kBubbleCoins, ".");
    ReShowNext();
  };
  // A refused request is never answered, so it must not hold the countdown. One that is closed early lets it go on.
  if (MyPlatformUtils::PlayVideo(*this, Rewards::MainVideo(MyAdType2::CoinBar), pay)) m_Pause = true;
}

}  // namespace Quarvel
