/*
 * Turns a content program's exceptions into an exit code, and writes its files with the stream
 * checked.
 */
#include "maker/Maker.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <fstream>

namespace Quarvel {

int RunMaker(int argc, char** argv, const std::string& description,
             const std::function<void(const std::filesystem::path& out)>& make) {
  CLI::App app(description);
  std::string out;
  app.add_option("--out", out, "The folder of the game's built content")->required();
  // Returns from RunMaker on a bad command line or a request for help, before `make` is called.
  CLI11_PARSE(app, argc, argv);
  try {
    make(out);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", argv[0], error.what());
    return EXIT_FAILURE;
  }
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code showsAsAFailedWrite;
  std::filesystem::create_directories(path.parent_path(), showsAsAFailedWrite);
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  // Closing flushes what is still buffered, so the test has to follow it to catch a disk that
  // fills up at the end.
  file.close();
  if (!file) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

}  // namespace Quarvel
