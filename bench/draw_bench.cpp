// Screen benchmark: a walk through every screen of the program, as a pupil and a teacher click through
// it, in a window the size of a display, offscreen.
//
// For every click it measures the whole step, from the click to its first frame painted: building the
// screen, loading its content, laying it out and painting the whole window through its backing store, as
// the event loop does. Before each click the program is left alone for a moment, as a pupil reads the
// screen, so that anything it prepares ahead may be ready. Each walk runs in a fresh process, so that every
// one starts with nothing cached; the table gives the median and the worst of the walks, and beside them,
// from the last walk, the part of the step after the click's handler (events, layout and the paint) and
// the median of 15 later whole-window frames drawn offscreen. A frame at 60 Hz is 16.7 ms. Between the
// clicks it also times a few later frames as a pupil makes them: the menu's buttons put out and lit by the
// pointer, a label dragged one step and a key typed in the wizard, each from its event to its repaint.
// The teacher's password is typed into its real box: the box's first frame is timed from the click, and
// the class record's from the Enter that accepts the password.
//
// Usage: QT_QPA_PLATFORM=offscreen build/default/draw_bench [--walks N] [WxH ...]
//        (default 7 walks at 1920x1080 and 3840x2160)

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include "brambleton.h"
#include "class_record.h"
#include "doubles.h"
#include "fonts.h"
#include "grey.h"
#include "label_button.h"
#include "qt_services.h"
#include "screens.h"
#include "teacher_password.h"
#include "text_file.h"
#include "worksheet_files.h"

namespace {

using namespace bt;

// Lets timers and worker threads run for a while (the results screen shows its picture and buttons one by
// one; a screen may prepare the next ones).
void wait(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

// Sends a widget a mouse event at a point of its own, the left button or none held.
void send(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, {});
    QApplication::sendEvent(widget, &event);
}

// Presses a control of a loaded screen, as its click does.
void press(Brambleton& program, const QString& on, const char* name, int index = -1) {
    QWidget* screen = program.screens().loaded(on);
    if (!screen) {
        std::fprintf(stderr, "no screen %s\n", qPrintable(on));
        std::exit(3);
    }
    for (QWidget* c : screen->findChildren<QWidget*>(QString::fromLatin1(name))) {
        if (index >= 0 && c->property("index").toInt() != index) continue;
        if (auto* label = qobject_cast<LabelButton*>(c)) Q_EMIT label->clicked(label->index());
        if (auto* button = qobject_cast<QAbstractButton*>(c)) button->click();
        return;
    }
    std::fprintf(stderr, "no control %s(%d) on %s\n", name, index, qPrintable(on));
    std::exit(3);
}

// The program's message boxes, answered by a script, but for the teacher's password: that is asked in the
// real box, typed into a key every 150 ms, as a brisk typist does, and accepted with Enter 150 ms after the
// last key. It notes, on the walk's clock, when the box had been painted and when Enter was pressed.
class TypedPassword final : public Dialogs {
  public:
    explicit TypedPassword(const QElapsedTimer& clock) : clock_(clock) {}
    void setWindow(QWidget* window) { real_.setWindow(window); }
    void message(const QString& text) override { script_.message(text); }
    bool confirm(const QString& text) override { return script_.confirm(text); }
    bool ask(const QString& text) override { return script_.ask(text); }
    int choose(const QString& text, const QStringList& choices) override {
        return script_.choose(text, choices);
    }
    QString saveFileName(const QString& text, const QString& suggested) override {
        return script_.saveFileName(text, suggested);
    }
    std::optional<QString> askText(const QString& text, const QString& initial, bool secret,
                                   const std::function<void(const QString&)>& typing) override {
        if (!secret) return script_.askText(text, initial, secret, typing);
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            box->repaint();
            painted = clock_.nsecsElapsed();
            auto* line = box->findChild<QLineEdit*>();
            const QString password = QStringLiteral("lesson");
            for (int k = 0; k <= password.size(); ++k)
                QTimer::singleShot(150 * (k + 1), line, [this, line, k, password] {
                    if (k < password.size()) return QTest::keyClick(line, password[k].toLatin1());
                    entered = clock_.nsecsElapsed();
                    QTest::keyClick(line, Qt::Key_Return);
                });
        });
        return real_.askText(text, initial, secret, typing);
    }
    qint64 painted = 0, entered = 0;

  private:
    ScriptedDialogs script_;
    QtDialogs real_;
    const QElapsedTimer& clock_;
};

struct Step {
    QString screen;
    double click = 0;  // from the click to its first frame painted
    double first = 0;  // from the click's handler returning to the frame painted: events, layout, paint
    double after = 0;  // the median whole-window frame after, drawn offscreen
};

// One walk at one window size, in this process; prints a line per step.
int walk(int width, int height) {
    QTemporaryDir worksheets;
    const ContentPaths content = ContentPaths::locate(QApplication::applicationDirPath());
    RecordingSound sound;
    RecordingSpeech speech;
    QElapsedTimer walkClock;
    walkClock.start();
    TypedPassword dialogs(walkClock);
    Brambleton program(
        ContentPaths::withUserWorksheets(content.root(), worksheets.path()), sound, speech, dialogs,
        [] { return std::make_unique<RecordingPrinter>(); }, [] {});
    // A register of one worksheet, whatever the build folder's holds, and a class of 30.
    RecordWriter empty;
    empty.writeNumber(0);
    empty.commit(registerPath(program.context().paths));
    trackworksheets(registerPath(program.context().paths), QStringLiteral("Parts of a Plant"),
                    program.context().shared);
    QStringList names;
    for (int i = 1; i <= 30; ++i) names << QStringLiteral("Pupil %1").arg(i);
    writeClassList(classListPath(program.context().paths), names);
    setPassword(passwordPath(program.context().paths), QStringLiteral("lesson"));

    dialogs.setWindow(&program.grey());
    // Shown, but never put on a display.
    program.grey().setAttribute(Qt::WA_DontShowOnScreen);
    program.start();
    program.grey().resize(width, height);
    // What the program does once its title screen is up.
    QTimer::singleShot(300, &program.grey(), [&program] {
        program.topics();
        program.prepareMenu();
    });
    wait(800);
    QImage target(width, height, QImage::Format_ARGB32_Premultiplied);
    const auto draw = [&] {
        QPainter painter(&target);
        program.grey().render(&painter);
    };

    // Clicks, and measures the step to the first frame and the frames after.
    const auto click = [&](const char* what, const std::function<void()>& act) {
        wait(300);
        const qint64 clicked = walkClock.nsecsElapsed();
        act();
        const qint64 acted = walkClock.nsecsElapsed();
        // The new screen covers the window: the whole window is painted once, through its backing store,
        // as the event loop paints it after a click.
        program.grey().update();
        QApplication::processEvents();
        const qint64 painted = walkClock.nsecsElapsed();
        Step step;
        if (dialogs.entered > clicked) {  // the password box came between: from its Enter, and its own frame
            std::printf("password box\tdialog\t%.3f\t%.3f\t0\n", (dialogs.painted - clicked) / 1e6,
                        (dialogs.painted - clicked) / 1e6);
            step.click = (painted - dialogs.entered) / 1e6;
        } else {
            step.click = (painted - clicked) / 1e6;
        }
        step.first = (painted - acted) / 1e6;
        step.screen = program.screens().topMost().text();
        std::vector<double> frames;
        for (int i = 0; i < 18; ++i) {
            QElapsedTimer frame;
            frame.start();
            draw();
            if (i >= 3) frames.push_back(frame.nsecsElapsed() / 1e6);
        }
        std::sort(frames.begin(), frames.end());
        step.after = frames[frames.size() / 2];
        std::printf("%s\t%s\t%.3f\t%.3f\t%.3f\n", what, qPrintable(step.screen), step.click, step.first,
                    step.after);
    };
    // A later frame: one event and the repaint it asks for (buttons lit or put out by the pointer, a key
    // typed, a label dragged one step), timed to its frame painted.
    const auto later = [&](const char* what, const char* on, const std::function<void(QWidget*)>& act) {
        wait(300);
        QWidget* screen = program.screens().loaded(QString::fromLatin1(on));
        QElapsedTimer clock;
        clock.start();
        act(screen);
        QApplication::processEvents();
        const double ms = clock.nsecsElapsed() / 1e6;
        std::printf("%s\t%s\t%.3f\t%.3f\t0\n", what, on, ms, ms);
    };
    const auto control = [](QWidget* screen, const char* name, int index) {
        for (QWidget* c : screen->findChildren<QWidget*>(QString::fromLatin1(name)))
            if (index < 0 || c->property("index").toInt() == index) return c;
        std::fprintf(stderr, "no control %s(%d) on %s\n", name, index, qPrintable(screen->objectName()));
        std::exit(3);
    };
    const auto pressOn = [&](const char* on, const char* name, int index) {
        return [&program, on, name, index] { press(program, QString::fromLatin1(on), name, index); };
    };

    click("menu", pressOn("Titlefrm", "Command1", -1));
    later("pointer off the entries", "intro0", [&](QWidget* menu) {  // every lit entry goes out
        send(menu, QEvent::MouseMove, QPoint(menu->width() * 7 / 10, menu->height() * 7 / 10), Qt::NoButton);
    });
    later("hover on the menu", "intro0", [&](QWidget* menu) {
        QWidget* entry = control(menu, "Label2", 1);
        send(entry, QEvent::MouseMove, entry->rect().center(), Qt::NoButton);
    });
    click("name chooser", pressOn("intro0", "Label2", 22));
    click("menu, name chosen", pressOn("pupils", "Label2", 0));
    click("topic page", pressOn("intro0", "Label2", 1));
    click("quiz", pressOn("parts", "Label3", 0));
    press(program, QStringLiteral("multiple"), "Option1", 1);
    click("next question", pressOn("multiple", "Label3", 1));
    press(program, QStringLiteral("multiple"), "Label3", 2);
    click("labelling board", pressOn("parts", "Label3", 1));
    QWidget* dragged = control(program.screens().loaded(QStringLiteral("partslab")), "Label2", 0);
    const QPoint held = dragged->rect().center();
    send(dragged, QEvent::MouseButtonPress, held, Qt::LeftButton);
    send(dragged, QEvent::MouseMove, held + QPoint(8, 8), Qt::LeftButton);
    later("a label dragged", "partslab",
          [&](QWidget*) { send(dragged, QEvent::MouseMove, held + QPoint(8, 8), Qt::LeftButton); });
    send(dragged, QEvent::MouseButtonRelease, held, Qt::LeftButton);
    click("topic page, again", pressOn("partslab", "Label3", 0));
    click("ordering board", pressOn("parts", "Label3", 3));
    press(program, QStringLiteral("partsord"), "Label3", 0);
    click("menu, again", pressOn("parts", "Label3", 2));
    click("guide, text page", pressOn("intro0", "Label2", 20));
    press(program, QStringLiteral("guide"), "Label3", 2);
    press(program, QStringLiteral("guide"), "Label3", 2);
    click("guide, picture page", pressOn("guide", "Label3", 2));
    press(program, QStringLiteral("guide"), "Label3", 1);
    click("teacher page", pressOn("intro0", "Label2", 15));
    press(program, QStringLiteral("teacher"), "Label3", 2);
    click("wizard", pressOn("intro0", "Label2", 17));
    later("a key typed", "wizard",
          [&](QWidget* wizard) { QTest::keyClick(control(wizard, "Text2", 0), Qt::Key_W); });
    // The letter taken out again, so that the wizard has nothing unsaved to ask about.
    QTest::keyClick(control(program.screens().loaded(QStringLiteral("wizard")), "Text2", 0),
                    Qt::Key_Backspace);
    press(program, QStringLiteral("wizard"), "Label3", 0);
    click("class record", pressOn("intro0", "Label2", 21));  // measured from the password's Enter
    click("pupil's attempts", [&] {
        QWidget* grid = program.screens().loaded(QStringLiteral("classrec"))->findChild<QWidget*>("Grid1");
        QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(grid->width() / 8, grid->height() / 8));
    });
    press(program, QStringLiteral("classrec"), "Label3", 8);
    click("catalogue", pressOn("intro0", "Label2", 18));
    click("worksheet quiz", pressOn("worksheets", "Label2", 1));
    for (int q = 1; q < 10; ++q) {
        press(program, QStringLiteral("multiple"), "Option1", q == 3 ? 4 : 1);
        press(program, QStringLiteral("multiple"), "Label3", 1);
    }
    press(program, QStringLiteral("multiple"), "Option1", 1);
    click("results", pressOn("multiple", "Label3", 1));
    wait(3000);
    click("wrong answers", pressOn("Welldone", "Label3", 0));
    return 0;
}

// Runs the walks in fresh processes and prints the table of one window size.
bool table(const QString& size, int walks) {
    std::vector<QString> order;
    std::map<QString, std::vector<Step>> steps;
    for (int w = 0; w < walks; ++w) {
        QProcess run;
        run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        run.start(QApplication::applicationFilePath(), {QStringLiteral("--walk"), size});
        if (!run.waitForFinished(120000) || run.exitCode() != 0) {
            std::fprintf(stderr, "the walk at %s failed\n", qPrintable(size));
            return false;
        }
        for (const QByteArray& line : run.readAllStandardOutput().split('\n')) {
            const QList<QByteArray> f = line.split('\t');
            if (f.size() != 5) continue;
            const QString what = QString::fromUtf8(f[0]);
            if (w == 0) order.push_back(what);
            steps[what].push_back(
                {QString::fromUtf8(f[1]), f[2].toDouble(), f[3].toDouble(), f[4].toDouble()});
        }
    }
    std::printf("%s, %d walks, milliseconds:          click to frame       frame\n", qPrintable(size), walks);
    std::printf("  %-22s %-12s %8s %8s %8s %8s\n", "step", "screen", "median", "worst", "paint", "later");
    double slowestMedian = 0, slowestWorst = 0, slowestAfter = 0;
    for (const QString& what : order) {
        std::vector<Step>& s = steps[what];
        std::vector<double> clicks;
        for (const Step& step : s) clicks.push_back(step.click);
        std::sort(clicks.begin(), clicks.end());
        const double median = clicks[clicks.size() / 2], worst = clicks.back();
        slowestMedian = std::max(slowestMedian, median);
        slowestWorst = std::max(slowestWorst, worst);
        slowestAfter = std::max(slowestAfter, s.back().after);
        std::printf("  %-22s %-12s %8.2f %8.2f %8.2f %8.2f\n", qPrintable(what), qPrintable(s.back().screen),
                    median, worst, s.back().first, s.back().after);
    }
    std::printf("  %-35s %8.2f %8.2f %8s %8.2f\n", "slowest", slowestMedian, slowestWorst, "", slowestAfter);
    std::fflush(stdout);
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    registerFonts();
    QStringList args = app.arguments().mid(1);
    const auto parseSize = [](const QString& size, int& width, int& height) {
        width = size.section(QLatin1Char('x'), 0, 0).toInt();
        height = size.section(QLatin1Char('x'), 1, 1).toInt();
        return width >= 800 && height >= 600;
    };
    int width = 0, height = 0;
    if (args.size() == 2 && args[0] == QStringLiteral("--walk"))
        return parseSize(args[1], width, height) ? walk(width, height) : 2;
    int walks = 7;
    if (args.size() >= 2 && args[0] == QStringLiteral("--walks")) {
        walks = std::max(1, args[1].toInt());
        args = args.mid(2);
    }
    if (args.isEmpty()) args = {QStringLiteral("1920x1080"), QStringLiteral("3840x2160")};
    for (const QString& size : args) {
        if (!parseSize(size, width, height)) {
            std::fprintf(stderr, "not a window size: %s\n", qPrintable(size));
            return 2;
        }
        if (!table(size, walks)) return 1;
    }
    return 0;
}
