// The data folder's mail shortcut: whatever it holds, the link it gives is one mail address
// token taken from the file, never another kind of link.
#include <algorithm>

#include "FuzzCheck.h"
#include "MailShortcut.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view content = AsText(data, size);
    const std::optional<std::string> link = MailLinkFromShortcut(content);
    if (!link) {
        return 0;
    }
    const std::string_view url = *link;
    Require(url.size() > 7, "a mail link has an address");
    const std::string_view scheme = url.substr(0, 7);
    Require(std::ranges::equal(scheme, std::string_view("mailto:"),
                               [](char a, char b) { return (a | 0x20) == b || a == b; }),
            "a link is a mailto: link");
    Require(std::ranges::none_of(url, [](char c) { return static_cast<unsigned char>(c) <= ' '; }),
            "a mail link holds no blanks or control characters");
    Require(content.find(url) != std::string_view::npos, "the link is taken from the file");
    return 0;
}
