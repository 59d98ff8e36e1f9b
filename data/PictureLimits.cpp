/*
 * Counts FF DA pairs by comparing neighbouring bytes; input under two bytes gives 0.
 */
#include "data/PictureLimits.h"

size_t JpegScanMarkers(std::span<const uint8_t> bytes) {
    size_t markers = 0;
    for (size_t at = 1; at < bytes.size(); ++at) {
        if (bytes[at - 1] == 0xFF && bytes[at] == 0xDA) {
            ++markers;
        }
    }
    return markers;
}
