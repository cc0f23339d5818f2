/*
 * Drives strips of hero artifacts with scripted clicks and keys, then checks the bags, the
 * selection and single pixels on the screen. Input is queued first and takes effect when Run or
 * RunPair plays it, so a test that needs two separate results splits its clicks over two runs. The
 * fixture holds two heroes with one strip each; tests reach the bags through the heroes and the
 * strips through the same heroes' addresses. A second fixture adds a spell scroll and the skills
 * for copying its spell into the magic book.
 */
#include "gui/artifact_strip.h"

#include <gtest/gtest.h>

#include <string>

#include "actors/heroes.h"
#include "bars_archive.h"
#include "rules/artifact.h"
#include "rules/race.h"
#include "rules/skill.h"
#include "rules/spell.h"

namespace {
// Two rows of seven 44 x 44 slots, 4 apart, from (100, 60); the other hero's strip below.
constexpr int16_t kLeft = 100, kTop = 60, kOtherTop = 260;
constexpr uint16_t kSlot = 44;
constexpr uint8_t kSpacing = 4;

// Flat coloured sprites replace the game's slot and selection pictures here, so one pixel is
// enough to tell an empty slot, a selection frame and an artifact apart.
class ArtifactStripTest : public BarsTest {
 protected:
  void SetUp() override {
    BarsTest::SetUp();
    // A skip raised in the base SetUp returns from that function alone, so it has to be tested
    // again before going on.
    if (IsSkipped()) return;
    slot_.Set(kSlot, kSlot, false);
    slot_.Fill(slot_.MapRGB(20, 40, 200));
    // 40 x 40 in a 44 x 44 slot: centred, it leaves a margin of 2 pixels, which is why the drawing
    // tests probe at offset 2.
    selection_.Set(kSlot - 4, kSlot - 4, false);
    selection_.Fill(selection_.MapRGB(250, 250, 0));
    // Fresh bags make the slots a test does not fill read as UNKNOWN, whatever the heroes start
    // with.
    hero_.GetArtifactBag() = ArtifactBag();
    other_hero_.GetArtifactBag() = ArtifactBag();
    Arrange(strip_, kTop);
    Arrange(other_, kOtherTop);
  }
  void Arrange(ArtifactStrip& strip, int16_t top) {
    strip.SetSlotSprite(slot_);
    strip.SetSelectionSprite(selection_);
    strip.SetSpacing(kSpacing);
    strip.SetPos(kLeft, top);
  }
  // Centre of a slot on the screen. Slot 9 is column 2 of row 1: x = 100 + 2 * 48 + 22 = 218, y =
  // 60 + 48 + 22 = 130.
  static Point Slot(uint8_t slot, int16_t top = kTop) {
    return Point(int16_t(kLeft + slot % 7 * (kSlot + kSpacing) + kSlot / 2),
                 int16_t(top + slot / 7 * (kSlot + kSpacing) + kSlot / 2));
  }
  static void Click(const Point& at) { ScriptedInput::Click(at.x, at.y); }
  static void RightPress(const Point& at) {
    ScriptedInput::MouseMove(at.x, at.y);
    ScriptedInput::MousePress(at.x, at.y, SDL_BUTTON_RIGHT);
    ScriptedInput::MouseRelease(at.x, at.y, SDL_BUTTON_RIGHT);
  }
  // True if at least one pass over the queued input reported a change. The strip is called on the
  // left of || because the other order would stop processing events after the first change.
  bool Run() {
    bool changed = false;
    RunScript([&] { changed = strip_.QueueEventProcessing() || changed; });
    return changed;
  }
  // One call serves both strips: strip_ takes the lead and gets other_ as its partner, so a click
  // on either of them is handled here.
  bool RunPair() {
    bool changed = false;
    RunScript([&] { changed = strip_.QueueEventProcessing(other_) || changed; });
    return changed;
  }
  Artifact::artifact_t Held(uint8_t slot) const { return hero_.GetArtifactBag()[slot].GetID(); }
  Artifact::artifact_t OtherHeld(uint8_t slot) const { return other_hero_.GetArtifactBag()[slot].GetID(); }
  void Put(uint8_t slot, Artifact::artifact_t id) { hero_.GetArtifactBag()[slot] = Artifact(id); }

  Surface slot_;
  Surface selection_;
  Heroes hero_{Heroes::LORDKILBURN, Race::KNIGHT};
  Heroes other_hero_{Heroes::ASTRA, Race::SORCERESS};
  // The strips are built from the heroes' addresses, so the heroes are declared above them:
  // constructed first, destroyed last.
  ArtifactStrip strip_{&hero_};
  ArtifactStrip other_{&other_hero_};
};

TEST_F(ArtifactStripTest, TwoRowsOfSevenWithTheSpacingBetweenThem) {
  EXPECT_EQ(strip_.GetArea(), Rect(kLeft, kTop, 7 * kSlot + 6 * kSpacing, 2 * kSlot + kSpacing));
  // The spacing is counted once however often it is set.
  strip_.SetSpacing(kSpacing);
  EXPECT_EQ(strip_.GetArea().h, 2 * kSlot + kSpacing);
  EXPECT_EQ(strip_.GetSlotAt(Point(kLeft, kTop + kSlot + kSpacing)), 7);  // the second row's top pixel row
  EXPECT_EQ(strip_.GetSlotAt(Point(kLeft, kTop + kSlot)), -1);            // the gap between the rows
  EXPECT_EQ(strip_.GetSlotAt(Slot(13)), 13);
  // x = 436 lies past the right edge at 432. Plain division by 48 would give column 7 and so
  // mistake it for slot 7.
  EXPECT_EQ(strip_.GetSlotAt(Point(kLeft + 7 * (kSlot + kSpacing), kTop)), -1);
  // With neither sprite nor position set, a strip has no slot to hit.
  ArtifactStrip bare(&hero_);
  EXPECT_EQ(bare.GetSlotAt(Slot(0)), -1);
  // Slots run from 0 to 13, so 14 is the first index out of range and must leave nothing selected.
  strip_.Select(14);
  EXPECT_FALSE(strip_.HasSelection());
}

TEST_F(ArtifactStripTest, DrawsEachArtifactOnItsSlot) {
  Put(0, Artifact::MAGIC_BOOK);
  Put(9, Artifact::GOLDEN_GOOSE);
  strip_.Select(9);
  strip_.Redraw(Display::Get());
  other_hero_.GetArtifactBag()[3] = Artifact(Artifact::GOLDEN_GOOSE);
  ArtifactStrip small(&other_hero_);
  small.SetSmallIcons();
  Arrange(small, kOtherTop);
  small.Select(3);
  small.Redraw(Display::Get());
  SavePicture("artifact_strip");

  EXPECT_EQ(At(kLeft, kTop), Ink(ICN::ARTIFACT, Artifact(Artifact::MAGIC_BOOK).GetIndexSprite()));
  EXPECT_EQ(At(kLeft + kSlot + kSpacing, kTop), Ink(slot_));
  // Top left corner of slot 9, at (196, 108).
  const Point nine(kLeft + 2 * (kSlot + kSpacing), kTop + kSlot + kSpacing);
  EXPECT_EQ(At(nine.x, nine.y), Ink(ICN::ARTIFACT, Artifact(Artifact::GOLDEN_GOOSE).GetIndexSprite()));
  EXPECT_EQ(At(nine.x + 2, nine.y + 2), Ink(selection_));
  EXPECT_NE(At(nine.x + 2, nine.y + 1), Ink(selection_));  // centred in the slot's height
  const int16_t three = kLeft + 3 * (kSlot + kSpacing);
  EXPECT_EQ(At(three, kOtherTop), Ink(slot_));
  // The small icon starts one pixel inside the slot, so the corner pixel checked above still shows
  // the slot itself.
  EXPECT_EQ(At(three + 1, kOtherTop + 1), Ink(ICN::ARTFX, Artifact(Artifact::GOLDEN_GOOSE).GetIndexSpriteFX()));
  // Small icons put the selection on the slot's top edge.
  EXPECT_EQ(At(three + 2, kOtherTop), Ink(selection_));
}

TEST_F(ArtifactStripTest, KeepsItsSpritesWhenTheCacheFreesTheFiles) {
  ArtifactStrip strip(&hero_);
  strip.SetSlotSprite(AGG::GetICN(ICN::STRIP, 6));
  strip.SetSelectionSprite(AGG::GetICN(ICN::STRIP, 7));
  strip.SetPos(kLeft, kTop);
  // The expected colours are read before the cache is emptied, and the strip is drawn after it, so
  // a strip that merely pointed into the cache would fail here.
  const TestScreen::Rgb slot = Ink(ICN::STRIP, 6);
  const TestScreen::Rgb selection = Ink(ICN::STRIP, 7);
  Put(1, Artifact::GOLDEN_GOOSE);
  strip.Select(1);
  AGG::Cache::Get().ClearAllICN();
  strip.Redraw(Display::Get());
  EXPECT_EQ(At(kLeft, kTop), slot);
  // No spacing was set, so slot 1 begins one sprite width to the right of slot 0.
  EXPECT_EQ(At(kLeft + BarsArchive::kRaceWidth, kTop), selection);
}

TEST_F(ArtifactStripTest, ClicksSelectSwapAndShow) {
  Put(2, Artifact::GOLDEN_GOOSE);
  Put(9, Artifact::MAGIC_BOOK);
  Click(Slot(2));
  Click(Slot(9));
  // Both clicks fall in one run: the first selects slot 2, the second swaps it with slot 9.
  EXPECT_TRUE(Run());
  EXPECT_EQ(Held(2), Artifact::MAGIC_BOOK);
  EXPECT_EQ(Held(9), Artifact::GOLDEN_GOOSE);
  // The swap is drawn at once, and the selection stays on the slot first chosen.
  EXPECT_EQ(strip_.GetSelected(), 2);
  const int16_t third_column = kLeft + 2 * (kSlot + kSpacing);
  EXPECT_EQ(At(third_column, kTop + kSlot + kSpacing),
            Ink(ICN::ARTIFACT, Artifact(Artifact::GOLDEN_GOOSE).GetIndexSprite()));
  EXPECT_EQ(At(third_column + 2, kTop + 2), Ink(selection_));

  // The selected artifact clicked again: the spell book, or its description; the bag stays.
  Click(Slot(2));
  ScriptedInput::Key(SDLK_ESCAPE);  // closes the book
  EXPECT_FALSE(Run());
  EXPECT_FALSE(strip_.HasSelection());
  Click(Slot(9));
  // The result is dropped because selecting counts as a change too; the next run then reports on
  // the second click alone.
  Run();
  Click(Slot(9));
  ScriptedInput::Key(SDLK_ESCAPE);  // closes the description
  EXPECT_FALSE(Run());
  EXPECT_FALSE(strip_.HasSelection());
  EXPECT_EQ(Held(2), Artifact::MAGIC_BOOK);
  EXPECT_EQ(Held(9), Artifact::GOLDEN_GOOSE);

  // An empty slot into an empty slot, and read-only strips, select nothing.
  Click(Slot(5));
  EXPECT_FALSE(Run());
  strip_.SetReadOnly();
  // Slot 9 still holds an artifact, so it is the read-only mode that refuses the click, not an
  // empty slot.
  Click(Slot(9));
  EXPECT_FALSE(Run());
  EXPECT_FALSE(strip_.HasSelection());
}

TEST_F(ArtifactStripTest, EditModeRemovesAndOffersTheList) {
  Put(4, Artifact::GOLDEN_GOOSE);
  strip_.SetEditMode();
  RightPress(Slot(4));
  EXPECT_TRUE(Run());
  EXPECT_EQ(Held(4), Artifact::UNKNOWN);
  Click(Slot(4));
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_FALSE(Run());  // the list, cancelled
  EXPECT_EQ(Held(4), Artifact::UNKNOWN);

  // Outside edit mode a right press only shows.
  ArtifactStrip plain(&hero_);
  // This strip covers the same pixels as strip_, but only this one is polled below, so the edit
  // mode set on strip_ plays no part.
  Arrange(plain, kTop);
  Put(4, Artifact::GOLDEN_GOOSE);
  // Drops the text recorded so far, so a name found below comes from this popup.
  DrawnText::Clear();
  RightPress(Slot(4));
  bool changed = false;
  RunScript([&] { changed = plain.QueueEventProcessing() || changed; });
  EXPECT_FALSE(changed);
  EXPECT_EQ(Held(4), Artifact::GOLDEN_GOOSE);
  // The popup names the artifact.
  if (DrawnText::isRecording()) {
    EXPECT_NE(DrawnText::Find(Artifact(Artifact::GOLDEN_GOOSE).GetName()), nullptr);
  }
}

// Prepares a hero who meets the conditions for transcribing but leaves the game option alone; each
// test that needs it turns it on.
class TranscribingTest : public ArtifactStripTest {
 protected:
  void SetUp() override {
    ArtifactStripTest::SetUp();
    if (IsSkipped()) return;
    Put(0, Artifact::MAGIC_BOOK);
    Artifact scroll(Artifact::SPELL_SCROLL);
    scroll.SetSpell(Spell::TOWN_PORTAL);
    hero_.GetArtifactBag()[5] = scroll;
    hero_.LearnSecondarySkill(Skill::Secondary(Skill::Secondary::EAGLE_EYE, Skill::Level::EXPERT));
    hero_.LearnSecondarySkill(Skill::Secondary(Skill::Secondary::WISDOM, Skill::Level::EXPERT));
    // Exactly the spell's cost, so the tests also cover the limit where the points just suffice.
    hero_.SetSpellPoints(Spell(Spell::TOWN_PORTAL).SpellPoint());
  }
  // The scroll clicked twice, then the key that answers the question.
  bool Open(SDLKey answer) {
    Click(Slot(5));
    // Selecting the scroll gets its own run, which keeps that change out of the returned value:
    // the result stands for the second click and its answer.
    Run();
    Click(Slot(5));
    ScriptedInput::Key(answer);
    return Run();
  }
};

TEST_F(TranscribingTest, YesMovesTheSpellIntoTheBook) {
  SKIP_UNLESS_TEXTS_RECORDED();
  Settings::Get().ExtSetModes(Settings::HEROES_ALLOW_TRANSCRIBING_SCROLLS);
  EXPECT_TRUE(Open(SDLK_RETURN));
  EXPECT_EQ(Held(5), Artifact::UNKNOWN);
  EXPECT_TRUE(hero_.HasSpell(Spell(Spell::TOWN_PORTAL), true));
  bool asked = false;
  // The cost is part of a longer text, so each recorded line is searched for it.
  for (const std::string& line : DrawnText::Strings())
    asked = asked || line.find("Spell point: 20") != std::string::npos;
  EXPECT_TRUE(asked);
  EXPECT_NE(DrawnText::Find("Do you want to use your knowledge of magical"), nullptr);
}

TEST_F(TranscribingTest, NoKeepsTheScrollYetAnswersChanged) {
  Settings::Get().ExtSetModes(Settings::HEROES_ALLOW_TRANSCRIBING_SCROLLS);
  // A true result does not prove that the spell was copied, so the bag and the book are checked as
  // well.
  EXPECT_TRUE(Open(SDLK_ESCAPE));
  EXPECT_EQ(Held(5), Artifact::SPELL_SCROLL);
  EXPECT_FALSE(hero_.HasSpell(Spell(Spell::TOWN_PORTAL), true));
}

TEST_F(TranscribingTest, WithoutTheOptionOrTheSkillTheScrollIsOnlyDescribed) {
  Click(Slot(5));
  Run();
  Click(Slot(5));
  ScriptedInput::Key(SDLK_ESCAPE);
  EXPECT_FALSE(Run());
  EXPECT_EQ(Held(5), Artifact::SPELL_SCROLL);

  // A spell above what Wisdom allows.
  Settings::Get().ExtSetModes(Settings::HEROES_ALLOW_TRANSCRIBING_SCROLLS);
  Heroes novice(Heroes::ASTRA, Race::SORCERESS);
  novice.GetArtifactBag() = hero_.GetArtifactBag();
  novice.LearnSecondarySkill(Skill::Secondary(Skill::Secondary::EAGLE_EYE, Skill::Level::EXPERT));
  // Far above the cost of 20, so a lack of points cannot be what keeps the scroll from being
  // transcribed.
  novice.SetSpellPoints(100);
  ArtifactStrip strip(&novice);
  Arrange(strip, kTop);
  Click(Slot(5));
  Click(Slot(5));
  ScriptedInput::Key(SDLK_ESCAPE);
  bool changed = false;
  RunScript([&] { changed = strip.QueueEventProcessing() || changed; });
  // Here both clicks share one run, so the change reported by the first survives the description
  // opened by the second.
  EXPECT_TRUE(changed);  // the selection
  EXPECT_EQ(novice.GetArtifactBag()[5].GetID(), Artifact::SPELL_SCROLL);
  EXPECT_FALSE(novice.HasSpell(Spell(Spell::TOWN_PORTAL), true));
}

TEST_F(ArtifactStripTest, TwoHeroesTradeAllButTheMagicBook) {
  Put(0, Artifact::MAGIC_BOOK);
  Put(1, Artifact::GOLDEN_GOOSE);
  other_hero_.GetArtifactBag()[6] = Artifact(Artifact::MAGIC_BOOK);

  Click(Slot(1));
  Click(Slot(3, kOtherTop));
  EXPECT_TRUE(RunPair());
  EXPECT_EQ(Held(1), Artifact::UNKNOWN);
  EXPECT_EQ(OtherHeld(3), Artifact::GOLDEN_GOOSE);
  // A trade between heroes ends the selection on both sides, unlike a swap within one strip, which
  // keeps it.
  EXPECT_FALSE(strip_.HasSelection() || other_.HasSelection());

  // The book stays with its hero, and nothing is given for the other's book; the selection stays.
  Click(Slot(0));
  RunPair();
  Click(Slot(4, kOtherTop));
  EXPECT_FALSE(RunPair());
  EXPECT_EQ(Held(0), Artifact::MAGIC_BOOK);
  EXPECT_EQ(OtherHeld(4), Artifact::UNKNOWN);
  EXPECT_TRUE(strip_.HasSelection());
  // The refused trade left slot 0 selected; without this the next click on the other strip would
  // be one more trade instead of a selection.
  strip_.ClearSelection();
  Click(Slot(6, kOtherTop));
  RunPair();
  // The same refusal in the other direction: the other hero's book is selected and an empty slot
  // of the first hero is clicked.
  Click(Slot(6));
  EXPECT_FALSE(RunPair());
  EXPECT_EQ(Held(6), Artifact::UNKNOWN);
  EXPECT_EQ(OtherHeld(6), Artifact::MAGIC_BOOK);
  EXPECT_TRUE(other_.HasSelection());

  // A right press on the other hero's empty slot clears the selection and shows nothing.
  other_.ClearSelection();
  Click(Slot(0));
  RunPair();
  RightPress(Slot(10, kOtherTop));
  EXPECT_FALSE(RunPair());
  EXPECT_FALSE(strip_.HasSelection());
}
}  // namespace
