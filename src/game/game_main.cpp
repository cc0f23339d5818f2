/*
 * Takes the process from its arguments to its exit status. Main first settles the program
 * directory and reads the configuration into the shared Settings object, because the choice of SDL
 * subsystems, the audio volumes and the video mode are all taken from it. SDL, sound and the
 * window then come up in that order, and RunGame opens the archives, has Init install the input
 * hooks and stays in the menu loop. Failures past SDL's start arrive in Main as exceptions, where
 * they become an exit status before the options are saved.
 */
#include "game/game_main.h"

#include <SDL.h>
#include <getopt.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#include "actors/castle.h"
#include "battle/run_battle.h"
#include "config/settings.h"
#include "engine/display.h"
#include "engine/error.h"
#include "engine/file_write.h"
#include "engine/local_event.h"
#include "engine/mixer.h"
#include "engine/music.h"
#include "engine/rand.h"
#include "engine/sdl_system.h"
#include "engine/string_tools.h"
#include "engine/system.h"
#include "engine/zsurface.h"
#include "game/builtin_pictures.h"
#include "game/delays.h"
#include "game/hot_keys.h"
#include "game/menu_states.h"
#include "gui/cursor.h"
#include "resources/agg.h"
#include "rules/artifact.h"
#include "rules/game_static.h"
#include "rules/monster.h"
#include "rules/payments.h"
#include "rules/skill.h"
#include "rules/spell.h"
#include "town/building_tile.h"

namespace {
constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
// The timer subsystem is not asked for here: a running timer brings it up (see SDL::Timer).
constexpr std::uint32_t kInitWithAudio = SDL_INIT_AUDIO | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK;
// Chosen when both sound and music are off, so that no audio device is asked for.
constexpr std::uint32_t kInitSilent = SDL_INIT_VIDEO | SDL_INIT_JOYSTICK;
constexpr unsigned kMixerChannels = 8;
// Stands in when the settings leave the width or the height at zero.
constexpr Size kDefaultVideoMode(640, 480);

// The program's arguments, kept by Init.
char** program_arguments = nullptr;

// Whether the window's close button ended the program: that end is a normal one.
bool quit_requested = false;

// SDL calls this for events on their way into the queue, and the returned value decides whether
// the event is kept. The flag has to be set here, before LocalEvent sees the event, because Main
// reads it only after an exception has unwound the menu loop.
int RecordQuitRequest(const SDL_Event* event) {
  if (event != nullptr && event->type == SDL_QUIT) quit_requested = true;
  return LocalEvent::GlobalFilterEvents(event);
}

// What killed writes left in the folders the game writes, whole saves among them, goes before anything
// is listed or written; what a running writer holds stays.
void RemoveAbandonedTemporaries(const Settings& conf) {
  const std::string& prefix = conf.LocalPrefix();
  // With an empty prefix the paths below would turn into "/files/save" and "/files/music", at the
  // root of the file system.
  if (prefix.empty()) return;
  File::RemoveAbandonedTemporaries(prefix, File::Folder::kProgram);
  File::RemoveAbandonedTemporaries(prefix + "/files/save", File::Folder::kSave);
  File::RemoveAbandonedTemporaries(prefix + "/files/music", File::Folder::kMusic);
}

void PrintConfiguration(const Settings& conf) { std::printf("\n%s\n", conf.String().c_str()); }

// The volume options count in tenths of the mixer's maximum. The product is formed before the
// division because 6 / 10 alone would be 0 in integers: with a maximum of 128, a setting of 6
// gives 768 / 10 = 76.
void StartAudio(Settings& conf) {
  if (Mixer::isValid()) {
    const int max = Mixer::MaxVolume();
    Mixer::SetChannels(kMixerChannels);
    Mixer::Volume(-1, std::int16_t(max * conf.SoundVolume() / 10));
    Music::Volume(std::int16_t(max * conf.MusicVolume() / 10));
  } else if (conf.Sound() || conf.Music()) {
    conf.ResetSound();
    conf.ResetMusic();
  }
}

// The fallback changes a local copy, so the mode held in the settings is not replaced by it.
void StartVideo(Settings& conf) {
  conf.ChooseVideoMode();
  Size mode = conf.VideoMode();
  if (mode.w == 0 || mode.h == 0) mode = kDefaultVideoMode;
  Display::Get().SetVideoMode(mode.w, mode.h, conf.DisplayFlags());
  Display::HideCursor();
  Display::SetCaption("Tarvex, " + conf.BuildVersion());
}

// From the archives to the end of the menu loop; the exit status.
int RunGame(Settings& conf, int test, char** argv) {
  const Point mouse = LocalEvent::Get().GetMouseCursor();
  ZSurface icon;
  if (Game::LoadWindowIcon(icon)) Display::SetIcon(icon);
  // Without archives the run ends here with status 1, before the cursor has a theme or Init has
  // run. It is a plain return, not an exception, so Main still saves the options.
  if (!AGG::Cache::Get().ReadDataDir()) {
    Game::ShowMissingDataScreen();
    return kExitFailure;
  }
  Game::AfterResourcesHook(test);
  Cursor& cursor = Cursor::Get();
  cursor.SetTheme(Cursor::POINTER);
  // A pointer moved while the cursor is hidden is not followed: the cursor starts where the mouse is,
  // placed while shown and hidden again before anything is presented.
  cursor.Show();
  cursor.MoveTo(mouse.x, mouse.y);
  cursor.Hide();
  AGG::SetICNRegistry(true);
  // Init makes Cursor::Redraw the mouse filter, so it comes after the cursor has its theme and
  // position.
  Game::Init(argv);
  Game::RunMenuStates(test != 0 ? Game::TESTING : Game::MAINMENU, std::uint8_t(test));
  if (conf.ExtGameUseFade()) Display::Get().Fade(0);
  return kExitOk;
}
}  // namespace

int Game::ShowUsage(const char* program) {
  std::printf("Usage: %s [OPTIONS]\n", program != nullptr ? program : "");
  std::puts("  -d\tdebug mode");
  std::puts("  -h\tprint this help and exit");
  return 0;
}

void Game::ReadConfigFile(Settings& conf) {
  const std::string path = conf.LocalPrefix() + "/tarvex.cfg";
  if (System::IsFile(path)) {
    std::printf("config: %s load.\n", path.c_str());
    conf.Read(path);
  } else {
    // The exit writes the options back, so they are read even without a configuration file.
    conf.LoadOptions();
  }
}

// The environment wins: the program's own folder is tried only while the prefix is still empty. If
// neither source gives a directory, no configuration is read and the prefix stays empty, a case
// RemoveAbandonedTemporaries checks for.
void Game::FindConfigDirectory(Settings& conf, const std::string& program_dir) {
  if (const char* data = System::GetEnvironment("TARVEX_DATA"); data != nullptr && *data != '\0') {
    conf.SetLocalPrefix(data);
    ReadConfigFile(conf);
  }
  if (conf.LocalPrefix().empty() && !program_dir.empty()) {
    conf.SetLocalPrefix(program_dir.c_str());
    ReadConfigFile(conf);
  }
}

// The test is for the file, but the variable receives its folder. Main calls this before
// SDL::Init, so the variable is in place when audio comes up.
void Game::SetTimidityPath(Settings& conf) {
  const std::string path = conf.LocalPrefix() + "/files/timidity";
  if (System::IsFile(path + "/timidity.cfg")) System::SetEnvironment("TIMIDITY_PATH", path.c_str());
}

void Game::ShowMissingDataScreen() {
  ZSurface picture;
  if (!LoadMissingDataPicture(picture)) return;
  Display& display = Display::Get();
  display.Blit(picture, std::int16_t((display.GetWidth() - kMissingDataWidth) / 2),
               std::int16_t((display.GetHeight() - kMissingDataHeight) / 2));
  display.Flip();
  LocalEvent& le = LocalEvent::Get();
  while (le.HandleEvents() && !le.KeyPress() && !le.MouseClickLeft()) {
  }
}

void Game::LoadExternalStats(Settings& conf) {
  // Each table is optional: a loader runs only when its file exists, so a folder holding just
  // spells.xml replaces the spells and leaves the other tables as they were.
  const std::string dir = conf.LocalPrefix() + "/files/stats/";
  // clang-format off
  const struct {
    const char* file;
    void (*load)(const std::string&);
  } loaders[] = {
      {"globals.xml",    GameStatic::UpdateStats},
      {"animations.xml", Battle2::UpdateAnimationStats},
      {"battle.xml",     Battle2::UpdateStats},
      {"monsters.xml",   Monster::UpdateStats},
      {"spells.xml",     Spell::UpdateStats},
      {"artifacts.xml",  Artifact::UpdateStats},
      {"buildings.xml",  BuildingTile::LoadCostTable},
      {"payments.xml",   Payments::UpdateStats},
      {"profits.xml",    Profits::UpdateStats},
      {"skills.xml",     Skill::UpdateStats},
  };
  // clang-format on
  for (const auto& loader : loaders)
    if (System::IsFile(dir + loader.file)) loader.load(dir + loader.file);
}

void Game::AfterResourcesHook(int) {}

void Game::UnicodeStartupHook(Settings&) {}

void Game::Init(char** argv) {
  program_arguments = argv;
  Settings& conf = Settings::Get();
  if (conf.AltResource()) LoadExternalStats(conf);
  LocalEvent& le = LocalEvent::Get();
  LocalEvent::SetStateDefaults();
  // SDL holds one event filter at a time, which is why RecordQuitRequest forwards to LocalEvent
  // itself.
  SDL_SetEventFilter(RecordQuitRequest);
  le.SetGlobalFilterMouseEvents(Cursor::Redraw);
  le.SetGlobalFilterKeysEvents(KeyboardGlobalFilter);
  le.SetGlobalFilter(true);
  le.SetTapMode(conf.ExtPocketTapMode());
  InitDelays();
  // The defaults go first because HotKeysLoad changes only the events its file names.
  HotKeysDefaults();
  HotKeysLoad(conf.LocalPrefix() + "/tarvex.key");
}

int Game::Main(int argc, char** argv) {
  Settings& conf = Settings::Get();
  // Read before the options are parsed, so that a debug level given with -d comes after the one in
  // the file.
  FindConfigDirectory(conf, argc > 0 ? System::GetDirname(argv[0]) : std::string());

  int test = 0;
  optind = 0;  // a full rescan, also when called again
  // A colon marks an option that takes a value, so -d and -t fill optarg while -e and -s are
  // accepted and do nothing.
  for (int option; (option = getopt(argc, argv, "hest:d:")) != -1;) {
    switch (option) {
      case 'h':
        return ShowUsage(argv[0]);
      case 'd':
        conf.SetDebug(std::uint16_t(String::ToInt(optarg)));
        break;
      case 't':
        test = String::ToInt(optarg);
        break;
      case 'e':
      case 's':
        break;
      default:
        // An option outside the list or one without its value.
        ShowUsage(argv[0]);
        return kExitFailure;
    }
  }

  RemoveAbandonedTemporaries(conf);
  // SDL reads this variable when its video subsystem starts, so it must be set before SDL::Init.
  if (!conf.VideoDriver().empty()) System::SetEnvironment("SDL_VIDEODRIVER", conf.VideoDriver().c_str());
  Rand::Init();
  if (conf.Music()) SetTimidityPath(conf);
  // The conditional binds looser than ||, so either option alone is enough to ask for audio.
  if (!SDL::Init(conf.Sound() || conf.Music() ? kInitWithAudio : kInitSilent)) return kExitFailure;
  // A static initializer runs once, so a second call of Main does not register SDL::Quit again.
  static const bool quit_registered = std::atexit(SDL::Quit) == 0;
  (void)quit_registered;
  if (conf.Unicode()) Game::UnicodeStartupHook(conf);

  quit_requested = false;
  int status = kExitOk;
  try {
    StartAudio(conf);
    StartVideo(conf);
    status = RunGame(conf, test, argv);
  } catch (const std::bad_alloc&) {
    (void)AGG::Cache::Get().Dump();
    // Only a fixed text is printed; PrintConfiguration would build a string while memory is short.
    std::fputs("out of memory\n", stderr);
    status = kExitFailure;
  } catch (const Error::Exception&) {
    (void)AGG::Cache::Get().Dump();
    PrintConfiguration(conf);
    // Closing the window can surface as this exception too. The flag tells that end, status 0,
    // from a real failure, status 1.
    status = quit_requested ? kExitOk : kExitFailure;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "exception: %s\n", error.what());
    PrintConfiguration(conf);
    status = kExitFailure;
  }
  // Reached after a normal end and after the exceptions handled above, but not after -h, a bad
  // option or a failed SDL::Init.
  conf.SaveOptionsAtExit();
  std::fflush(stdout);
  return status;
}
