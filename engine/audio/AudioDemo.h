#pragma once
// Demo keys of the window build: F1 plays the next of a few sound effects, F2 starts or
// stops a music loop, so that sound can be checked by ear. Listens to the window's SDL
// key events only, so headless runs never see it.
namespace engine {

class AudioDemo {
public:
    static void install();  // idempotent (Audio::install calls it)
    static void reset();
};

} // namespace engine
