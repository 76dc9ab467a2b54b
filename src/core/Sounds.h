/*
 * Gives the paths of the sound clips. Each must match its file letter for letter, odd spellings
 * such as "amibentfinallowvo" and mixed capitals included, since Android looks up files by exact
 * case.
 */
#pragma once

namespace doraven::sound {

/// The crowd's murmur, which loops behind a match.
inline constexpr char kAmbience[] = "Sounds/amibentfinallowvo.ogg";

inline constexpr char kAppeal[] = "Sounds/appeal.ogg";
inline constexpr char kBigHit[] = "Sounds/big_hit.ogg";
inline constexpr char kCheer[] = "Sounds/cheer_2.ogg";
inline constexpr char kCheerMusic[] = "Sounds/cheer_music.ogg";
// Constant and file differ in name, so search for both before replacing the clip.
inline constexpr char kClick[] = "Sounds/snickfinal.ogg";
inline constexpr char kDominated[] = "Sounds/Dominated.ogg";
inline constexpr char kFlamingBall[] = "Sounds/FlamingBall.ogg";
inline constexpr char kHitPitch[] = "Sounds/hit_pitch.ogg";
inline constexpr char kQuack[] = "Sounds/quack.ogg";
inline constexpr char kStumps[] = "Sounds/stumps.ogg";
inline constexpr char kTextMessage[] = "Sounds/text_message.ogg";
inline constexpr char kThickEdge[] = "Sounds/thick_edge.ogg";
inline constexpr char kWhoosh[] = "Sounds/whoosh.ogg";

} // namespace doraven::sound
