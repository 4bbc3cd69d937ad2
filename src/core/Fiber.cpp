#include "Fiber.h"

#include <boost/context/protected_fixedsize_stack.hpp>

#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define ZANDOR_TELL_SANITIZER 1
#endif

namespace zandor {

namespace {

// Hands boost the one stack the fiber keeps; it is given back with the fiber.
struct KeptStack {
    boost::context::stack_context stack;
    boost::context::stack_context allocate() { return stack; }
    void deallocate(boost::context::stack_context&) noexcept {}
};

} // namespace

Fiber::Fiber(std::size_t stackBytes)
    // A guard page below the stack: running off its end is a clean crash.
    : stack_(boost::context::protected_fixedsize_stack(stackBytes).allocate())
{
}

Fiber::~Fiber()
{
    // A body still suspended is unwound by boost as its fiber goes.
    fiber_ = {};
    boost::context::protected_fixedsize_stack(stack_.size).deallocate(stack_);
}

void Fiber::start(std::function<void()> body)
{
    body_ = std::move(body);
    alive_ = true;
    fiber_ = boost::context::fiber(std::allocator_arg, KeptStack{stack_}, [this](boost::context::fiber&& caller) {
        caller_ = std::move(caller);
#ifdef ZANDOR_TELL_SANITIZER
        __sanitizer_finish_switch_fiber(nullptr, &callerBottom_, &callerSize_);
#endif
        inside_ = true;
        try {
            body_();
        } catch (const boost::context::detail::forced_unwind&) {
            throw; // the fiber is being destroyed: boost finishes the unwinding
        } catch (...) {
            escaped_ = std::current_exception();
        }
        inside_ = false;
        alive_ = false;
        body_ = nullptr;
#ifdef ZANDOR_TELL_SANITIZER
        __sanitizer_start_switch_fiber(nullptr, callerBottom_, callerSize_);
#endif
        return std::move(caller_);
    });
    switchIn();
}

void Fiber::resume()
{
    if (alive_ && !inside_)
        switchIn();
}

void Fiber::switchIn()
{
#ifdef ZANDOR_TELL_SANITIZER
    void* fake = nullptr;
    __sanitizer_start_switch_fiber(&fake, static_cast<char*>(stack_.sp) - stack_.size, stack_.size);
#endif
    fiber_ = std::move(fiber_).resume();
#ifdef ZANDOR_TELL_SANITIZER
    __sanitizer_finish_switch_fiber(fake, nullptr, nullptr);
#endif
    if (escaped_)
        std::rethrow_exception(std::exchange(escaped_, nullptr));
}

void Fiber::suspend()
{
    if (!inside_)
        return;
    inside_ = false;
    switchOut();
    inside_ = true;
}

void Fiber::switchOut()
{
#ifdef ZANDOR_TELL_SANITIZER
    __sanitizer_start_switch_fiber(&fakeStack_, callerBottom_, callerSize_);
#endif
    caller_ = std::move(caller_).resume();
#ifdef ZANDOR_TELL_SANITIZER
    __sanitizer_finish_switch_fiber(fakeStack_, &callerBottom_, &callerSize_);
#endif
}

} // namespace zandor
