#include "dialogs/file_dialog.h"

#include <SDL_keysym.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "config/settings.h"
#include "dialogs/virtual_keyboard.h"
#include "engine/background.h"
#include "engine/dir.h"
#include "engine/display.h"
#include "engine/file_write.h"
#include "engine/local_event.h"
#include "engine/string_tools.h"
#include "engine/system.h"
#include "engine/translation.h"
#include "game/hot_keys.h"
#include "game/menu_states.h"
#include "gui/button.h"
#include "gui/cursor.h"
#include "gui/list_box.h"
#include "gui/message_dialog.h"
#include "gui/text.h"
#include "resources/agg.h"

namespace {
constexpr const char* kExtension = File::kSavedGameMark;

// clang-format off
// Offsets from the dialog's corner; small screens have a dialog 224 high.
struct FileDialogLayout {
  int16_t  name_y;       // the name line
  int16_t  name_area_y;  // the click area of the name line
  Rect     items;        // the list rows
  uint8_t  rows;
  Point    page_down;
  Rect     track;
  int16_t  buttons_y;
  uint16_t name_width;   // a row's name is cut there
};
constexpr FileDialogLayout kFull {289, 286, { 40, 55, 265, 215}, 11, {327, 257}, {330, 73, 12, 180}, 315, 155};
constexpr FileDialogLayout kSmall{148, 148, { 40, 55, 265,  78},  5, {327, 117}, {330, 73, 12,  40}, 176, 190};
constexpr Point    kPageUp{327, 55};
constexpr int16_t  kTitleY        = 30;
constexpr int16_t  kCentreX       = 175;
constexpr int16_t  kNameAreaX     = 45;
constexpr int16_t  kNameAreaWidth = 260;
constexpr int16_t  kNameAreaHeight = 16;
constexpr int16_t  kOkX           = 34;
constexpr int16_t  kCancelX       = 244;
constexpr int16_t  kRowTextX      = 5;
constexpr int16_t  kRowRight      = 265;   // the save time ends there
constexpr int16_t  kColumnGap     = 6;     // between a row's name and its save time
constexpr uint16_t kSmallHeight   = 224;
constexpr uint16_t kSmallPiece    = 120;   // rows of the background at the top and at the bottom
constexpr int16_t  kSmallBottomY  = 104;
// clang-format on

const FileDialogLayout& Layout() { return Settings::Get().SmallScreen() ? kSmall : kFull; }

std::string SaveFolder() { return Settings::Get().LocalPrefix() + "/files/save"; }

bool EndsWithExtension(const std::string& name) {
  if (name.size() < 4) return false;
  return std::equal(name.end() - 4, name.end(), kExtension,
                    [](char a, char b) { return std::tolower(uint8_t(a)) == std::tolower(uint8_t(b)); });
}

std::string SaveTime(uint32_t seconds) {
  const std::time_t when = std::time_t(seconds);
  std::tm local{};
  localtime_r(&when, &local);
  char text[19] = {};
  std::strftime(text, sizeof(text), "%b %d, %H:%M", &local);
  return text;
}

// The name line inside its field: a name being typed shows its end, where the cursor is; any other its start.
std::string FittedNameLine(const std::string& text, bool typing) {
  return std::string(typing ? Font::FitTail(text, Font::NORMAL, kNameAreaWidth)
                            : Font::FitHead(text, Font::NORMAL, kNameAreaWidth));
}
}  // namespace

// The rows of the file dialog. The editing flag is the dialog's: every move in the list ends editing.
class FileInfoListBox : public Interface::ListBox<Maps::FileInfo> {
 public:
  FileInfoListBox(const Point& origin, std::string& result, bool& editing)
      : ListBox(origin), result_(result), editing_(editing) {}

  void RedrawItem(const Maps::FileInfo& item, int16_t x, int16_t y, bool current) override {
    const Font::font_t font = current ? Font::YELLOW_NORMAL : Font::NORMAL;
    Display& display = Display::Get();
    const TextItem time(SaveTime(item.localtime), font);
    const int16_t time_x = int16_t(x + kRowRight - time.GetWidth());
    // A long name stops short of the save time.
    const int room = std::min<int>(Layout().name_width, time_x - kColumnGap - (x + kRowTextX));
    const std::string name(Font::FitHead(Dialog::SavedGameName(item.file), font, uint16_t(std::max(room, 0))));
    TextItem(name, font).Blit(int16_t(x + kRowTextX), y, Layout().name_width, display);
    time.Blit(time_x, y);
  }

  void RedrawBackground(const Point& origin) override {
    Display& display = Display::Get();
    const Sprite& back = AGG::GetICN(ICN::REQBKG, 0);
    if (!Settings::Get().SmallScreen()) {
      display.Blit(back, origin);
      return;
    }
    display.Blit(back, Rect(0, 0, back.GetWidth(), kSmallPiece), origin);
    display.Blit(back, Rect(0, int16_t(back.GetHeight() - kSmallPiece), back.GetWidth(), kSmallPiece),
                 int16_t(origin.x), int16_t(origin.y + kSmallBottomY));
  }

  void HandleCurrentUp() override { editing_ = false; }
  void HandleCurrentDown() override { editing_ = false; }
  void HandleCurrentClick(Maps::FileInfo& item) override {
    result_ = item.file;
    editing_ = false;
  }
  void HandleItemClick(Maps::FileInfo&) override { editing_ = false; }
  void HandleItemPressRight(Maps::FileInfo&) override {}

  // The item becomes current, scrolled into view but no further than the last page.
  void Select(size_t index) {
    current_ = index;
    if (!isVisible(index)) top_ = std::min(index, LastTop());
    splitter_.MoveTo(uint16_t(top_));
  }
  void SelectNone() { current_.reset(); }
  bool HasCurrent() const { return current_.has_value(); }

 private:
  std::string& result_;
  bool& editing_;
};

namespace {
class FileDialog {
 public:
  FileDialog(const std::string& header, std::vector<Maps::FileInfo>& files, std::string& result, bool editable)
      : header_(header), files_(files), result_(result), editable_(editable), list_(Origin(), result_, editing_) {
    const FileDialogLayout& layout = Layout();
    const Sprite& back = AGG::GetICN(ICN::REQBKG, 0);
    under_.Save(origin_.x, origin_.y, back.GetWidth(), Settings::Get().SmallScreen() ? kSmallHeight : back.GetHeight());

    list_.SetPageUpButton(ICN::REQUESTS, 5, 6, At(kPageUp));
    list_.SetPageDownButton(ICN::REQUESTS, 7, 8, At(layout.page_down));
    list_.SetSplitter(AGG::GetICN(ICN::ESCROLL, 3), Rect(At(layout.track), layout.track.w, layout.track.h));
    list_.SetItemArea(Rect(At(layout.items), layout.items.w, layout.items.h));
    list_.SetRowsPerPage(layout.rows);
    list_.SetHotKeys(true);
    list_.SetContent(files_);
    name_area_ = Rect(At(Point(kNameAreaX, layout.name_area_y)), kNameAreaWidth, kNameAreaHeight);
    ok_ = SpriteButton(At(Point(kOkX, layout.buttons_y)), ICN::REQUEST, 1, 2);
    cancel_ = SpriteButton(At(Point(kCancelX, layout.buttons_y)), ICN::REQUEST, 3, 4);

    if (!result_.empty()) {
      SetNameLine(Dialog::SavedGameName(result_), false);
      const auto found = std::find_if(files_.begin(), files_.end(), [&](const auto& f) { return f.file == result_; });
      if (found == files_.end()) {
        list_.SelectNone();
      } else {
        list_.Select(size_t(found - files_.begin()));
        name_from_item_ = true;
      }
      result_.clear();
    }
    if (!editable_ && files_.empty()) ok_.Disable();
    if (name_.empty() && list_.GetCurrent()) SetNameLine(Dialog::SavedGameName(list_.GetCurrent()->file), true);
    Redraw();
  }
  ~FileDialog() {
    Cursor::Get().Hide();
    under_.Restore();
  }
  FileDialog(const FileDialog&) = delete;
  FileDialog& operator=(const FileDialog&) = delete;

  bool Run() {
    LocalEvent& le = LocalEvent::Get();
    while (result_.empty() && le.HandleEvents()) {
      FollowLeftPress(ok_);
      FollowLeftPress(cancel_);
      if (!list_.HasCurrent() && !files_.empty() && (le.KeyPress(SDLK_UP) || le.KeyPress(SDLK_DOWN))) {
        Cursor::Get().Hide();
        list_.Select(0);
        editing_ = false;
      } else {
        list_.QueueEventProcessing();
      }
      if (!result_.empty()) continue;

      // "default ready" acts also while OK is disabled, but never on an empty load list.
      const bool ready = Game::isHotKeyPressed(Game::EVENT_DEFAULT_READY) && (editable_ || !files_.empty());
      // A click on the disabled OK is taken too, or it would act once OK is enabled.
      const bool ok_clicked = le.MouseClickLeft(ok_.GetArea()) && !ok_.isDisabled();
      if (ok_clicked || ready) {
        Confirm();
        if (!result_.empty()) continue;
      } else if (le.MouseClickLeft(cancel_.GetArea()) || Game::isHotKeyPressed(Game::EVENT_DEFAULT_EXIT)) {
        return false;
      } else if (editable_ && le.MouseClickLeft(name_area_)) {
        editing_ = true;
        if (Settings::Get().PocketPC()) {
          std::string typed = name_;
          Dialog::VirtualKeyboard(typed);
          typed.erase(std::remove(typed.begin(), typed.end(), '/'), typed.end());
          // An edited name is the player's, no longer the highlighted file's.
          if (typed != name_) SetNameLine(typed, false);
        }
        NameChanged();
      } else if (editable_ && editing_ && le.KeyPress()) {
        std::string typed = name_;
        String::AppendKey(typed, uint32_t(le.KeyValue()), le.KeyMod());
        // A name is a file in the save folder: no way out of it.
        if (typed.find('/') == std::string::npos && typed != name_) {
          name_ = typed;
          name_from_item_ = false;
        }
        NameChanged();
      }

      if (list_.GetCurrent() && (le.KeyPress(SDLK_DELETE) || (Settings::Get().SmallScreen() && le.MousePressRight())))
        AskDelete();

      if (Cursor::Get().isVisible()) continue;
      Redraw();
    }
    return !result_.empty();
  }

 private:
  Point Origin() {
    const Display& display = Display::Get();
    const Sprite& back = AGG::GetICN(ICN::REQBKG, 0);
    const uint16_t height = Settings::Get().SmallScreen() ? kSmallHeight : back.GetHeight();
    origin_ = Point(int16_t((display.GetWidth() - back.GetWidth()) / 2), int16_t((display.GetHeight() - height) / 2));
    return origin_;
  }
  Point At(const Point& offset) const { return origin_ + offset; }

  void SetNameLine(const std::string& name, bool from_item) {
    name_ = name;
    name_from_item_ = from_item;
  }

  // The current item's own path while the name line shows it unedited; else the typed name.
  void Confirm() {
    const Maps::FileInfo* current = list_.GetCurrent();
    if (current && name_from_item_)
      result_ = current->file;
    else if (!name_.empty())
      result_ = SaveFolder() + "/" + name_ + kExtension;
    else if (current)
      result_ = current->file;
  }

  void NameChanged() {
    ok_.Disable(name_.empty());
    Cursor::Get().Hide();
  }

  void AskDelete() {
    const std::string path = list_.GetCurrent()->file;
    const std::string text =
        std::string(_("Are you sure you want to delete file:")) + "\n \n" + System::GetBasename(path);
    const uint16_t answer = Dialog::TextMessage(_("Warning!"), text, Font::NORMAL, Answer::YES | Answer::NO);
    Cursor::Get().Hide();
    if (answer != Answer::YES) return;
    // The player's own choice of a listed save, so it is no write of the game's: unlink removes that name
    // only, a link and never its target, and never a folder put under the name since the list was read.
    // A file that stays on the disk stays in the list.
    if (::unlink(path.c_str()) != 0) return;
    files_.erase(std::find_if(files_.begin(), files_.end(), [&](const auto& f) { return f.file == path; }));
    list_.SetContent(files_);
    if (files_.empty() || name_.empty()) ok_.Disable();
  }

  void Redraw() {
    if (!(editable_ && editing_) && list_.GetCurrent())
      SetNameLine(Dialog::SavedGameName(list_.GetCurrent()->file), true);
    list_.Redraw();
    TextItem(header_, Font::NORMAL).BlitCentred(int16_t(origin_.x + kCentreX), int16_t(origin_.y + kTitleY));
    const bool typing = editable_ && editing_;
    TextItem(FittedNameLine(typing ? name_ + "_" : name_, typing), Font::NORMAL)
        .BlitCentred(int16_t(origin_.x + kCentreX), int16_t(origin_.y + Layout().name_y));
    ok_.Redraw();
    cancel_.Redraw();
    Cursor::Get().Show();
    Display::Get().Flip();
  }

  const std::string& header_;
  std::vector<Maps::FileInfo>& files_;
  std::string& result_;
  const bool editable_;
  bool editing_ = false;
  bool name_from_item_ = false;  // the name line shows the current item's name, unedited
  std::string name_;
  Point origin_;
  FileInfoListBox list_;
  Background under_;
  Rect name_area_;
  SpriteButton ok_;
  SpriteButton cancel_;
};
}  // namespace

namespace Dialog {
std::string SavedGameName(const std::string& path) {
  std::string name = System::GetBasename(path);
  if (EndsWithExtension(name)) name.resize(name.size() - 4);
  return name;
}

std::vector<Maps::FileInfo> ListSavedGames(const std::string& folder) {
  Dir dir;
  dir.Read(folder, kExtension, false);
  std::vector<Maps::FileInfo> files;
  for (const std::string& path : dir) {
    if (File::isTemporary(path)) continue;
    Maps::FileInfo info;
    if (info.ReadSaveHeader(path)) files.push_back(std::move(info));
  }
  std::sort(files.begin(), files.end(), Maps::FileInfo::FileSorting);
  return files;
}

bool ChooseFile(const std::string& header, std::vector<Maps::FileInfo>& files, std::string& result, bool editable) {
  Cursor::Get().UsePointer();
  bool chosen = false;
  {
    FileDialog dialog(header, files, result, editable);
    chosen = dialog.Run();
  }
  if (!chosen) result.clear();
  return chosen;
}

bool ChooseFileToSave(std::string& result) {
  std::vector<Maps::FileInfo> files = ListSavedGames(SaveFolder());
  const Settings& conf = Settings::Get();
  if (result.empty()) {
    if (conf.ExtGameRememberLastFilename() && !Game::IO::last_name.empty())
      result = Game::IO::last_name;
    else
      result = SaveFolder() + "/" +
               (conf.PocketPC() ? std::to_string(std::time(nullptr)) + kExtension : std::string("newgame.sav"));
  }
  return ChooseFile(_("File to Save:"), files, result, true);
}

bool ChooseFileToLoad(std::string& result) {
  std::vector<Maps::FileInfo> files = ListSavedGames(SaveFolder());
  if (result.empty() && Settings::Get().ExtGameRememberLastFilename() && !Game::IO::last_name.empty())
    result = Game::IO::last_name;
  return ChooseFile(_("File to Load:"), files, result, false);
}
}  // namespace Dialog
