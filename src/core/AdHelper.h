#pragma once

#include "engine/base/Shared.h"

namespace doraven {

/// The game shows no adverts of its own. It only notes when the activity has one up, for no match is paused under it.
class AdHelper {
public:
    static AdHelper& sharedHelper() { return shared<AdHelper>(); }

    void interstitialDidAppear();
    void interstitialDidDisappear();
};

/// Passes on what the Android activity reports of its adverts.
class MPHelper_android {
public:
    static MPHelper_android& sharedHelper() { return shared<MPHelper_android>(); }

    void interstitialDidAppear() { AdHelper::sharedHelper().interstitialDidAppear(); }
    void interstitialDidDisappear() { AdHelper::sharedHelper().interstitialDidDisappear(); }
};

} // namespace doraven
