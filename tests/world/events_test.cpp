/*
 * Checks how dated events, tile events and sphinx riddles are decoded from raw scenario blocks,
 * and when they apply to a colour. ScenarioWriter builds a block from a Reward, and the event's
 * constructor parses it. Some tests then cut or patch the bytes to reach cases the writer does not
 * produce, so they depend on the block layout.
 */
#include "world/events.h"

#include <gtest/gtest.h>

#include "rules/color.h"
#include "sample_data/scenario_writer.h"
#include "world/world_test_support.h"

namespace {

using ScenarioWriter::Reward;

TEST(DatedEvent, IsDueOnItsFirstDayAndEveryRepeatForItsColours) {
  Reward reward;
  // Seven amounts, with wood first, ore third and gold last. Gold is negative because an event may
  // also take resources, so the sign has to survive the parsing.
  reward.resources = {1, 2, 3, 4, 5, 6, -700};
  const DatedEvent weekly(ScenarioWriter::DatedEventRecord(reward, Color::BLUE, 3, 7, "Harvest"));
  const DatedEvent once(ScenarioWriter::DatedEventRecord(reward, Color::BLUE, 3, 0, "Harvest"));
  EXPECT_EQ(weekly.message, "Harvest");
  EXPECT_EQ(weekly.resources.wood, 1);
  EXPECT_EQ(weekly.resources.ore, 3);
  EXPECT_EQ(weekly.resources.gold, -700);
  struct Case {
    std::uint16_t day;
    bool weekly, once;
  };
  // With first day 3 and repeat 7 the event is due on days 3, 10 and 17. Day 2 lies before the
  // first day and 11 is off the beat. A repeat of 0 means day 3 alone.
  for (const Case& c : {Case{2, false, false}, Case{3, true, true}, Case{10, true, false}, Case{17, true, false},
                        Case{11, false, false}}) {
    EXPECT_EQ(weekly.isDue(Color::BLUE, c.day), c.weekly) << c.day;
    EXPECT_EQ(once.isDue(Color::BLUE, c.day), c.once) << c.day;
  }
  EXPECT_FALSE(weekly.isDue(Color::RED, 3));
}

TEST(DatedEvent, ABlockMarkedAsATileEventGivesNothing) {
  // The block is well formed but of the other kind. DatedEvent must notice this and stay empty
  // instead of reading the fields at the wrong places.
  const DatedEvent event(ScenarioWriter::TileEventRecord(Reward{{5, 5, 5, 5, 5, 5, 5}}, Color::ALL, "text"));
  EXPECT_EQ(event.resources, Funds());
  EXPECT_TRUE(event.message.empty());
}

TEST(TileEvent, CancelledEventsFireOnceForAllOthersOncePerColour) {
  LoadedWorld loaded(Scenario(36));
  Reward reward;
  reward.artifact = 5;
  TileEvent cancelled(40, ScenarioWriter::TileEventRecord(reward, Color::BLUE | Color::RED, "Gift", true));
  TileEvent repeated(40, ScenarioWriter::TileEventRecord(reward, Color::BLUE | Color::RED, "Gift", false));
  EXPECT_EQ(cancelled.artifact.GetID(), 5);
  EXPECT_TRUE(cancelled.isFor(Color::RED, 40));
  EXPECT_FALSE(cancelled.isFor(Color::RED, 41));
  EXPECT_FALSE(cancelled.isFor(Color::GREEN, 40));

  // One visit by blue uses up the cancelled event for red as well, while the repeated one is
  // closed to blue alone.
  cancelled.SetVisited(Color::BLUE);
  repeated.SetVisited(Color::BLUE);
  EXPECT_FALSE(cancelled.isFor(Color::RED, 40));
  EXPECT_TRUE(repeated.isFor(Color::RED, 40));
  EXPECT_FALSE(repeated.isFor(Color::BLUE, 40));
}

TEST(TileEvent, ArtifactIdsBeyondTheTableMeanNone) {
  Reward reward;
  reward.artifact = 200;
  const TileEvent event(0, ScenarioWriter::TileEventRecord(reward, Color::BLUE, "x"));
  EXPECT_FALSE(event.artifact.isValid());
}

TEST(EventTexts, EndAtTheBlockWhenTheyHaveNoNul) {
  auto block = ScenarioWriter::TileEventRecord(Reward{}, Color::BLUE, "Unended");
  // Drops the closing NUL, so the text now ends where the block does and the parser must stop at
  // the block's size.
  block.pop_back();
  EXPECT_EQ(TileEvent(0, block).message, "Unended");
  // The text starts at byte 49, so 52 bytes leave three letters and 49 leave none.
  block.resize(52);
  EXPECT_EQ(TileEvent(0, block).message, "Une");
  block.resize(49);
  EXPECT_TRUE(TileEvent(0, block).message.empty());
}

TEST(SphinxRiddle, AcceptsAnswersInLowerCaseOrAsWritten) {
  const SphinxRiddle riddle(7, ScenarioWriter::RiddleRecord(Reward{}, {"Candle", "Moon"}, "What burns?"));
  EXPECT_TRUE(riddle.isValid());
  EXPECT_EQ(riddle.message, "What burns?");
  for (const char* answer : {"candle", "Candle", "moon", "Moon"}) EXPECT_TRUE(riddle.CheckAnswer(answer)) << answer;
  // The player's text is not converted: "CANDLE" matches neither the stored "Candle" nor its
  // lower-case form.
  for (const char* answer : {"CANDLE", "candles", ""}) EXPECT_FALSE(riddle.CheckAnswer(answer)) << answer;
}

TEST(SphinxRiddle, OnlyCountedNonEmptySlotsGiveAnswers) {
  EXPECT_TRUE(SphinxRiddle(0, ScenarioWriter::RiddleRecord(Reward{}, {}, "?")).answers.empty());
  auto block = ScenarioWriter::RiddleRecord(Reward{}, {"", "sun"}, "?");
  // An answer is kept in two forms, lower case and as written, even when they are equal, so "sun"
  // appears twice. The empty first slot adds nothing.
  EXPECT_EQ(SphinxRiddle(0, block).answers, (std::list<std::string>{"sun", "sun"}));
  // Byte 31 is the count of answers. At 1 it covers the empty first slot, and "sun" in the second
  // is no longer read.
  block[31] = 1;
  EXPECT_TRUE(SphinxRiddle(0, block).answers.empty());
}

TEST(SphinxRiddle, AnAnswerFillingItsSlotEndsThere) {
  // Thirteen letters fill the slot and leave no room for a NUL. Without a limit at the slot's end,
  // the answer would run on into "next".
  auto block = ScenarioWriter::RiddleRecord(Reward{}, {"abcdefghijklm", "next"}, "?");
  EXPECT_EQ(SphinxRiddle(0, block).answers.front(), "abcdefghijklm");
}

TEST(SphinxRiddle, DeactivateDropsTheReward) {
  Reward reward;
  // Index 6 is gold, the last of the seven amounts.
  reward.resources[6] = 1000;
  reward.artifact = 3;
  SphinxRiddle riddle(0, ScenarioWriter::RiddleRecord(reward, {"x"}, "?"));
  EXPECT_EQ(riddle.resources.gold, 1000);
  riddle.Deactivate();
  EXPECT_FALSE(riddle.isValid());
  EXPECT_FALSE(riddle.artifact.isValid());
  EXPECT_EQ(riddle.resources, Funds());
}

}  // namespace
