#pragma once
// Timed sequences written as coroutines.
//
//   ResumableRoutine Light() {
//       co_await Seconds(0.25f);      // game time
//       co_await NextFrame();
//       co_await Until([this] { return ready; });
//       co_await OtherRoutine();      // runs it to its end
//   }
//   _lighting = StartRoutine(Light());  or  Restart(_lighting, Light());
//
// A routine runs to its first wait when started, ends when its object goes inactive or is destroyed,
// and may stop or restart itself.
//
// Trap (g++ 12): a lambda that captures something with a destructor (a shared_ptr, a string) inside
// the co_await expression itself is destroyed twice when the routine is stopped at that wait. Capture
// only `this`, references or plain values there, or name the awaiter first: `auto wait = Until(...);
// co_await wait;`.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>

#include "platform/Ref.h"

class RoutineScheduler;

class ResumableRoutine {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;  // the routine that awaits this one
        std::exception_ptr error;
        // Routines start all through play (the dust at each landing), so the memory of a finished
        // one's frame is kept for the next of about its size: a warmed-up game starts them without
        // allocating.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
        ResumableRoutine get_return_object() {
            return ResumableRoutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    ResumableRoutine() = default;
    explicit ResumableRoutine(std::coroutine_handle<promise_type> h) : _handle(h) {}
    ResumableRoutine(ResumableRoutine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    ResumableRoutine& operator=(ResumableRoutine&& o) noexcept {
        if (this != &o) {
            Destroy();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    ~ResumableRoutine() { Destroy(); }

    // Awaiting a routine runs it at once, to its end, before the awaiting routine goes on.
    bool await_ready() const noexcept { return !_handle || _handle.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
        _handle.promise().continuation = awaiting;
        return _handle;
    }
    void await_resume() {
        if (_handle && _handle.promise().error) std::rethrow_exception(_handle.promise().error);
    }

    std::coroutine_handle<promise_type> Release() { return std::exchange(_handle, {}); }

private:
    void Destroy() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    std::coroutine_handle<promise_type> _handle;
};

/// Names one started routine, so that it can be stopped or restarted.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool IsRunning() const;
    void Stop();
};

// ---- waits --------------------------------------------------------------------------------------

enum class RoutineWait { Frame, Seconds, RealSeconds, PhysicsStep, EndOfFrame, Until };

struct RoutineAwaiter {
    RoutineWait kind;
    double duration = 0;
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h);
    void await_resume() const noexcept {}
};

/// Waits `seconds` of game time (slowed by the time scale). Zero waits for the next frame.
inline RoutineAwaiter Seconds(float seconds) { return {RoutineWait::Seconds, seconds, {}}; }
/// Waits `seconds` of real time, ignoring the time scale.
inline RoutineAwaiter RealSeconds(float seconds) { return {RoutineWait::RealSeconds, seconds, {}}; }
inline RoutineAwaiter NextFrame() { return {RoutineWait::Frame, 0, {}}; }
inline RoutineAwaiter NextPhysicsStep() { return {RoutineWait::PhysicsStep, 0, {}}; }
/// Resumes after the frame has been drawn.
inline RoutineAwaiter EndOfFrame() { return {RoutineWait::EndOfFrame, 0, {}}; }
/// Checks once a frame; goes on in the frame the condition first holds.
inline RoutineAwaiter Until(std::function<bool()> condition) {
    return {RoutineWait::Until, 0, std::move(condition)};
}
inline RoutineAwaiter While(std::function<bool()> condition) {
    return {RoutineWait::Until, 0, [c = std::move(condition)] { return !c(); }};
}
