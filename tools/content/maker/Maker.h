// What the programs that make content have in common: their command line, and writing what they made.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Quarvel {

/// The whole of a `main`: calls `make` with the folder given by `--out`. An exception is printed and fails the build.
int RunMaker(int argc, char** argv, const std::string& description,
             const std::function<void(const std::filesystem::path& out)>& make);

/// Writes the file, making its folder first. Throws an error that names the file when it cannot.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Quarvel
