#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A line of a data file.
struct DataPlace {
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Runs `work`, and gives this place to any failure in it that does not name one yet.
    template <class Work>
    decltype(auto) Blame(Work&& work) const;
};

/// A mistake in the game's data. Its text begins with the file and the line.
class DataError : public std::runtime_error {
public:
    DataError(const DataPlace& place, const std::string& problem);
};

/// An element of a hand-written XML file that remembers where each of its pieces stands.
struct DataNode {
    struct Attribute {
        std::string name;
        std::string value;
        DataPlace place;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<DataNode> children;
    std::string text;
    DataPlace place;

    /// Both throw a `DataError`, also when the root element is not called `rootName`; an empty name allows any.
    static DataNode Load(const std::string& file, std::string_view rootName = {});
    static DataNode Parse(std::string_view xml, const std::string& file, std::string_view rootName = {});

    /// Null when absent.
    const Attribute* Find(std::string_view attribute) const;
    const Attribute& Require(std::string_view attribute) const;
};

template <class Work>
decltype(auto) DataPlace::Blame(Work&& work) const {
    try {
        return std::forward<Work>(work)();
    } catch (const DataError&) {
        throw;
    } catch (const std::exception& failure) {
        throw DataError(*this, failure.what());
    }
}
