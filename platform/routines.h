#pragma once
// Timed routines: resumable steps that wait in seconds of game time or for one frame.
// A routine's first step runs inside the call that starts it (Behaviour::startRoutine);
// it ends when it returns, when its owner stops its routines, or with its owner.
#include "platform/coroutine.h"
#include <cstdint>
#include <exception>

namespace bt {

class Routine {
public:
    struct promise_type {
        double wakeAt = 0;            // clock time at which the routine may resume
        std::uint64_t wakeFrame = 0;  // and not before this frame
        Routine get_return_object() { return Routine{co::coroutine_handle<promise_type>::from_promise(*this)}; }
        co::suspend_always initial_suspend() noexcept { return {}; }
        co::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = co::coroutine_handle<promise_type>;

    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    Routine& operator=(Routine&&) = delete;
    ~Routine() { if (handle_) handle_.destroy(); }

    // Hands the coroutine over to whoever runs it.
    Handle release() { Handle h = handle_; handle_ = nullptr; return h; }

private:
    Handle handle_;
};

// co_await waitSeconds(s): resume at the first frame at least s seconds of game time later.
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline WaitSeconds waitSeconds(double seconds) { return {seconds}; }

// co_await nextFrame(): resume in the next frame's routine step.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
inline NextFrame nextFrame() { return {}; }

}  // namespace bt
