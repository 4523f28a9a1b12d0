/*
 * Runs the baking program as a process of its own on small SVG drawings and checks what it prints
 * and which sprites a new world then finds. Drawings and baked files stay in dataDir from one
 * Bake() to the next within a test, which is what lets a second run show what is baked again.
 */
#include <fstream>
#include <sstream>

#include "app/BuildInfo.h"
#include "engine/graphics/Sprite.h"
#include "support/PixelTest.h"

namespace keepward {
namespace {

using testing::HasSubstr;

class ArtBakerTest : public WorldTest {
 protected:
  void Write(const std::string& name, const std::string& body) {
    std::filesystem::create_directories(dataDir / "svg");
    std::ofstream(dataDir / "svg" / (name + ".svg"))
        << "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 10'>\n"
        << body << "</svg>";
  }

  /// Bakes, and begins a world that sees the result.
  bool Bake() {
    const std::string command =
        fmt::format("'{0}/keepward-bake-art' '{1}/svg' '{1}/baked/art' > '{1}/output' 2>&1",
                    BuildInfo::BinaryDir().string(), dataDir.string());
    const bool succeeded = std::system(command.c_str()) == 0;
    output = (std::ostringstream() << std::ifstream(dataDir / "output").rdbuf()).str();
    Restart([&](Platform& platform) { platform.bakedDirs = {dataDir / "baked"}; });
    return succeeded;
  }

  std::string output;
};

TEST_F(ArtBakerTest, BakesAgainOnlyWhatChangedOrBorrowsFromIt) {
  Write("badge", "<rect id='shape' width='10' height='10' fill='#f00'/>");
  Write("icon", "<use href='badge.svg#shape'/>");
  Write("other", "<circle r='5'/>");
  Write("doomed", "<circle r='5'/>");
  ASSERT_TRUE(Bake()) << output;
  EXPECT_TRUE(Sprite::Find("doomed"));

  Write("badge", "<rect id='shape' width='10' height='10' fill='#00f'/>");
  std::filesystem::remove(dataDir / "svg/doomed.svg");
  ASSERT_TRUE(Bake()) << output;
  // badge changed and icon borrows its shape, which makes 2; other is the 1 unchanged, and doomed
  // has no source any more.
  EXPECT_THAT(output, HasSubstr("Baked 2 drawings, 1 unchanged"));
  EXPECT_THAT(Sprite::Load("icon").Pixels(4, 4).At(1, 1), IsColor(0x0000ff));
  EXPECT_TRUE(Sprite::Find("other"));
  EXPECT_FALSE(Sprite::Find("doomed"));
}

// Four faulty drawings, four messages from one run: a broken one must not keep the baker from
// looking at the rest.
TEST_F(ArtBakerTest, NamesEveryBrokenDrawingWithItsLine) {
  Write("torn", "<g>");
  Write("pivot", "<g id='a' data-sprite='' data-pivot='3'><circle r='5'/></g>");
  Write("blank", "<g id='a' data-sprite=''/>");
  Write("nameless", "<g data-sprite=''><circle r='5'/></g>");
  EXPECT_FALSE(Bake());
  for (const char* expected :
       {"torn.svg:2: ", "pivot.svg:2: data-pivot needs 2 numbers",
        "blank.svg:2: the group 'a' paints nothing", "nameless.svg:2: a data-sprite group needs"}) {
    EXPECT_THAT(output, HasSubstr(expected));
  }
  EXPECT_FALSE(Bake()) << "a failure must not be remembered as done";
}

}  // namespace
}  // namespace keepward
