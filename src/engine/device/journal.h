#pragma once

#include <string>

/// Lines of text kept on the device for the developers. Only the latest ones are kept.
class Journal {
public:
    virtual ~Journal() = default;

    /// Throws when the line cannot be stored.
    virtual void Append(const std::string& line) = 0;
};
