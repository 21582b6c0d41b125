// The demo game of the core tests, built into this test binary as well so that a play of it
// can run against the cloud layer's managers.
#include "tests/core/demo/DemoTapGame.cpp"
