/*
 * Offers the game's web addresses as one settings object, and passes an address to the device only
 * when it isn't empty.
 */
#include "shell/settings/links.h"

#include "engine/data/fields.h"
#include "engine/device/device.h"
#include "services/service_settings.h"

const Links& Links::Get() {
    return ServiceSettings<Links>();
}

void Links::Fields(FieldList& fields) {
    fields("socialPage", socialPage)("moreApps", moreApps)("privacyPolicy", privacyPolicy);
}

void OpenLink(const std::string& address) {
    if (!address.empty()) Device::OpenUrl(address);
}
