#include "game/high_scores.h"

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "config/settings.h"
#include "dialogs/text_input.h"
#include "engine/display.h"
#include "engine/file_write.h"
#include "engine/local_event.h"
#include "engine/mixer.h"
#include "engine/network_packet.h"
#include "engine/zlib_tools.h"
#include "game/game_services.h"
#include "game/hot_keys.h"
#include "game/match_outcome.h"
#include "game/menu_states.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "resources/agg.h"
#include "world/file_info.h"
#include "world/world.h"

namespace {
constexpr std::uint16_t kMagic = 0xF1F2;
constexpr std::size_t kTableSize = 10;
// The fewest bytes of an entry: two empty texts, the time, the days and the rating.
constexpr std::uint32_t kEntryLeast = 1 + 1 + 4 + 2 + 2;
// The game writes at most ten entries of two short texts (a typed name and a scenario's name): the table
// never inflates to more than a few kilobytes, and a file beyond this is not one of ours.
constexpr std::uint32_t kMaxInflated = 64 * 1024;
constexpr std::uint16_t kVictoryBits = 0x3F;
// With this debug word the screen reports every key code, for writing the key-binding file.
constexpr std::uint16_t kKeyReportDebug = 18;

// The rows of the table on the full and the small screen.
struct TableLayout {
  Point title;
  std::int16_t row_step;
  std::int16_t text_y;
  std::int16_t player_x;
  std::int16_t land_x;
  std::int16_t days_x;
  std::int16_t rating_x;
  Font::font_t font;
};
constexpr std::uint16_t kColumnGap = 6;
constexpr TableLayout kFullTable = {{50, 31}, 40, 70, 88, 260, 420, 480, Font::NORMAL};
constexpr TableLayout kSmallTable = {{25, 15}, 20, 33, 45, 170, 250, 270, Font::SMALL};

std::string ScoresPath() {
  return (std::filesystem::path(Settings::Get().LocalPrefix()) / "files" / "save" / "tarvex.hgs").string();
}
}  // namespace

bool RatingSort(const hgs_t& a, const hgs_t& b) { return a.rating > b.rating; }

bool HighScoreTable::Load(const char* path) {
  NetworkPacket packet;
  // One byte past the largest table tells a file too large to be one from one that fits.
  if (path == nullptr || !packet.Load(path, kMaxInflated + 1) || packet.Size() > kMaxInflated) return false;
  std::vector<std::uint8_t> bytes;
  if (ZLib::UnCompress(bytes, packet.Data(), packet.Size(), kMaxInflated)) packet.Assign(std::move(bytes));
  std::uint16_t magic = 0;
  if (!packet.GetU16(magic) || magic != kMagic) return false;
  std::uint16_t count = 0;
  packet.GetU16(count);
  // Entries that the bytes left cannot hold are not made.
  entries_.resize(std::min<std::uint32_t>(count, packet.Size() / kEntryLeast));
  for (hgs_t& entry : entries_) {
    packet.GetString(entry.player);
    packet.GetString(entry.land);
    packet.GetU32(entry.time);
    packet.GetU16(entry.days);
    packet.GetU16(entry.rating);
  }
  return true;
}

std::vector<std::uint8_t> HighScoreTable::Pack() const {
  NetworkPacket packet;
  packet.PutU16(kMagic);
  packet.PutU16(std::uint16_t(entries_.size()));
  for (const hgs_t& entry : entries_) {
    packet.PutString(entry.player);
    packet.PutString(entry.land);
    packet.PutU32(entry.time);
    packet.PutU16(entry.days);
    packet.PutU16(entry.rating);
  }
  return std::vector<std::uint8_t>(packet.Data(), packet.Data() + packet.Size());
}

bool HighScoreTable::Save(const char* path) const {
  if (path == nullptr) return false;
  // A table that a load would refuse is not written: it would replace one that still loads.
  const std::vector<std::uint8_t> packed = Pack();
  if (packed.size() > kMaxInflated) return false;
  std::vector<std::uint8_t> compressed;
  if (!ZLib::Compress(compressed, packed) || compressed.empty()) return false;
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
  return File::Write(path, compressed);
}

void HighScoreTable::Register(const std::string& player, const std::string& land, std::uint16_t days,
                              std::uint16_t rating) {
  const hgs_t entry{player, land, std::uint32_t(std::time(nullptr)), days, rating};
  if (std::ranges::find(entries_, entry) != entries_.end()) return;
  entries_.push_back(entry);
  std::ranges::sort(entries_, RatingSort);
  if (entries_.size() > kTableSize) entries_.resize(kTableSize);
}

void HighScoreTable::Redraw(std::int16_t x, std::int16_t y) {
  const TableLayout& layout = Settings::Get().SmallScreen() ? kSmallTable : kFullTable;
  Display& display = Display::Get();
  display.Blit(AGG::GetICN(ICN::HSBKG, 0), x, y);
  display.Blit(AGG::GetICN(ICN::HISCORE, 6), x + layout.title.x, y + layout.title.y);
  std::ranges::stable_sort(entries_, RatingSort);
  TextItem text;
  text.SetFont(layout.font);
  for (std::size_t row = 0; row < std::min(entries_.size(), kTableSize); ++row) {
    const hgs_t& entry = entries_[row];
    const std::int16_t top = std::int16_t(y + row * layout.row_step + layout.text_y);
    // A typed name or a scenario's name stops short of the next column.
    text.SetText(std::string(Font::FitHead(entry.player, layout.font, layout.land_x - layout.player_x - kColumnGap)));
    text.Blit(std::int16_t(x + layout.player_x), top);
    text.SetText(std::string(Font::FitHead(entry.land, layout.font, layout.days_x - layout.land_x - kColumnGap)));
    text.Blit(std::int16_t(x + layout.land_x), top);
    text.SetText(std::to_string(entry.days));
    text.Blit(std::int16_t(x + layout.days_x), top);
    text.SetText(std::to_string(entry.rating));
    text.Blit(std::int16_t(x + layout.rating_x), top);
  }
}

int Game::HighScores() {
  const Settings& conf = Settings::Get();
  if (Settings::isDeveloperMode()) {
    Dialog::TextMessage("High Scores", "Your result: " + std::to_string(GetFinalScore()), Font::NORMAL, Answer::OK);
    return MAINMENU;
  }
  Cursor& cursor = Cursor::Get();
  cursor.UsePointer();
  Mixer::Pause();
  AGG::PlayMusic(MUS::MAINMENU);

  const std::string path = ScoresPath();
  HighScoreTable table;
  table.Load(path.c_str());

  Display& display = Display::Get();
  const Sprite& back = AGG::GetICN(ICN::HSBKG, 0);
  const std::int16_t x = std::int16_t((display.GetWidth() - back.GetWidth()) / 2);
  const std::int16_t y = std::int16_t((display.GetHeight() - back.GetHeight()) / 2);
  const bool small = conf.SmallScreen();
  SpriteButton campaign(small ? x : std::int16_t(x + 9), std::int16_t(y + (small ? 100 : 315)), ICN::HISCORE, 0, 1);
  SpriteButton exit(std::int16_t(x + back.GetWidth() - (small ? 27 : 36)), std::int16_t(y + (small ? 100 : 315)),
                    ICN::HISCORE, 4, 5);
  const auto redraw = [&] {
    table.Redraw(x, y);
    campaign.Redraw();
    exit.Redraw();
    cursor.Show();
    display.Flip();
  };
  redraw();

  const std::uint16_t score = GetFinalScore();
  if (score != 0 && (MatchOutcome::Get().GetResult() & kVictoryBits) != 0) {
    std::string player;
    Dialog::InputText("Your Name", player);
    if (player.empty()) player = "Unknown Hero";
    table.Register(player, conf.CurrentFileInfo().name, world.GetDay(), score);
    table.Save(path.c_str());
    cursor.Hide();
    redraw();
    MatchOutcome::Get().Reset();
  }

  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents()) {
    if (conf.Debug() == kKeyReportDebug && le.KeyPress())
      Dialog::TextMessage("Key Press:", std::to_string(le.KeyValue()), Font::SMALL, Answer::OK);
    FollowLeftPress(campaign);
    if (ExitChosen(exit)) return MAINMENU;
  }
  return QUITGAME;
}
