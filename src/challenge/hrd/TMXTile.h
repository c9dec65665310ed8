// A tile of the maps in which grid puzzles are drawn, and the codes that those maps share with the level files.
#pragma once

#include <fmt/format.h>

#include <string>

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

  int tileId = 0;
  int width = 0;
  int height = 0;
  std::string source;

  std::string ToString() const {
    return fmt::format("tileId:{},width:{},height:{},source:{}", tileId, width, height, source);
  }
};

}  // namespace Quarvel::Hrd
