/*
 * Renders into `pictures` under the output folder, with the studio made inside the callback so
 * that RunMaker reports its exceptions.
 */
#include "maker/Maker.h"
#include "pictures/Pictures.h"

int main(int argc, char** argv) {
  return Quarvel::RunMaker(argc, argv, "Renders the pictures that assets/pictures lists", [](const auto& out) {
    Quarvel::Studio studio;
    Quarvel::MakePictures(studio, "pictures", out / "pictures");
  });
}
