/*
 * Checks how a scenario file's header is read into a FileInfo, what its victory, loss and player
 * rules mean, and which files a scan lists. ScenarioHeader builds the raw bytes, Write puts them
 * in a scratch directory, and ReadHeader or ScanScenarioFiles reads them back from there. Tests of
 * pure rules skip the file and set the fields of a FileInfo directly. The byte offsets in
 * ScenarioHeader repeat the file format, so they must agree with what ReadHeader expects.
 */
#include "world/file_info.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "config/scratch_dir.h"
#include "config/settings.h"
#include "rules/color.h"
#include "rules/race.h"

namespace {

// The header of a scenario file: the fields a test names, zero elsewhere.
class ScenarioHeader {
 public:
  // Starts from a header that ReadHeader accepts, so a test changes just what it is about. The
  // first four bytes must hold 92; a file with 93 is refused below.
  ScenarioHeader() : bytes_(420, 0) {
    Put32(0, 92);
    Text(58, 16, "Unnamed");
  }

  // The setters return the object itself, so calls can be chained on a temporary. That temporary
  // lives until the end of the full expression, so the chain must be used or copied there and not
  // kept by reference.
  ScenarioHeader& Difficulty(std::uint16_t value) { return Put16(4, value); }
  ScenarioHeader& Size(std::uint8_t w) {
    bytes_[6] = w;
    bytes_[7] = w;
    return *this;
  }
  // Kingdoms, humans and computers are three runs of six bytes, one byte for each colour, at 8, 14
  // and 20.
  ScenarioHeader& Kingdoms(std::uint8_t colors) { return ColorBytes(8, colors); }
  ScenarioHeader& Humans(std::uint8_t colors) { return ColorBytes(14, colors); }
  ScenarioHeader& Computers(std::uint8_t colors) { return ColorBytes(20, colors); }
  // The two parameters lie apart, at 32 and 44, because other fields come between them. Their
  // meaning depends on the code: an artifact for 3, the split into sides for 4, thousands of gold
  // for 5.
  ScenarioHeader& Wins(std::uint8_t code, std::uint16_t param1, std::uint16_t param2 = 0) {
    bytes_[29] = code;
    Put16(32, param1);
    return Put16(44, param2);
  }
  ScenarioHeader& CompAlsoWins(std::uint8_t value) {
    bytes_[30] = value;
    return *this;
  }
  ScenarioHeader& NormalVictory(std::uint8_t value) {
    bytes_[31] = value;
    return *this;
  }
  // Laid out like the victory condition, with the first parameter at 35 and the second at 46,
  // right behind the second victory parameter.
  ScenarioHeader& Loss(std::uint8_t code, std::uint16_t param1, std::uint16_t param2 = 0) {
    bytes_[34] = code;
    Put16(35, param1);
    return Put16(46, param2);
  }
  // The flag is inverted: 1 in the file makes with_heroes false, so a header that does not set it
  // starts with heroes.
  ScenarioHeader& NoStartHero() {
    bytes_[37] = 1;
    return *this;
  }
  // Slots 0 to 5 take bytes 38 to 43. Slot 6 would overwrite the second victory parameter at 44.
  ScenarioHeader& Race(std::size_t slot, std::uint8_t code) {
    bytes_[38 + slot] = code;
    return *this;
  }
  ScenarioHeader& Name(const std::string& name) { return Text(58, 16, name); }
  // The last field in use: 118 + 143 = 261, which is the shortest file ReadHeader accepts.
  ScenarioHeader& Description(const std::string& text) { return Text(118, 143, text); }
  ScenarioHeader& Magic(std::uint32_t value) { return Put32(0, value); }
  // Belongs at the end of a chain, because the setters write at fixed offsets without checking the
  // size.
  ScenarioHeader& CutAt(std::size_t size) {
    bytes_.resize(size);
    return *this;
  }

  // Returns the path of the written file, so the call can be passed straight to ReadHeader.
  std::string Write(const ScratchDir& dir, const std::string& name) const { return dir.Write(name, bytes_); }

 private:
  // Low byte first, whatever the byte order of the machine: 300 is 0x012C and is stored as 0x2C,
  // 0x01.
  ScenarioHeader& Put16(std::size_t at, std::uint16_t v) {
    bytes_[at] = static_cast<std::uint8_t>(v);
    bytes_[at + 1] = static_cast<std::uint8_t>(v >> 8);
    return *this;
  }
  ScenarioHeader& Put32(std::size_t at, std::uint32_t v) {
    Put16(at, static_cast<std::uint16_t>(v));
    return Put16(at + 2, static_cast<std::uint16_t>(v >> 16));
  }
  ScenarioHeader& ColorBytes(std::size_t at, std::uint8_t colors) {
    // Bit i of the mask becomes byte i of the run: the mask 5 sets the first and third bytes to
    // 0xFF and clears the other four.
    for (std::size_t i = 0; i < 6; ++i) bytes_[at + i] = (colors >> i) & 1 ? 0xFF : 0;
    return *this;
  }
  // Fills the whole field, so the text may run to its last byte.
  ScenarioHeader& Text(std::size_t at, std::size_t size, const std::string& text) {
    // Clearing first removes the rest of a longer text set earlier, such as the default name. A
    // text as long as the field gets no closing NUL.
    std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(at), size, 0);
    std::copy_n(text.begin(), std::min(size, text.size()), bytes_.begin() + static_cast<std::ptrdiff_t>(at));
    return *this;
  }

  std::vector<std::uint8_t> bytes_;
};

class FileInfoTest : public ::testing::Test {
 protected:
  Maps::FileInfo Read(const ScenarioHeader& header) {
    Maps::FileInfo info;
    // EXPECT is needed here because ASSERT returns without a value, which a function with a result
    // does not allow.
    EXPECT_TRUE(info.ReadHeader(header.Write(dir, "test.mp2")));
    return info;
  }

  // Must stay declared before settings, whose initializer uses it; members are initialized in the
  // order of their declaration.
  ScratchDir dir;
  Settings& settings = FreshSettings(dir);
};

TEST(FileInfo, AnEmptyRecordHoldsItsOwnAlliances) {
  const Maps::FileInfo info;
  // Each colour starts allied with itself alone, one bit per slot.
  EXPECT_EQ(info.unions, (std::array<std::uint8_t, 6>{1, 2, 4, 8, 16, 32}));
  EXPECT_EQ(info.races, (std::array<std::uint8_t, 6>{}));
  EXPECT_TRUE(info.file.empty() && info.name.empty());
  EXPECT_EQ(info.ConditionWins(), 1);
  EXPECT_EQ(info.ConditionLoss(), 256);
}

TEST_F(FileInfoTest, ReadsTheHeaderFields) {
  const Maps::FileInfo info = Read(ScenarioHeader()
                                       .Difficulty(2)
                                       .Size(72)
                                       .Kingdoms(Color::BLUE | Color::GREEN | Color::PURPLE)
                                       .Humans(Color::BLUE)
                                       .Computers(Color::GREEN | Color::PURPLE)
                                       .Wins(3, 12)
                                       .Loss(3, 90)
                                       .Race(0, 7)
                                       .Race(1, 3)
                                       .Race(5, 9)
                                       .Name("Broken Bridges")
                                       .Description("Cross the river."));
  EXPECT_EQ(info.file, dir.Path("test.mp2"));
  EXPECT_EQ(info.difficulty, 2);
  EXPECT_EQ(info.size_w, 72);
  EXPECT_EQ(info.size_h, 72);
  EXPECT_EQ(info.kingdom_colors, Color::BLUE | Color::GREEN | Color::PURPLE);
  EXPECT_EQ(info.GetHumanColors(), Color::BLUE);
  EXPECT_EQ(info.AllowComputerColors(), Color::GREEN | Color::PURPLE);
  EXPECT_EQ(info.races[0], Race::RANDOM);
  EXPECT_EQ(info.races[1], Race::WARLOCK);
  // Code 9 is not a known race and is read as 0, while the random race in slot 0 also sets blue's
  // bit in rnd_races.
  EXPECT_EQ(info.races[5], 0);
  EXPECT_EQ(info.rnd_races, Color::BLUE);
  EXPECT_EQ(info.KingdomRace(Color::GREEN), Race::WARLOCK);
  // A mask of two colours names no single kingdom, so the answer is 0.
  EXPECT_EQ(info.KingdomRace(Color::BLUE | Color::GREEN), 0);
  EXPECT_EQ(info.ConditionWins(), 8);
  // The file counts artifacts from 1 and the game from 0, so 12 becomes 11.
  EXPECT_EQ(info.WinsFindArtifactID(), 11);
  EXPECT_EQ(info.ConditionLoss(), 2048);
  EXPECT_EQ(info.LossCountDays(), 90);
  EXPECT_TRUE(info.with_heroes);
  EXPECT_EQ(info.name, "Broken Bridges");
  EXPECT_EQ(info.description, "Cross the river.");
}

TEST_F(FileInfoTest, TextsAreCutToTheirFields) {
  const Maps::FileInfo info = Read(ScenarioHeader().Name("A Name Longer Than Sixteen").NoStartHero());
  // The file holds 16 letters, up to "Th", but the reader keeps 15, as the last byte of the field
  // is not taken as text.
  EXPECT_EQ(info.name, "A Name Longer T");
  EXPECT_FALSE(info.with_heroes);
}

TEST_F(FileInfoTest, AnUnknownDifficultyKeepsThePreviousOne) {
  Maps::FileInfo info;
  info.difficulty = 1;
  ASSERT_TRUE(info.ReadHeader(ScenarioHeader().Difficulty(7).Write(dir, "hard.mp2")));
  // ReadHeader leaves the field alone for a value it does not know, so in a reused record the old
  // difficulty remains.
  EXPECT_EQ(info.difficulty, 1);
}

TEST_F(FileInfoTest, OneSideAgainstTheOther) {
  const Maps::FileInfo info =
      Read(ScenarioHeader().Kingdoms(Color::BLUE | Color::GREEN | Color::RED | Color::YELLOW).Wins(4, 2));
  const std::uint8_t side1 = Color::BLUE | Color::GREEN;
  const std::uint8_t side2 = Color::RED | Color::YELLOW;
  // The parameter 2 puts the first two kingdoms on one side and the others on the second. Orange
  // and purple do not take part and keep their own bits.
  EXPECT_EQ(info.unions, (std::array<std::uint8_t, 6>{side1, side1, side2, side2, Color::ORANGE, Color::PURPLE}));
  EXPECT_EQ(info.ConditionWins(), 16);
}

TEST_F(FileInfoTest, RefusesWhatIsNotAWholeScenarioHeader) {
  Maps::FileInfo info;
  // A marker: a refused file must leave the record as it was, even when the cut comes after the
  // name, as it does at 200 and 260 bytes.
  info.name = "Kept";
  EXPECT_FALSE(info.ReadHeader(""));
  EXPECT_FALSE(info.ReadHeader(dir.Path("missing.mp2")));
  EXPECT_FALSE(info.ReadHeader(ScenarioHeader().Magic(93).Write(dir, "magic.mp2")));
  EXPECT_FALSE(info.ReadHeader(ScenarioHeader().CutAt(2).Write(dir, "tiny.mp2")));
  EXPECT_FALSE(info.ReadHeader(ScenarioHeader().CutAt(200).Write(dir, "cut.mp2")));
  EXPECT_FALSE(info.ReadHeader(ScenarioHeader().CutAt(260).Write(dir, "almost.mp2")));
  EXPECT_FALSE(info.ReadHeader("/dev/zero"));  // read only as far as a header reaches, never to its end
  EXPECT_EQ(info.name, "Kept");
  EXPECT_TRUE(info.file.empty());
  // One byte more than the refused 260, and the description is complete. This comes last because a
  // successful read overwrites the record.
  EXPECT_TRUE(info.ReadHeader(ScenarioHeader().CutAt(261).Write(dir, "just.mp2")));
}

TEST(FileInfo, WinAndLossConditions) {
  struct Case {
    std::uint8_t code;
    std::uint8_t normal;
    std::uint16_t wins;
  };
  // Codes 0 to 5 give the bits 1, 2, 4, 8, 16 and 32, and allowing the normal victory adds 1. Code
  // 1 thus gives 2 or 3. Code 4 stays at 16 even with the normal victory allowed, and the unknown
  // code 6 gives 0.
  for (const Case& c : {Case{0, 1, 1}, Case{1, 0, 2}, Case{1, 1, 3}, Case{2, 1, 5}, Case{3, 1, 9}, Case{4, 1, 16},
                        Case{5, 1, 33}, Case{6, 1, 0}}) {
    Maps::FileInfo info;
    info.conditions_wins = c.code;
    info.allow_normal_victory = c.normal;
    // Converted to int because a stream would print the 8-bit code as a character.
    EXPECT_EQ(info.ConditionWins(), c.wins) << int{c.code};
  }
  // Loss conditions are 256 shifted left by the code, above the victory bits, so the two sets can
  // share one number. The unknown code 4 gives 0.
  for (const auto& [code, loss] : {std::pair{0, 256}, {1, 512}, {2, 1024}, {3, 2048}, {4, 0}}) {
    Maps::FileInfo info;
    info.conditions_loss = static_cast<std::uint8_t>(code);
    EXPECT_EQ(info.ConditionLoss(), loss) << code;
  }
}

TEST(FileInfo, VictoryDetails) {
  Maps::FileInfo info;
  info.conditions_wins = 5;
  // The file stores gold in thousands, which is how a large sum fits in 16 bits.
  info.wins1 = 25;
  info.comp_also_wins = 1;
  info.allow_normal_victory = 1;
  EXPECT_TRUE(info.WinsCompAlsoWins());
  EXPECT_TRUE(info.WinsAllowNormalVictory());
  EXPECT_EQ(info.WinsAccumulateGold(), 25000u);
  EXPECT_FALSE(info.WinsFindUltimateArtifact());

  // Both flags are still set, but they do not count for this condition.
  info.conditions_wins = 2;
  EXPECT_FALSE(info.WinsCompAlsoWins());
  EXPECT_FALSE(info.WinsAllowNormalVictory());

  info.conditions_wins = 3;
  // 0 stands for the ultimate artifact. Subtracting 1 as for the others would give no usable id,
  // so 103 is returned.
  info.wins1 = 0;
  EXPECT_TRUE(info.WinsFindUltimateArtifact());
  EXPECT_EQ(info.WinsFindArtifactID(), 103);
}

TEST(FileInfo, PlayerCounts) {
  Maps::FileInfo info;
  info.allow_human_colors = Color::BLUE | Color::GREEN | Color::RED;
  info.allow_comp_colors = Color::RED | Color::YELLOW;
  EXPECT_EQ(info.GetHumanOnlyColors(), Color::BLUE | Color::GREEN);
  EXPECT_EQ(info.ComputerOnlyColors(), Color::YELLOW);
  EXPECT_EQ(info.AllowCompHumanColors(), Color::RED);
  EXPECT_TRUE(info.isMultiPlayerMap());
  // Blue and green can be led by humans alone, so at least two players are needed. Red may be
  // either, which makes three the most.
  for (const auto& [count, allowed] : {std::pair{1, false}, {2, true}, {3, true}, {4, false}})
    EXPECT_EQ(info.isAllowCountPlayers(static_cast<std::uint8_t>(count)), allowed) << count;

  info.allow_human_colors = Color::BLUE;
  EXPECT_FALSE(info.isMultiPlayerMap());
}

TEST(FileInfo, DebugText) {
  Maps::FileInfo info;
  info.file = "maps/a.mp2";
  info.name = "A";
  info.kingdom_colors = 5;
  // The numbers in the text do not follow the field names: the field wins1 is printed as "wins3".
  info.wins1 = 300;
  EXPECT_EQ(info.String(),
            "file: maps/a.mp2, name: A, kingdom colors: 5, allow human colors: 0, allow comp colors: 0, rnd races: 0, "
            "conditions wins: 0, wins1: 0, wins2: 0, wins3: 300, wins4: 0, conditions loss: 0, loss1: 0, loss2: 0");
}

class ScenarioListTest : public FileInfoTest {
 protected:
  // A header with a kingdom that a human may lead.
  static ScenarioHeader Playable() { return ScenarioHeader().Kingdoms(Color::BLUE).Humans(Color::BLUE); }
  // Keeps the order of the scan, so the tests can check the sorting as well as the contents.
  std::vector<std::string> Names(bool multi) {
    std::vector<Maps::FileInfo> list;
    Maps::ScanScenarioFiles(list, multi);
    std::vector<std::string> names;
    for (const Maps::FileInfo& info : list) names.push_back(info.name);
    return names;
  }
};

TEST_F(ScenarioListTest, ListsReadableScenariosByName) {
  Playable().Name("Zeta").Write(dir, "maps/z.mp2");
  Playable().Name("Alpha").Write(dir, "maps/a.MP2");
  // Listed although its name ends in ".bak", so ".mp2" need not come last. The case of the
  // extension does not matter either, as a.MP2 shows.
  Playable().Name("Backup").Write(dir, "maps/b.mp2.bak");
  Playable().Name("Expansion").Write(dir, "maps/x.mx2");
  Playable().Name("Broken").CutAt(100).Write(dir, "maps/broken.mp2");
  dir.Write("maps/readme.txt", "not a map");
  EXPECT_EQ(Names(false), (std::vector<std::string>{"Alpha", "Backup", "Zeta"}));

  // Files with ".mx2" are listed once the expansion data is present; the same directory now gives
  // one more name.
  settings.SetExpansionData(true);
  EXPECT_EQ(Names(false), (std::vector<std::string>{"Alpha", "Backup", "Expansion", "Zeta"}));
}

TEST_F(ScenarioListTest, EqualNamesInTwoDirectoriesGiveOneEntry) {
  // The setting adds a second directory to the search, next to "maps".
  ASSERT_TRUE(settings.Read(dir.Write("tarvex.cfg", "maps = more\n")));
  Playable().Name("Same").Write(dir, "maps/one.mp2");
  Playable().Name("Same").Write(dir, "more/two.mp2");
  EXPECT_EQ(Names(false), std::vector<std::string>{"Same"});
}

TEST_F(ScenarioListTest, MultiPlayerMapsAndPlayerCounts) {
  const std::uint8_t both = Color::BLUE | Color::RED;
  // Both kingdoms need a human, so Duel is missing from the list for a single player. Solo has one
  // human place and appears in both lists.
  ScenarioHeader().Name("Duel").Kingdoms(both).Humans(both).Write(dir, "maps/duel.mp2");
  ScenarioHeader().Name("Solo").Kingdoms(both).Humans(Color::BLUE).Computers(Color::RED).Write(dir, "maps/solo.mp2");
  EXPECT_EQ(Names(false), std::vector<std::string>{"Solo"});
  EXPECT_EQ(Names(true), (std::vector<std::string>{"Duel", "Solo"}));
  // The preferred count filters the list further: Solo has room for one human, so two players
  // leave Duel alone.
  settings.SetPreferredCountPlayers(2);
  EXPECT_EQ(Names(true), std::vector<std::string>{"Duel"});
}

// A game on such a map would have nobody to play it: the list leaves it out as it does an unreadable file.
TEST_F(ScenarioListTest, MapsWithoutAKingdomThatAHumanMayLeadAreNotOffered) {
  ScenarioHeader().Name("Empty").Write(dir, "maps/empty.mp2");
  ScenarioHeader().Name("Machines").Kingdoms(Color::BLUE).Computers(Color::BLUE).Write(dir, "maps/machines.mp2");
  // Blue may be human but has no kingdom on this map. The two masks must share a colour, so
  // testing that neither is empty would not be enough.
  ScenarioHeader().Name("Elsewhere").Kingdoms(Color::RED).Humans(Color::BLUE).Write(dir, "maps/elsewhere.mp2");
  std::vector<Maps::FileInfo> list;
  EXPECT_FALSE(Maps::ScanScenarioFiles(list, true));
  EXPECT_TRUE(list.empty());

  // One playable map is enough for the scan to succeed, and the three others in the directory
  // still stay out.
  Playable().Name("Solo").Write(dir, "maps/solo.mp2");
  EXPECT_EQ(Names(false), std::vector<std::string>{"Solo"});
  EXPECT_EQ(Names(true), std::vector<std::string>{"Solo"});
}

TEST_F(ScenarioListTest, NothingFoundIsFalse) {
  std::vector<Maps::FileInfo> list;
  EXPECT_FALSE(Maps::ScanScenarioFiles(list, true));
  EXPECT_TRUE(list.empty());
}

}  // namespace
