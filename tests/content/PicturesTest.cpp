/*
 * Renders small models written to one temporary folder into another, and checks both the pixels
 * and how many pictures each further run makes.
 */
#include <gtest/gtest.h>

#include "pictures/Pictures.h"
#include "support/TempFolder.h"

namespace Quarvel {
namespace {

TEST(Pictures, AreFramedOnAClearGroundAndRenderedAgainOnlyWhenTheirSourceChanges) {
  TempFolder assets, out;
  // Each run gets a new Studio, so only the files in the two folders can tell it what is already
  // done.
  const auto make = [&] {
    Studio studio({assets.Path()});
    return MakePictures(studio, "lists", out.Path());
  };
  assets.Write("Ball.xml", R"(<model><sphere at="7 3 0" radius="2" segments="24" color="paint" glow="1"/></model>)");
  assets.Write("lists/all.xml", R"(<pictures size="32 32">
      <picture name="ball" paint="#FF0000"><node><Mesh model="Ball"/></node></picture>
      <picture name="box"><model><box/></model></picture></pictures>)");
  EXPECT_EQ(make(), 2);

  const Bitmap ball = Bitmap::Load(out.Path() / "ball.png");
  // A listed size of 32 comes out as 64 pixels.
  ASSERT_EQ(ball.size, glm::ivec2(64));
  for (const int x : {4, 59}) EXPECT_EQ(ball.At(x, 32).a, 255);
  for (const int x : {0, 63}) EXPECT_EQ(ball.At(x, 32).a, 0);
  // Half-clear edge pixels must keep the full red of the paint and not mix with the ground.
  for (const glm::u8vec4 pixel : ball.pixels) ASSERT_TRUE(pixel.a == 0 || pixel.r > 240) << "a dark fringe";

  EXPECT_EQ(make(), 0);
  assets.Write("Ball.xml", "<model><sphere/></model>");
  EXPECT_EQ(make(), 1);
  // A picture taken off the list also loses its file.
  assets.Write("lists/all.xml", "<pictures/>");
  EXPECT_EQ(make(), 0);
  EXPECT_FALSE(std::filesystem::exists(out.Path() / "box.png"));
}

}  // namespace
}  // namespace Quarvel
