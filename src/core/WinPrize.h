// The coins of one win, from the moment it is decided until they have been seen arriving. A lot or a puzzle stores its
// prize in the save as soon as it is won, so that neither a way out of the scene nor quitting loses it, and hands the
// record to the screens of that win: they pay it, which shows the coins arriving and grants what a video adds on top.
// A reward screen keeps one for the coins of its flight too (see CoinPayout).
//
// A record is its own win's and pays once. The screen that pays spends it; a record that was dropped, handed on or
// never stored pays nothing. So no screen pays a win twice, or pays another win's coins. Until a record's coins have
// arrived, every coin counter leaves them out (`ShownBalance`), so all counters in view show the same balance.
#pragma once

namespace Quarvel {

class WinPrize {
 public:
  /// A record of nothing: it pays nothing.
  WinPrize() = default;
  WinPrize(WinPrize&& other) noexcept;
  WinPrize& operator=(WinPrize&& other) noexcept;
  WinPrize(const WinPrize&) = delete;
  WinPrize& operator=(const WinPrize&) = delete;
  /// The counters show what it held from then on; unlike `Release`, this raises no coin event.
  ~WinPrize();

  /// Grants `coins` now, and keeps them out of the counters until they have been paid and have arrived.
  [[nodiscard]] static WinPrize Store(int coins);

  /// Takes `coins` of the coins stored (all, if it holds fewer) into a record of their own, for a screen that pays them
  /// after this one.
  [[nodiscard]] WinPrize Split(int coins);

  /// Pays `coins` of the win: grants those that the record has not stored, and raises the coin event. Returns the coins
  /// granted now. The record is spent: it pays nothing more, and the coins paid stay out of the counters until
  /// `Release`.
  int Pay(int coins);

  /// Its coins have arrived, or are not to be shown arriving: every counter shows them. Raises the coin event. The
  /// record pays nothing more.
  void Release();

  /// The coins of the save that the counters leave out for this record.
  int Held() const { return m_held; }

  /// The balance that every coin counter shows: the save's, less the coins of every record that have yet to arrive.
  static int ShownBalance();

 private:
  WinPrize(int held, bool payable);
  /// Sets what the record holds, and the sum over all records with it.
  void Hold(int coins);

  int m_held = 0;
  bool m_payable = false;

  /// What all records hold.
  static inline int s_held = 0;
};

}  // namespace Quarvel
