// quarvel-view: pictures of models and templates, for whoever is making them. See docs/models.md.
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/assets/Attributes.h"
#include "engine/base/Log.h"
#include "view/Sheet.h"
#include "view/Studio.h"

using namespace Quarvel;

namespace {

constexpr int kSheetWidth = 1800;

/// A folder stands for every file in it.
std::vector<std::string> Expanded(const std::vector<std::string>& arguments) {
  std::vector<std::string> addresses;
  for (const std::string& argument : arguments) {
    // A name without its extension is tried as a file first, so a file wins over a folder of the
    // same name.
    const bool isFile = argument.ends_with(".xml") || Assets::LoadText(argument + ".xml");
    const std::vector<std::string> inside = isFile ? std::vector<std::string>{} : Assets::List(argument, ".xml");
    addresses.insert(addresses.end(), inside.begin(), inside.end());
    // Reached by files, and also by folders in which nothing was found. Each argument thus yields
    // at least one address.
    if (inside.empty()) addresses.push_back(argument);
  }
  return addresses;
}

/// One faulty file is reported, and does not keep the others from being seen.
std::vector<Bitmap> TakeAll(Studio& studio, const std::vector<std::string>& addresses, Shot shot) {
  std::vector<Bitmap> pictures;
  for (const std::string& address : addresses) {
    Guarded([&] {
      const Element subject = Assets::LoadElements(address);
      // `shot` is a copy, so the caller's label stays as it was. "models/Tree.xml" is labelled
      // "Tree".
      shot.label = std::filesystem::path(address).stem();
      // Files with another root are passed over without an error, so there may be fewer pictures
      // than addresses.
      if (subject.tag == "model" || subject.tag == "node") pictures.push_back(studio.Take(subject, shot));
    });
  }
  return pictures;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    CLI::App app("Draws models and templates to a picture");
    std::vector<std::string> arguments;
    std::vector<std::filesystem::path> folders;
    std::vector<int> size;
    std::string out, paint;
    Shot shot;
    app.add_option("addresses", arguments, "Models, templates, or folders of them")->required();
    app.add_option("--out", out, "The PNG file to write")->required();
    // Gives either no numbers or exactly two, which the choice of size below relies on. Without
    // extra arguments, the addresses that follow are not taken for sizes.
    app.add_option("--size", size, "Of each picture, as 720x1280")
        ->delimiter('x')
        ->expected(2)
        ->allow_extra_args(false)
        ->check(CLI::Range(16, 4096));
    app.add_option("--yaw", shot.yaw, "Degrees; 0 looks along +z")->capture_default_str();
    app.add_option("--pitch", shot.pitch, "Degrees downwards")->capture_default_str();
    app.add_option("--distance", shot.distance, "From the subject's centre, in place of framing it");
    app.add_option("--paint", paint, "The colour of every mesh's paint");
    app.add_option("--time", shot.time, "Seconds to play particles for");
    app.add_option("--speed", shot.speed, "At which the subject travels along +z in that time");
    // Takes one folder per use, so that addresses after it stay addresses; repeat the option for
    // more.
    app.add_option("--assets", folders, "A further folder to find addresses in")->allow_extra_args(false);
    CLI11_PARSE(app, argc, argv);

    Guarded([&] {
      // Made before the addresses are expanded, as its runtime is what receives the further asset
      // folders.
      Studio studio(folders);
      const std::vector<std::string> addresses = Expanded(arguments);
      // `emplace` makes the colour for `Parse` to fill; without `--paint` it stays unset and
      // meshes keep their own.
      if (!paint.empty()) Parse(paint, shot.paint.emplace());
      // Pictures shrink to keep the sheet within its width: 4 addresses make 2 columns, and 900
      // leaves the default 720 alone, while 9 make 3 columns of 600. There is at least one
      // address, so the division is never by zero.
      shot.size =
          size.empty() ? glm::min(shot.size, kSheetWidth / ColumnsFor(addresses.size())) : glm::ivec2{size[0], size[1]};
      const std::vector<Bitmap> pictures = TakeAll(studio, addresses, shot);
      if (pictures.empty()) throw std::runtime_error("there is nothing to show");
      ContactSheet(pictures).Save(out);
    });
    // One logged error is enough for a failure, even when the sheet was written with the remaining
    // pictures.
    return Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "quarvel-view: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
