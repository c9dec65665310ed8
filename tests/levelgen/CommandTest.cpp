/*
 * Runs the level generator's command in-process and judges it by exit code, log text and the files
 * it leaves. Run turns an option string into arguments and sends the output to a folder of the
 * test's own; Map reads a result back from there. The tests cover the written XML, repeatability
 * by seed, the rendered picture, and failures, after which no further map may appear.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "levelgen/Command.h"
#include "levelgen/LotLayout.h"
#include "maker/Maker.h"

namespace Quarvel::LevelGen {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string TextOf(std::istream&& stream) { return {std::istreambuf_iterator<char>(stream), {}}; }

class LevelGenCommand : public testing::Test {
 protected:
  void TearDown() override { fs::remove_all(folder); }

  // Splits at whitespace, so an option value cannot contain a space. argv borrows the characters
  // of words, which therefore must not change once the pointers are taken. The log is emptied
  // first, so a check sees the latest run alone.
  int Run(const std::string& options) {
    std::istringstream line("quarvel-levelgen " + options);
    std::vector<std::string> words{std::istream_iterator<std::string>(line), {}};
    words.insert(words.end(), {"--out", out.string()});
    std::vector<const char*> argv;
    argv.reserve(words.size());
    for (const std::string& word : words) argv.push_back(word.c_str());
    log.str("");
    return RunCommand(static_cast<int>(argv.size()), argv.data(), log);
  }

  std::string Map(const std::string& name) const { return TextOf(std::ifstream(out / name)); }

  // The process id keeps test programs that run at the same time out of each other's files.
  const fs::path folder = fs::temp_directory_path() / fmt::format("quarvel-levelgen-{}", getpid());
  const fs::path out = folder / "maps";
  std::ostringstream log;
};

TEST_F(LevelGenCommand, WritesNumberedMapsWithTheirCarCountAndPeopleLayers) {
  ASSERT_EQ(Run("--maps 2 --name lot_ --first-number 7 --people 2"), 0) << log.str();
  EXPECT_THAT(log.str(), testing::ContainsRegex("已生成关卡:7.*已生成关卡:8.*生成完成,耗时:"));

  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(Map("lot_8.tmx").c_str()));
  std::vector<int> layerIds;
  for (const auto layer : document.child("map").children("layer")) layerIds.push_back(layer.attribute("id").as_int());
  EXPECT_THAT(layerIds, testing::ElementsAre(1, 1001, 1002));

  std::vector<int> cells;
  std::istringstream data(document.select_node("//layer[@name='cars']/data").node().child_value());
  // stoi skips leading whitespace, so line breaks between the rows do no harm. Cells run row by
  // row, 40 to a row: index 41 * 40 + 10 is row 41, column 10.
  for (std::string cell; std::getline(data, cell, ',');) cells.push_back(std::stoi(cell));
  ASSERT_EQ(cells.size(), 90u * 40);
  EXPECT_EQ(cells[41 * 40 + 10], kHorWall);
  EXPECT_EQ(cells[72 * 40 + 29], kHorWall);
  EXPECT_EQ(cells[7], 60) << "the template's road is kept";
  const auto cars = std::ranges::count_if(cells, [](int code) { return code >= kFirstCar && code < kHorWall; });
  EXPECT_GE(cars, 50);
  EXPECT_EQ(document.select_node("//property[@name='step']/@value").attribute().as_int(), cars);
}

TEST_F(LevelGenCommand, TheSeedDecidesTheMaps) {
  const auto make = [&](int seed) {
    // EXPECT, as a failing ASSERT returns no value and so does not compile in a lambda that
    // returns one.
    EXPECT_EQ(Run(fmt::format("--maps 1 --seed {}", seed)), 0);
    return Map("1.tmx");
  };
  const std::string first = make(5);
  EXPECT_NE(make(6), first);
  EXPECT_EQ(make(5), first);
  EXPECT_EQ(first.find("people"), first.npos);
}

TEST_F(LevelGenCommand, TiledDrawsTheMap) {
  ASSERT_EQ(Run("--maps 1 --people 1"), 0);
  const std::string draw = fmt::format(
      "cd '{}' && QT_QPA_PLATFORM=offscreen tmxrasterizer 1.tmx map.png && convert map.png -depth 8 rgb:map.rgb",
      out.string());
  ASSERT_EQ(std::system(draw.c_str()), 0);
  const std::string pixels = Map("map.rgb");
  // The rgb: output is bare bytes, three to a pixel: 640 x 1440 pixels give 2,764,800 bytes. That
  // lets the loop below compare whole pixels in steps of three.
  ASSERT_EQ(pixels.size(), 40u * 16 * 90 * 16 * 3);
  int smallCarPaint = 0;
  for (std::size_t at = 0; at < pixels.size(); at += 3) smallCarPaint += pixels.compare(at, 3, "\xF2\x54\x4F") == 0;
  EXPECT_GT(smallCarPaint, 20'000);
}

TEST_F(LevelGenCommand, StopsWithAMessageAndWritesNothing) {
  const std::string model =
      TextOf(std::ifstream(fs::canonical("/proc/self/exe").parent_path() / "DevRes/Data/LevelModel.tmx"));
  const auto dataWith = [&](const std::string& name, const std::string& text) {
    // Writes this one template by itself, so even the complete text in the case "alone" fails, at
    // the people template.
    WriteFile(folder / name / "LevelModel.tmx", text);
    return "--data " + (folder / name).string();
  };
  std::string unixLineEnds = model;
  std::erase(unixLineEnds, '\r');

  const std::pair<std::string, const char*> cases[] = {
      {"--crowding 101", "车辆拥挤度不可过百.*配置有误生成失败"},
      {"--small 71", "生成车的概率总和大于100请重新设置.*配置有误生成失败"},
      {"--crowding 101 --small 71", "车辆拥挤度不可过百.*生成车的概率总和大于100请重新设置.*配置有误生成失败"},
      {"--crowding -1", "配置有误生成失败"},
      {"--obstacles 3 2", "配置有误生成失败"},
      {"--lot-size 50 20", "配置有误生成失败"},
      {"--min-cars 100 --tries 20", "尝试20次仍未放下100辆车"},
      {"--map-size 91 40", "读取模板文件失败:.*3640"},
      {"--data nowhere", "读取模板文件失败:nowhere/LevelModel.tmx"},
      {dataWith("cut", model.substr(0, 900)), "读取模板文件失败:"},
      {dataWith("unix", unixLineEnds), "读取模板文件失败:.*people"},
      {dataWith("alone", model), "读取人模板文件失败:"},
  };
  for (const auto& [options, message] : cases) {
    SCOPED_TRACE(options);
    EXPECT_NE(Run(options), 0);
    EXPECT_THAT(log.str(), testing::ContainsRegex(message));
    EXPECT_FALSE(fs::exists(out));
  }
}

TEST_F(LevelGenCommand, AFailedWriteStopsTheBatch) {
  // A directory in the file's place makes the write fail whatever the user's permissions are, root
  // included.
  fs::create_directories(out / "2.tmx");
  EXPECT_NE(Run("--maps 3"), 0);
  EXPECT_THAT(log.str(), AllOf(HasSubstr("2.tmx"), Not(HasSubstr("已生成关卡:2")), Not(HasSubstr("生成完成"))));
  EXPECT_FALSE(fs::exists(out / "3.tmx"));
}

}  // namespace
}  // namespace Quarvel::LevelGen
