// The tags and physics layers that the lot's templates carry.
#pragma once

#include <string_view>

namespace Quarvel {

namespace AllTag {
inline constexpr std::string_view Car = "Car";
/// The head and the tail of a car, which the road's boxes look for.
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Person = "Person";
inline constexpr std::string_view Coin = "Coin";
}  // namespace AllTag

namespace AllLayer {
inline constexpr std::string_view Car = "Car";
/// Walls and obstacles.
inline constexpr std::string_view Hinder = "Hinder";
}  // namespace AllLayer

}  // namespace Quarvel
