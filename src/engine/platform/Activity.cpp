/*
 * Keeps the one activity that the host sets, without owning it, and sends calls through it; while
 * none is set, a call does nothing and answers false.
 */
#include "engine/platform/Activity.h"

namespace doraven {
namespace {

Activity* hostActivity = nullptr;

} // namespace

void setActivity(Activity* activity)
{
    hostActivity = activity;
}

Activity* currentActivity()
{
    return hostActivity;
}

bool callActivity(const ActivityMethod& method, std::initializer_list<std::string> arguments)
{
    return hostActivity && hostActivity->call(method, {arguments.begin(), arguments.size()}).value_or(false);
}

void showMessageBox(const std::string& text, const std::string& title)
{
    callActivity(kShowMessageBox, {title, text});
}

} // namespace doraven
