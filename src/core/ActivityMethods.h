/*
 * Pairs the name of each Java method with its JNI type signature, so that a call site passes one
 * constant and its arguments. JNI finds a static method by name and signature together, so both
 * must match the Java declaration to the letter. A mismatch still compiles here and shows only at
 * run time. The arguments of a call must agree with the signature in number and order, which the
 * C++ type of a constant does not express.
 */
#pragma once

#include "engine/platform/Activity.h"

/// Every static method of the activity that the game calls.
namespace doraven::method {

namespace signature {
// In a JNI signature the parentheses hold the parameter types and what follows them is the result:
// here no parameters, and V for void.
inline constexpr char kAction[] = "()V";
// Z is the JNI letter for a Java boolean.
inline constexpr char kQuestion[] = "()Z";
// A class is written as L, its path with slashes and a semicolon. The semicolon belongs to the
// type, even for the last parameter.
inline constexpr char kOneText[] = "(Ljava/lang/String;)V";
inline constexpr char kTwoTextQuestion[] = "(Ljava/lang/String;Ljava/lang/String;)Z";
inline constexpr char kThreeTexts[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
inline constexpr char kFourTexts[] = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
inline constexpr char kFiveTexts[] =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
} // namespace signature

inline constexpr ActivityMethod kStartFlurrySession{"startFlurrySession", signature::kAction};
inline constexpr ActivityMethod kSetFlurryVersion{"setFlurryVersion", signature::kOneText};
inline constexpr ActivityMethod kLogFlurryEvent{"logFlurryEvent", signature::kOneText};
inline constexpr ActivityMethod kLogFlurryEventWithParameter{"logFlurryEventWithParameter", signature::kThreeTexts};
// Has the same Java name as the constant above, so the signature alone picks the overload: an
// event with two pairs of key and value instead of one.
inline constexpr ActivityMethod kLogFlurryEventWithParameters{"logFlurryEventWithParameter", signature::kFiveTexts};

inline constexpr ActivityMethod kIsInternetConnected{"isInternetConnected", signature::kQuestion};
inline constexpr ActivityMethod kOpenWebURL{"openWebURL", signature::kOneText};
inline constexpr ActivityMethod kOpenApp{"openApp", signature::kOneText};
inline constexpr ActivityMethod kCanOpenUrl{"canOpenUrl", signature::kTwoTextQuestion};
// Takes no argument, so the native side cannot name a clip here, while `kPlayYouTubeVideo` is
// given a video id.
inline constexpr ActivityMethod kPlayVideo{"playVideo", signature::kAction};
inline constexpr ActivityMethod kPlayYouTubeVideo{"playYouTubeVideo", signature::kOneText};

inline constexpr ActivityMethod kOpenFacebookURL{"openFacebookURL", signature::kAction};
inline constexpr ActivityMethod kOpenTwitterURL{"openTwitterURL", signature::kAction};
inline constexpr ActivityMethod kIsFBLoggedIn{"isFBLoggedIn", signature::kQuestion};
inline constexpr ActivityMethod kIsTwitterLoggedIn{"isTwitterLoggedIn", signature::kQuestion};
inline constexpr ActivityMethod kIsSocialAvailable{"isSocialAvailable", signature::kQuestion};
inline constexpr ActivityMethod kPostToFB{"postToFB", signature::kOneText};
inline constexpr ActivityMethod kPostToTwitter{"postToTwitter", signature::kOneText};

/// Both dialogs take the title, the message and the captions of their two buttons.
inline constexpr ActivityMethod kResetStatsDialog{"resetStatsDialog", signature::kFourTexts};
inline constexpr ActivityMethod kQuitAlertDialog{"quitAlertDialog", signature::kFourTexts};

inline constexpr ActivityMethod kForceQuitGame{"forceQuitGame", signature::kAction};
// The signature is void despite the name, so the path cannot come back as the result of this call.
inline constexpr ActivityMethod kGetFileSavingPath{"getFileSavingPath", signature::kAction};
inline constexpr ActivityMethod kMuteSoundStreams{"muteSoundStreams", signature::kAction};
inline constexpr ActivityMethod kShowPlasmaBox{"showPlasmaBox", signature::kAction};
/// Called from a signal handler, on whichever thread has crashed.
inline constexpr ActivityMethod kNativeCrashed{"nativeCrashed", signature::kAction};

inline constexpr ActivityMethod kConnectDevice{"connectDevice", signature::kAction};
inline constexpr ActivityMethod kSendMessage{"sendMessage", signature::kOneText};
inline constexpr ActivityMethod kDisconnectBT{"disconnectBT", signature::kAction};

} // namespace doraven::method
