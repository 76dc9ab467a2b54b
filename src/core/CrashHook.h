#pragma once

namespace doraven {

/// Has each fatal signal reported to the activity, once, and then passed to the handler that was there before.
void Exception_Handler();

} // namespace doraven
