#pragma once
// Opens a web, mail or store address with the platform (SDL_OpenURL, which starts the
// desktop's opener directly, never through a shell). Only http, https and mailto
// addresses are opened; anything else, or an address with blanks or control characters,
// is refused with a log line. Headless runs record what would have opened.
#include <string>
#include <vector>

namespace engine {

class UrlOpener {
public:
    // Whether the address was accepted (and, in the window runtime, handed to the platform).
    static bool open(const std::string& url);
    static bool isAllowed(const std::string& url);
    static const std::vector<std::string>& opened();
};

} // namespace engine
