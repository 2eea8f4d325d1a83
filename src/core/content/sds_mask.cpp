/*
 * Destroys the owning object on creation when a required symbol is absent from the content
 * manager's list.
 */
#include "core/content/sds_mask.h"

#include "core/content/content.h"
#include "core/utils/collections.h"
#include "engine/base/log.h"
#include "engine/data/fields.h"

namespace Velmora::GameCore {

void SDSMask::Fields(FieldList& fields) {
    fields("requirements", requirements);
}

void SDSMask::OnCreate() {
    // The manager must exist by now; without it the object stays, whatever it requires.
    if (!Content::main) {
        Log::Error("Content manager is not found");
        return;
    }
    const auto isOff = [](const std::string& symbol) { return !Utils::Has(Content::main->SDSymbols, symbol); };
    if (Utils::Contains(requirements, isOff)) Owner().Destroy();
}

}  // namespace Velmora::GameCore
