#pragma once

#include <string>
#include <vector>

#include "collection/Checklist.h"
#include "data/PrintOrder.h"
#include "data/PrintSurface.h"

// The checklist laid out on a TPrintSurface, on as many pages as it needs. Every page begins
// with the title under which the places follow in columns, as many side by side as the page
// is wide enough for: a heading per place, then a row per creature with a box to tick, its
// number, name, rarity and how it is got, the last broken into lines where it would keep two
// columns from standing side by side. A place that goes on in the next column or on the next
// page has its heading repeated there with "(continued)"; a group without a heading goes on
// without one. The footer counts the pages ("Page 2 of 3").
// A checklist without places prints one page with its EmptyText.
//
// Nothing is drawn past the printable area: texts too wide for it are broken into lines.
// A page too small to hold the title, the footer and one heading with a row between them
// throws std::runtime_error. Only the pages in the range are drawn, as many times as there are
// copies (PrintOrder). Gives the number of pages of the whole checklist.
int PrintChecklistPages(TPrintSurface& surface, const TChecklist& checklist, TPageRange range = {},
                        int copies = 1, bool collate = true);

// The text in lines no wider than width in the surface's current face: broken at spaces, and
// inside a word too wide for a line of its own. Throws std::runtime_error when a single
// character is wider.
std::vector<std::string> WrapText(TPrintSurface& surface, const std::string& text, int width);
