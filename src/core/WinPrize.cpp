#include "core/WinPrize.h"

#include <algorithm>

#include "core/SceneRoot.h"
#include "host/DontDestroy.h"
#include "save/DataMgr.h"

namespace Quarvel {

void WinPrize::Store(int coins) {
  DataMgr::Instance->AddCoin(coins);
  m_ahead += coins;
  DontDestroy::Instance->ExecuteCoinChangeEvent();
}

int WinPrize::Pay(int coins) {
  const int held = std::clamp(coins, 0, m_ahead);
  m_ahead -= held;
  DataMgr::Instance->AddCoin(coins - held);
  DontDestroy::Instance->ExecuteCoinChangeEvent();
  return coins - held;
}

int WinPrize::ShownBalance() {
  const int ahead = SceneRoot::Current() ? SceneRoot::Current()->Prize().Ahead() : 0;
  return DataMgr::Instance->GetCoin() - ahead;
}

}  // namespace Quarvel
