#include "MailShortcut.h"

#include <gtest/gtest.h>

TEST(MailShortcut, GivesOnlyMailLinks) {
    const struct {
        const char* content;
        std::optional<std::string> link;
    } cases[] = {
        {"[InternetShortcut]\r\nURL=mailto:author@example.org\r\n", "mailto:author@example.org"},
        {"[DEFAULT]\nBASEURL=x\n[InternetShortcut]\nURL=MAILTO:a@b.c\nIconIndex=0\n",
         "MAILTO:a@b.c"},
        {"[InternetShortcut]\r\nurl = mailto:a@b.c \r\n", std::nullopt},  // no such key
        {"[InternetShortcut]\r\nURL=https://example.org/\r\n", std::nullopt},
        {"[InternetShortcut]\r\nURL=file:///usr/bin/xterm\r\n", std::nullopt},
        {"[InternetShortcut]\r\nURL=mailto:\r\n", std::nullopt},
        {"[InternetShortcut]\r\nURL=mailto:a@b.c --help\r\n", std::nullopt},
        {"[Other]\r\nURL=mailto:a@b.c\r\n", std::nullopt},
        {"URL=mailto:a@b.c\r\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MailLinkFromShortcut(c.content), c.link) << c.content;
    }
}
