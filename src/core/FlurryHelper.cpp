/*
 * Passes analytics calls to the activity as plain strings, in the order the signatures expect. No
 * method returns a result, so a caller cannot learn from it whether an event was taken.
 */
#include "core/FlurryHelper.h"

#include "core/ActivityMethods.h"

namespace doraven {

void FlurryHelper_android::startSession()
{
    callActivity(method::kStartFlurrySession);
}

void FlurryHelper_android::setFlurryVersion(const std::string& version)
{
    callActivity(method::kSetFlurryVersion, {version});
}

void FlurryHelper_android::logFlurryEvent(const std::string& event)
{
    callActivity(method::kLogFlurryEvent, {event});
}

void FlurryHelper_android::logFlurryEventWithParameter(const std::string& event, const std::string& key,
                                                       const std::string& value)
{
    callActivity(method::kLogFlurryEventWithParameter, {event, key, value});
}

void FlurryHelper_android::logFlurryEventWithParameter(const std::string& event, const std::string& key1,
                                                       const std::string& value1, const std::string& key2,
                                                       const std::string& value2)
{
    // Keys and values alternate after the event. The five strings need the constant with the
    // plural name; the singular one declares three.
    callActivity(method::kLogFlurryEventWithParameters, {event, key1, value1, key2, value2});
}

} // namespace doraven
