/*
 * Checks how XML becomes nodes: templates with parameters, definitions, loops and conditions, the
 * expressions inside ${...}, and the errors for faulty input. WriteAsset puts a template where
 * `use` can find it by name, and Make builds a tree from text given in place. Interpolate is also
 * tested by itself, with a lookup that stands in for the variables in scope.
 */
#include "EngineTest.h"
#include "engine/assets/Expression.h"

namespace Quarvel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;
using TemplateTest = EngineTest;

TEST_F(TemplateTest, PartsTakeParametersOverridesAndSlotContent) {
  // With w = 300 the let gives half = 150, so the card measures 300 by 150. The tint isn't passed
  // and falls back to its default.
  WriteAsset("Card.xml", R"(
    <node size="${w} ${half}">
      <param name="w"/> <param name="tint" default="blue"/> <let name="half" value="${w / 2}"/>
      <Shape color="${tint}.lip/0.5"/>
      <node name="Body"><slot/></node>
    </node>)");
  // The component inside `use` goes to the card's root, while nodes go to its slot. The loop
  // counts n from 0 to 3 and skips 2, which leaves Dot0, Dot1 and Dot3, the last at x = 3 * 10.
  Node& top = Make(R"(
    <node>
      <define name="Dot"><node name="Dot${i}" at="${i * 10} 0"><param name="i"/></node></define>
      <use template="Card" w="300" at="5 6">
        <CanvasGroup/>
        <repeat var="n" count="4"><if test="${n != 2}"><use template="Dot" i="${n}"/></if></repeat>
      </use>
    </node>)");
  Node& card = top.At("Card");
  EXPECT_EQ(card.Size(), Vec2(300, 150));
  EXPECT_EQ(card.LocalPosition(), Vec3(5, 6, 0));
  EXPECT_THAT(card.Require<Shape>().color.Rgba(), Near(Vec4(0x24, 0x72, 0xCF, 127.5) / 255.0f));
  EXPECT_TRUE(card.Get<CanvasGroup>());
  EXPECT_EQ(card.At("Body").ChildCount(), 3);
  EXPECT_EQ(top.At("Body/Dot3").LocalPosition().x, 30);
}

TEST_F(TemplateTest, Expressions) {
  const std::map<std::string, std::string, std::less<>> variables{{"size", "40 20"}, {"kind", "taxi"}, {"n", "3"}};
  const auto lookup = [&](std::string_view name) {
    // Null tells Interpolate that the name is unknown. The map's std::less<> lets it be searched
    // by string_view.
    return variables.contains(name) ? &variables.find(name)->second : nullptr;
  };
  // Worth knowing: -1 % 3 is 2, as the result takes the divisor's sign; cos takes degrees; a
  // single number answers to .z as well; pick counts from 0 and wraps, so 4 among three choices is
  // number 1; rand gives the same result for the same arguments. Braces without a dollar sign and
  // a doubled dollar stay as they are.
  const std::pair<const char*, const char*> cases[] = {
      {"${1 + 2 * n - -4 / 8}", "7.5"},
      {"${size.y - size[0]} ${n.z}", "-20 3"},
      {"${-1 % n} ${cos(90)} ${max(1, n, 2)}", "2 0 3"},
      {"${kind == 'taxi' and n >= 3 ? 'a b' : 'c'}", "a b"},
      {"${n < 3 or !n ? 1 : n == 3.0 ? 2 : 3}", "2"},
      {"${pick(4, 'x', kind, 'z')}", "taxi"},
      {"${rand(1) == rand(1)}${rand(1) == rand(1, 2)} {0} $$", "10 {0} $$"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Interpolate(text, lookup), expected) << text;
}

TEST_F(TemplateTest, EveryMistakeNamesItsFileAndLineAndLeavesNothingBehind) {
  WriteAsset("Part.xml", "<node><param name='needed'/></node>");
  // Uses itself, on its second line, which is the line the error must name.
  WriteAsset("Circle.xml", "<node>\n<use template='Circle'/></node>");
  const std::pair<const char*, const char*> cases[] = {
      {"<Gadget/>", "<Gadget>: unknown component"},
      {"<Shape colour='red'/>", "unknown field \"colour\""},
      {"<Shape color='mauve-ish'/>", "not a colour"},
      {"<Text align='middle'/>", "not one of left, center, right"},
      {"<Probe target='Nobody'/>", "no node \"Nobody\""},
      {"<Slider fill='.'/>", "has no Quarvel::Shape"},
      {"<ScrollView/>", "no node \"content\""},
      {"<Image sprite='no/such'/>", "no/such"},
      {"<node at='1 two'/>", "\"two\" is not a number"},
      {"<node at='${x}'/>", "unknown variable \"x\""},
      {"<use template='Part'/>", "needs the parameter \"needed\""},
      {"<use template='Part' needed='1' neded='2'/>", "unknown field \"neded\""},
      {"<use template='Missing'/>", "Missing.xml"},
      {"<node name=></node>", "attribute"},
  };
  // Called before the count, so that nodes it may create aren't taken for leftovers of a failed
  // Make.
  World::Instance().Scene();
  const int nodes = World::NodeCount();
  for (const auto& [line, problem] : cases) {
    const std::string xml = fmt::format("<node><Probe/>\n\n{}\n</node>", line);
    EXPECT_THAT([&] { Make(xml); }, ThrowsMessage<AssetError>(AllOf(HasSubstr(".xml:3:"), HasSubstr(problem))));
  }
  EXPECT_THAT([] { Assets::LoadAny("Circle"); }, ThrowsMessage<AssetError>(HasSubstr("Circle.xml:2")));
  EXPECT_EQ(World::NodeCount(), nodes);
  EXPECT_TRUE(Noted().empty());
}

}  // namespace
}  // namespace Quarvel
