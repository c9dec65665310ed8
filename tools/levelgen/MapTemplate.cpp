/*
 * Reads the map template and the people template once, checks them, and makes the text of each map
 * by replacing marks. `ParseMap` keeps the original cells and puts marks where the cells and the
 * step count stood. `Fill` works on copies of these, so one `MapTemplate` can serve a whole batch.
 * The checks are made on loading, so that a template lacking a part fails before a map is written.
 */
#include "levelgen/MapTemplate.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace Quarvel::LevelGen {
namespace {

constexpr std::string_view kCellsMark = "++";
constexpr std::string_view kStepMark = "--";
constexpr std::string_view kIdMark = "InsteadId";
// The step count that the template map has to hold, since it is searched for as text.
constexpr std::string_view kTemplateSteps = "58";

// Has to match the template character for character, down to the order of the attributes.
std::string StepProperty(std::string_view value) {
  return fmt::format(R"(<property name="step" type="int" value="{}"/>)", value);
}

std::string ReadText(const std::filesystem::path& path) {
  // Binary, so that `\r\n` line ends reach the text searches unchanged.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(std::strerror(errno));
  return {std::istreambuf_iterator<char>(file), {}};
}

std::size_t Find(const std::string& text, std::string_view part) {
  const std::size_t at = text.find(part);
  if (at == std::string::npos) throw std::runtime_error(fmt::format("缺少 {}", part));
  return at;
}

void Replace(std::string& text, std::string_view part, std::string_view with) {
  text.replace(Find(text, part), part.size(), with);
}

std::vector<int> ParseCells(const std::string& text, int count) {
  std::istringstream stream(text);
  std::vector<int> cells;
  char separator = ',';
  // A failed read of the separator leaves the comma in place, so the next read of a number ends
  // the loop at the end of the text. In `1,2;3` the semicolon ends it early, and `eof` is then not
  // set, which is refused below. Blanks and line breaks between numbers are skipped.
  for (int cell = 0; separator == ',' && stream >> cell; stream >> separator) cells.push_back(cell);
  if (std::ssize(cells) != count || !stream.eof()) {
    throw std::runtime_error(fmt::format("cars 图层应有 {} 个以逗号分隔的整数", count));
  }
  return cells;
}

/// Hands the file's text to `parse`, and puts the message and the file's name before any error.
template <class Parse>
void ReadTemplate(const std::filesystem::path& path, std::string_view message, Parse parse) {
  try {
    parse(ReadText(path));
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}{}: {}", message, path.string(), error.what()));
  }
}

}  // namespace

// The empty people layer has to stand in the template map exactly as built here, with `InsteadId`
// as its id and `\r\n` line ends. Its width is the number of columns, `outLength`, and its height
// the number of rows.
MapTemplate::MapTemplate(const Settings& settings)
    : m_emptyPeopleLayer(fmt::format("<layer id=\"{}\" name=\"people\" width=\"{}\" height=\"{}\">\r\n"
                                     "  <data encoding=\"csv\">\r\n  </data>\r\n </layer>",
                                     kIdMark, settings.outLength, settings.outWidth)),
      m_columns(settings.outLength) {
  ReadTemplate(settings.dataFolder / "LevelModel.tmx", "读取模板文件失败:", [&](const std::string& text) {
    ParseMap(text, settings.outWidth * settings.outLength);
  });
  ReadTemplate(settings.dataFolder / "PeopleModel.txt", "读取人模板文件失败:", [&](const std::string& text) {
    // Called only for its exception, so a people template without the mark is refused here and not
    // in `Fill`.
    Find(text, kIdMark);
    m_peopleStr = text;
  });
}

void MapTemplate::ParseMap(const std::string& text, int cellCount) {
  pugi::xml_document document;
  // Line ends are kept, so that the layer's text is found again in the file's.
  const auto parsed = document.load_string(text.c_str(), pugi::parse_default & ~pugi::parse_eol);
  if (!parsed) throw std::runtime_error(parsed.description());
  // A missing layer gives a null node, whose value is empty, and `ParseCells` then refuses the
  // count.
  const pugi::xml_node cars = document.child("map").find_child_by_attribute("name", "cars");
  const std::string contentStr = cars.child_value("data");
  m_allState = ParseCells(contentStr, cellCount);

  for (const std::string_view mark : {kCellsMark, kStepMark}) {
    // A mark already in the template could be replaced in place of the real one. This also rules
    // out XML comments, which contain `--`.
    if (text.find(mark) != std::string::npos) throw std::runtime_error(fmt::format("不可含有 {}", mark));
  }
  Find(text, m_emptyPeopleLayer);
  m_modelStr = text;
  // Searched from the layer on, since an earlier layer may hold the same cells.
  const std::size_t cellsAt = text.find(contentStr, cars.offset_debug());
  // Has to be the first change to `m_modelStr`, because `cellsAt` was measured in the unchanged
  // text.
  m_modelStr.replace(cellsAt, contentStr.size(), kCellsMark);
  Replace(m_modelStr, StepProperty(kTemplateSteps), StepProperty(kStepMark));
}

std::string MapTemplate::Fill(const LotLayout& lot, int peopleLayers, int firstPeopleId) const {
  std::vector<int> cells = m_allState;
  int row = kLotRow;
  // With 40 columns, the lot's first row goes to index 41 * 40 + 10 = 1650 and the next to 1690.
  // `Settings::Faults` makes sure that the lot fits into the map.
  for (const std::vector<int>& codes : lot.mapState) std::ranges::copy(codes, &cells[row++ * m_columns + kLotColumn]);

  std::string people;
  for (int layer = 0; layer < peopleLayers; ++layer) {
    people += m_peopleStr;
    // Replaces the first mark found. That is the new layer's as long as the people template holds
    // the mark once, since the earlier layers have theirs filled in.
    Replace(people, kIdMark, std::to_string(firstPeopleId + layer));
  }

  std::string text = m_modelStr;
  Replace(text, kCellsMark, fmt::format("{}", fmt::join(cells, ",")));
  Replace(text, kStepMark, std::to_string(lot.produceCarNums));
  // Comes last, so that the searches for the other marks cannot hit text from the people template.
  // With no layers asked for, the empty layer is removed.
  Replace(text, m_emptyPeopleLayer, people);
  return text;
}

}  // namespace Quarvel::LevelGen
