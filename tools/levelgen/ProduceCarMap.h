// Writes a batch of random lots as maps for the Tiled editor. The game does not read them: they are a designer's
// drafts.
#pragma once

#include <ostream>

#include "levelgen/MapTemplate.h"

namespace Quarvel::LevelGen {

class ProduceCarMap {
 public:
  ProduceCarMap(const Settings& settings, std::ostream& log)
      : m_settings(settings), m_log(log), m_random(settings.seed) {}

  /// False, with the reason in the log, as soon as anything goes wrong.
  bool Run();

 private:
  void WriteMaps();
  LotLayout NextLot();
  void CopyTileSet() const;
  void Log(std::string_view color, std::string_view text) const;

  Settings m_settings;
  std::ostream& m_log;
  Random m_random;
};

}  // namespace Quarvel::LevelGen
