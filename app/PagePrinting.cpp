#include "app/PagePrinting.h"

#include "document/LogDocument.h"
#include "platform/Issue.h"
#include "render/LogPage.h"
#include "render/PdfPages.h"
#include "render/QtPainterDevice.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <cmath>

namespace kolv {

namespace {

// Fine enough for hairlines and small type, small enough for the composed
// pattern images of a whole sheet.
constexpr int exportDotsPerInch = 300;

}  // namespace

std::optional<PaperSize> paperOf(const QPrinter& printer)
{
    const int dotsPerInch = printer.resolution();
    const QRect page = printer.pageLayout().fullRectPixels(dotsPerInch);
    if (dotsPerInch <= 0 || page.width() <= 0 || page.height() <= 0)
        return std::nullopt;
    return PaperSize{static_cast<int>(std::trunc(page.width() * 25.4 / dotsPerInch)),
                     static_cast<int>(std::trunc(page.height() * 25.4 / dotsPerInch))};
}

double logDepth(const LogDocument& document)
{
    // The notes are laid out in metres of depth: a print resolution measures
    // them as every printer and export lays them out.
    constexpr int measuringDotsPerInch = 300;
    return measuredLogDepth(document.data(), document.settings(), measuringDotsPerInch);
}

int preparePrinting(LogDocument& document, const std::optional<PaperSize>& paper)
{
    document.setPrinterPaper(paper);
    document.applyPrinterPaper();
    return pageCount(document.settings(), logDepth(document));
}

namespace {

// Page `page` drawn as printing draws it, the document's page state set for it.
void drawPrintedPage(LogDevice& device, LogDocument& document, int page)
{
    ViewState view = document.view();
    view.printing = true;
    view.currentPage = page;
    view.screenPageStart = document.settings().printStartDepth;
    document.setView(view);
    PageOptions options;
    options.printing = true;
    options.page = page;
    drawPage(device, document.data(), document.settings(), options);
}

// The end of a job returns the screen to page 1.
void endPrinting(LogDocument& document)
{
    ViewState view = document.view();
    view.printing = false;
    view.currentPage = 1;
    document.setView(view);
}

}  // namespace

bool printPages(QPagedPaintDevice& device, LogDocument& document, int firstPage, int lastPage,
                const PageProgress& progress)
{
    bool completed = true;
    {
        QPainter painter(&device);
        for (int page = firstPage; page <= lastPage; ++page) {
            if (progress && !progress(page - firstPage)) {
                completed = false;
                break;
            }
            if (page > firstPage)
                device.newPage();
            QtPainterDevice painterDevice(painter);
            drawPrintedPage(painterDevice, document, page);
        }
    }
    endPrinting(document);
    if (progress && completed)
        progress(lastPage - firstPage + 1);
    return completed;
}

std::string pdfOfPages(LogDocument& document, const PaperSize& paper, int firstPage, int lastPage,
                       const PageProgress& progress)
{
    std::string bytes = pdfOfLogPages(paper, exportDotsPerInch, firstPage, lastPage, [&](LogDevice& device, int page) {
        if (progress && !progress(page - firstPage))
            return false;
        drawPrintedPage(device, document, page);
        return true;
    });
    endPrinting(document);
    if (progress && !bytes.empty())
        progress(lastPage - firstPage + 1);
    return bytes;
}

}  // namespace kolv
