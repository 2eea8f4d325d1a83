#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Velmora::GameCore {

/// A folder under which the registry files its templates for their authors; the game itself ignores it.
struct TreeFolder {
    std::string path;
    std::string name;

    std::string fullPath() const { return path.empty() ? name : path + "/" + name; }

    void SetFullPath(std::string_view text) {
        const size_t slash = text.rfind('/');
        path = text.substr(0, slash == std::string_view::npos ? 0 : slash);
        name = text.substr(slash == std::string_view::npos ? 0 : slash + 1);
    }

    friend bool operator==(const TreeFolder& x, const TreeFolder& y) { return x.fullPath() == y.fullPath(); }
};

}  // namespace Velmora::GameCore

template <>
struct std::hash<Velmora::GameCore::TreeFolder> {
    std::size_t operator()(const Velmora::GameCore::TreeFolder& folder) const {
        return std::hash<std::string>{}(folder.fullPath());
    }
};

using Velmora::GameCore::TreeFolder;
