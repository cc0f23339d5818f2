#include "actions/action_effects.h"

#include "action_fixture.h"
#include "engine/display.h"
#include "gui/answer.h"
#include "support/test_screen.h"
#include "support/virtual_sdl.h"

namespace {
using ActionEffects = ActionTest;

// Over the sample data alone, whose sprites cast shadows and whose letters have soft edges.
class SampleArtEffects : public ActionTest {
 public:
  void OpenArchives() override {
    dir_.Write("data/ostrand.agg", FlowFixture::AsText(FlowFixture::SampleArchive()));
    const std::string previous = Settings::Get().LocalPrefix();
    Settings::Get().SetLocalPrefix(dir_.Path().c_str());
    AGG::Cache::Get().ReadDataDir();
    Settings::Get().SetLocalPrefix(previous.c_str());
  }
};
}  // namespace

TEST_F(ActionEffects, AnIncomeIsToldInWordsForOneAndTwo) {
  const std::pair<std::uint8_t, const char*> cases[] = {
      {Resource::GOLD, "1000 a day"}, {Resource::ORE, "two a day"}, {Resource::CRYSTAL, "one a day"}};
  for (const auto& [resource, expected] : cases) {
    std::string text = "%{count} a day";
    Press({SDLK_RETURN});
    ShowIncomeMessage("Mine", text, resource, Answer::OK);
    EXPECT_EQ(text, expected);
  }
  std::string text = "%{count} a day";
  Press({SDLK_RETURN});
  ShowIncomeMessage("Mine", text, 0x80, Answer::OK);
  EXPECT_EQ(text, "%{count} a day");
}

// The picture of a message is composed off screen: its shadows and the edges of its letters darken the dialog
// beneath them, never a colour of their own.
TEST_F(SampleArtEffects, AComposedPictureLeavesNoKeyColourAtItsEdges) {
  int tinted = -1;
  VirtualSdl::SetSource([&] {
    if (tinted >= 0) return;
    const Display& display = Display::Get();
    tinted = 0;
    for (std::uint16_t y = 0; y < display.GetHeight(); ++y)
      for (std::uint16_t x = 0; x < display.GetWidth(); ++x) {
        const TestScreen::Rgb pixel = TestScreen::PixelAt(display, x, y);
        if (pixel.g < 40 && pixel.r > 100 && pixel.b > 100) ++tinted;
      }
    TestScreen::Save("income_message");
    Press({SDLK_RETURN});
  });
  std::string text = "%{count} a day";
  ShowIncomeMessage("Mine", text, Resource::ORE, Answer::OK);
  VirtualSdl::SetSource({});
  EXPECT_EQ(tinted, 0);
}
