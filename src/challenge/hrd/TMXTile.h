// A tile of the maps in which grid puzzles are drawn, and the codes that those maps share with the level files.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace Quarvel::Hrd {

struct TMXTile {
  static constexpr int Wall_Hor = 39;
  static constexpr int Wall_Vert = 40;
  static constexpr int Export_In = 46;
  static constexpr int Baluster_Right = 47;
  static constexpr int Baluster_Left = 48;
  static constexpr int Export_Out = 50;
  static constexpr int Road_RightBottom = 54;
  static constexpr int Road_LeftDown = 55;
  static constexpr int Road_Hor = 56;
  static constexpr int Road_RightTop = 58;
  static constexpr int Road_Vert = 59;
  // The cars' names read rows by columns.
  static constexpr int Car_Target_2X1 = 63;
  static constexpr int Car_Target_1X2 = 64;
  static constexpr int Car_2X1 = 65;
  static constexpr int Car_1x2 = 66;
  static constexpr int Car_3X1 = 67;
  static constexpr int Car_1X3 = 68;

  /// The ambulance.
  static constexpr bool IsTarget(int code) { return code == Car_Target_2X1 || code == Car_Target_1X2; }

  /// The cars that a puzzle can hold, each with the field of the puzzle scene's template that makes it. The ambulance
  /// of two rows, 63, has none.
  static constexpr std::array<std::pair<int, std::string_view>, 5> kCars{{{Car_1x2, "pf_Car1x2"},
                                                                          {Car_2X1, "pf_Car2x1"},
                                                                          {Car_1X3, "pf_Car1x3"},
                                                                          {Car_3X1, "pf_Car3x1"},
                                                                          {Car_Target_1X2, "pf_CarTarget1x2"}}};
  static constexpr bool IsCar(int code) {
    return std::ranges::any_of(kCars, [code](const auto& car) { return car.first == code; });
  }

  int tileId = 0;
  int width = 0;
  int height = 0;
  std::string source;

  std::string ToString() const {
    return fmt::format("tileId:{},width:{},height:{},source:{}", tileId, width, height, source);
  }
};

}  // namespace Quarvel::Hrd
