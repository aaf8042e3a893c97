#include "fonts.h"

#include <QCache>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <cmath>

#include "twips.h"

namespace bt {

int registerFonts() {
    static const char* const kFiles[] = {
        "/usr/share/wine/fonts/tahoma.ttf",
        "/usr/share/wine/fonts/tahomabd.ttf",
        "/usr/share/wine/fonts/ms_sans_serif.ttf",
    };
    int added = 0;
    for (const char* file : kFiles) {
        const QString path = QString::fromLatin1(file);
        if (QFileInfo::exists(path) && QFontDatabase::addApplicationFont(path) >= 0) ++added;
    }
    return added;
}

QFont screenFont(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont fittedScreenFont(const QString& family, double points, bool bold, const QString& text, int widthTwips) {
    QFont font = screenFont(family, points, bold);
    while (points > 9 && QFontMetricsF(font).horizontalAdvance(text) > widthTwips / 15.0 - 12) {
        points -= 0.75;
        font = screenFont(family, points, bold);
    }
    return font;
}

namespace {

// A font's size in pixels, whether it was set in pixels or in points.
double pixelsOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
}

}  // namespace

QFont shownFont(const QFont& design) {
    const double scale = displayScale();
    if (scale == 1.0 || design.pixelSize() <= 0) return design;
    QFont font = design;
    double pixels = design.pixelSize();
    if (font.family().compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
        // Tahoma at the size that sets text as wide as the bitmap face does at its design size.
        const QString sample = QStringLiteral("OK Exit Cancel abcdefghijklmnopqrstuvwxyz");
        font.setFamily(QStringLiteral("Tahoma"));
        pixels *=
            QFontMetricsF(design).horizontalAdvance(sample) / QFontMetricsF(font).horizontalAdvance(sample);
    }
    font.setPixelSize(std::max(1, int(std::floor(pixels * scale + 1e-6))));
    return font;
}

double boldOverstrike(const QFont& font) {
    if (!font.bold() || font.family().compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) != 0) return 0;
    return std::max(0.0, pixelsOf(font) / 16);
}

void drawOverstruck(QPainter& painter, const QFont& font, const std::function<void()>& draw) {
    const double width = boldOverstrike(font);
    if (width <= 0) {
        draw();
        return;
    }
    // Three copies, half the width apart: much less than a stem is wide (about a tenth of the size), so
    // together they draw solid strokes. Centred on where the text would be.
    for (int i = 0; i <= 2; ++i) {
        painter.save();
        painter.translate(-width / 2 + width * i / 2, 0);
        draw();
        painter.restore();
    }
}

namespace {

// A glyph larger than the toolkit's cache, drawn once from its outline at a sub-pixel offset, in its
// colour, bold Tahoma's copies included, and kept: at most about 32 MB of them.
struct GlyphImage {
    QImage image;
    QPoint offset;  // from the glyph's whole-pixel origin to the image's top left, in device pixels
};

const GlyphImage& glyphImage(const QRawFont& face, quint32 glyph, QPointF fraction, const QColor& colour,
                             double overstrike) {
    static QCache<QString, GlyphImage> glyphs(32 * 1024);
    const QString key = face.familyName() + QChar(0) + face.styleName() + QChar(0) +
                        QString::number(face.pixelSize()) + QChar(' ') + QString::number(glyph) + QChar(' ') +
                        QString::number(fraction.x()) + QChar(' ') + QString::number(fraction.y()) +
                        QChar(' ') + QString::number(colour.rgba()) + QChar(' ') +
                        QString::number(overstrike);
    if (GlyphImage* found = glyphs.object(key)) return *found;
    QPainterPath outline = face.pathForGlyph(glyph);
    outline.translate(fraction);
    const QRect bounds =
        outline.boundingRect().adjusted(-overstrike / 2 - 1, -1, overstrike / 2 + 1, 1).toAlignedRect();
    auto* drawn = new GlyphImage{
        QImage(bounds.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied), bounds.topLeft()};
    drawn->image.fill(Qt::transparent);
    QPainter p(&drawn->image);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(-bounds.topLeft());
    for (int i = 0; i <= (overstrike > 0 ? 2 : 0); ++i)
        p.fillPath(outline.translated(overstrike > 0 ? -overstrike / 2 + overstrike * i / 2 : 0, 0), colour);
    p.end();
    glyphs.insert(key, drawn, int(drawn->image.sizeInBytes() / 1024) + 1);
    return *glyphs.object(key);
}

// The lines of text laid out in a rectangle as QPainter::drawText(rect, flags, text) lays them out:
// wrapped at the width for Qt::TextWordWrap, aligned by the flags' alignment.
void layOutLines(QTextLayout& layout, const QRectF& rect, int flags) {
    QTextOption option(Qt::Alignment(flags) & Qt::AlignHorizontal_Mask);
    option.setWrapMode((flags & Qt::TextWordWrap) ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const qreal leading = std::max<qreal>(0, QFontMetricsF(layout.font()).leading());
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(rect.width());
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    qreal top = rect.top();
    if (flags & Qt::AlignBottom) top = rect.bottom() + 1 - height;
    if (flags & Qt::AlignVCenter) top = rect.top() + (rect.height() - height) / 2;
    layout.setPosition(QPointF(rect.left(), top));
}

}  // namespace

void drawScreenText(QPainter& painter, const QRect& rect, int flags, const QString& text) {
    const QFont font = painter.font();
    const QTransform& transform = painter.worldTransform();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    if (text.isEmpty() || rect.isEmpty()) return;
    if (pixelsOf(font) * ratio <= 64 || transform.type() > QTransform::TxTranslate) {
        drawOverstruck(painter, font, [&] { painter.drawText(rect, flags, text); });
        return;
    }
    // The whole text is kept as an image too (at most about 96 MB of them), so that a frame draws one image
    // per caption.
    static QCache<QString, QImage> drawn(96 * 1024);
    const QString key = text + QChar(0) + font.key() + QChar(0) +
                        QString::number(painter.pen().color().rgba()) + QChar(' ') + QString::number(flags) +
                        QChar(' ') + QString::number(rect.width()) + QChar('x') +
                        QString::number(rect.height()) + QChar('@') + QString::number(ratio);
    QImage* image = drawn.object(key);
    if (!image) {
        // Laid out in device pixels; each glyph is drawn from its kept image, placed to a quarter pixel.
        QFont device = font;
        device.setPixelSize(std::max(1, int(std::lround(pixelsOf(font) * ratio))));
        QString lines = text;
        lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(lines, device);
        layOutLines(layout, QRectF(QPointF(0, 0), rect.size() * ratio), flags);
        const double overstrike = boldOverstrike(font) * ratio;
        image = new QImage(rect.size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image->fill(Qt::transparent);
        QPainter p(image);
        for (const QGlyphRun& run : layout.glyphRuns()) {
            const QRawFont face = run.rawFont();
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < indexes.size(); ++i) {
                const QPointF at = positions[i] + layout.position();
                // Across, to the half pixel (a glyph this large shows no unevenness finer than that, and
                // each glyph is drawn only twice); down, to the quarter, which is the same for a whole line.
                const QPointF whole(std::floor(at.x()), std::floor(at.y()));
                const QPointF fraction(std::round((at.x() - whole.x()) * 2) / 2,
                                       std::round((at.y() - whole.y()) * 4) / 4);
                const GlyphImage& glyph =
                    glyphImage(face, indexes[i], fraction, painter.pen().color(), overstrike);
                p.drawImage(whole.toPoint() + glyph.offset, glyph.image);
            }
        }
        p.end();
        image->setDevicePixelRatio(ratio);
        drawn.insert(key, image, int(image->sizeInBytes() / 1024) + 1);
    }
    painter.drawImage(rect.topLeft(), *image);
}

}  // namespace bt
