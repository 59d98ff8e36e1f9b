#include "data/MailShortcut.h"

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

// A shortcut's author chooses the link: it may name more recipients or a local file to
// attach. Only the address, a subject and a body reach the mail program.
TEST(MailShortcut, KeepsOnlyTheAddressTheSubjectAndTheBody) {
    const struct {
        const char* url;
        std::optional<std::string> link;
    } cases[] = {
        {"mailto:a@b.c?subject=Hello&body=Hi%20there",
         "mailto:a@b.c?subject=Hello&body=Hi%20there"},
        {"mailto:a@b.c?attach=/home/user/.ssh/id_rsa", "mailto:a@b.c"},
        {"mailto:a@b.c?subject=Hi&attach=%2Fetc%2Fpasswd&body=x", "mailto:a@b.c?subject=Hi&body=x"},
        {"mailto:a@b.c?Attachment=file:///etc/passwd&subject=Hi", "mailto:a@b.c?subject=Hi"},
        {"mailto:a@b.c?cc=spy@evil.example&bcc=spy@evil.example&to=spy@evil.example",
         "mailto:a@b.c"},
        {"mailto:a@b.c?in-reply-to=x&X-Mailer=y&Reply-To=z", "mailto:a@b.c"},
        // Names in any case; only the first of each; an empty value says nothing.
        {"mailto:a@b.c?SUBJECT=First&subject=Second&Body=", "mailto:a@b.c?subject=First"},
        {"mailto:a@b.c?body=b&subject=s", "mailto:a@b.c?subject=s&body=b"},
        // A value cannot smuggle in another parameter: its separators stay encoded.
        {"mailto:a@b.c?subject=x%26attach%3D%2Fetc%2Fpasswd",
         "mailto:a@b.c?subject=x%26attach%3D%2Fetc%2Fpasswd"},
        {"mailto:a@b.c?body=100%;a,b", "mailto:a@b.c?body=100%25%3Ba%2Cb"},
        {"mailto:a@b.c?subject=Hi#attach=/etc/passwd", "mailto:a@b.c?subject=Hi"},
        {"mailto:a@b.c?", "mailto:a@b.c"},
        {"mailto:a@b.c?&&=x&subject", "mailto:a@b.c"},
        {"MailTo:first.last+tag@mail.example.org", "MailTo:first.last+tag@mail.example.org"},
        // One address, and nothing but an address.
        {"mailto:a@b.c,spy@evil.example", std::nullopt},
        {"mailto:a@b.c;spy@evil.example", std::nullopt},
        {"mailto:?to=spy@evil.example", std::nullopt},
        {"mailto:%61@b.c", std::nullopt},
        {"mailto:author", std::nullopt},
        {"mailto:@b.c", std::nullopt},
        {"mailto:a@", std::nullopt},
        {"mailto:a@b@c", std::nullopt},
        {"mailto:a@[127.0.0.1]", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::string shortcut = std::string("[InternetShortcut]\r\nURL=") + c.url + "\r\n";
        EXPECT_EQ(MailLinkFromShortcut(shortcut), c.link) << c.url;
    }
}
