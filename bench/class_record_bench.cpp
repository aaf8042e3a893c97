// Class record benchmark: a school year's results file (120,000 records of 30 pupils over 60 activities)
// read and its grid drawn, from opening the class record screen to its first frame at 1920 x 1080; and one
// record appended to that file. Prints the median and the worst of several runs, in milliseconds.
//
// Usage: QT_QPA_PLATFORM=offscreen build/default/class_record_bench [records]

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "brambleton.h"
#include "class_record.h"
#include "class_record_screen.h"
#include "doubles.h"
#include "fonts.h"
#include "grey.h"
#include "screens.h"
#include "text_file.h"

namespace {

using namespace bt;

// Sorts its own copy and takes the upper middle as the median: index 3 of 7 runs, index 100 of
// 200.
void report(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    std::printf("  %-44s median %7.2f   worst %7.2f\n", what, ms[ms.size() / 2], ms.back());
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    registerFonts();
    // A non-numeric argument gives 0 records, leaving only the header row.
    const int count = argc > 1 ? std::atoi(argv[1]) : 120000;
    QTemporaryDir folder;
    const ContentPaths content = ContentPaths::locate(QApplication::applicationDirPath());
    // paths pairs the located content root with the temporary folder, which QTemporaryDir removes
    // when main returns.
    const ContentPaths paths = ContentPaths::withUserWorksheets(content.root(), folder.path());

    QStringList pupils;
    for (int p = 1; p <= 30; ++p) pupils << QStringLiteral("Pupil number %1").arg(p);
    writeClassList(classListPath(paths), pupils);
    // The results file starts with a UTF-8 byte order mark and a header row; rows end in CR LF.
    QByteArray file =
        "\xEF\xBB\xBF"
        "Date and time,Pupil,Activity,Kind,Score,Out of,Wrong questions,Seconds\r\n";
    for (int i = 0; i < count; ++i) {
        // The score runs 0 to 10 and the wrong questions are those above it, ten minus the score
        // of them: record 2 scores 3 and lists 4 to 10.
        const int score = (i * 7) % 11;
        QList<int> wrong;
        for (int q = score + 1; q <= 10; ++q) wrong << q;
        // The month runs 9 to 12 across the records. Each block of 30 consecutive records gives
        // one record to each pupil, two blocks share a topic name, and the kind alternates, so
        // each topic appears with both kinds.
        file += resultRow({QStringLiteral("2026-%1-%2 10:%3:00")
                               .arg(9 + i * 4 / count)
                               .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                               .arg(i % 60, 2, 10, QLatin1Char('0')),
                           pupils[i % 30], QStringLiteral("Topic %1").arg(i / 30 % 60 / 2),
                           i % 2 ? QStringLiteral("quiz") : QStringLiteral("ordering"), score, 10, wrong,
                           60 + i % 500});
    }
    writeWholeFile(resultsPath(paths), file);
    std::printf("%d records, %.1f MB\n", count, file.size() / 1e6);

    RecordingSound sound;
    RecordingSpeech speech;
    ScriptedDialogs dialogs;
    Brambleton program(
        paths, sound, speech, dialogs, [] { return std::make_unique<RecordingPrinter>(); }, [] {});
    // Shown but never put on a display, and resized to 1920 x 1080 after start, so that the screen
    // is laid out at that size.
    program.grey().setAttribute(Qt::WA_DontShowOnScreen);
    program.start();
    program.grey().resize(1920, 1080);
    QApplication::processEvents();
    QImage target(1920, 1080, QImage::Format_ARGB32_Premultiplied);

    std::vector<double> opening;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer clock;
        clock.start();
        // Each run times opening the class record screen and one whole-window render into target.
        program.screens().open(screen::kClassRecord,
                               [&](QWidget* parent) { return new classrec(program.context(), {}, parent); });
        QPainter painter(&target);
        program.grey().render(&painter);
        painter.end();
        opening.push_back(clock.nsecsElapsed() / 1e6);
        program.screens().unload(screen::kClassRecord);
        // Posted deferred deletions are run, so that the unloaded screen is gone before the next
        // run builds a new one.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    report("read, grid made and first frame at 1920x1080", opening);

    std::vector<double> appending;
    for (int run = 0; run < 200; ++run) {
        QElapsedTimer clock;
        clock.start();
        // All 200 appends go to the same file, so the file grows by one record each run while it
        // is being timed.
        appendResult(resultsPath(paths), {QStringLiteral("2026-12-13 14:05:09"),
                                          pupils[run % 30],
                                          QStringLiteral("Habitats"),
                                          QStringLiteral("quiz"),
                                          7,
                                          10,
                                          {2, 5, 9},
                                          184});
        appending.push_back(clock.nsecsElapsed() / 1e6);
    }
    report("one record appended (locked, synced)", appending);
    return 0;
}
