#pragma once
// A stack of its own for the handler under way, so that a handler that waits
// (a pause, a frame, pending events, a message box) goes back to the event loop
// and is taken up again where it stopped when the loop resumes it, instead of
// running a loop of its own. One body at a time; the stack is kept for the next.
#include <boost/context/fiber.hpp>
#include <boost/context/stack_context.hpp>

#include <exception>
#include <functional>

namespace zandor {

class Fiber {
public:
    explicit Fiber(std::size_t stackBytes = std::size_t{1} << 20);
    ~Fiber();
    Fiber(const Fiber&) = delete;
    Fiber& operator=(const Fiber&) = delete;

    // Runs body on the fiber's stack until it ends or suspends. Only while no
    // body is alive. An exception that leaves the body is thrown here.
    void start(std::function<void()> body);
    // Takes the body up where it suspended, until it ends or suspends again.
    void resume();
    // From the body: back to the caller of start() or resume().
    void suspend();

    // Started and not ended.
    bool alive() const { return alive_; }
    // The body is running now (the caller is on the fiber's stack).
    bool inside() const { return inside_; }

private:
    void switchIn();
    void switchOut();

    boost::context::stack_context stack_;
    boost::context::fiber fiber_; // the body, while it is suspended
    boost::context::fiber caller_; // whoever started or resumed it, while the body runs
    std::function<void()> body_;
    std::exception_ptr escaped_;
    bool alive_ = false;
    bool inside_ = false;
    // The other stack's bounds and the sanitizer's saved state, for builds with
    // AddressSanitizer (which must be told of each switch).
    const void* callerBottom_ = nullptr;
    std::size_t callerSize_ = 0;
    void* fakeStack_ = nullptr;
};

} // namespace zandor
