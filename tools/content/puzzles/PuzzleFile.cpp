/*
 * Converts a puzzle to level-file JSON and back. Writing derives each car's code from its shape,
 * while reading uses the code only to tell the ambulance and takes the shape from width and
 * height. Cars keep their order both ways, which matters because a `Move` names a car by its
 * index.
 */
#include "puzzles/PuzzleFile.h"

#include <nlohmann/json.hpp>

namespace Quarvel::Puzzles {
namespace {

constexpr int kAmbulanceCode = 64;

int TileCode(const Car& car) {
  if (car.ambulance) return kAmbulanceCode;
  if (car.Vertical()) return car.height == 2 ? 65 : 67;
  return car.width == 2 ? 66 : 68;
}

}  // namespace

nlohmann::json ToJson(const Puzzle& puzzle) {
  nlohmann::json file{{"mapRowCount", puzzle.rows},
                      {"mapColumnCount", puzzle.columns},
                      {"outRowIndex", puzzle.exitRow},
                      {"outColumnIndex", puzzle.exitColumn}};
  for (const Car& car : puzzle.cars) {
    file["carLst"].push_back({{"width", car.width},
                              {"height", car.height},
                              {"valueFromTMX", TileCode(car)},
                              {"rowIndex", car.row},
                              {"columnIndex", car.column}});
  }
  return file;
}

Puzzle PuzzleFromJson(const nlohmann::json& file) {
  Puzzle puzzle{file.at("mapRowCount"), file.at("mapColumnCount"), file.at("outRowIndex"), file.at("outColumnIndex")};
  // Checked before the cars, because the state search gives an offset three bits and sizes its
  // lane tables by `kMaxSide`.
  if (std::max(puzzle.rows, puzzle.columns) > kMaxSide) throw std::runtime_error("the board is too large");
  for (const nlohmann::json& item : file.at("carLst")) {
    const Car car{item.at("rowIndex"), item.at("columnIndex"), item.at("width"), item.at("height"),
                  item.at("valueFromTMX") == kAmbulanceCode};
    // Each car is tested against those already read, so of two overlapping cars the later one is
    // reported.
    if (std::min(car.width, car.height) != 1 || !puzzle.HasRoomFor(car)) {
      throw std::runtime_error("there is no room for the car " + item.dump());
    }
    puzzle.cars.push_back(car);
  }
  return puzzle;
}

}  // namespace Quarvel::Puzzles
