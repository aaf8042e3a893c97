/*
 * Reads a Windows metafile with a placeable header and draws it with QPainter. Parser checks the
 * headers and walks the records once. It refuses any kind or setting it does not handle, with a
 * reason naming the record's byte offset, and turns the rest into a Picture: a flat play list of
 * Ops whose numbers live in one shared ints vector, plus the objects made and the texts decoded.
 * Object-table slots are resolved to object indices while parsing, so Player never sees slots.
 * Metafile::draw replays the Picture through a Player on a translated, clipped painter, and
 * toImage does so into a transparent image.
 */
#include "metafile.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "fonts.h"

namespace bt {

namespace wmf {

namespace {

// Record functions.
enum : quint16 {
    kEof = 0x0000,
    kSetBkMode = 0x0102,
    kSetMapMode = 0x0103,
    kSelectObject = 0x012D,
    kSetTextAlign = 0x012E,
    kDeleteObject = 0x01F0,
    kSetTextColor = 0x0209,
    kSetWindowOrg = 0x020B,
    kSetWindowExt = 0x020C,
    kLineTo = 0x0213,
    kMoveTo = 0x0214,
    kCreatePenIndirect = 0x02FA,
    kCreateFontIndirect = 0x02FB,
    kCreateBrushIndirect = 0x02FC,
    kPolygon = 0x0324,
    kEllipse = 0x0418,
    kRectangle = 0x041B,
    kRoundRect = 0x061C,
    kExtTextOut = 0x0A32,
};

// The records read, and how many words of parameters each holds at least. Any other refuses the file.
constexpr std::pair<quint16, int> kRecords[] = {
    {kSetBkMode, 1},
    {kSetMapMode, 1},
    {kSelectObject, 1},
    {kSetTextAlign, 1},
    {kDeleteObject, 1},
    {kSetTextColor, 2},
    {kSetWindowOrg, 2},
    {kSetWindowExt, 2},
    {kLineTo, 2},
    {kMoveTo, 2},
    {kCreatePenIndirect, 5},
    {kCreateFontIndirect, 9},
    {kCreateBrushIndirect, 4},
    {kPolygon, 1},
    {kEllipse, 4},
    {kRectangle, 4},
    {kRoundRect, 6},
    {kExtTextOut, 4},
};

constexpr int kMmAnisotropic = 8;
enum { kTransparent = 1, kOpaque = 2 };  // background modes
enum { kPsSolid = 0, kPsNull = 5 };      // pen styles
enum { kBsSolid = 0, kBsNull = 1 };      // brush styles
constexpr int kAnsiCharset = 0, kFixedPitch = 1, kFamilySwiss = 0x20;

// The first four bytes, read little-endian, of a file with a placeable header.
constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
// The key, a word, the box's four coordinates and units per inch, four more bytes, then the
// checksum at byte 20.
constexpr int kPlaceableBytes = 22;
// The words of the standard header that follows the placeable one.
constexpr int kHeaderWords = 9;
// Files above 64 MiB are refused before they are read.
constexpr qint64 kMaxFileBytes = qint64(64) << 20;
// No side above 16384 pixels and no more than 16 Mi pixels in all, checked on the picture's size
// before any image is made.
constexpr int kMaxSide = 16384;
constexpr qint64 kMaxPicturePixels = qint64(16) << 20;
// Mapped coordinates are kept within this many pixels of the picture: far enough out that nothing drawn
// changes, near enough that the rasteriser works on sane numbers.
constexpr double kCoordinateLimit = double(1 << 22);
// Pen widths in pixels are clamped to this.
constexpr double kMaxPenWidth = double(1 << 16);
// Just over one pixel; see stroke for why.
constexpr double kThinPen = 1.01;
// Font pixel sizes are clamped to 1 up to this.
constexpr int kMaxFontPixels = 4096;
// Units per inch are turned into pixels at this resolution: a frame 1440 units wide at 1440 units
// per inch is 96 pixels.
constexpr double kPixelsPerInch = 96.0;

// The record's parameters: little-endian words after its six-byte header. Reads outside them give 0.
class Words {
  public:
    Words(const uchar* data, qsizetype count) : p_(data), n_(count) {}
    qsizetype size() const { return n_; }
    // An index outside the record reads 0 rather than memory beyond it.
    quint16 u(qsizetype i) const { return i >= 0 && i < n_ ? qFromLittleEndian<quint16>(p_ + 2 * i) : 0; }
    qint16 s(qsizetype i) const { return qint16(u(i)); }
    // The low word comes first: words 0x0001 and 0x0002 give 0x00020001.
    quint32 u32(qsizetype i) const { return u(i) | quint32(u(i + 1)) << 16; }
    // A COLORREF: red, green, blue bytes and a flag byte, which is ignored.
    QRgb colour(qsizetype i) const { return qRgb(u(i) & 0xFF, u(i) >> 8, u(i + 1) & 0xFF); }
    // The index is clamped to the record, so the pointer is at most one past its last word.
    const uchar* bytes(qsizetype i) const { return p_ + 2 * std::clamp<qsizetype>(i, 0, n_); }
    // The bytes left from word i to the end; 0 at or past the end.
    qsizetype bytesFrom(qsizetype i) const { return i < n_ ? 2 * (n_ - i) : 0; }

  private:
    const uchar* p_;
    qsizetype n_;
};

}  // namespace

struct PenDef {
    bool visible = true;  // PS_SOLID; PS_NULL draws nothing
    int width = 0;        // logical units; 0 is one pixel
    QColor colour = Qt::black;
};

struct BrushDef {
    bool visible = true;  // BS_SOLID; BS_NULL fills nothing
    QColor colour = Qt::white;
};

struct FontDef {
    int height = 0;  // the character height in logical units, below 0
    // The weight as the record gives it; 0 or less plays as 400.
    int weight = 0;
    bool sans = false;  // FF_SWISS
    // The face name, cut at its first zero byte and trimmed; an empty name plays as Arial.
    QString face;
};

using Object = std::variant<PenDef, BrushDef, FontDef>;

// One record to play: its function, its parameters (a run of `ints`) and what it refers to (an object or
// a text, by index; -1 for none).
struct Op {
    quint16 function;
    // The index of the op's first value in Picture::ints.
    quint32 first;
    // How many values the op holds; Player reads anything past them as 0.
    quint32 count;
    qint32 ref;
};

struct Picture {
    // The size in pixels, from the frame and units per inch.
    QSize size;
    QPointF frameOrigin;  // the window the picture's pixels show, in logical units
    QPointF frameExtent;
    // In file order, which Player keeps, since state records apply to the shapes drawn after them.
    std::vector<Op> ops;
    std::vector<qint32> ints;
    // Pens, brushes and fonts in order of creation, never removed: a delete only frees a table
    // slot, so ops keep referring to objects by index.
    std::vector<Object> objects;
    std::vector<QString> texts;
};

namespace {

class Parser {
  public:
    explicit Parser(const QByteArray& bytes) : bytes_(bytes) {}

    // pic_ points into the picture made here, which is handed back only when parse succeeds.
    std::shared_ptr<Picture> run(QString* error) {
        auto picture = std::make_shared<Picture>();
        pic_ = picture.get();
        if (!parse()) {
            if (error) *error = error_;
            return nullptr;
        }
        if (error) error->clear();
        return picture;
    }

  private:
    bool fail(const QString& reason) {
        error_ = reason;
        return false;
    }
    bool failAt(qsizetype offset, const QString& what) {
        return fail(QStringLiteral("record at byte %1 %2").arg(offset).arg(what));
    }
    // Four hex digits with leading zeros: 258 gives 0x0102.
    static QString hex(int v) { return QStringLiteral("0x%1").arg(v, 4, 16, QLatin1Char('0')); }

    bool parse() {
        const auto* data = reinterpret_cast<const uchar*>(bytes_.constData());
        const qsizetype total = bytes_.size();
        // The key is checked before the length, so a short file that is not a metafile gets the
        // plainer message.
        if (total < 4 || qFromLittleEndian<quint32>(data) != kPlaceableKey)
            return fail(QStringLiteral("not a Windows metafile with a placeable header"));
        if (total < kPlaceableBytes) return fail(QStringLiteral("the placeable header is cut short"));
        quint16 sum = 0;
        // The checksum is the XOR of the header's first ten words, compared with the eleventh at
        // byte 20.
        for (int i = 0; i < 10; ++i) sum ^= qFromLittleEndian<quint16>(data + 2 * i);
        if (sum != qFromLittleEndian<quint16>(data + 20))
            return fail(QStringLiteral("the placeable header's checksum is wrong"));
        // The box's two corners (x0, y0, x1, y1) and then units per inch, from byte 6.
        const Words box(data + 6, 5);
        const double units = box.u(4);
        if (units == 0) return fail(QStringLiteral("the placeable header has no units per inch"));
        pic_->frameOrigin = QPointF(box.s(0), box.s(1));
        // A box given reversed leaves a negative extent; the sign is kept, so scale() comes out
        // negative and the axis is flipped, while the size uses its magnitude.
        pic_->frameExtent = QPointF(box.s(2) - box.s(0), box.s(3) - box.s(1));
        if (pic_->frameExtent.x() == 0 || pic_->frameExtent.y() == 0)
            return fail(QStringLiteral("the picture's frame is empty"));
        // For example, a box 2880 units wide at 1440 units per inch is 192 pixels.
        const double w = std::abs(pic_->frameExtent.x()) * kPixelsPerInch / units;
        const double h = std::abs(pic_->frameExtent.y()) * kPixelsPerInch / units;
        if (w > kMaxSide || h > kMaxSide || w * h > double(kMaxPicturePixels))
            return fail(
                QStringLiteral("the picture is too large (%1 x %2 pixels)").arg(qRound(w)).arg(qRound(h)));
        // A frame under half a pixel still gives a picture of at least 1 x 1.
        pic_->size = QSize(std::max(1, qRound(w)), std::max(1, qRound(h)));

        qsizetype at = kPlaceableBytes;
        // The standard header: type, its own length in words (9), version, file size in words as a
        // 32-bit value, then the object-table size.
        if (total - at < 2 * kHeaderWords) return fail(QStringLiteral("not a Windows metafile"));
        const Words header(data + at, kHeaderWords);
        const quint16 type = header.u(0), version = header.u(2);
        if ((type != 1 && type != 2) || header.u(1) != kHeaderWords ||
            (version != 0x0100 && version != 0x0300))
            return fail(QStringLiteral("not a Windows metafile"));
        const qint64 sizeWords = header.u32(3);
        if (sizeWords < kHeaderWords) return fail(QStringLiteral("the header's file size is too small"));
        // The size counts words from the standard header on, so it is compared with the bytes
        // after the placeable header.
        if (2 * sizeWords > total - at)
            return fail(QStringLiteral("the file is shorter than its header says"));
        // No more objects than this may be live at once; createObject holds to it.
        tableSize_ = header.u(5);
        at += 2 * kHeaderWords;

        // Records are read until an EOF record or until fewer than six bytes remain, so a file
        // without an EOF record is still accepted.
        while (total - at >= 6) {
            // A record's size counts words including its own six-byte header (size and function),
            // so 3 is the least.
            const qint64 words = qFromLittleEndian<quint32>(data + at);
            const quint16 function = qFromLittleEndian<quint16>(data + at + 4);
            if (words < 3) return failAt(at, QStringLiteral("is shorter than its own header"));
            if (words > (total - at) / 2) return failAt(at, QStringLiteral("runs past the end of the file"));
            if (function == kEof) break;
            // The parameters are the words after that header, words - 3 of them.
            if (!record(function, Words(data + at + 6, words - 3), at)) return false;
            at += 2 * words;
        }
        return true;
    }

    void add(quint16 function, std::initializer_list<qint32> ints, qint32 ref = -1) {
        // The op records where its values start in ints, then the values are appended there.
        pic_->ops.push_back({function, quint32(pic_->ints.size()), quint32(ints.size()), ref});
        pic_->ints.insert(pic_->ints.end(), ints);
    }

    // Freed slots are reused lowest first, as the set is ordered, then new slots are added up to
    // the table size; one more object than that refuses the file.
    bool createObject(Object object, qsizetype offset) {
        int slot;
        if (!free_.empty()) {
            slot = *free_.begin();
            free_.erase(free_.begin());
        } else if (int(slots_.size()) < tableSize_) {
            slot = int(slots_.size());
            slots_.push_back(-1);
        } else {
            return failAt(offset, QStringLiteral("makes more objects than the header's %1").arg(tableSize_));
        }
        // The slot maps to the object's index in the picture's object list, which only grows.
        slots_[slot] = int(pic_->objects.size());
        pic_->objects.push_back(std::move(object));
        return true;
    }

    // The object in a table slot, or -1 when the slot is outside the table or empty.
    int objectAt(int slot) const { return slot >= 0 && slot < int(slots_.size()) ? slots_[slot] : -1; }

    bool font(const Words& w, qsizetype offset) {
        // After the height, width, escapement, orientation and weight: the italic, underline, strike-out
        // and character set bytes, three more, then the pitch and family and the face's 32 bytes.
        const uchar* b = w.bytes(5);
        // Only character heights, given below 0, are read; a height of 0 or above is refused.
        if (w.s(0) >= 0) return failAt(offset, QStringLiteral("sizes a font other than by its characters"));
        if (w.s(1) != 0 || w.s(2) != 0)
            return failAt(offset, QStringLiteral("asks for a font of a set width or turned"));
        if (b[0] || b[1] || b[2])
            return failAt(offset, QStringLiteral("asks for an italic, underlined or struck-out font"));
        if (b[3] != kAnsiCharset)
            return failAt(offset, QStringLiteral("asks for character set %1, not ANSI").arg(int(b[3])));
        // The high four bits of the pitch-and-family byte are the family, the low two bits the
        // pitch.
        const int family = b[7] & 0xF0;
        if ((b[7] & 3) == kFixedPitch || (family != 0 && family != kFamilySwiss))
            return failAt(offset, QStringLiteral("asks for pitch and family %1").arg(hex(b[7])));
        // The face name is at most 32 bytes and stops at its first zero byte or at the record's
        // end.
        const qsizetype faceBytes = std::min<qsizetype>(32, w.bytesFrom(9));
        const uchar* face = w.bytes(9);
        const qsizetype length = std::find(face, face + faceBytes, 0) - face;
        return createObject(
            FontDef{w.s(0), w.s(4), family == kFamilySwiss,
                    QString::fromLatin1(reinterpret_cast<const char*>(face), length).trimmed()},
            offset);
    }

    // Reads one record into the play list; false (with the reason) when the file is refused.
    bool record(quint16 function, const Words& w, qsizetype offset) {
        // A kind not in kRecords is refused rather than skipped, so no picture is drawn with
        // records left out.
        const auto* kind = std::find_if(std::begin(kRecords), std::end(kRecords),
                                        [&](const auto& k) { return k.first == function; });
        if (kind == std::end(kRecords))
            return failAt(offset, QStringLiteral("is of a kind not read (function %1)").arg(hex(function)));
        // Each kind must carry at least the words kRecords lists; Words would read missing ones as
        // 0, but a short record is refused here.
        if (w.size() < kind->second) return failAt(offset, QStringLiteral("is too short for its kind"));

        switch (function) {
            case kSetMapMode:  // the picture plays in MM_ANISOTROPIC from the start
                if (w.u(0) != kMmAnisotropic)
                    return failAt(
                        offset, QStringLiteral("sets mapping mode %1, not MM_ANISOTROPIC").arg(int(w.u(0))));
                // Accepted records that change nothing in play add no op.
                break;
            case kSetBkMode:
                if (w.u(0) != kTransparent && w.u(0) != kOpaque)
                    return failAt(offset, QStringLiteral("sets background mode %1").arg(w.u(0)));
                add(function, {w.u(0)});
                break;
            case kSetTextAlign:  // TA_TOP | TA_LEFT is the default
                if (w.u(0) != 0)
                    return failAt(
                        offset,
                        QStringLiteral("sets text alignment %1, not TA_TOP | TA_LEFT").arg(hex(w.u(0))));
                break;
            case kSetTextColor:
                add(function, {qint32(w.colour(0))});
                break;
            case kSetWindowExt:
                if (w.s(0) == 0 || w.s(1) == 0) return failAt(offset, QStringLiteral("sets an empty window"));
                // The record gives y then x; the op is stored x first, as Player reads it.
                add(function, {w.s(1), w.s(0)});
                break;
            case kSetWindowOrg:
            case kMoveTo:
            case kLineTo:
                add(function, {w.s(1), w.s(0)});
                break;

            case kCreatePenIndirect:
                if (w.u(0) != kPsSolid && w.u(0) != kPsNull)
                    return failAt(offset, QStringLiteral("makes a pen of style %1").arg(hex(w.u(0))));
                // Word 1 is the pen's width (the x of a point whose y, word 2, is not read), and
                // words 3 and 4 are its colour.
                return createObject(PenDef{w.u(0) == kPsSolid, w.s(1), QColor(w.colour(3))}, offset);
            case kCreateBrushIndirect:
                if (w.u(0) != kBsSolid && w.u(0) != kBsNull)
                    return failAt(offset, QStringLiteral("makes a brush of style %1").arg(w.u(0)));
                // Word 0 is the style and words 1 and 2 the colour; the hatch word is not read.
                return createObject(BrushDef{w.u(0) == kBsSolid, QColor(w.colour(1))}, offset);
            case kCreateFontIndirect:
                return font(w, offset);
            case kSelectObject: {
                // The record names a table slot; the op keeps the object index, so a later delete
                // and reuse of that slot does not change what this op selects.
                const int object = objectAt(w.u(0));
                if (object < 0) return failAt(offset, QStringLiteral("selects an object that is not there"));
                // The flag follows file order and is never cleared, so it records only that some
                // font was selected earlier.
                if (std::holds_alternative<FontDef>(pic_->objects[object])) fontChosen_ = true;
                add(function, {}, object);
                break;
            }
            case kDeleteObject: {
                const int slot = w.u(0);
                if (objectAt(slot) < 0)
                    return failAt(offset, QStringLiteral("deletes an object that is not there"));
                // Only the slot is freed; the object stays in the list, so an op that selected it
                // still plays it.
                slots_[slot] = -1;
                free_.insert(slot);
                break;
            }

            case kRectangle:
            case kEllipse:
                // The record lists bottom, right, top, left; the op stores left, top, right,
                // bottom.
                add(function, {w.s(3), w.s(2), w.s(1), w.s(0)});
                break;
            case kRoundRect:
                // RoundRect puts the corner's height and width before the box; the op stores the
                // box, then the width, then the height.
                add(function, {w.s(5), w.s(4), w.s(3), w.s(2), w.s(1), w.s(0)});
                break;
            case kPolygon: {
                const int points = w.s(0);
                // A polygon of n points needs 1 + 2n words: 3 points need 7. A count of 0 adds an
                // op with no values, which plays as nothing.
                if (points < 0 || 1 + 2 * qint64(points) > w.size())
                    return failAt(offset, QStringLiteral("holds fewer points than it says"));
                pic_->ops.push_back({function, quint32(pic_->ints.size()), quint32(2 * points), -1});
                for (int i = 0; i < 2 * points; ++i) pic_->ints.push_back(w.s(1 + i));
                break;
            }

            case kExtTextOut: {
                // y, x, the length in bytes and the options, the text (padded to a word), then a width for
                // each character.
                const int length = w.s(2);
                // The string is padded to whole words: 5 bytes take 3 words.
                const qint64 stringWords = (qint64(length) + 1) / 2;
                if (length < 0 || 4 + stringWords > w.size())
                    return failAt(offset, QStringLiteral("holds fewer characters than it says"));
                // Only options of 0 are read, so no clipping or opaquing rectangle follows the
                // length.
                if (w.u(3) != 0)
                    return failAt(offset, QStringLiteral("has text options %1").arg(hex(w.u(3))));
                // One width word must follow for each byte of text: 5 characters need 4 + 3 + 5 =
                // 12 words.
                if (w.size() - 4 - stringWords < length)
                    return failAt(offset, QStringLiteral("does not give every character's width"));
                if (!fontChosen_) return failAt(offset, QStringLiteral("draws text before choosing a font"));
                // The state is reset, so bytes left over from one text do not carry into the next.
                decoder_.resetState();
                pic_->texts.push_back(decoder_.decode(QByteArrayView(w.bytes(4), length)));
                // The op holds x, y, then one width for each byte, and ref indexes the decoded
                // text.
                pic_->ops.push_back({function, quint32(pic_->ints.size()), quint32(2 + length),
                                     qint32(pic_->texts.size() - 1)});
                pic_->ints.insert(pic_->ints.end(), {w.s(1), w.s(0)});
                for (int i = 0; i < length; ++i) pic_->ints.push_back(w.s(4 + stringWords + i));
                break;
            }
            default:
                break;
        }
        return true;
    }

    const QByteArray& bytes_;
    Picture* pic_ = nullptr;
    QString error_;

    int tableSize_ = 0;
    std::vector<int> slots_;  // object table: index into objects, -1 when free
    std::set<int> free_;      // free slots below slots_.size()
    bool fontChosen_ = false;
    QStringDecoder decoder_{"windows-1252"};  // ANSI_CHARSET
};

// Plays the parsed records onto a painter whose origin is the picture's top-left pixel. The window maps
// onto the picture's own pixels, as MM_ANISOTROPIC maps it onto the viewport.
class Player {
  public:
    // The window starts as the placeable header's frame, and SetWindowOrg and SetWindowExt records
    // replace it as they play.
    Player(const Picture& pic, QPainter& painter)
        : pic_(pic), p_(painter), origin_(pic.frameOrigin), extent_(pic.frameExtent) {}

    void run() {
        for (const Op& op : pic_.ops) play(op);
    }

  private:
    // Values past the op's count read 0.
    qint32 at(const Op& op, quint32 i) const { return i < op.count ? pic_.ints[op.first + i] : 0; }
    // Pixels per logical unit: a window 1440 wide shown on 96 pixels gives 1/15, and a negative
    // extent gives a negative scale, which flips that axis.
    QPointF scale() const { return {pic_.size.width() / extent_.x(), pic_.size.height() / extent_.y()}; }
    QPointF map(double x, double y) const {
        const QPointF s = scale();
        return {std::clamp((x - origin_.x()) * s.x(), -kCoordinateLimit, kCoordinateLimit),
                std::clamp((y - origin_.y()) * s.y(), -kCoordinateLimit, kCoordinateLimit)};
    }
    // A device point's pixel centre, where lines run.
    static QPointF centre(QPointF p) { return p + QPointF(0.5, 0.5); }

    void play(const Op& op) {
        switch (op.function) {
            case kSetWindowOrg:
                origin_ = QPointF(at(op, 0), at(op, 1));
                break;
            case kSetWindowExt:
                extent_ = QPointF(at(op, 0), at(op, 1));
                break;
            case kSetBkMode:
                opaque_ = at(op, 0) == kOpaque;
                break;
            case kSetTextColor:
                textColour_ = QColor(QRgb(at(op, 0)));
                break;
            case kSelectObject: {
                // ref is an object index that the parser checked, never a slot.
                const Object& object = pic_.objects[op.ref];
                if (const auto* pen = std::get_if<PenDef>(&object)) pen_ = *pen;
                if (const auto* brush = std::get_if<BrushDef>(&object)) brush_ = *brush;
                // A font is kept only by its index; realisedFont builds the QFont when text is
                // drawn.
                if (std::holds_alternative<FontDef>(object)) fontIndex_ = op.ref;
                break;
            }
            case kMoveTo:
                position_ = QPointF(at(op, 0), at(op, 1));
                break;
            case kLineTo: {
                const QPointF to(at(op, 0), at(op, 1));
                // Lines run from the current position, which moves to the end point after each
                // line.
                QPainterPath path(centre(map(position_.x(), position_.y())));
                path.lineTo(centre(map(to.x(), to.y())));
                stroke(path);
                position_ = to;
                break;
            }
            case kPolygon:
                polygon(op);
                break;
            case kRectangle:
            case kEllipse:
            case kRoundRect:
                boxShape(op);
                break;
            case kExtTextOut:
                text(op);
                break;
            default:
                break;
        }
    }

    // --- Pens and brushes

    void stroke(const QPainterPath& path) {
        if (!pen_.visible) return;
        // A pen of width 0, or one that maps to a pixel or less, is one pixel wide. Qt strokes pens of one
        // pixel with its hairline stroker, which leaves the corners of outlines a quarter short; a hair
        // more goes through the full stroker and joins them.
        const double width = std::clamp(std::abs(pen_.width * scale().x()), 1.0, kMaxPenWidth);
        // Only the x scale sizes the pen: a width of 30 units at 1/15 is 2 pixels, and one of 10
        // maps to 0.67 and is clamped up to 1, which counts as thin.
        const bool thin = width <= 1.0;
        QPen pen(pen_.colour, thin ? kThinPen : width);
        pen.setCapStyle(thin ? Qt::FlatCap : Qt::RoundCap);
        pen.setJoinStyle(thin ? Qt::MiterJoin : Qt::RoundJoin);
        p_.strokePath(path, pen);
    }

    void fill(const QPainterPath& path) {
        if (brush_.visible) p_.fillPath(path, brush_.colour);
    }

    // --- Shapes

    // Filled by the alternate rule, the default.
    void polygon(const Op& op) {
        // The values are x, y pairs.
        const quint32 points = op.count / 2;
        if (points == 0) return;
        QPainterPath area, outline;
        for (quint32 i = 0; i < points; ++i) {
            const QPointF p = map(at(op, 2 * i), at(op, 2 * i + 1));
            if (i == 0) {
                area.moveTo(p);
                // The fill follows the mapped points and the outline the pixel centres, as lines
                // do.
                outline.moveTo(centre(p));
            } else {
                area.lineTo(p);
                outline.lineTo(centre(p));
            }
        }
        // Closed, so the last point joins the first; filled before it is stroked, so the pen lies
        // on top.
        area.closeSubpath();
        outline.closeSubpath();
        fill(area);
        stroke(outline);
    }

    void boxShape(const Op& op) {
        // Normalised, so corners given in either order, or flipped by a negative scale, make the
        // same box.
        const QRectF box = QRectF(map(at(op, 0), at(op, 1)), map(at(op, 2), at(op, 3))).normalized();
        if (box.width() <= 0 || box.height() <= 0) return;
        // The fill covers the box's left and top edges but not its right and bottom ones; the pen runs
        // through the pixel centres just inside it.
        QRectF line = box.adjusted(0.5, 0.5, -0.5, -0.5);
        // A box under one pixel across has its outline shrunk to a point at its centre.
        if (line.width() < 0 || line.height() < 0) line = QRectF(box.center(), QSizeF(0, 0));
        QPainterPath area, outline;
        if (op.function == kRectangle) {
            area.addRect(box);
            outline.addRect(line);
        } else if (op.function == kEllipse) {
            area.addEllipse(box);
            outline.addEllipse(line);
        } else {
            const QPointF s = scale();
            // The record gives the corner ellipse's width and height, and QPainterPath takes
            // radii, hence the halves: a width of 30 units at scale 1/15 is 2 pixels, radius 1.
            const double rx = std::abs(at(op, 4) * s.x()) / 2, ry = std::abs(at(op, 5) * s.y()) / 2;
            area.addRoundedRect(box, rx, ry);
            outline.addRoundedRect(line, rx, ry);
        }
        fill(area);
        stroke(outline);
    }

    // --- Text

    struct RealisedFont {
        int index = -1;
        double scale = 0;
        QFont font;
        double ascent = 0, descent = 0;
    };

    // The selected font at the current mapping, remade only when one of them changes.
    const RealisedFont& realisedFont() {
        const double s = scale().y();
        // The font is remade when the selected font or the vertical scale changes, since only the
        // y scale sizes it.
        if (font_.index == fontIndex_ && font_.scale == s) return font_;
        const FontDef& def = std::get<FontDef>(pic_.objects[fontIndex_]);
        QFont font(def.face.isEmpty() ? QStringLiteral("Arial") : def.face);
        if (def.sans) font.setStyleHint(QFont::SansSerif);
        // Weights of 0 or less become 400; others are clamped into 1 to 1000 and passed as the
        // QFont weight, which uses that scale.
        font.setWeight(QFont::Weight(def.weight <= 0 ? 400 : std::clamp(def.weight, 1, 1000)));
        font.setKerning(false);
        // A height of -16 at a y scale of 1.5 gives 24 pixels; the magnitude is taken, so a
        // flipped axis does not matter.
        font.setPixelSize(std::clamp(qRound(std::abs(def.height * s)), 1, kMaxFontPixels));
        // Measured on the painter's device, so the ascent and descent match what is drawn there.
        const QFontMetricsF metrics(font, p_.device());
        font_ = {fontIndex_, s, font, metrics.ascent(), metrics.descent()};
        return font_;
    }

    // Each character at the width the record gives the one before, the top of its cell at the point.
    void text(const Op& op) {
        const QString& text = pic_.texts[op.ref];
        const RealisedFont& f = realisedFont();
        const double xScale = std::abs(scale().x());
        // starts holds each character's offset in pixels from the text's point, and width ends as
        // the sum: widths 10 and 12 at scale 0.5 give starts 0 and 5 and width 11.
        std::vector<double> starts(text.size());
        double width = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            starts[i] = width;
            // The magnitude of the scale is used, so on a flipped x axis the text still runs left
            // to right.
            width += at(op, 2 + quint32(i)) * xScale;
        }
        p_.save();
        p_.translate(map(at(op, 0), at(op, 1)));
        // On an opaque background, the default, the text's cells are first filled with the background
        // colour, white.
        if (opaque_) p_.fillRect(QRectF(0, 0, width, f.ascent + f.descent), Qt::white);
        p_.setFont(f.font);
        p_.setPen(textColour_);
        // drawOverstruck may run this more than once, once for each overstrike copy of bold
        // Tahoma; each character sits on its baseline, ascent below the cell's top.
        drawOverstruck(p_, f.font, [&] {
            for (qsizetype i = 0; i < text.size(); ++i)
                p_.drawText(QPointF(starts[i], f.ascent), QString(text[i]));
        });
        p_.restore();
    }

    const Picture& pic_;
    QPainter& p_;
    QPointF origin_, extent_;  // the window
    PenDef pen_;
    BrushDef brush_;
    int fontIndex_ = -1;
    QColor textColour_ = Qt::black;
    bool opaque_ = true;
    QPointF position_;  // current position, logical
    // Its index and scale start at -1 and 0, which no realised font has, since the scale is never
    // 0, so the first text always builds one.
    RealisedFont font_;
};

}  // namespace

}  // namespace wmf

// On failure error holds the parser's reason; on success it is cleared.
std::optional<Metafile> Metafile::parse(const QByteArray& bytes, QString* error) {
    std::shared_ptr<wmf::Picture> picture = wmf::Parser(bytes).run(error);
    if (!picture) return std::nullopt;
    return Metafile(std::move(picture));
}

std::optional<Metafile> Metafile::load(const QString& path, QString* error) {
    QFile file(path);
    // An empty path is refused with the same message as a file that cannot be opened.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot read %1").arg(path);
        return std::nullopt;
    }
    // The size is checked before readAll, so an oversized file is never loaded into memory.
    if (file.size() > wmf::kMaxFileBytes) {
        if (error) *error = QStringLiteral("%1 is too large for a metafile").arg(path);
        return std::nullopt;
    }
    return parse(file.readAll(), error);
}

QSize Metafile::size() const {
    return d_->size;
}

void Metafile::draw(QPainter& painter, QPointF at) const {
    painter.save();
    painter.translate(at);
    // Clipped to the picture's pixels, so coordinates clamped far outside it draw nothing;
    // IntersectClip keeps any clip the caller had set.
    painter.setClipRect(QRect(QPoint(0, 0), d_->size), Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Player fills text cells itself when the background is opaque, so the painter's own
    // background mode is turned off.
    painter.setBackgroundMode(Qt::TransparentMode);
    // Player takes the painter's origin as the picture's top-left pixel, which the translate above
    // makes so.
    wmf::Player(*d_, painter).run();
    painter.restore();
}

QImage Metafile::toImage() const {
    QImage image(d_->size, QImage::Format_ARGB32_Premultiplied);
    // If the image cannot be allocated, the null image is returned unpainted.
    if (image.isNull()) return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    draw(painter);
    return image;
}

}  // namespace bt
