// One skin of the catalogue (assets/tables/skins.xml).
#pragma once

namespace Quarvel {

enum class SkinType { Car, Person, Particle, Scene };
enum class UnlockType { Level, Video, Coin, Share, Challenge, Invite, NewYear2024 };

struct SkinInfo {
  SkinType skinType = SkinType::Car;
  /// The skin's index within its kind, from 0. Resource names count from 1.
  int id = 0;
  UnlockType unlockType = UnlockType::Level;
  /// The level, videos, price, race chips or invitations that unlock it.
  int count = 0;
};

}  // namespace Quarvel
