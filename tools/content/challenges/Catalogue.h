// The plan of the challenges: which kind each is, when it opens, what it costs and what it pays.
#pragma once

#include <vector>

#include "levels/LevelRecord.h"

namespace Quarvel::Challenges {

inline constexpr int kChallengeCount = 120;

/// The values are those of the catalogue's `type`.
enum class Kind { Puzzle, Lot };

struct Entry {
  int id;
  Kind kind;
  int index;  ///< Among the challenges of its kind, from 0.
  int level;  ///< It opens once this main level is passed.
  bool timed;
};

std::vector<Entry> Catalogue();

/// The challenge's row in "ChallengeData/NewChallengeData".
Levels::Json CatalogueRecord(const Entry& entry);

}  // namespace Quarvel::Challenges
