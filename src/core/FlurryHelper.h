#pragma once

#include "engine/base/Shared.h"

#include <string>

namespace doraven {

/// Analytics, as the Android activity offers them.
class FlurryHelper_android {
public:
    void startSession();
    void setFlurryVersion(const std::string& version);
    void logFlurryEvent(const std::string& event);
    void logFlurryEventWithParameter(const std::string& event, const std::string& key, const std::string& value);
    void logFlurryEventWithParameter(const std::string& event, const std::string& key1, const std::string& value1,
                                     const std::string& key2, const std::string& value2);
};

/// The game's analytics, which are those of the platform's class.
class FlurryHelper : public FlurryHelper_android {
public:
    static FlurryHelper& sharedHelper() { return shared<FlurryHelper>(); }
};

} // namespace doraven
