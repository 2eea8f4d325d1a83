/*
 * Checks that opening a folder without game data throws an error that tells a missing folder from
 * an empty one, and that the default path opens.
 */
#include "platform/storage/data_folder.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

namespace {

TEST(DataFolder, SaysWhenAFolderHoldsNoBuiltData) {
    const std::string empty = testing::TempDir() + "ombrelia-no-data-" + std::to_string(getpid());
    std::filesystem::create_directories(empty);
    // The absent path lies inside the empty folder, so one created directory serves both cases.
    const std::pair<std::string, std::string> cases[] = {{empty + "/absent", "data folder is missing"},
                                                         {empty, "does not hold the game's built data"}};
    for (const auto& [folder, message] : cases)
        EXPECT_THAT([&] { DataFolder{folder}; },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(message)))
            << folder;
    std::filesystem::remove_all(empty);

    EXPECT_NO_THROW(DataFolder{DataFolder::DefaultPath()});
}

}  // namespace
