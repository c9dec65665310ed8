/*
 * Counts real time up to three seconds and reports one of two outcomes to the host link. Each
 * frame either redraws the countdown or finishes; the close button finishes early.
 */
#include "app/VideoCard.h"

#include "engine/Engine.h"
#include "host/HostProtocol.h"

namespace Quarvel {
namespace {

constexpr float kVideoSeconds = 3;

}  // namespace

void VideoCard::Bind(Fields& fields) {
  fields("countdown", m_countdown);
  fields("progress", m_progress);
  fields.Click("Btn_CloseVideo", [this] { Finish(HostMessageName::kVideoFailed); });
}

void VideoCard::OnFrame() {
  m_watchedSeconds += Time::Delta(Clock::Real);
  if (m_watchedSeconds >= kVideoSeconds) return Finish(HostMessageName::kVideoWatched);
  ShowTime();
}

void VideoCard::ShowTime() const {
  // Rounded up: 0.5 seconds in, it shows 3, and at 2.5 it shows 1. OnFrame finishes before it
  // could show 0.
  m_countdown->text = fmt::format("{}秒后获得奖励", std::ceil(kVideoSeconds - m_watchedSeconds));
  m_progress->SetValue(m_watchedSeconds / kVideoSeconds);
}

void VideoCard::Finish(const char* message) const {
  Runtime::Instance().host.Send(message);
  GetNode().Destroy();
}

}  // namespace Quarvel
