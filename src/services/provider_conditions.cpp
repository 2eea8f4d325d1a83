/*
 * Gives a provider's state and delay as named fields.
 */
#include "services/provider_conditions.h"

#include "engine/data/fields.h"

void ProviderConditions::Fields(FieldList& fields) {
    fields("state", state)("delay", delay);
}
