#pragma once

#include <string>
#include <string_view>

/// The player's key-value preferences. A key holds one value of one type; reading it as another type, like reading an
/// absent key, gives the fallback. Changes are seen at once, and reach the disk together at the next flush.
struct Prefs {
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Writes every change since the last flush, all or none. The application also flushes on pause and on quit.
    /// A failure is logged, and the changes wait for the next flush.
    static void Flush();

    /// While one lives, flushes wait, and the last to end writes every change made meanwhile in one flush: for what
    /// a stop must keep whole or not at all, though its parts flush on their own.
    class OneWrite {
    public:
        OneWrite();
        ~OneWrite();
        OneWrite(const OneWrite&) = delete;
        OneWrite& operator=(const OneWrite&) = delete;
    };
};
