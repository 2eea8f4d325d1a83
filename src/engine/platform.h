#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class GraphicsDevice;
class Imaging;
class AudioDevice;
class DeviceInfo;
class Journal;
class Network;
class PrefsStore;

/// Real time, as the device tells it.
class Clock {
public:
    virtual ~Clock() = default;

    /// Told the length of each frame, so that a simulated clock can keep step with the game.
    virtual void Tick(double /*seconds*/) {}

    /// Seconds since the start; never goes back.
    virtual double Elapsed() const = 0;
    virtual std::int64_t UtcMilliseconds() const = 0;
    virtual int ZoneOffsetMinutes() const = 0;
};

/// The files shipped with the game. Paths are relative to the data folder and use "/".
class DataFiles {
public:
    virtual ~DataFiles() = default;

    virtual std::optional<std::string> Read(const std::string& path) const = 0;

    /// The paths of all files in and below a folder, in any order.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;
};

/// Everything the engine needs of the machine that it runs on. `src/platform` makes one for the desktop and one
/// without a window; a port makes its own.
struct Platform {
    std::shared_ptr<GraphicsDevice> graphics;
    std::shared_ptr<Imaging> imaging;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<DataFiles> files;
    std::shared_ptr<PrefsStore> prefs;
    std::shared_ptr<AudioDevice> audio;
    std::shared_ptr<DeviceInfo> device;
    std::shared_ptr<Network> network;
    std::shared_ptr<Journal> journal;
    std::uint64_t randomSeed = 0;

    /// That of the running application.
    static Platform& Current();
};
