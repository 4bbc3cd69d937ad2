#pragma once
// One step of a handler that carries on whatever happens to its steps: a step
// that fails (throws) is skipped and the handler goes on with the next one.
#include <exception>

namespace zandor {

template <class Step>
void attempt(Step step)
{
    try {
        step();
    } catch (const std::exception&) {
    }
}

} // namespace zandor
