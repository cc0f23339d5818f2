/*
 * Tests the spell book: which spells it lists, in what order and on which page, and what a click
 * does when casting, looking or editing. The fixture gives each test a fresh hero with an empty
 * book and 50 spell points, and Learn fills the book. A test queues clicks aimed through
 * SpellSlot, opens the book, and checks the returned spell and the recorded text. The points on
 * screen hold for the large book, so the small-screen test works out its own.
 */
#include "dialogs/spell_book.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "actors/heroes.h"
#include "dialog_fixture.h"
#include "dialogs/picture_message.h"
#include "rules/artifact.h"
#include "rules/race.h"
#include "rules/spell.h"

using namespace ScriptedInput;

namespace {
// The book of 230-pixel pages on the sample data, centred on 640 x 480.
constexpr Point kBook{90, 109};
// The middle of a spell's picture in a slot of the spread: 0 to 2 the left page's first column.
Point SpellSlot(int slot) {
  // A page has two columns of three, which makes twelve slots to a spread. Slot 8 gives page 1,
  // column 0, row 2, so it is clicked at x = 90 + 220 + 80 = 390 and y = 109 + 50 + 160 = 319.
  const int page = slot / 6, column = slot % 6 / 3, row = slot % 3;
  return Point(int16_t(kBook.x + page * 220 + 80 * (column + 1)), int16_t(kBook.y + 50 + 80 * row));
}
void ClickAt(const Point& at) { Click(at.x, at.y); }
}  // namespace

class SpellBookTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    hero_ = std::make_unique<Heroes>(Heroes::LORDKILBURN, Race::KNIGHT);
    hero_->GiveSpellBook();
    // Cleared so that the book holds just what a test teaches.
    hero_->GetSpellBook().clear();
    hero_->SetSpellPoints(50);
  }
  void Learn(std::initializer_list<Spell::spell_t> spells) {
    // Appends in the order given, which matters to the tests that tell book order from sorted
    // order.
    for (const Spell::spell_t spell : spells) hero_->GetSpellBook().push_back(Spell(spell));
  }
  static std::vector<int> Ids(const SpellList& spells) {
    // Plain numbers let a comparison check the order along with the content, and they print
    // readably when it fails.
    std::vector<int> ids;
    for (const Spell& spell : spells) ids.push_back(spell.GetID());
    return ids;
  }

  std::unique_ptr<Heroes> hero_;
};

TEST_F(SpellBookTest, FilterKeepsTheKindAddsScrollsAndDropsTownSpellsAtSea) {
  Learn({Spell::TOWN_PORTAL, Spell::BLESS, Spell::DIMENSION_DOOR, Spell::TOWN_GATE});
  Artifact scroll(Artifact::SPELL_SCROLL);
  scroll.SetSpell(Spell::HASTE);
  hero_->GetArtifactBag().PushArtifact(scroll);
  const SpellList& book = hero_->GetSpellBook();
  // Without a hero nothing is added or dropped: the scroll's spell stays out and the list equals
  // the book.
  EXPECT_EQ(Ids(SpellBook::FilterSpells(book, SpellBook::ALL, nullptr)), Ids(book));
  // The scroll's spell comes after those of the book.
  EXPECT_EQ(Ids(SpellBook::FilterSpells(book, SpellBook::COMBAT, hero_.get())),
            (std::vector<int>{Spell::BLESS, Spell::HASTE}));
  EXPECT_EQ(Ids(SpellBook::FilterSpells(book, SpellBook::ADVENTURE, hero_.get())),
            (std::vector<int>{Spell::TOWN_PORTAL, Spell::DIMENSION_DOOR, Spell::TOWN_GATE}));
  // Aboard ship both town spells go, while Dimension Door stays although it is an adventure spell
  // too.
  hero_->SetModes(Heroes::SHIPMASTER);
  EXPECT_EQ(Ids(SpellBook::FilterSpells(book, SpellBook::ALL, hero_.get())),
            (std::vector<int>{Spell::BLESS, Spell::DIMENSION_DOOR, Spell::HASTE}));
}

TEST_F(SpellBookTest, TheBookSortsCombatSpellsFirstAndReturnsTheOneClicked) {
  Learn({Spell::TOWN_PORTAL, Spell::SLOW, Spell::DIMENSION_DOOR, Spell::BLESS});
  Snapshot("spell_book");
  ClickAt(SpellSlot(2));  // combat by name, then adventure by name: Bless, Slow, Dimension Door, Town Portal
  EXPECT_EQ(SpellBook::Open(hero_->GetSpellBook(), *hero_, SpellBook::ALL, true).GetID(), Spell::DIMENSION_DOOR);
  EXPECT_TRUE(ScreenRestored());
  EXPECT_EQ(Cursor::Get().GetTheme(), Cursor::WAIT);  // the book puts back the look it found
  // A spell is labelled with its name and its cost for this hero in brackets. The cost is computed
  // here rather than written down, so the test does not depend on the spell's price.
  const std::string bless = std::string(Spell(Spell::BLESS).GetName()) + " [" +
                            std::to_string(Spell(Spell::BLESS).SpellPoint(hero_.get())) + "]";
  const Point first = TextAt(bless);
  const Point slow = TextAt(std::string(Spell(Spell::SLOW).GetName()) + " [" +
                            std::to_string(Spell(Spell::SLOW).SpellPoint(hero_.get())) + "]");
  // Bless and Slow share the left page's first column, so the one sorted first stands higher.
  EXPECT_LT(first.y, slow.y);
}

TEST_F(SpellBookTest, AShortageIsExplainedAndTheBookStaysOpen) {
  Learn({Spell::BLESS});
  // One point is too few for Bless, so the click brings up the reason and not the spell.
  hero_->SetSpellPoints(1);
  ClickAt(SpellSlot(0));
  Key(SDLK_RETURN);  // the reason's OK
  Key(SDLK_ESCAPE);  // then the book closes
  EXPECT_FALSE(SpellBook::Open(hero_->GetSpellBook(), *hero_, SpellBook::COMBAT, true).isValid());
  std::string reason = "That spell costs " + std::to_string(Spell(Spell::BLESS).SpellPoint(hero_.get())) +
                       " mana. You only have 1 mana, so you can't cast the spell.";
  EXPECT_TRUE(DrawnWrapped(reason));
}

TEST_F(SpellBookTest, WithoutBookOrSpellsThereIsNothingToCast) {
  // A single Return closes the message; no Escape follows, since no book opens behind it.
  Key(SDLK_RETURN);
  EXPECT_FALSE(SpellBook::Open(hero_->GetSpellBook(), *hero_, SpellBook::ADVENTURE, true).isValid());
  EXPECT_TRUE(DrawnWrapped("No spell to cast."));

  Reset();
  // Forgets the first message, so that the check below can be met only by the second one.
  DrawnText::Clear();
  Heroes bookless(Heroes::SIRGALLANTH, Race::KNIGHT);
  // An empty bag takes away the magic book itself, where the first half of the test had a book
  // without spells.
  bookless.GetArtifactBag() = ArtifactBag();
  Key(SDLK_RETURN);
  EXPECT_FALSE(SpellBook::Open(bookless.GetSpellBook(), bookless, SpellBook::ALL, false).isValid());
  EXPECT_TRUE(DrawnWrapped("No spell to cast."));
}

TEST_F(SpellBookTest, ThirteenSpellsTurnToASecondSpreadOfOne) {
  Learn({Spell::FIREBALL, Spell::FIREBLAST, Spell::LIGHTNING_BOLT, Spell::CHAIN_LIGHTNING, Spell::TELEPORT, Spell::CURE,
         Spell::MASS_CURE, Spell::RESURRECT, Spell::RESURRECT_TRUE, Spell::HASTE, Spell::MASS_HASTE, Spell::SLOW,
         Spell::MASS_SLOW});
  // Enough points that a shortage does not get in the way of the click.
  hero_->SetSpellPoints(200);
  SpellList sorted = hero_->GetSpellBook();
  // A copy is sorted with the book's own ordering, so the expected spells can be named by their
  // place.
  std::sort(sorted.begin(), sorted.end(), SpellBookSortingSpell);
  Click(kBook.x + 410 + 15, kBook.y + 8 + 12);  // the next page
  Click(kBook.x + 410 + 15, kBook.y + 8 + 12);  // no third spread
  ClickAt(SpellSlot(0));
  // Twelve spells fill the first spread, so the thirteenth, at index 12, stands alone in slot 0 of
  // the second.
  EXPECT_EQ(SpellBook::Open(hero_->GetSpellBook(), *hero_, SpellBook::ALL, true).GetID(), sorted[12].GetID());

  Reset();
  Click(kBook.x + 410 + 15, kBook.y + 20);
  Click(kBook.x + 30 + 15, kBook.y + 20);  // back
  ClickAt(SpellSlot(6));                   // the right page's first
  // Back on the first spread, slots 0 to 5 are the left page and slot 6 shows the spell at index
  // 6.
  EXPECT_EQ(SpellBook::Open(hero_->GetSpellBook(), *hero_, SpellBook::ALL, true).GetID(), sorted[6].GetID());
}

TEST_F(SpellBookTest, SpellPointsShowTheirLastThreeDigitsInAColumn) {
  const Rect mark(100, 100, 24, 50);
  // A longer number loses its front digits, 1234 becoming 234, while a shorter one is not filled
  // up with zeros.
  for (const auto& [points, digits] : {std::pair<uint16_t, std::string>{1234, "234"}, {0, "0"}, {7, "7"}, {56, "56"}}) {
    DrawnText::Clear();
    SpellBook::RedrawSpellPoints(mark, points);
    std::string shown;
    int16_t last_y = -1;
    for (const DrawnText::Text& text : DrawnText::All()) {
      shown += text.text;
      // The texts are joined in drawing order and each must lie lower than the one before, so the
      // digits read from top to bottom. Starting at -1 lets the first one pass.
      EXPECT_GT(text.y, last_y);
      last_y = text.y;
    }
    EXPECT_EQ(shown, digits) << points;
  }
}

TEST_F(SpellBookTest, EditingAddsTheSpellPickedBetweenTheSpells) {
  Learn({Spell::BLESS});
  ClickAt(SpellSlot(8));  // an empty place: the list opens with its first spell current
  // The middle of the list's first row, at x 320 and y = 100 + 30 + 26 = 156. That row is already
  // current, so one click accepts it.
  Click(640 / 2, (480 - 280) / 2 + 30 + 52 / 2);
  Key(SDLK_ESCAPE);
  SpellBook::Edit(hero_->GetSpellBook(), *hero_);
  // The picked spell goes behind those already in the book.
  EXPECT_EQ(Ids(hero_->GetSpellBook()), (std::vector<int>{Spell::BLESS, Spell::NONE + 1}));
  EXPECT_TRUE(Drawn("Select Spell:"));

  Reset();
  ClickAt(SpellSlot(8));
  Key(SDLK_ESCAPE);  // the list, cancelled
  Key(SDLK_ESCAPE);  // the book
  SpellBook::Edit(hero_->GetSpellBook(), *hero_);
  // Still the two spells from the first half, so cancelling the list added nothing.
  EXPECT_EQ(hero_->GetSpellBook().size(), 2u);
  EXPECT_TRUE(ScreenRestored());
}

// On a small screen a spread holds four spells, in the editing form as in the others.
TEST_F(SpellBookTest, OnASmallScreenEditingPagesByTheSpread) {
  Configure("videomode = 320x240\n");
  Screen(320, 240);
  Learn({Spell::FIREBALL, Spell::FIREBLAST, Spell::LIGHTNING_BOLT, Spell::CHAIN_LIGHTNING, Spell::TELEPORT});
  const Sprite& page = AGG::GetICN(ICN::BOOK, 0);
  // The book is two pages wide, so its left edge lies one page width left of the screen's middle.
  const Point book(int16_t((320 - 2 * page.GetWidth()) / 2), int16_t((240 - page.GetHeight()) / 2));
  Snapshot("spell_book_small");
  Click(book.x + 205 + 7, book.y + 4 + 6);  // the next page
  // With four spells to a spread, the second one begins at index 4, which is Teleport. The place
  // is taken, so the click shows that spell's information and does not open the list for adding
  // one.
  Click(book.x + 60, book.y + 25);          // its first spell, the fifth of the book
  Key(SDLK_ESCAPE);                         // the spell's information
  Key(SDLK_ESCAPE);                         // the book
  SpellBook::Edit(hero_->GetSpellBook(), *hero_);
  EXPECT_TRUE(Drawn(Spell(Spell::TELEPORT).GetName()));
  EXPECT_EQ(hero_->GetSpellBook().size(), 5u);  // nothing added
}

TEST_F(SpellBookTest, ABookmarkShowsItsKindInBookOrderAndRightPressesExplain) {
  if (!DrawnText::isRecording()) GTEST_SKIP() << "the boxes are read back from the drawn text";
  Learn({Spell::TOWN_PORTAL, Spell::SLOW, Spell::DIMENSION_DOOR, Spell::BLESS});
  // Finds the middle of a bookmark from its offset in the book and half the size of its picture.
  auto mark = [](uint16_t frame, const Point& at) {
    const Sprite& sprite = AGG::GetICN(ICN::BOOK, frame);
    return Point(int16_t(kBook.x + at.x + sprite.GetWidth() / 2), int16_t(kBook.y + at.y + sprite.GetHeight() / 2));
  };
  const Point adventure = mark(3, {270, 270});
  const Point points = mark(6, {125, 275});
  MousePress(points.x, points.y, SDL_BUTTON_RIGHT);  // the points, told in a box with OK
  MouseRelease(points.x, points.y, SDL_BUTTON_RIGHT);
  Key(SDLK_RETURN);
  const Point first = SpellSlot(0);
  // This information lasts only while the button is held, so no key is queued for it, unlike the
  // box before it, which needs Return.
  MousePress(first.x, first.y, SDL_BUTTON_RIGHT);  // Bless, sorted first: its information while held
  Idle();
  MouseRelease(first.x, first.y, SDL_BUTTON_RIGHT);
  Click(adventure.x, adventure.y);  // Town Portal then Dimension Door, as the book has them
  Click(first.x, first.y);          // only shown: its information with OK
  Key(SDLK_RETURN);
  Key(SDLK_ESCAPE);
  // With the last argument false a click only informs, so the book closes without a spell chosen.
  EXPECT_FALSE(SpellBook::Open(hero_->GetSpellBook(), *hero_, SpellBook::ALL, false).isValid());
  EXPECT_TRUE(DrawnWrapped("Your hero has 50 spell points remaining"));
  EXPECT_TRUE(DrawnWrapped(Dialog::SpellDescription(Spell(Spell::BLESS))));
  EXPECT_TRUE(DrawnWrapped(Dialog::SpellDescription(Spell(Spell::TOWN_PORTAL))));
  // By name Dimension Door would come before Town Portal. That its description was not drawn shows
  // that slot 0 followed the order of the book.
  EXPECT_FALSE(DrawnWrapped(Dialog::SpellDescription(Spell(Spell::DIMENSION_DOOR))));
  EXPECT_TRUE(ScreenRestored());
}
