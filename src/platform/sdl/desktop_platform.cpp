/*
 * Assembles the desktop's services into one `Platform`, after replacing empty folder names,
 * because several services are built from the same two paths.
 */
#include "platform/sdl/desktop_platform.h"

#include <random>

#include "platform/imaging/sdl_imaging.h"
#include "platform/network/socket_network.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_device.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_journal.h"
#include "platform/storage/sqlite_prefs_store.h"
#include "platform/system_clock.h"

Platform MakeDesktopPlatform(std::string dataFolder, std::string profileFolder) {
    if (dataFolder.empty()) dataFolder = DataFolder::DefaultPath();
    if (profileFolder.empty()) profileFolder = DefaultProfileFolder();

    Platform platform;
    platform.files = std::make_shared<DataFolder>(dataFolder);
    platform.prefs = std::make_shared<SqlitePrefsStore>(profileFolder);
    platform.clock = std::make_shared<SystemClock>();
    // Imaging reads through the file service, which therefore has to be made first.
    platform.imaging = MakeSdlImaging(platform.files);
    // Audio takes the path itself, since SDL_mixer opens its files by name, so the default must
    // already be filled in.
    platform.audio = OpenSdlAudio(dataFolder);
    platform.device = std::make_shared<SdlDevice>();
    platform.network = MakeSocketNetwork();
    platform.journal = std::make_shared<FileJournal>(profileFolder);
    platform.randomSeed = std::random_device()();
    return platform;
}
