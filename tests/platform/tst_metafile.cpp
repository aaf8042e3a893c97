#include <QFile>
#include <QPainter>
#include <QTest>
#include <QtEndian>

#include "metafile.h"

using namespace bt;

namespace {

// Record functions, as the files store them, and the values their words take.
constexpr quint16 kSetTextAlign = 0x012E, kSetTextColor = 0x0209, kPolygon = 0x0324, kEllipse = 0x0418,
                  kRectangle = 0x041B, kRoundRect = 0x061C, kExtTextOut = 0x0A32;
constexpr int kPsSolid = 0, kPsNull = 5, kBsSolid = 0, kBsNull = 1, kTransparent = 1;
using enum Qt::GlobalColor;  // red is 255, 0, 0 and so on; transparent is clear black

const auto word = [](int v) { return QByteArray(1, char(v)) + char(v >> 8); };
const auto dword = [](quint32 v) { return word(int(v)) + word(int(v >> 16)); };
QByteArray words(const QList<int>& list) {
    QByteArray out;
    for (int v : list) out += word(v);
    return out;
}

// Writes placeable metafiles record by record. record() takes the words in the order the file stores them;
// the other helpers take points as x before y and boxes as left, top, right, bottom. The placeable header's
// box is left, top, right, bottom and units per inch.
class Wmf {
  public:
    explicit Wmf(const QList<int>& placeable, int objects = 16) : box_(placeable), objects_(objects) {}
    Wmf& raw(quint16 function, QByteArray p) {
        p += QByteArray(p.size() % 2, '\0');
        records_ += dword(quint32(3 + p.size() / 2)) + word(function) + p;
        // Objects take the slots in order while nothing is deleted: fill() and line() select them so.
        if (function == 0x02FA || function == 0x02FB || function == 0x02FC) last_ = made_++;
        return *this;
    }
    Wmf& record(quint16 function, const QList<int>& w) { return raw(function, words(w)); }
    Wmf& windowOrg(int x, int y) { return record(0x020B, {y, x}); }
    Wmf& windowExt(int x, int y) { return record(0x020C, {y, x}); }
    Wmf& moveTo(int x, int y) { return record(0x0214, {y, x}); }
    Wmf& lineTo(int x, int y) { return record(0x0213, {y, x}); }
    Wmf& line(int style, int w, QColor c) {
        return record(0x02FA, {style, w, 0, rg(c), c.blue()}).select(last_);
    }
    Wmf& noPen() { return line(kPsNull, 0, black); }
    Wmf& brush(int style, QColor c) { return record(0x02FC, {style, rg(c), c.blue(), 0}); }
    Wmf& fill(QColor c) { return brush(kBsSolid, c).select(last_); }
    // A font as the pages make it (bold Liberation Sans, FF_SWISS), with one of its nine words changed.
    Wmf& font(int height, int changed = 0, int value = 0) {
        QList<int> w{height, 0, 0, 0, 700, 0, 0, 0, 0x2200};
        if (changed) w[changed] = value;
        return raw(0x02FB, words(w) + QByteArray("Liberation Sans").leftJustified(32, '\0'));
    }
    Wmf& select(int index) { return record(0x012D, {index}); }
    Wmf& remove(int index) { return record(0x01F0, {index}); }
    Wmf& box(quint16 function, int l, int t, int r, int b) { return record(function, {b, r, t, l}); }
    Wmf& rect(int l, int t, int r, int b) { return box(kRectangle, l, t, r, b); }
    // EXTTEXTOUT without options, each character `advance` wide.
    Wmf& text(int x, int y, const QByteArray& s, int advance = 22) {
        return raw(kExtTextOut, words({y, x, int(s.size()), 0}) + s + QByteArray(s.size() % 2, '\0') +
                                    words(QList<int>(s.size(), advance)));
    }
    operator QByteArray() const {
        QByteArray out = dword(0x9AC6CDD7) + word(0) + words(box_) + dword(0),
                   body = records_ + dword(3) + word(0);
        quint16 sum = 0;
        for (int i = 0; i < 10; ++i) sum ^= qFromLittleEndian<quint16>(out.constData() + 2 * i);
        return out + word(sum) + words({1, 9, 0x0300}) + dword(quint32(9 + body.size() / 2)) +
               words({objects_, 0, 0, 0}) + body;
    }
    static int rg(QColor c) { return c.red() | c.green() << 8; }

  private:
    QList<int> box_;
    int objects_;
    QByteArray records_;
    int made_ = 0, last_ = -1;
};
const auto px = [](int w = 100, int h = 0) { return Wmf({0, 0, w, h ? h : w, 96}); };  // units are pixels

// What an area of the picture must show: every pixel, some pixel or no pixel near a colour.
struct Probe {
    enum Kind { All, Some, None } kind;
    QRect area;
    QColor colour;
};
const auto all = [](QRect area, QColor c) { return Probe{Probe::All, area, c}; };
const auto at = [](int x, int y, QColor c) { return Probe{Probe::All, {x, y, 1, 1}, c}; };
const auto clear = [](int x, int y) { return at(x, y, transparent); };
const auto some = [](QRect area, QColor c) { return Probe{Probe::Some, area, c}; };
const auto none = [](QRect area, QColor c) { return Probe{Probe::None, area, c}; };
bool holds(const QImage& image, const Probe& p) {
    const QRect area = p.area & image.rect();
    int n = 0, tolerance = p.kind == Probe::All ? 16 : 40;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor a = image.pixelColor(x, y), c = p.colour;
            n += std::max({std::abs(a.red() - c.red()), std::abs(a.green() - c.green()),
                           std::abs(a.blue() - c.blue()), std::abs(a.alpha() - c.alpha())}) <= tolerance;
        }
    }
    if (p.kind == Probe::All) return n == area.width() * area.height() && n > 0;
    return (n > 0) == (p.kind == Probe::Some);
}
void row(const char* name, const QByteArray& file, const QList<Probe>& probes, QSize size = {}) {
    QTest::newRow(name) << file << probes << size;
}

}  // namespace
Q_DECLARE_METATYPE(Probe)

class TestMetafile : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // What the teacher pages draw, drawn as Windows draws it.
    void drawing_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<Probe>>("probes");
        QTest::addColumn<QSize>("size");
        row("rectangle: left and top edges in", px().noPen().fill(red).rect(10, 10, 50, 40),
            {all({10, 10, 40, 30}, red), clear(50, 20), clear(20, 40), clear(9, 20), clear(20, 9)});
        row("default pen: a pixel inside the box; default brush: white", px().rect(10, 10, 50, 40),
            {all({10, 10, 40, 1}, black), all({49, 10, 1, 30}, black), all({11, 11, 38, 28}, white)});
        row("wide pen on the edge; hollow brush",
            px().line(0, 10, red).brush(kBsNull, black).select(1).rect(20, 20, 80, 80),
            {at(16, 50, red), at(24, 50, red), clear(12, 50), clear(50, 50)});
        row("ellipse", px().noPen().fill(blue).box(kEllipse, 10, 10, 90, 60),
            {all({30, 25, 40, 20}, blue), clear(12, 12), clear(87, 57), at(11, 35, blue), at(88, 35, blue)});
        row("rounded rectangle", px().noPen().fill(green).record(kRoundRect, {30, 30, 90, 90, 10, 10}),
            {clear(11, 11), at(50, 11, green), at(11, 50, green), clear(88, 88)});
        row("polygon", px().line(0, 0, black).fill(red).record(kPolygon, {4, 10, 10, 50, 10, 50, 50, 10, 90}),
            {all({10, 10, 41, 1}, black), all({50, 10, 1, 41}, black), at(30, 30, red), clear(40, 70)});
        row("lines: through their points, not filled",
            px().line(0, 3, red).fill(blue).moveTo(10, 50).lineTo(90, 50).lineTo(90, 90),
            {all({20, 50, 60, 1}, red), at(90, 70, red), clear(50, 45), clear(5, 50), clear(20, 70),
             none({0, 0, 100, 100}, blue)});
        const Wmf reused = px(40).noPen().fill(red).fill(green).remove(2).brush(kBsSolid, blue).select(2);
        row("a deleted slot is made again", Wmf(reused).rect(10, 10, 30, 30), {all({10, 10, 20, 20}, blue)});
        // Red filling a box in logical units: the placeable header's, then a window set inside it.
        row("placeable box", Wmf({-500, 1000, 500, 2000, 960}).noPen().fill(red).rect(-300, 1200, 200, 1500),
            {all({21, 21, 48, 28}, red), clear(18, 35), clear(72, 35), clear(45, 18), clear(45, 52)},
            {100, 100});
        const Wmf window = px().record(0x0103, {8}).windowOrg(100, 100).windowExt(200, 400).noPen().fill(red);
        row("window", Wmf(window).rect(120, 140, 220, 340),
            {all({11, 11, 48, 48}, red), clear(8, 35), clear(62, 35), clear(35, 8), clear(35, 62)});
        // "HHH" 30 pixels high with the top of its cell at (100, 50) of a 200 x 100 picture.
        const auto base = [] { return px(200, 100).record(0x0102, {kTransparent}).font(-30).select(0); };
        const QRect left(0, 0, 100, 100), right(101, 0, 99, 100);
        row("text by the top left of its cell, in its colour; transparent background",
            base().record(kSetTextColor, {255, 0}).text(100, 50, "HHH"),
            {some(right, red), none(left, red), none({0, 0, 200, 54}, red), none(right, white),
             none(right, black)});
        row("opaque background, the default: white cells",
            px(200, 100).font(-30).select(0).text(100, 50, "HHH"),
            {at(101, 51, white), some(right, black), none(left, white)});
        row("character widths", base().record(kExtTextOut, {50, 10, 2, 0, 0x4848, 100, 30}),
            {some({10, 50, 30, 50}, black), none({40, 0, 68, 100}, black), some({110, 50, 30, 50}, black)});
        // Read as Latin-1 it would be a control character, drawn as a box down to the baseline.
        row("Windows-1252: 0x93 is a quotation mark", base().text(100, 10, "\x93"),
            {some({100, 10, 40, 15}, black), none({0, 26, 200, 74}, black)});
        // A capital H 40 pixels high, its cell's top at y 10: Liberation Sans' capitals run from 0.19 to 0.91
        // of the height.
        row("character height, following the window",
            px().windowExt(200, 200).font(-80).select(0).text(40, 20, "H"),
            {none({0, 0, 100, 16}, black), some({0, 18, 100, 2}, black), some({0, 44, 100, 2}, black),
             none({0, 48, 100, 52}, black)});
        // A teacher page as the program ships it: text, lines, bars, dots and arrows.
        QFile page(QStringLiteral(BRAMBLETON_SOURCE_CONTENT "/wmf/key nutrition.wmf"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        row("a teacher page: yellow title, white text on blue bars", page.readAll(),
            {some({0, 0, 696, 40}, yellow), some({0, 60, 696, 460}, white),
             some({0, 60, 696, 460}, QColor(49, 135, 214))},
            {696, 520});
    }
    void drawing() {
        QFETCH(QByteArray, file);
        QFETCH(QList<Probe>, probes);
        QFETCH(QSize, size);
        QString error;
        const std::optional<Metafile> m = Metafile::parse(file, &error);
        QVERIFY2(m && error.isEmpty(), qPrintable(error));
        if (size.isValid()) QCOMPARE(m->size(), size);
        const QImage image = m->toImage();
        for (int i = 0; i < probes.size(); ++i) QVERIFY2(holds(image, probes[i]), QByteArray::number(i));
    }

    // At its own size from the point given, clipped to it, scaled with the painter, whose state survives.
    void drawsWhereAsked() {
        QImage image(60, 60, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(blue);
        painter.scale(2, 2);
        Metafile::parse(px(20).noPen().fill(red).rect(0, 0, 40, 40))->draw(painter, QPointF(5, 5));
        painter.drawPoint(1, 1);
        painter.end();
        for (Probe p : {all({10, 10, 40, 40}, red), clear(9, 30), clear(50, 30), at(2, 2, blue)})
            QVERIFY(holds(image, p));
    }

    // Files that cannot be trusted, and records and values the pages never use: refused, and why.
    void refused_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        const QByteArray good = px(10).rect(1, 1, 5, 5);
        const auto patched = [&](int at, QByteArray b) { return QByteArray(good).replace(at, b.size(), b); };
        const auto with = [](quint16 f, const QList<int>& w) { return QByteArray(px(10).record(f, w)); };
        const auto framed = [](const QList<int>& box) { return QByteArray(Wmf(box).rect(1, 1, 5, 5)); };
        const auto font = [](int h, int i = 0, int v = 0) { return QByteArray(px(10).font(h, i, v)); };
        const auto refuse = [](const char* name, const QByteArray& file, const char* reason) {
            QTest::newRow(name) << file << QString::fromLatin1(reason);
        };
        refuse("no placeable header", good.mid(22), "not a Windows metafile with a placeable header");
        refuse("cut inside the placeable header", good.left(20), "placeable header is cut short");
        refuse("wrong checksum", patched(20, word(0x1234)), "checksum is wrong");
        refuse("no units per inch", framed({0, 0, 10, 10, 0}), "no units per inch");
        refuse("empty frame", framed({0, 0, 0, 10, 96}), "frame is empty");
        refuse("over 16 megapixels", framed({0, 0, 30000, 30000, 96}), "too large (30000 x 30000 pixels)");
        refuse("cut inside the header", good.left(30), "not a Windows metafile");
        refuse("unknown version", patched(26, word(0x0200)), "not a Windows metafile");
        refuse("file size below the header", patched(28, dword(4)), "file size is too small");
        refuse("file shorter than its header says", patched(28, dword(100)), "shorter than its header says");
        refuse("record shorter than its own header", patched(40, dword(2)), "at byte 40 is shorter than");
        refuse("record of four billion words", patched(40, dword(0xFFFFFFFF)), "runs past the end");
        refuse("rectangle without its corners", with(kRectangle, {1, 2}), "too short for its kind");
        refuse("polygon of more points than it holds", with(kPolygon, {32767, 1, 1, 5, 5}), "fewer points");
        refuse("text longer than its record", with(kExtTextOut, {1, 1, 300, 0, 0x4141}), "fewer characters");
        refuse("text without widths", with(kExtTextOut, {1, 1, 2, 0, 0x4141}), "every character's width");
        refuse("text before a font", px(10).text(1, 1, "A"), "before choosing a font");
        refuse("more objects than the header says", Wmf({0, 0, 9, 9, 96}, 1).fill(red).fill(blue),
               "header's 1");
        refuse("selecting what is not there", with(0x012D, {3}), "selects an object that is not there");
        refuse("deleting what is not there", with(0x01F0, {0}), "deletes an object that is not there");
        refuse("empty window", px(10).windowExt(0, 10), "empty window");
        refuse("SAVEDC", with(0x001E, {}), "is of a kind not read (function 0x001e)");
        refuse("MM_LOMETRIC", with(0x0103, {2}), "mapping mode 2, not MM_ANISOTROPIC");
        refuse("background mode 3", with(0x0102, {3}), "background mode 3");
        refuse("TA_BASELINE", with(kSetTextAlign, {24}), "text alignment 0x0018");
        refuse("dashed pen", px(10).line(1, 0, red), "pen of style 0x0001");
        refuse("hatched brush", px(10).brush(2, red), "brush of style 2");
        refuse("ETO_OPAQUE", with(kExtTextOut, {1, 1, 1, 2, 1, 1, 9, 9, 0x41, 5}), "text options 0x0002");
        refuse("font by its cell height", font(30), "other than by its characters");
        refuse("turned font", font(-30, 2, 900), "set width or turned");
        refuse("italic font", font(-30, 5, 1), "italic, underlined or struck-out");
        refuse("Shift-JIS font", font(-30, 6, 128 << 8), "character set 128, not ANSI");
        refuse("fixed-pitch font", font(-30, 8, 0x3100), "pitch and family 0x0031");
    }
    void refused() {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        QString error;
        QVERIFY(!Metafile::parse(file, &error));
        QVERIFY2(error.contains(reason), qPrintable(error));
    }
};

QTEST_MAIN(TestMetafile)
#include "tst_metafile.moc"
