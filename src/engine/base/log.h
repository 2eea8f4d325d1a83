#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>

#include "engine/base/event.h"

/// The log stream. An error means a fault in the game or its data, and fails any test or playtest that meets it;
/// what the world outside may do to us in the normal course of things is a warning.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Raised for every message, except those that its own listeners write.
Event<Level, const std::string&>& OnMessage();

/// Messages from this level up are also printed to the standard error stream; warnings by default.
void PrintFrom(Level level);

}  // namespace Log
