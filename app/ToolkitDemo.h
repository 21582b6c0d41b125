#pragma once
// A demo screen of the UI toolkit shown in the "Main" scene until the shell exists.
namespace quorvel::app {

void buildToolkitDemo();

} // namespace quorvel::app
