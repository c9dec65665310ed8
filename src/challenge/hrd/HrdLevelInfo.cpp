/*
 * Turns a level file into an HrdLevelInfo and refuses one that fails its tests of size, exit and
 * cars. Load reads the JSON through the from_json functions, and the one for the whole level ends
 * with Check, so what Load returns has passed every test there. HrdLevel::GetTargetCar relies on
 * that.
 */
#include "challenge/hrd/HrdLevelInfo.h"

#include "challenge/hrd/TMXTile.h"
#include "save/Json.h"

namespace Quarvel::Hrd {
namespace {

/// Far more than any lot has room for.
constexpr int kMaxSide = 64;

void Require(bool holds, const char* otherwise) {
  if (!holds) throw std::runtime_error(otherwise);
}

bool Within(int value, int least, int most) { return value >= least && value <= most; }

void Check(const HrdLevelInfo& info) {
  const int rows = info.mapRowCount;
  const int columns = info.mapColumnCount;
  // The size comes first, since the ranges below are worked out from it.
  Require(Within(rows, 1, kMaxSide) && Within(columns, 1, kMaxSide), "the board has no usable size");
  Require(Within(info.outRowIndex, 0, rows - 1) && Within(info.outColumnIndex, 0, columns - 1),
          "the exit lies off the board");
  for (const CarItem& car : info.carLst) {
    if (!TMXTile::IsCar(car.valueFromTMX)) {
      throw std::runtime_error(fmt::format("====>没有对到 valueFromTMX:{} !", car.valueFromTMX));
    }
    // Also refuses a width or height of zero or less.
    Require(std::min(car.width, car.height) == 1, "a car must be one cell across");
    // The row is the car's bottom one, and the car reaches up from it: one 3 high needs a row of
    // at least 2, and one 2 wide on 6 columns a column of at most 4.
    Require(Within(car.rowIndex, car.height - 1, rows - 1) && Within(car.columnIndex, 0, columns - car.width),
            "a car lies off the board");
  }
  Require(std::ranges::count_if(info.carLst, TMXTile::IsTarget, &CarItem::valueFromTMX) == 1,
          "a puzzle needs exactly one ambulance");
}

}  // namespace

static void from_json(const Json& json, CarItem& car) {
  const Members read(json);
  read("width", car.width)("height", car.height)("valueFromTMX", car.valueFromTMX);
  read("rowIndex", car.rowIndex)("columnIndex", car.columnIndex);
}

static void from_json(const Json& json, HrdLevelInfo& info) {
  const Members read(json);
  read("carLst", info.carLst)("mapRowCount", info.mapRowCount)("mapColumnCount", info.mapColumnCount);
  read("outRowIndex", info.outRowIndex)("outColumnIndex", info.outColumnIndex);
  // The limits have the form of a lot's, and the scenery uses none of its own, so they are read in that place.
  Json lot = json.at("envLevelData");
  // The source is const, so the limits go into a copy; `at` throws when either key is missing.
  lot["config"] = json.at("config");
  lot.get_to(info.envLevelData);
  info.config = {info.envLevelData.config};
  Check(info);
}

std::string HrdLevelInfo::PathOf(int level) { return fmt::format("challenge_levels/lv_{}", level); }

HrdLevelInfo HrdLevelInfo::Load(int level) { return ReadJson<HrdLevelInfo>(PathOf(level)); }

}  // namespace Quarvel::Hrd
