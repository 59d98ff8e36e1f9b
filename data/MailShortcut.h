#pragma once

#include <optional>
#include <string>
#include <string_view>

// The data folder's "MAILTH~1.URL" is an internet shortcut holding a mail link to the
// author: a "URL=" line under "[InternetShortcut]". Gives that link when it is a "mailto:"
// URL, and nothing otherwise, so that no other kind of link or program is ever opened.
std::optional<std::string> MailLinkFromShortcut(std::string_view content);
