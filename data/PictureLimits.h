#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// Bounds on the work of decoding a picture of the data folder. The creature pictures are
// some 10 KB and 200 × 200 pixels, in one scan; the marks are smaller still. A file past
// any bound is not decoded.
inline constexpr uint64_t LargestPictureFile = 4 * 1024 * 1024;
inline constexpr int LargestPictureSide = 2048;  // the pixel count bound is its square
inline constexpr int64_t MostPicturePixels = int64_t{LargestPictureSide} * LargestPictureSide;
// A progressive JPEG is decoded once per scan; a common one has about ten.
inline constexpr size_t MostJpegScans = 64;

// An upper bound on the scans of a JPEG: the count of start-of-scan markers (the bytes FF
// DA) anywhere in it. Every scan starts with one, and compressed data never holds one.
size_t JpegScanMarkers(std::span<const uint8_t> bytes);
