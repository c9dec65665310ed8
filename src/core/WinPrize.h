// The coins of a win, from the moment it is decided until its screens have paid them. A lot or a puzzle stores its
// prize in the save as soon as it is won, so that neither a way out of the scene nor quitting loses it, and nothing can
// pay it twice. The screens after the win only show those coins arriving, and grant what a video adds on top.
//
// Each scene root keeps one (`SceneRoot::Prize`); a new attempt at a lot drops what is left of it.
#pragma once

namespace Quarvel {

class WinPrize {
 public:
  /// Grants `coins` now. Until a screen pays them out, the counters leave them out.
  void Store(int coins);
  /// A screen pays `coins` of the prize: what the save does not hold already is granted. Raises the coin event.
  /// Returns the coins granted now.
  int Pay(int coins);
  /// Forgets the coins still to be paid: the counters show them from now on.
  void Drop() { m_ahead = 0; }

  /// Coins in the save that are still to be paid out.
  int Ahead() const { return m_ahead; }

  /// The balance that a counter shows: less the coins of the current scene's win that are still to arrive.
  static int ShownBalance();

 private:
  int m_ahead = 0;
};

}  // namespace Quarvel
