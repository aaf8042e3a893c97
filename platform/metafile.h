#pragma once
// The teacher pages' Windows metafiles (.wmf), as tools/pages/make_pages.py writes them, drawn with QPainter.
//
// Size. A picture's own size is in pixels at 96 dpi: its placeable header's bounding box at the header's
// units per inch. The picture plays as a program plays a metafile into a rectangle: in MM_ANISOTROPIC, with
// that box as its window and the picture's own pixels as its viewport, and the file may then set the
// window's origin and extent. Nothing is drawn outside the picture's own rectangle.
//
// Only what the pages use is read: SETWINDOWORG, SETWINDOWEXT, SETMAPMODE (MM_ANISOTROPIC), SETBKMODE,
// SETTEXTALIGN (TA_TOP | TA_LEFT, the default), SETTEXTCOLOR, CREATEPENINDIRECT (PS_SOLID of any width,
// PS_NULL), CREATEBRUSHINDIRECT (BS_SOLID, BS_NULL), CREATEFONTINDIRECT (upright, of its own width and a
// character height, in ANSI_CHARSET, read as Windows-1252; not italic, underlined or struck out; of no
// family or FF_SWISS, not of fixed pitch), SELECTOBJECT, DELETEOBJECT, MOVETO, LINETO, RECTANGLE,
// ROUNDRECT, ELLIPSE, POLYGON and EXTTEXTOUT (without options, with a width for every character).
//
// Drawing follows Windows: a rectangle, rounded rectangle or ellipse covers its left and top edges but not
// its right and bottom ones, and its pen runs through the pixels just inside it; polygons (filled by the
// alternate rule) and lines are outlined through the pixels their points name. A pen of width 0, or one
// that maps to a pixel or less, is one pixel wide. Text is placed by the top left of its first character's
// cell and each character by the widths the record gives; on an opaque background (the default) its cells
// are first filled with white.
//
// Refused, with a reason: a file that is not a metafile with a placeable header, or whose structure cannot
// be trusted (a wrong checksum or no units per inch in the placeable header, a header that is not nine
// words or of an unknown type or version, a file shorter than its header says, a record of fewer than
// three words or reaching past the end, a record too short for its kind or whose counts of points or
// characters do not fit inside it, an empty frame or window, an own size over 16384 pixels a side or 16
// megapixels in all); a file with any record or value not read; a file that makes more objects than its
// header allows, selects or deletes one that is not there, or draws text before it chooses a font. Files
// over 64 MB are not read.
//
// Parsing decodes every record once, text included, so that drawing only plays them back. Drawing needs a
// QGuiApplication (for fonts); parsing does not. Copies share the parsed picture.

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

class QPainter;

namespace bt {

namespace wmf {
struct Picture;
}

class Metafile {
  public:
    // The picture in the bytes, or nothing (and the reason in *error) when they are refused.
    static std::optional<Metafile> parse(const QByteArray& bytes, QString* error = nullptr);
    // The picture in a file; nothing when the file cannot be read or is refused.
    static std::optional<Metafile> load(const QString& path, QString* error = nullptr);

    // Own size in pixels at 96 dpi; never empty.
    QSize size() const;
    // Draws the picture at its own size with its top-left corner at `at`, in the painter's coordinates
    // (so the painter's transform scales it). The painter's state is left as it was found.
    void draw(QPainter& painter, QPointF at = {}) const;
    // The picture at its own size on a transparent background (ARGB32, premultiplied).
    QImage toImage() const;

  private:
    explicit Metafile(std::shared_ptr<const wmf::Picture> picture) : d_(std::move(picture)) {}
    std::shared_ptr<const wmf::Picture> d_;
};

}  // namespace bt
