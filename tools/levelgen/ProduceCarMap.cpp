/*
 * Checks the settings, loads the templates, and writes the maps one after another. `NextLot`
 * repeats `TryLayout` until a lot holds enough cars, and `MapTemplate::Fill` turns it into the
 * text of a file. One random generator runs on through all tries and maps, so a map depends on the
 * draws made before it. Errors thrown on the way end up in the log.
 */
#include "levelgen/ProduceCarMap.h"

#include <fmt/format.h>

#include <chrono>

#include "maker/Maker.h"

namespace Quarvel::LevelGen {
namespace {

constexpr std::string_view kError = "#FF4100";
constexpr std::string_view kWarning = "#FEFF00";
constexpr std::string_view kInformation = "#0DF117";
constexpr std::string_view kTileFolder = "tiles";

}  // namespace

bool ProduceCarMap::Run() {
  const auto start = std::chrono::steady_clock::now();
  if (const std::vector<std::string> faults = m_settings.Faults(); !faults.empty()) {
    for (const std::string& fault : faults) Log(kError, fault);
    Log(kError, "配置有误生成失败，请重新设置配置后再启动");
    return false;
  }
  try {
    // Maps written before an exception stay in the output folder.
    WriteMaps();
  } catch (const std::exception& error) {
    Log(kError, error.what());
    return false;
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  Log(kError, fmt::format("生成完成,耗时:{:.2f}秒", elapsed.count()));
  return true;
}

void ProduceCarMap::WriteMaps() {
  const MapTemplate model(m_settings);
  Log(kInformation, fmt::format("输出目录:{}", m_settings.outFolder.string()));
  for (int map = 0; map < m_settings.needMapNums; ++map) {
    const int saveIndex = m_settings.levelFileStartIndex + map;
    // Keeps the ids apart across maps: with 3 layers each and a start of 999, the first map gets
    // 999 to 1001 and the second starts at 1002.
    const int firstPeopleId = m_settings.startPeopleIndex + map * m_settings.levelPeopleNums;
    WriteFile(m_settings.outFolder / fmt::format("{}{}.tmx", m_settings.levelFileName, saveIndex),
              model.Fill(NextLot(), m_settings.levelPeopleNums, firstPeopleId));
    // After the first file is written the output folder exists, which `fs::equivalent` needs.
    if (map == 0) CopyTileSet();
    Log(kWarning, fmt::format("已生成关卡:{}", saveIndex));
  }
}

LotLayout ProduceCarMap::NextLot() {
  int mostCars = 0;
  for (int tries = 0; tries < m_settings.maxTries; ++tries) {
    const auto lot = TryLayout(m_settings, m_random);
    // A lot with too few entries still uses up one of the tries.
    if (!lot) continue;
    if (lot->produceCarNums >= m_settings.minNeedCar) return *lot;
    mostCars = std::max(mostCars, lot->produceCarNums);
  }
  throw std::runtime_error(
      fmt::format("尝试{}次仍未放下{}辆车(最多{}辆),请调低 --min-cars 或 --obstacles,或调高 --open-walls",
                  m_settings.maxTries, m_settings.minNeedCar, mostCars));
}

/// Maps name their tile set by a relative path, so it goes wherever they go.
void ProduceCarMap::CopyTileSet() const {
  namespace fs = std::filesystem;
  const fs::path tiles = m_settings.dataFolder / kTileFolder;
  // When the output goes into the data folder itself, the tiles are already in place.
  if (!fs::exists(tiles) || fs::equivalent(m_settings.dataFolder, m_settings.outFolder)) return;
  fs::copy(tiles, m_settings.outFolder / kTileFolder,
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

void ProduceCarMap::Log(std::string_view color, std::string_view text) const {
  // `std::endl` flushes, so progress shows while the batch is still running.
  m_log << fmt::format("<color={}>{}</color>", color, text) << std::endl;
}

}  // namespace Quarvel::LevelGen
