/*
 * Installs one handler for several fatal signals and keeps the action each had before, so that the
 * handler can chain to it.
 */
#include "core/CrashHook.h"

#include "core/ActivityMethods.h"

#include <array>
#include <csignal>

namespace doraven {
namespace {

constexpr std::array kFatalSignals{SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGSTKFLT, SIGPIPE};

/// Like the handlers themselves, these belong to the process and not to one run of the game.
std::array<struct sigaction, NSIG> previousActions;

void android_sigaction(int signal, siginfo_t* info, void* context)
{
    Activity* activity = currentActivity();
    if (!activity || !activity->call(method::kNativeCrashed, {}).has_value())
        return;

    const struct sigaction& previous = previousActions[signal];
    // These two are marker values and not functions, so they must not be called.
    if (previous.sa_handler == SIG_DFL || previous.sa_handler == SIG_IGN)
        return;
    // The flag tells which handler form was registered, with three arguments or with one.
    if (previous.sa_flags & SA_SIGINFO)
        previous.sa_sigaction(signal, info, context);
    else
        previous.sa_handler(signal);
}

} // namespace

void Exception_Handler()
{
    struct sigaction hook {};
    hook.sa_sigaction = android_sigaction;
    // SA_RESETHAND restores the default action on entry, so a second signal of the same kind does
    // not enter the handler again.
    hook.sa_flags = static_cast<int>(SA_SIGINFO | SA_RESETHAND);
    sigemptyset(&hook.sa_mask);

    for (const int signal : kFatalSignals) {
        struct sigaction previous {};
        // On a repeated installation the hook finds itself in place. Stored as the previous
        // action, it would call itself without end.
        if (sigaction(signal, &hook, &previous) == 0 && previous.sa_sigaction != android_sigaction)
            previousActions[signal] = previous;
    }
}

} // namespace doraven
