#pragma once
// The device share sheet. A desktop has none: the text and link are copied to the
// clipboard (window runtime only) and the request is logged and recorded.
#include <string>
#include <vector>

namespace engine {

struct ShareRequest {
    std::string subject;
    std::string text;
    std::string link;
    std::string clipboardText;  // what was (or, headless, would have been) copied
};

class ShareSheet {
public:
    static void share(const std::string& subject, const std::string& text, const std::string& link);
    static const std::vector<ShareRequest>& history();
};

} // namespace engine
