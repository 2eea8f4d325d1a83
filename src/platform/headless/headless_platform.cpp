/*
 * Assembles a `Platform` that shares this struct's devices, so their state carries over between
 * runs made from it.
 */
#include "platform/headless/headless_platform.h"

#include "platform/imaging/sdl_imaging.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/file_journal.h"
#include "platform/storage/sqlite_prefs_store.h"

Platform HeadlessPlatform::Make() const {
    Platform platform;
    platform.clock = clock;
    platform.files = std::make_shared<DataFolder>(dataFolder.empty() ? DataFolder::DefaultPath() : dataFolder);
    platform.graphics = screen;
    // Needs `files`, set above.
    platform.imaging = MakeSdlImaging(platform.files);
    platform.prefs = prefs;
    // With a profile folder, preferences and journal both go to disk, and the struct's own `prefs`
    // and `journal` stay unused.
    if (!profileFolder.empty()) platform.prefs = std::make_shared<SqlitePrefsStore>(profileFolder);
    platform.audio = audio;
    platform.device = device;
    platform.network = network;
    platform.journal = journal;
    if (!profileFolder.empty()) platform.journal = std::make_shared<FileJournal>(profileFolder);
    platform.randomSeed = seed;
    return platform;
}
