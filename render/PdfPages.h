#pragma once
// The one PDF set-up of every log export: the window's PDF export, its
// delivery panel and kolv-cli render / delivery write their PDFs here, so
// that a log comes out the same from each of them. A page is a sheet of the
// given paper without margins, its device units dots at the given resolution.
//
// The bytes depend only on what is drawn: the creation date is
// SOURCE_DATE_EPOCH when that is set (the convention of reproducible
// builds, for archives and diffs of deliveries), otherwise the time of
// writing, as a document's properties are expected to show.
#include "render/LogDevice.h"
#include "render/LogMapping.h"

#include <ctime>
#include <functional>
#include <optional>
#include <string>

namespace kolv {

// Draws one page on the device; false cancels the document.
using PdfPagePainter = std::function<bool(LogDevice& device, int page)>;

// The bytes of a PDF of pages first..last; empty when paint cancelled.
std::string pdfOfLogPages(const PaperSize& paper, int dotsPerInch, int firstPage, int lastPage,
                          const PdfPagePainter& paint);

// SOURCE_DATE_EPOCH as a time, when it holds a whole number of seconds.
std::optional<std::time_t> sourceDateEpoch();

}  // namespace kolv
