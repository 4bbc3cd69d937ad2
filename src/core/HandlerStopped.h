#pragma once
// Thrown at the wait of a handler that the end of the game stopped: its stack
// unwinds, so nothing it would have done after the wait runs. Only the event
// loop's entry points catch it (it is no std::exception, so steps that skip
// failures let it through).
namespace zandor {

struct HandlerStopped {};

} // namespace zandor
