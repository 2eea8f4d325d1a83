#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/draw/device/software_device.h"
#include "engine/platform.h"
#include "platform/headless/headless_audio.h"
#include "platform/headless/headless_device.h"
#include "platform/headless/headless_network.h"
#include "platform/headless/memory_journal.h"
#include "platform/headless/memory_prefs_store.h"
#include "platform/headless/simulated_clock.h"

/// A machine with no window, sound or network, whose time and chance are given: for tests and tools.
/// It keeps hold of its devices, so that they can be steered and inspected, and can serve one run after another.
struct HeadlessPlatform {
    /// Empty for the data beside the program.
    std::string dataFolder;
    std::shared_ptr<SoftwareDevice> screen = std::make_shared<SoftwareDevice>(PixelSize{540, 960});
    /// Empty for a throw-away profile, which is kept in `prefs`.
    std::string profileFolder;
    std::uint64_t seed = 1;
    std::shared_ptr<SimulatedClock> clock = std::make_shared<SimulatedClock>();
    std::shared_ptr<MemoryPrefsStore> prefs = std::make_shared<MemoryPrefsStore>();
    std::shared_ptr<HeadlessAudio> audio = std::make_shared<HeadlessAudio>();
    std::shared_ptr<HeadlessDevice> device = std::make_shared<HeadlessDevice>();
    std::shared_ptr<Network> network = std::make_shared<HeadlessNetwork>();
    std::shared_ptr<MemoryJournal> journal = std::make_shared<MemoryJournal>();

    Platform Make() const;
};
