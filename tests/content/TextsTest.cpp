// Every character that the game can show is in its font: those of the templates, tables and built content, and
// those of the code's own strings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/ui/Font.h"
#include "engine/ui/Text.h"

namespace Quarvel {
namespace {

namespace fs = std::filesystem;

TEST(Texts, EveryCharacterOfTheContentAndTheCodeHasItsGlyph) {
  const fs::path root = QUARVEL_SOURCE_ROOT;
  const std::pair<fs::path, std::vector<std::string>> places[] = {
      {root / "assets", {".xml", ".json", ".txt"}},
      {QUARVEL_BUILT_CONTENT, {".xml", ".json", ".txt"}},
      {root / "src", {".cpp", ".h"}},
      {root / "tools", {".cpp", ".h"}},
  };
  RequireFont();
  std::size_t chinese = 0;
  for (const auto& [folder, extensions] : places) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      // Extensions are compared whole, with their dot and in lower case.
      if (!entry.is_regular_file() || std::ranges::count(extensions, entry.path().extension().string()) == 0) continue;
      // A new stream for every file matters, because copying an empty file into it sets its fail
      // state.
      std::ostringstream text;
      text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
      // U+4E00 is where the main block of Chinese characters begins in Unicode.
      chinese += std::ranges::count_if(DecodeUtf8(text.str()), [](char32_t c) { return c >= U'\u4E00'; });
      for (const char32_t missing : MissingGlyphs(text.str())) {
        // This records a failure without stopping, so one run lists all missing glyphs. The path
        // is taken from the folder's parent and thus still starts with the folder's own name.
        ADD_FAILURE() << fmt::format("U+{:04X} in {} has no glyph", static_cast<std::uint32_t>(missing),
                                     entry.path().lexically_relative(folder.parent_path()).string());
      }
    }
  }
  // Without this count the test would pass on folders that hold no matching files.
  EXPECT_GT(chinese, 2'000u) << "the game's texts were not where they were looked for";
}

}  // namespace
}  // namespace Quarvel
