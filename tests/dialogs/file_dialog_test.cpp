/*
 * Plays scripted clicks and keys against the modal file dialog and checks the path it returns, the
 * list it leaves and the screen behind it. Input has to be queued before the dialog is called,
 * because the call returns only once something in the script ends it. Files writes real saves
 * below the test's own folder and returns them as the list, so that choices and deletions can be
 * checked on the disk. The result string works both ways: a path in it on entry is the remembered
 * choice, and on success it holds the chosen one.
 */
#include "dialogs/file_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "game/menu_states.h"

using namespace ScriptedInput;

namespace {
// The dialog's corner: its background centred on the display.
Point Origin() {
  // The size comes from the sprite, so the click points follow the background art. The 640 and 480
  // are fixed, so Origin and the points built on it do not fit the 320 x 240 tests.
  const Sprite& back = AGG::GetICN(ICN::REQBKG, 0);
  return Point(int16_t((640 - back.GetWidth()) / 2), int16_t((480 - back.GetHeight()) / 2));
}
// The middle of a visible row of the full-size list.
Point Row(int row) { return Origin() + Point(int16_t(150), int16_t(55 + 215 * row / 11 + 8)); }
// A click here starts editing at the end of the shown name, so a following Backspace takes its
// last letter.
Point NameLine() { return Origin() + Point(175, 292); }
}  // namespace

class FileDialogTest : public DialogTest {
 protected:
  // Has to name the folder that Files writes to, since expected paths are made by joining strings
  // onto it.
  std::string Folder() const { return (dir_->Path() / "files" / "save").string(); }
  // Saved games on the disk, listed as the dialog lists them.
  std::vector<Maps::FileInfo> Files(const std::vector<std::string>& names) const {
    std::vector<Maps::FileInfo> files;
    for (const std::string& name : names) {
      Maps::FileInfo info;
      info.file = dir_->Write("files/save/" + name, "saved").string();
      // The files share one time, 400 days of 86400 seconds, so the time cannot tell two of them
      // apart when they are sorted.
      info.localtime = 86400 * 400;
      files.push_back(info);
    }
    // The tests click by row number and so depend on this order. X.SAV, b.sav and match.one.sav
    // become rows 0, 1 and 2, the capital before the small letters.
    std::sort(files.begin(), files.end(), Maps::FileInfo::FileSorting);
    return files;
  }
};

TEST_F(FileDialogTest, NamesStripOnlyATrailingSav) {
  EXPECT_EQ(Dialog::SavedGameName("/g/files/save/match.one.sav"), "match.one");
  EXPECT_EQ(Dialog::SavedGameName("/g/files/save/X.SAV"), "X");
  EXPECT_EQ(Dialog::SavedGameName("/g/files/save/notes.sav.txt"), "notes.sav.txt");
}

TEST_F(FileDialogTest, SavingWithoutGamesOffersNewgame) {
  std::string result;
  Snapshot("file_save_empty");
  Key(SDLK_RETURN);
  ASSERT_TRUE(Dialog::ChooseFileToSave(result));
  EXPECT_EQ(result, Folder() + "/newgame.sav");
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("File to Save:"));
    EXPECT_TRUE(Drawn("newgame"));
  }
  EXPECT_TRUE(ScreenWhollyRestored());
}

TEST_F(FileDialogTest, LoadingFromAnEmptyListIgnoresReady) {
  // A remembered name of a file that is gone must not come back as chosen.
  std::string result = Folder() + "/gone.sav";
  std::vector<Maps::FileInfo> none;
  // Return and the OK click must both be ignored. If either were accepted, the call would return
  // true before it reached the Escape.
  Key(SDLK_RETURN);
  Click(Origin().x + 40, Origin().y + 320);  // OK, disabled
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(Dialog::ChooseFile("File to Load:", none, result, false));
  EXPECT_EQ(result, "");
}

TEST_F(FileDialogTest, ConfirmingAnUneditedNameReturnsThatFilesOwnPath) {
  std::vector<Maps::FileInfo> files = Files({"match.one.sav", "X.SAV", "b.sav"});
  ASSERT_EQ(Dialog::SavedGameName(files[0].file), "X");
  struct Case {
    const char* name;
    int row;
    bool second_click;  // else Return
  };
  for (const Case c : {Case{"X.SAV", 0, false}, Case{"match.one.sav", 2, false}, Case{"b.sav", 1, true}}) {
    SCOPED_TRACE(c.name);
    Reset();
    DrawnText::Clear();
    std::string result;
    // With an empty result the first row is already current when the dialog opens, so row 0 needs
    // no click.
    if (c.row != 0) Click(Row(c.row).x, Row(c.row).y);
    // A second click on the row just picked confirms it, as Return does.
    if (c.second_click)
      Click(Row(c.row).x, Row(c.row).y);
    else
      Key(SDLK_RETURN);
    ASSERT_TRUE(Dialog::ChooseFile("File to Save:", files, result, true));
    // X.SAV is the telling case: adding ".sav" to the shown name "X" would give X.sav instead of
    // the file's own path.
    EXPECT_EQ(result, Folder() + "/" + c.name);
  }
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("match.one"));
  }
}

TEST_F(FileDialogTest, TypedNameStaysInTheSaveFolder) {
  std::vector<Maps::FileInfo> files = Files({"alpha.sav"});
  std::string result;
  Click(NameLine().x, NameLine().y);
  // Five erases, one for each letter of "alpha".
  for (int i = 0; i < 5; ++i) Key(SDLK_BACKSPACE);
  // Both slash keys are refused while the dots and the x go in, which leaves "..x". Without a
  // separator the two dots are only part of a file name and cannot lead to the parent folder.
  for (const SDLKey key : {SDLK_PERIOD, SDLK_PERIOD, SDLK_SLASH, SDLK_KP_DIVIDE, SDLK_x}) Key(key);
  Snapshot("file_save_typed");
  Key(SDLK_RETURN);
  ASSERT_TRUE(Dialog::ChooseFile("File to Save:", files, result, true));
  EXPECT_EQ(result, Folder() + "/..x.sav");
  EXPECT_EQ(std::filesystem::path(result).parent_path().string(), Folder());
}

TEST_F(FileDialogTest, ErasingTheNameDisablesOkAndAnotherRowReplacesIt) {
  std::vector<Maps::FileInfo> files = Files({"a.sav", "b.sav"});
  std::string result;
  Click(NameLine().x, NameLine().y);
  Key(SDLK_BACKSPACE);
  Click(Origin().x + 40, Origin().y + 320);  // OK, disabled by the empty name
  Key(SDLK_z);
  // Picking a row discards the typed "z"; otherwise the result would be z.sav.
  Click(Row(1).x, Row(1).y);
  Snapshot("file_row_after_typing");
  Key(SDLK_RETURN);
  ASSERT_TRUE(Dialog::ChooseFile("File to Save:", files, result, true));
  EXPECT_EQ(result, Folder() + "/b.sav");
}

TEST_F(FileDialogTest, ALongNameInTheListStopsShortOfItsSaveTime) {
  // The full-size round has to come first, because the loop does not undo the small screen.
  for (const bool small : {false, true}) {
    SCOPED_TRACE(small);
    if (small) {
      Configure("videomode = 320x240\n");
      Screen(320, 240);
    }
    Reset();
    DrawnText::Clear();
    std::vector<Maps::FileInfo> files = Files({std::string(200, 'w') + ".sav"});
    std::string result;
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(Dialog::ChooseFile("File to Load:", files, result, false));
    if (!DrawnText::isRecording()) continue;
    // The row: the name, then the save time on the same line.
    const std::vector<DrawnText::Text>& all = DrawnText::All();
    // Only the start is compared, as the list may draw the name shortened.
    const auto name = std::find_if(all.begin(), all.end(), [](const auto& t) { return t.text.starts_with("www"); });
    ASSERT_NE(name, all.end());
    // The save time is taken to be the very next recorded text, so there must be one before
    // name[1] is read.
    ASSERT_NE(name + 1, all.end());
    EXPECT_EQ(name[1].y, name->y);
    EXPECT_LT(name->x + Font::TextWidth(name->text, name->font), name[1].x);
  }
}

TEST_F(FileDialogTest, NoItemIsCurrentForAnUnlistedNameUntilUpOrDown) {
  std::vector<Maps::FileInfo> files = Files({"a.sav", "b.sav"});
  std::string result = Folder() + "/other.sav";
  Key(SDLK_RETURN);
  ASSERT_TRUE(Dialog::ChooseFile("File to Save:", files, result, true));
  EXPECT_EQ(result, Folder() + "/other.sav");

  Reset();
  result = Folder() + "/other.sav";
  // With no current row, Down lands on the first one, a.sav, and does not step past it to b.sav.
  Key(SDLK_DOWN);
  Key(SDLK_RETURN);
  ASSERT_TRUE(Dialog::ChooseFile("File to Save:", files, result, true));
  EXPECT_EQ(result, Folder() + "/a.sav");
}

TEST_F(FileDialogTest, DeletingTheLastFileLeavesAnEmptyListAndNoChoice) {
  std::vector<Maps::FileInfo> files = Files({"a.sav", "b.sav"});
  std::string result;
  Key(SDLK_DELETE);
  Snapshot("file_delete_question");
  Key(SDLK_RETURN);  // YES
  // No key moves the selection in between: b.sav becomes current once a.sav is gone.
  Key(SDLK_DELETE);
  Key(SDLK_RETURN);  // YES
  Key(SDLK_RETURN);  // nothing: the load list is empty
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(Dialog::ChooseFile("File to Load:", files, result, false));
  EXPECT_TRUE(files.empty());
  EXPECT_FALSE(std::filesystem::exists(Folder() + "/a.sav"));
  EXPECT_FALSE(std::filesystem::exists(Folder() + "/b.sav"));
}

// The save is gone, or an empty folder took its name after the list was read: the folder is no save to delete.
TEST_F(FileDialogTest, AFailedUnlinkKeepsTheItem) {
  for (const bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "folder" : "gone");
    Reset();
    std::vector<Maps::FileInfo> files = Files({"a.sav"});
    std::filesystem::remove(files[0].file);
    // A call such as std::filesystem::remove would delete an empty folder too, so this round tells
    // the two apart. It runs last, since the folder it leaves would block writing a.sav again.
    if (folder) std::filesystem::create_directory(files[0].file);
    std::string result;
    Key(SDLK_DELETE);
    Key(SDLK_RETURN);  // YES
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(Dialog::ChooseFile("File to Load:", files, result, false));
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].file, Folder() + "/a.sav");
    EXPECT_EQ(std::filesystem::is_directory(files[0].file), folder);
  }
}

TEST_F(FileDialogTest, ClosingTheWindowUnwindsAndRestores) {
  std::vector<Maps::FileInfo> files = Files({"a.sav"});
  std::string result;
  CloseWindow();
  EXPECT_THROW(Dialog::ChooseFile("File to Load:", files, result, false), Error::Exception);
  EXPECT_TRUE(ScreenWhollyRestored());
}

TEST_F(FileDialogTest, SmallScreensShowFiveRowsInAShortDialog) {
  Configure("videomode = 320x240\n");
  Screen(320, 240);
  std::vector<Maps::FileInfo> files = Files({"a.sav", "b.sav", "c.sav", "d.sav", "e.sav", "f.sav"});
  std::string result;
  Snapshot("file_load_small");
  // Five steps from row 0 reach the sixth file, one more than the rows on show, so the list has to
  // scroll.
  for (int i = 0; i < 5; ++i) Key(SDLK_DOWN);
  Key(SDLK_RETURN);
  ASSERT_TRUE(Dialog::ChooseFile("File to Load:", files, result, false));
  EXPECT_EQ(result, Folder() + "/f.sav");
  if (DrawnText::isRecording()) {
    EXPECT_TRUE(Drawn("e"));
  }
  EXPECT_TRUE(ScreenWhollyRestored());
}

TEST_F(FileDialogTest, ANameTypedOnTheVirtualKeyboardIsTheOneSaved) {
  Configure("videomode = 320x240\n");
  Screen(320, 240);
  ASSERT_TRUE(Settings::Get().PocketPC());
  std::vector<Maps::FileInfo> files = Files({"a.sav", "b.sav"});
  std::string result;
  const Sprite& back = AGG::GetICN(ICN::REQBKG, 0);
  const int16_t left = int16_t((320 - back.GetWidth()) / 2);
  Click(left + 175, 8 + 148 + 8);  // the name line, which shows "a"
  Click(91, 61);                   // x on the keyboard
  // This ends only the keyboard; the Return key queued next confirms the dialog itself.
  Click(261, 44);                  // its return
  Key(SDLK_RETURN);
  ASSERT_TRUE(Dialog::ChooseFile("File to Save:", files, result, true));
  EXPECT_EQ(result, Folder() + "/ax.sav") << "not the highlighted a.sav";
}
