#pragma once
// The default printer, as the program's printing routines use it: positions in twips (1440 to the inch)
// from the top-left corner of the printable area; text printed line by line from a current position.
//
// Every operation throws PrinterError when the printer cannot do it (no default printer, a job the
// spooler refuses, a page that cannot be started); a routine that prints catches it and tells the user.

#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

namespace bt {

class Metafile;

struct PrinterError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Printer {
  public:
    virtual ~Printer() = default;

    virtual void setTextColour(int red, int green, int blue) = 0;
    virtual void setFontName(const QString& name) = 0;
    virtual void setFontSize(double points) = 0;
    // Where the next text starts across the line.
    virtual void setCurrentX(double twips) = 0;
    // Prints the text at the current position. With a line end the position goes to the start of the
    // next line (whose height is the current font's; past the page's foot a new page starts); without one
    // it stays just after the text.
    virtual void print(const QString& text, bool lineEnd) = 0;
    // The width of the text in the current font, in twips.
    virtual double textWidth(const QString& text) = 0;
    // The width of lines drawn from here on, in printer pixels.
    virtual void setLineWidth(int pixels) = 0;
    // A straight line in the current text colour and line width.
    virtual void line(double x1, double y1, double x2, double y2) = 0;
    // A metafile page at its own size with its top-left corner at x, y.
    virtual void drawPicture(const Metafile& picture, double x, double y) = 0;
    // Turns the paper to landscape; only before anything else of the job.
    virtual void setLandscape() = 0;
    // Ends the page: what is printed next starts at the top of a new one.
    virtual void newPage() = 0;
    virtual double printableWidth() = 0;
    virtual double printableHeight() = 0;
    // Closes the page and hands the job to the spooler.
    virtual void endDocument() = 0;
};

// Makes the printer for one print job.
using PrinterFactory = std::function<std::unique_ptr<Printer>()>;

}  // namespace bt
