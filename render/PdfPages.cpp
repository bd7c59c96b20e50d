#include "render/PdfPages.h"

#include "render/QtPainterDevice.h"

#include <QBuffer>
#include <QHashSeed>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace kolv {

namespace {

// Qt writes "/CreationDate (D:YYYYMMDDHHmmSS" and the time of writing; the
// same number of digits of another time keeps every offset of the file.
void replaceCreationDate(QByteArray& bytes, std::time_t date)
{
    static const QByteArray key = "/CreationDate (D:";
    const qsizetype at = bytes.indexOf(key);
    std::tm utc{};
    if (at < 0 || !gmtime_r(&date, &utc))
        return;
    char digits[32];
    const int length = std::snprintf(digits, sizeof digits, "%04d%02d%02d%02d%02d%02d", utc.tm_year + 1900,
                                     utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    if (length == 14 && at + key.size() + length <= bytes.size())
        std::memcpy(bytes.data() + at + key.size(), digits, 14);
}

}  // namespace

std::optional<std::time_t> sourceDateEpoch()
{
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    if (!text || !*text)
        return std::nullopt;
    long long seconds = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, seconds);
    if (error != std::errc() || stop != end || seconds < 0)
        return std::nullopt;
    return static_cast<std::time_t>(seconds);
}

std::string pdfOfLogPages(const PaperSize& paper, int dotsPerInch, int firstPage, int lastPage,
                          const PdfPagePainter& paint)
{
    // The writer embeds its fonts in the order of a hash table: a fixed seed
    // keeps that order from run to run.
    static std::once_flag fixedSeed;
    std::call_once(fixedSeed, [] { QHashSeed::setDeterministicGlobalSeed(); });

    QByteArray bytes;
    bool completed = true;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("kolv"));
        writer.setResolution(dotsPerInch);
        writer.setPageSize(
            QPageSize(QSizeF(paper.widthMm, paper.lengthMm), QPageSize::Millimeter, QString(), QPageSize::ExactMatch));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        for (int page = firstPage; page <= lastPage && completed; ++page) {
            if (page > firstPage)
                writer.newPage();
            QtPainterDevice device(painter);
            completed = paint(device, page);
        }
    }
    if (!completed)
        return {};
    if (const std::optional<std::time_t> date = sourceDateEpoch())
        replaceCreationDate(bytes, *date);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace kolv
