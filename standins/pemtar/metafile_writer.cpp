/*
 * Builds an enhanced metafile in memory as a chain of little-endian records. Each drawing call
 * appends its records to one buffer and counts them, while pens and the font take rising handle
 * numbers. Bytes then puts a header in front and an end record behind, because the header needs
 * the final length, record count and handle count. Pen, font and text alignment act on what
 * follows them, so the order of calls shapes the picture.
 */
#include "standins/pemtar/metafile_writer.h"

#include <QtEndian>

namespace lorven::standin {
namespace {

enum RecordType : qint32 {
    Header = 1,
    Polyline = 4,
    EndOfFile = 14,
    SetBackgroundMode = 18,
    SetTextAlign = 22,
    SelectObject = 37,
    CreatePen = 38,
    Ellipse = 42,
    CreateFont = 82,
    TextOut = 84,
};

constexpr qint32 kSignature = 0x464D4520;  // " EMF"
constexpr qint32 kVersion = 0x10000;
// The header's 8 bytes of type and size, two rectangles of 16, eight words and four words: 8 + 32
// + 32 + 16 = 88. It must change along with the fields written in Bytes.
constexpr qint32 kHeaderLength = 88;
constexpr qint32 kTransparent = 1;
constexpr qint32 kSolidScaledPen = 0x10000;
// The high bit marks a stock object, which is selected without being created and takes no handle
// of its own.
constexpr auto kHollowBrush = static_cast<qint32>(0x80000005);
constexpr qint32 kNormalWeight = 400;
constexpr int kFaceNameLength = 32;
/// The characters of a text follow its record's fixed fields.
constexpr qint32 kTextOffset = 76;
constexpr int kDotsPerMm = 4;

QByteArray Words(std::initializer_list<qint32> values) {
    QByteArray bytes(std::ssize(values) * 4, '\0');
    qToLittleEndian<qint32>(values.begin(), std::ssize(values), bytes.data());
    return bytes;
}

/// The text in a field of `length` characters, filled up to whole words.
QByteArray Utf16(const QString& text, qsizetype length) {
    // Rounds up to an even number of characters, since records consist of 4-byte words: 5
    // characters take 12 bytes, the last two zero. The text must not be longer than the field.
    QByteArray bytes((length + 1) / 2 * 4, '\0');
    qToLittleEndian<quint16>(text.utf16(), text.size(), bytes.data());
    return bytes;
}

// The stored size includes the 8 bytes of type and size themselves, so a body of 16 bytes is
// recorded as 24.
QByteArray Record(qint32 type, const QByteArray& body) {
    return Words({type, static_cast<qint32>(body.size()) + 8}) + body;
}

QByteArray Bounds(QSize size) {
    return Words({0, 0, size.width(), size.height()});
}

}  // namespace

MetafileWriter::MetafileWriter(QSize size, int textHeight) : size_(size) {
    Add(SetBackgroundMode, Words({kTransparent}));
    Add(SelectObject, Words({kHollowBrush}));
    // The negative height asks for the height of the characters rather than of the whole text
    // cell.
    Add(CreateFont, Words({++lastHandle_, -textHeight, 0, 0, 0, kNormalWeight, 0, 0}) +
                        Utf16("Arial", kFaceNameLength));
    Add(SelectObject, Words({lastHandle_}));
}

// Every call creates another pen under a new handle and none is deleted, so the handle count in
// the header grows with each change of pen.
void MetafileWriter::SetPen(qint32 colour, int width) {
    Add(CreatePen, Words({++lastHandle_, kSolidScaledPen, width, 0, colour}));
    Add(SelectObject, Words({lastHandle_}));
}

void MetafileWriter::Line(const QList<QPoint>& points) {
    QByteArray body = Bounds(size_) + Words({static_cast<qint32>(points.size())});
    for (const QPoint point : points) {
        body += Words({point.x(), point.y()});
    }
    Add(Polyline, body);
}

void MetafileWriter::Ring(QPoint centre, int radius) {
    // An ellipse is given by its box: radius 3 around (10, 10) spans 7 to 13 both ways. The hollow
    // brush selected in the constructor leaves the inside unfilled.
    Add(Ellipse, Words({centre.x() - radius, centre.y() - radius, centre.x() + radius,
                        centre.y() + radius}));
}

void MetafileWriter::Text(QPoint at, Align align, const QString& text) {
    Add(SetTextAlign, Words({static_cast<qint32>(align)}));
    // No scaling, no clipping, and the font's own spacing.
    Add(TextOut, Bounds(size_) + Words({1, 0, 0, at.x(), at.y()}) +
                     Words({static_cast<qint32>(text.size()), kTextOffset, 0}) + Bounds(size_) +
                     Words({0}) + Utf16(text, text.size()));
}

QByteArray MetafileWriter::Bytes() const {
    const QByteArray end = Record(EndOfFile, Words({0, 16, 20}));
    const auto length = static_cast<qint32>(kHeaderLength + records_.size() + end.size());
    // The frame is in hundredths of a millimetre: 800 dots at 4 per mm are 200 mm, written as
    // 20000. The two extra records counted below are the header and the end, and the extra handle
    // is the reserved number 0.
    const QSize mm = size_ / kDotsPerMm;
    return Record(Header, Bounds(size_) + Bounds(mm * 100) +
                              Words({kSignature, kVersion, length, recordCount_ + 2,
                                     lastHandle_ + 1, 0, 0, 0}) +
                              Words({size_.width(), size_.height(), mm.width(), mm.height()})) +
           records_ + end;
}

void MetafileWriter::Add(qint32 type, const QByteArray& body) {
    records_ += Record(type, body);
    ++recordCount_;
}

}  // namespace lorven::standin
