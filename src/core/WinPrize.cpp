/*
 * Stores won coins in the save at once and leaves them out of the shown balance through a sum over
 * all records. `Hold` changes a record and that sum together, while moves only swap the record's
 * own fields.
 */
#include "core/WinPrize.h"

#include <algorithm>
#include <utility>

#include "host/DontDestroy.h"
#include "save/DataMgr.h"

namespace Quarvel {
namespace {

void RaiseCoinEvent() {
  if (DontDestroy::Instance) DontDestroy::Instance->ExecuteCoinChangeEvent();
}

}  // namespace

WinPrize::WinPrize(int held, bool payable) : m_payable(payable) { Hold(held); }

// A move hands the coins on: what all records hold stays.
WinPrize::WinPrize(WinPrize&& other) noexcept
    : m_held(std::exchange(other.m_held, 0)), m_payable(std::exchange(other.m_payable, false)) {}

WinPrize& WinPrize::operator=(WinPrize&& other) noexcept {
  if (this == &other) return *this;
  // Lets go of this record's old coins first; the incoming ones are in the sum already.
  Hold(0);
  m_held = std::exchange(other.m_held, 0);
  m_payable = std::exchange(other.m_payable, false);
  return *this;
}

WinPrize::~WinPrize() { Hold(0); }

void WinPrize::Hold(int coins) {
  s_held += coins - m_held;
  m_held = coins;
}

WinPrize WinPrize::Store(int coins) {
  DataMgr::Instance->AddCoin(coins);
  WinPrize stored(coins, true);
  RaiseCoinEvent();
  return stored;
}

WinPrize WinPrize::Split(int coins) {
  const int taken = std::clamp(coins, 0, m_held);
  Hold(m_held - taken);
  return {taken, m_payable};
}

int WinPrize::Pay(int coins) {
  if (!std::exchange(m_payable, false)) return 0;
  // With 50 coins held, Pay(150) grants 100 and holds 150 afterwards; Pay(30) grants nothing and
  // still holds 50.
  const int granted = std::max(coins - m_held, 0);
  DataMgr::Instance->AddCoin(granted);
  Hold(m_held + granted);
  RaiseCoinEvent();
  return granted;
}

void WinPrize::Release() {
  m_payable = false;
  Hold(0);
  RaiseCoinEvent();
}

int WinPrize::ShownBalance() { return DataMgr::Instance->GetCoin() - s_held; }

}  // namespace Quarvel
