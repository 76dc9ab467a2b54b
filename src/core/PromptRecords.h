#pragma once

#include "core/SettingKeys.h"

namespace doraven {

/// What the stored settings keep of one of the three prompts that may follow a match.
struct PromptRecord {
    const char* showingsKey;
    const char* rewardTakenKey;
    /// Stands for the prompt in `setting::kLastScreenShown`.
    int mark;
};

inline constexpr PromptRecord kRatingPrompt{setting::kMatchCountRating, setting::kAlreadyRatedApp, 999};
inline constexpr PromptRecord kFollowPrompt{setting::kFollowCounter, setting::kAlreadyFollowed, 1000};
inline constexpr PromptRecord kLikePrompt{setting::kLikeCounter, setting::kAlreadyLiked, 1001};

} // namespace doraven
