/*
 * Checks the bar of eight secondary skill slots in its large and small forms: where slots and
 * texts are drawn, which slot a point falls in, and what a press opens. Each test builds its own
 * bar and gives it the position, the interval and the fixture's list, which has expert logistics
 * and basic wisdom in the first two slots and leaves six empty. Pixels are compared with the
 * expected sprite frames, texts with the recorded ones.
 */
#include "gui/skill_icon_bar.h"

#include <gtest/gtest.h>

#include <string>

#include "bars_archive.h"
#include "rules/skill.h"

namespace {
using BarsArchive::kMiniSkillSize;
using BarsArchive::kSkillHeight;
using BarsArchive::kSkillWidth;
using Skill::Secondary;

constexpr int16_t kLeft = 40, kTop = 100;

class SkillIconBarTest : public BarsTest {
 protected:
  void SetUp() override {
    BarsTest::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be checked here
    // before going on.
    if (IsSkipped()) return;
    skills_.AddSkill(Secondary(Secondary::LOGISTICS, Skill::Level::EXPERT));
    skills_.AddSkill(Secondary(Secondary::WISDOM, Skill::Level::BASIC));
  }
  SecondarySkillList skills_;
};

TEST_F(SkillIconBarTest, LargeIconsWithTheSkillAndLevelNames) {
  SKIP_UNLESS_TEXTS_RECORDED();
  SkillIconBar bar;
  EXPECT_EQ(bar.GetArea(), Rect(-1, -1, 0, 0));
  bar.SetPos(kLeft, kTop);
  bar.SetInterval(5);
  EXPECT_EQ(bar.GetArea(), Rect(kLeft, kTop, 0, 0));  // no list yet
  bar.SetSkills(skills_);
  // The gap is counted after every slot, the last one included, hence 8 * (width + 5).
  EXPECT_EQ(bar.GetArea(), Rect(kLeft, kTop, 8 * (kSkillWidth + 5), kSkillHeight));
  bar.Redraw();
  SavePicture("skill_icon_bar");

  const int step = kSkillWidth + 5;
  EXPECT_EQ(At(kLeft, kTop), Ink(ICN::SECSKILL, Secondary::LOGISTICS));
  EXPECT_EQ(At(kLeft + step, kTop), Ink(ICN::SECSKILL, Secondary::WISDOM));
  // In the large form, frame 0 of the same sprite stands for an empty slot.
  for (int slot = 2; slot < 8; ++slot) EXPECT_EQ(At(kLeft + slot * step, kTop), Ink(ICN::SECSKILL, 0)) << slot;
  // The first pixel past an icon lies in the gap and must keep the background.
  EXPECT_EQ(At(kLeft + kSkillWidth, kTop), kGround);

  const DrawnText::Text* name = DrawnText::Find("Logistics");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->font, Font::SMALL);
  EXPECT_EQ(name->x, kLeft + (kSkillWidth - GuiArchive::Width("Logistics", true)) / 2);
  EXPECT_EQ(name->y, kTop + 3);
  const DrawnText::Text* level = DrawnText::Find("Basic");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->x, kLeft + step + (kSkillWidth - GuiArchive::Width("Basic", true)) / 2);
  EXPECT_EQ(level->y, kTop + 50);
}

TEST_F(SkillIconBarTest, SmallIconsWithALevelDigitAndCutEmptySlots) {
  SKIP_UNLESS_TEXTS_RECORDED();
  SkillIconBar bar;
  bar.SetPos(kLeft, kTop);
  bar.SetUseMiniSprite();
  bar.SetInterval(1);
  bar.SetSkills(skills_);
  EXPECT_EQ(bar.GetArea(), Rect(kLeft, kTop, 8 * (kMiniSkillSize + 1), kMiniSkillSize));
  bar.Redraw();
  // The small sprite has no frame for an empty slot, so its frames start one lower than the skill
  // numbers.
  EXPECT_EQ(At(kLeft, kTop), Ink(ICN::MINISS, Secondary::LOGISTICS - 1));
  EXPECT_EQ(At(kLeft + 33, kTop), Ink(ICN::MINISS, Secondary::WISDOM - 1));
  EXPECT_EQ(At(kLeft + 66, kTop), Ink(ICN::HSICONS, 0));
  // The empty slot picture is cut to 32 pixels: the next pixel is background, while the last one
  // inside, at 31, is still drawn.
  EXPECT_EQ(At(kLeft + 66 + 32, kTop), kGround);
  EXPECT_EQ(At(kLeft + 7 * 33 + 31, kTop + 31), Ink(ICN::HSICONS, 0));
  // The small form shows the level as a number; expert is 3.
  const DrawnText::Text* digit = DrawnText::Find("3");
  ASSERT_NE(digit, nullptr);
  EXPECT_EQ(digit->x, kLeft + kMiniSkillSize - GuiArchive::Width("3", true) - 3);
  EXPECT_EQ(digit->y, kTop + kMiniSkillSize - 12);
}

TEST_F(SkillIconBarTest, SlotsUnderThePointerAndClicksThatChangeNothing) {
  SkillIconBar bar;
  bar.SetPos(kLeft, kTop);
  bar.SetInterval(5);
  bar.SetSkills(skills_);
  const int step = kSkillWidth + 5;
  // A point left of the bar also gives 0, so the index alone does not tell whether a slot was hit.
  EXPECT_EQ(bar.GetIndex(Point(kLeft - 1, kTop)), 0);
  EXPECT_EQ(bar.GetIndex(Point(kLeft + step, kTop)), 1);
  EXPECT_EQ(bar.GetIndex(Point(kLeft + step - 1, kTop)), 0);  // the gap belongs to the slot before
  EXPECT_EQ(bar.GetIndex(Point(kLeft + 7 * step + 2, kTop + kSkillHeight - 1)), 7);

  // A click or a right press on a skill opens its box, on an empty slot nothing; the list is never changed.
  const std::string before = skills_.String();
  struct Slot {
    int x;
    const char* box;  // the header of the box it opens, null for none
  };
  // The third point is just left of the bar, where GetIndex gives 0; it must still not open the
  // first skill.
  const Slot slots[] = {{kLeft + 5, "Expert Logistics"}, {kLeft + 3 * step + 5, nullptr}, {kLeft - 5, nullptr}};
  for (const Slot& slot : slots) {
    const int x = slot.x;
    for (const bool right : {false, true}) {
      SCOPED_TRACE(testing::Message() << "x " << x << (right ? ", right press" : ", click"));
      if (right) {
        ScriptedInput::MouseMove(x, kTop + 5);
        ScriptedInput::MousePress(x, kTop + 5, SDL_BUTTON_RIGHT);
        ScriptedInput::MouseRelease(x, kTop + 5, SDL_BUTTON_RIGHT);
      } else {
        ScriptedInput::Click(x, kTop + 5);
        // The box waits for an answer inside the bar's own call, so the key has to be queued
        // beforehand. Where no box opens, the bar sees the key and ignores it.
        ScriptedInput::Key(SDLK_RETURN);  // closes the box
      }
      DrawnText::Clear();
      bool changed = false;
      // The call stands before the || so that it runs on every pass; the other way round, one true
      // would stop the bar from getting any more events.
      RunScript([&] { changed = bar.QueueEventProcessing() || changed; });
      EXPECT_FALSE(changed);
      // Without recorded texts the boxes cannot be checked, but the test still proves that nothing
      // changed.
      if (DrawnText::isRecording()) {
        if (slot.box != nullptr)
          EXPECT_NE(DrawnText::Find(slot.box), nullptr);
        else
          EXPECT_TRUE(DrawnText::All().empty());
      }
    }
  }
  EXPECT_EQ(skills_.String(), before);
}
}  // namespace
