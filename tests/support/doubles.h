#pragma once
// Test doubles of the program's services: sound, read-aloud, message boxes and the printer. The tests and
// the benchmarks build the program with these.

#include <QList>
#include <QStringList>
#include <exception>
#include <optional>
#include <utility>

#include "dialogs.h"
#include "printer.h"
#include "sound.h"
#include "speech.h"

namespace bt {

// Remembers every path it was asked to play, in order.
class RecordingSound final : public Sound {
  public:
    void play(const QString& relativePath) override { played.append(relativePath); }
    QStringList played;
};

// Has a voice unless told otherwise; remembers every list of texts it was asked to say, and the stops.
class RecordingSpeech final : public Speech {
  public:
    bool available() override { return voice; }
    bool prepare() override { return voice; }
    void say(const QStringList& texts) override { said.append(texts); }
    void stop() override { ++stops; }
    bool voice = true;
    QList<QStringList> said;
    int stops = 0;
};

// Records every box shown and answers confirmations and questions from one script (OK or Yes = true); with
// nothing left in the script the answer is Cancel or No.
class ScriptedDialogs final : public Dialogs {
  public:
    void message(const QString& text) override { shown.append(text); }
    bool confirm(const QString& text) override { return ask(text); }
    bool ask(const QString& text) override {
        shown.append(text);
        return !answers.isEmpty() && answers.takeFirst();
    }
    // Chooses from its own script; with nothing left there, the last choice.
    int choose(const QString& text, const QStringList& choices) override {
        shown.append(text);
        return choicesMade.isEmpty() ? int(choices.size()) - 1 : choicesMade.takeFirst();
    }
    // Answers text questions from its own script, typed a character at a time; with nothing left there,
    // Cancel.
    std::optional<QString> askText(const QString& text, const QString&, bool,
                                   const std::function<void(const QString&)>& typing) override {
        shown.append(text);
        if (texts.isEmpty()) return std::nullopt;
        for (qsizetype n = 1; typing && n <= texts.first().size(); ++n) typing(texts.first().left(n));
        return texts.takeFirst();
    }
    QString saveFileName(const QString& text, const QString&) override {
        shown.append(text);
        return savePath;
    }
    QStringList shown;
    QList<bool> answers;
    QList<int> choicesMade;
    QStringList texts;
    QString savePath;
};

// Records every operation as a line of text ("size 25", "x 1440", "print 'Brambleton' end",
// "line 45 270 11955 270", "end"). Text is 10 twips a character per point of size, so widths are easy to
// work out by hand. failAt makes the given operation (counting from 1) throw, as a printer that fails
// part-way; failAt 1 is a machine with no printer.
class RecordingPrinter final : public Printer {
  public:
    RecordingPrinter(double width = 11000, double height = 15000) : width_(width), height_(height) {}
    // A printer for one more job that records into the same list as `log`, and fails as it does.
    explicit RecordingPrinter(RecordingPrinter& log) : RecordingPrinter(log.width_, log.height_) {
        log_ = &log;
    }

    void setTextColour(int red, int green, int blue) override {
        record(QStringLiteral("colour %1 %2 %3").arg(red).arg(green).arg(blue));
    }
    void setFontName(const QString& name) override { record(QStringLiteral("font ") + name); }
    void setFontSize(double points) override {
        record(QStringLiteral("size ") + num(points));
        size_ = points;
    }
    void setCurrentX(double twips) override { record(QStringLiteral("x ") + num(twips)); }
    void print(const QString& text, bool lineEnd) override {
        record(QStringLiteral("print '") + text + (lineEnd ? QStringLiteral("' end") : QStringLiteral("'")));
    }
    double textWidth(const QString& text) override { return 10.0 * size_ * double(text.size()); }
    void setLineWidth(int pixels) override { record(QStringLiteral("width ") + QString::number(pixels)); }
    void line(double x1, double y1, double x2, double y2) override {
        record(QStringLiteral("line %1 %2 %3 %4").arg(num(x1), num(y1), num(x2), num(y2)));
    }
    void drawPicture(const Metafile&, double x, double y) override {
        record(QStringLiteral("picture %1 %2").arg(num(x), num(y)));
    }
    void setLandscape() override {
        record(QStringLiteral("landscape"));
        std::swap(width_, height_);
    }
    void newPage() override { record(QStringLiteral("page")); }
    double printableWidth() override { return width_; }
    double printableHeight() override { return height_; }
    void endDocument() override { record(QStringLiteral("end")); }

    QStringList ops;
    int failAt = 0;
    std::exception_ptr failWith;  // what the failure throws, when not the printer's own error

  private:
    static QString num(double v) { return QString::number(v, 'g', 10); }
    void record(const QString& op);
    RecordingPrinter* log_ = this;
    double width_;
    double height_;
    double size_ = 12;
};

}  // namespace bt
