/*
 * Matches a host against four fixed spellings and looks up no name.
 */
#include "data/LoopbackHost.h"

#include "data/AsciiCase.h"

bool IsLoopbackHost(std::string_view host) {
    return host == "127.0.0.1" || host == "::1" || host == "[::1]" ||
           SameIgnoringCase(host, "localhost");
}
