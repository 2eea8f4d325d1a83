/*
 * Prints each message that is severe enough, then raises it to the listeners.
 */
#include "engine/base/log.h"

#include <iostream>

#include "engine/base/per_run.h"

namespace Log {
namespace {

PerRun<Event<Level, const std::string&>> onMessage;
Level printedFrom = Level::Warning;
bool announcing = false;

void Print(Level level, const std::string& message) {
    constexpr const char* labels[] = {"info", "warning", "error"};
    // The labels follow the order of `Level`.
    if (level >= printedFrom) std::cerr << labels[static_cast<int>(level)] << ": " << message << '\n';
}

}  // namespace

void Write(Level level, const std::string& message) {
    Print(level, message);
    // A message written by a listener stops here, after printing, which prevents endless
    // recursion.
    if (std::exchange(announcing, true)) return;
    try {
        onMessage->Invoke(level, message);
    } catch (const std::exception& failure) {
        // Printed directly, since listeners are still being called.
        Print(Level::Error, failure.what());
    }
    announcing = false;
}

Event<Level, const std::string&>& OnMessage() {
    return *onMessage;
}

void PrintFrom(Level level) {
    printedFrom = level;
}

}  // namespace Log
