/*
 * Measures the picture's place on the screen, a frame late at first and directly in OnEnable
 * afterwards.
 */
#include "screens/ranks/FriendRankUI.h"

#include "core/Core.h"

namespace Quarvel {

void FriendRankUI::Bind(Fields& fields) { fields("picture", m_picture); }

void FriendRankUI::OnEnable() {
  if (m_started) Measure();
}

void FriendRankUI::OnFirstFrame() {
  m_started = true;
  Start(MeasureNextFrame());
}

Routine FriendRankUI::MeasureNextFrame() {
  co_await NextFrame();
  Measure();
}

void FriendRankUI::Measure() {
  m_screenBox = MyUtils::GetScreenBox(*m_picture);
  // An absolute angle, so measuring again does not turn the picture back.
  m_picture->SetLocalEuler({180, 0, 0});
}

}  // namespace Quarvel
