/*
 * Keeps all four borders in one map, keyed by direction and index. A horizontal move is looked up
 * by its row and a vertical one by its column.
 */
#include "challenge/hrd/HrdWallContainer.h"

#include <fmt/format.h>

namespace Quarvel::Hrd {
namespace {

[[noreturn]] void Refuse(std::string_view operation, BeHitDir dir) {
  // Indexed by the enum's value, so the names must keep the order of BeHitDir.
  constexpr std::array kNames{"LeftToRight", "RightToLeft", "UpToDown", "DownToUp"};
  throw std::logic_error(fmt::format("[{}]====>error BeHitDir:{}", operation, kNames[static_cast<int>(dir)]));
}

}  // namespace

void HrdWallContainer::AddByRowIndex(int rowIndex, BeHitDir dir, Node& obj) {
  if (!IsHorizontal(dir)) Refuse("AddHor", dir);
  // A second piece for the same direction and row replaces the first.
  m_pieces[{dir, rowIndex}] = obj;
}

Node& HrdWallContainer::GetVertWallByRowIndex(int rowIndex, BeHitDir beHitDir) const {
  if (!IsHorizontal(beHitDir)) Refuse("GetHorWall", beHitDir);
  // `at` throws for a row that was never added.
  return *m_pieces.at({beHitDir, rowIndex});
}

void HrdWallContainer::AddByColumnIndex(int colIndex, BeHitDir dir, Node& obj) {
  if (IsHorizontal(dir)) Refuse("AddVert", dir);
  m_pieces[{dir, colIndex}] = obj;
}

Node& HrdWallContainer::GetHorWallByColumnIndex(int colIndex, BeHitDir beHitDir) const {
  if (IsHorizontal(beHitDir)) Refuse("GetVertWall", beHitDir);
  return *m_pieces.at({beHitDir, colIndex});
}

}  // namespace Quarvel::Hrd
