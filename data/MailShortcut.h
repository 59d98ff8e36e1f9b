#pragma once

#include <optional>
#include <string>
#include <string_view>

// The data folder's "MAILTH~1.URL" is an internet shortcut holding a mail link to the
// author: a "URL=" line under "[InternetShortcut]". Gives that link when it is a "mailto:"
// URL with one mail address, and nothing otherwise, so that no other kind of link or program
// is ever opened. The link given keeps the scheme and the address as written and at most the
// parameters "subject" and "body" (the first of each, with their values encoded again);
// every other parameter (copies to other addresses, a file to attach...) and any fragment
// are left out.
std::optional<std::string> MailLinkFromShortcut(std::string_view content);
