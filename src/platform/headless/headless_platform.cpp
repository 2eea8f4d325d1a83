#include "platform/headless/headless_platform.h"

#include "platform/storage/data_folder.h"

Platform HeadlessPlatform::Make() const {
    Platform platform;
    platform.clock = clock;
    platform.files = std::make_shared<DataFolder>(dataFolder.empty() ? DataFolder::DefaultPath() : dataFolder);
    platform.randomSeed = seed;
    return platform;
}
