// The template map and the template people layer, and the text of a map made from them. The template is filled in as
// text, so whatever else a designer has put in it comes through untouched.
#pragma once

#include <string>

#include "levelgen/LotLayout.h"

namespace Quarvel::LevelGen {

class MapTemplate {
 public:
  /// Reads the two templates from the data folder. Throws when one cannot be read or lacks what is to be filled in.
  explicit MapTemplate(const Settings& settings);

  /// Gives the map's people layers the ids from `firstPeopleId` on.
  std::string Fill(const LotLayout& lot, int peopleLayers, int firstPeopleId) const;

 private:
  void ParseMap(const std::string& text, int cellCount);

  std::string m_modelStr;  ///< With marks in place of the cells and the step count.
  std::string m_peopleStr;
  std::string m_emptyPeopleLayer;
  int m_columns;
  std::vector<int> m_allState;  ///< The cells of the "cars" layer, row by row.
};

}  // namespace Quarvel::LevelGen
