// The data folder's mail shortcut: whatever it holds, the link it gives is one mail address
// token taken from the file, with at most a subject and a body, never another kind of link.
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
    const std::string_view address = url.substr(0, url.find('?'));
    Require(content.find(address) != std::string_view::npos, "the address is taken from the file");
    std::string_view parameters = url.substr(address.size());
    while (!parameters.empty()) {
        parameters.remove_prefix(1);  // "?" or "&"
        Require(parameters.starts_with("subject=") || parameters.starts_with("body="),
                "a mail link carries no parameter but the subject and the body");
        parameters.remove_prefix(std::min(parameters.find('&'), parameters.size()));
    }
    return 0;
}
