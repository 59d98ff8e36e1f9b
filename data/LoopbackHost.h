#pragma once

#include <string_view>

// This computer by name or address: 127.0.0.1, ::1 (also in brackets) or localhost. Plain
// HTTP is used with no other host.
bool IsLoopbackHost(std::string_view host);
