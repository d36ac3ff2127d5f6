#pragma once

namespace platform {

// Processes the pending window events and returns.
void yield();

// Processes events and waits in the event loop until one display frame
// (1/60 s on the time source) has passed since the previous call began.
// The spin's animation passes are paced by it.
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

// Ends the program at once: leaves the event loop, and no other handler of
// the game runs afterwards.
void endProgram(int exitCode = 0);
// Tests replace what endProgram does (nullptr restores the real one).
void setEndProgramHandler(void (*handler)(int exitCode));

template <class Stop> void waitForClockChange(float t0, Stop stop) {
    waitForClockChange(
        t0, [](void *c) { return (*static_cast<Stop *>(c))(); }, &stop);
}

} // namespace platform
