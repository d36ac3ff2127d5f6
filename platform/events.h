#pragma once

namespace platform {

// Processes the pending window events and returns.
void yield();

// Processes events and waits in the event loop until one display frame
// (1/60 s on the time source) has passed since the previous frame began.
// The spin's animation passes are paced by it. The first call only
// processes events; later ones keep a steady 60 frames a second of source
// time, without a burst of catch-up frames after a pass that took longer
// than a frame. Timers fire and windows repaint while it waits; it sleeps
// rather than spins.
class FramePacer {
public:
    void waitForNextFrame();

private:
    long long frameStartNs_ = -1;
};

// Seconds since midnight as a float, stepping 64 times a second (15.625 ms)
// on the time source.
float clockSeconds();
// Waits in the event loop until clockSeconds() differs from `t0`, or until
// `stop()` returns true.
template <class Stop> void waitForClockChange(float t0, Stop stop);
void waitForClockChange(float t0, bool (*stop)(void *), void *context);

// The system beep.
void beep();
// How many times beep() has sounded since the program started, for tests.
int beepCount();

// Ends the program at once with `exitCode`: standard output and standard
// error are flushed and the process ends without returning to the event
// loop, so no other handler of the game (a close or destroy handler of a
// window) runs afterwards. Files are each closed by the handler that used
// them, so nothing written is lost.
[[noreturn]] void endProgramNow(int exitCode);
// Calls the handler installed by setEndProgramHandler, or endProgramNow.
void endProgram(int exitCode = 0);
// Tests replace what endProgram does (nullptr restores the real one); the
// replacement may record the call, or throw to leave the caller.
void setEndProgramHandler(void (*handler)(int exitCode));

template <class Stop> void waitForClockChange(float t0, Stop stop) {
    waitForClockChange(
        t0, [](void *c) { return (*static_cast<Stop *>(c))(); }, &stop);
}

} // namespace platform
