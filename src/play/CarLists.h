// The six lists of parked cars in a level record, in the order in which their cars are numbered.
#pragma once

#include "core/LevelDataSO.h"
#include "save/CarTempData.h"

namespace Quarvel {

struct CarList {
  CarScale scale;
  MoveType axis;
  LevelDataSO::Points LevelDataSO::*points;
  /// The template that holds such a car.
  const char* pack;
};

inline constexpr CarList kCarLists[] = {
    {CarScale::Big, MoveType::Horizontal, &LevelDataSO::carBigRightList, "RightBigCarPack"},
    {CarScale::Big, MoveType::Vertical, &LevelDataSO::carBigDownList, "DownBigCarPack"},
    {CarScale::Mid, MoveType::Horizontal, &LevelDataSO::carMidRightList, "RightMidCarPack"},
    {CarScale::Mid, MoveType::Vertical, &LevelDataSO::carMidDownList, "DownMidCarPack"},
    {CarScale::Small, MoveType::Horizontal, &LevelDataSO::carSmallRightList, "RightSmallCarPack"},
    {CarScale::Small, MoveType::Vertical, &LevelDataSO::carSmallDownList, "DownSmallCarPack"}};

}  // namespace Quarvel
