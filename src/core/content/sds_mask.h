#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Velmora::GameCore {

/// Describes one optional feature of a build. Its symbol is what `Content::SDSymbols` lists.
class IScriptingDefineSymbol {
public:
    virtual ~IScriptingDefineSymbol() = default;

    virtual std::string GetSybmol() const = 0;
    virtual std::string GetDescription() const = 0;
    virtual std::string GetPlovetLink() const = 0;

    bool enable = false;
};

/// Removes its object unless all the features that it needs are switched on.
class SDSMask final : public Component {
public:
    void Fields(FieldList& fields) override;

    std::vector<std::string> requirements;

protected:
    void OnCreate() override;
};

}  // namespace Velmora::GameCore

using Velmora::GameCore::IScriptingDefineSymbol;
using Velmora::GameCore::SDSMask;
