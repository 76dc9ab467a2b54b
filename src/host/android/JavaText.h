#pragma once

#include <jni.h>

#include <string>
#include <string_view>

/// The virtual machine's own "UTF" functions speak a dialect that has no four-byte characters and may abort on a bad
/// byte, so texts cross as UTF-16. In both directions, what is not a whole character becomes U+FFFD.
namespace doraven {

/// A local reference; null, with an exception pending, when the machine is out of memory.
jstring toJava(JNIEnv& env, std::string_view text);

/// Null gives an empty text.
std::string fromJava(JNIEnv& env, jstring text);

} // namespace doraven
