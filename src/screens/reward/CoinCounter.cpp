/*
 * Redraws the shown balance on creation, on enabling and on the coin event, so a change of coins
 * that raises no event can leave a visible counter behind.
 */
#include "screens/reward/CoinCounter.h"

#include "core/Core.h"
#include "core/WinPrize.h"

namespace Quarvel {

void CoinCounter::Bind(Fields& fields) { fields("nums", m_nums); }

void CoinCounter::OnCreate() {
  if (DontDestroy::Instance) Listen(DontDestroy::Instance->CoinChangeEvent, [this] { Show(); });
  Show();
}

void CoinCounter::Show() const {
  if (DataMgr::Instance) m_nums->text = std::to_string(WinPrize::ShownBalance());
}

}  // namespace Quarvel
