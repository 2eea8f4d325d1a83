#include "platform/headless/headless_platform.h"

#include "platform/imaging/sdl_imaging.h"
#include "platform/storage/data_folder.h"

Platform HeadlessPlatform::Make() const {
    Platform platform;
    platform.clock = clock;
    platform.files = std::make_shared<DataFolder>(dataFolder.empty() ? DataFolder::DefaultPath() : dataFolder);
    platform.graphics = screen;
    platform.imaging = MakeSdlImaging(platform.files);
    platform.randomSeed = seed;
    return platform;
}
