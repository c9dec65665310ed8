// The border pieces of the board, found by the move that runs into them. A direction of the wrong axis throws.
#pragma once

#include <map>

#include "challenge/hrd/BeHitDir.h"
#include "engine/scene/Node.h"

namespace Quarvel::Hrd {

class HrdWallContainer {
 public:
  /// The left and right borders.
  void AddByRowIndex(int rowIndex, BeHitDir dir, Node& obj);
  Node& GetVertWallByRowIndex(int rowIndex, BeHitDir beHitDir) const;

  /// The top and bottom borders.
  void AddByColumnIndex(int colIndex, BeHitDir dir, Node& obj);
  Node& GetHorWallByColumnIndex(int colIndex, BeHitDir beHitDir) const;

  void Clear() { m_pieces.clear(); }

 private:
  std::map<std::pair<BeHitDir, int>, Handle<Node>> m_pieces;
};

}  // namespace Quarvel::Hrd
