#include "challenge/hrd/HrdProp.h"

#include "challenge/CurrentChallenge.h"
#include "challenge/hrd/HrdGame.h"
#include "challenge/hrd/HrdInfoLayer.h"
#include "challenge/hrd/HrdLevel.h"
#include "core/Core.h"
#include "screens/reward/Rewards.h"

namespace Quarvel::Hrd {
namespace {

/// By PropType.
constexpr std::array kReasons{MyAdType2::PropRemoveCar, MyAdType2::PropAddStep, MyAdType2::PropAddTime};

}  // namespace

void HrdProp::Bind(Fields& fields) {
  fields("m_propType", m_propType, {"RemoveCar", "AddStep", "AddTime"});
  fields("m_ImgIc", m_ImgIc);
  fields("m_lbDesc", m_lbDesc);
  UIExtend::Excute(fields, "Btn_Video", [this] { Btn_Video(); });
  UIExtend::Excute(fields, "Btn_Close", [this] { Close(); });
}

void HrdProp::OnCreate() {
  Listen(HrdGame::Instance->decided, [this] { Close(); });
}

void HrdProp::OnFirstFrame() {
  Rewards::CountOffer(*m_ImgIc);
  if (m_propType == PropType::AddStep) m_lbDesc->text = fmt::format("增加步数 +{}", CurrentChallenge().activeAddWalk);
  if (m_propType == PropType::AddTime) m_lbDesc->text = fmt::format("补充时间 +{}秒", CurrentChallenge().activeAddTime);
}

void HrdProp::Btn_Video() {
  const ZRParam request = ChallengeVideo(kReasons[static_cast<int>(m_propType)]);
  // A video closed before its end leaves the offer open, to be tried again or closed.
  MyPlatformUtils::PlayVideo(*this, request, [this] { Grant(); });
}

void HrdProp::Grant() {
  if (!HrdGame::Instance->Undecided()) return Close();
  if (m_propType == PropType::RemoveCar) {
    Start(RemoveCar());
    return;
  }
  HrdInfoLayer& display = HrdGame::Instance->InfoLayer();
  const SimpleChallengeData& amounts = CurrentChallenge();
  m_propType == PropType::AddStep ? display.AddStep(amounts.activeAddWalk) : display.AddTime(amounts.activeAddTime);
  Close();
}

Routine HrdProp::RemoveCar() {
  const HrdGame& game = *HrdGame::Instance;
  const HrdLevel& board = game.Level();
  // When the only car that can be taken is sliding, it is taken once it has stopped, unless that slide has decided
  // the attempt.
  while (board.HasNormalCar()) {
    if (!game.Undecided()) {
      Close();
      co_return;
    }
    if (HrdCar* car = board.RandomGetNormalCar()) {
      HrdInfoLayer::RemoveCar(*car);
      Close();
      co_return;
    }
    co_await NextFrame();
  }
  ToastUtils::Tips(HrdInfoLayer::kNoCarLeft);
}

void HrdProp::Close() const {
  HrdGame::Instance->InfoLayer().ResumeTimer();
  GetNode().Destroy();
}

}  // namespace Quarvel::Hrd
