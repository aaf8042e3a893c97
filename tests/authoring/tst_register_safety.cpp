// The register, the worksheets and the class record's results survive a program killed at any moment, and
// two copies of the program saving into one folder at once. The test runs copies of itself as the programs
// that save ("--churn",
// "--add"), each working in the folder through the same functions the wizard and the catalogue use.
#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <numeric>

#include "class_record.h"
#include "content_paths.h"
#include "test_files.h"
#include "worksheet_check.h"

using namespace bt;
using namespace bt::test;
using namespace Qt::StringLiterals;

namespace {

// A worksheet whose every text names its title, so that a file read back whole is recognised.
WizardContent sheetFor(const QString& title) {
    WizardContent c{title, {}, {}, {}};
    for (int q = 0; q < kQuestions; ++q) {
        c.questions[q] = title + u" question "_s + QString::number(q + 1);
        for (int j = 0; j < 4; ++j) c.answers[4 * q + j] = title + u", answer & "_s + QChar(u'A' + j);
        c.ticks[4 * q + q % 4] = true;
    }
    return c;
}

// The n-th result a program records, as the pupil named after the program.
ResultRecord resultFor(const QString& pupil, int n) {
    return {u"2026-12-13 14:05:09"_s, pupil, u"Pond, life & \"more\""_s, u"worksheet"_s, 7, 10, {2, 5, 9}, n};
}

// The program that saves. "--churn folder seed": saves and deletes worksheets among twelve titles for ever,
// each change followed by a result of its own, saying "done" after each. "--add folder prefix n": saves
// prefix 1 to prefix n and records a result after each; the exit code counts what failed.
int work(const QStringList& args) {
    const ContentPaths paths(args.value(2), args.value(2) + u"/multiple"_s);
    SharedValues shared;
    if (args.value(1) == u"--add") {
        int failed = 0;
        for (int i = 1; i <= args.value(4).toInt(); ++i) {
            failed += saveWorksheet(paths, shared, sheetFor(args.value(3) + QString::number(i))) != kSaved;
            failed += !appendResult(resultsPath(paths), resultFor(args.value(3), i));
        }
        return failed;
    }
    QRandomGenerator random(args.value(3).toUInt());
    for (int changes = 0;;) {
        const QString title = u"Churn "_s + QString::number(random.bounded(12));
        readRegister(registerPath(paths), shared);
        if (isRegistered(shared, title))
            delworksheet(registerPath(paths), title, shared);
        else
            saveWorksheet(paths, shared, sheetFor(title));
        appendResult(resultsPath(paths), resultFor(args.value(3), changes++));
        std::puts("done");
        std::fflush(stdout);
    }
}

}  // namespace

class TestRegisterSafety : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    const ContentPaths paths_{dir_.path(), dir_.path() + u"/multiple"_s};
    const QStringList kept_{u"Pond life"_s, u"Plants, pots & soil"_s, u"Minibeasts & more"_s};

    QProcess* worker(const QString& mode, const QStringList& arguments) {
        auto* p = new QProcess(this);
        p->start(QCoreApplication::applicationFilePath(), QStringList{mode, dir_.path()} + arguments);
        return p;
    }

    // The results of a program, by their numbers.
    QList<int> resultsOf(const QString& pupil) {
        QList<int> numbers;
        for (const ResultRecord& r : readResultsFile(resultsPath(paths_)).records)
            if (r.pupil == pupil && r == resultFor(pupil, r.seconds)) numbers << r.seconds;
        return numbers;
    }

    // The register lists the names expected; every name it lists has its worksheet, read back whole.
    void everythingReadsBack(const QString& why, const QStringList& expected) {
        SharedValues shared;
        QVERIFY2(readRegister(registerPath(paths_), shared), qPrintable(why));
        const QStringList names(shared.worksheetnames.begin() + 1,
                                shared.worksheetnames.begin() + 1 + shared.worksheetcount);
        for (const QString& name : expected)
            QVERIFY2(names.contains(name), qPrintable(why + u": lost "_s + name));
        for (const QString& name : names) {
            const std::optional<Worksheet> read = readWorksheetFile(worksheetPath(paths_, name));
            QVERIFY2(read && *read == worksheetOf(sheetFor(name)),
                     qPrintable(why + u": "_s + name + u" is damaged"_s));
        }
    }

  private Q_SLOTS:
    void cleanup() {
        for (QProcess* p : findChildren<QProcess*>()) delete p;  // killed, if still running
    }

    void init() {
        QDir(dir_.path()).removeRecursively();
        QVERIFY(writeFile(registerPath(paths_), " 0 \r\n"));
        SharedValues shared;
        for (const QString& name : kept_) QCOMPARE(saveWorksheet(paths_, shared, sheetFor(name)), kSaved);
    }

    // A program saving and deleting, killed outright at a random moment, again and again
    // (BRAMBLETON_KILL_RUNS times, 300 unless told).
    void killedAtAnyMoment() {
        const int runs = qEnvironmentVariableIsSet("BRAMBLETON_KILL_RUNS")
                             ? qEnvironmentVariableIntValue("BRAMBLETON_KILL_RUNS")
                             : 300;
        QRandomGenerator random(20261208);
        int changes = 0;
        for (int run = 1; run <= runs; ++run) {
            const QString seed = QString::number(random.generate());
            QProcess* p = worker(u"--churn"_s, {seed});
            QVERIFY(p->waitForStarted());
            // Killed after a random number of changes (none to ten), a random moment into the next one.
            const int after = int(random.bounded(11));
            QVERIFY(QTest::qWaitFor([&] { return p->bytesAvailable() >= 5 * after; }, 30000));
            QThread::usleep(random.bounded(3000));
            ::kill(pid_t(p->processId()), SIGKILL);
            QVERIFY(p->waitForFinished());
            const int done = int(p->readAllStandardOutput().count('\n'));
            changes += done;
            delete p;
            everythingReadsBack(u"run "_s + QString::number(run), kept_);
            // Every result it said was recorded, in order, and at most the one it was writing besides.
            const QList<int> results = resultsOf(seed);
            QVERIFY2(results.size() == done || results.size() == done + 1, qPrintable(u"run "_s + seed));
            for (int i = 0; i < results.size(); ++i) QCOMPARE(results[i], i);
            if (QTest::currentTestFailed()) return;
        }
        qInfo("%d programs killed after %d changes to the register between them", runs, changes);
    }

    // Two programs saving 40 worksheets each into the folder at the same time: all 80 are listed.
    void twoCopiesAtOnce() {
        QStringList expected = kept_;
        for (const QString& prefix : {u"First "_s, u"Second "_s}) {
            worker(u"--add"_s, {prefix, u"40"_s});
            for (int i = 1; i <= 40; ++i) expected << prefix + QString::number(i);
        }
        for (QProcess* p : findChildren<QProcess*>()) {
            QVERIFY(p->waitForFinished(60000));
            QCOMPARE(p->exitCode(), 0);
        }
        everythingReadsBack(u"two copies"_s, expected);
        for (const QString& prefix : {u"First "_s, u"Second "_s}) {
            QList<int> all(40);
            std::iota(all.begin(), all.end(), 1);
            QCOMPARE(resultsOf(prefix), all);
        }
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == u"--churn" || args.value(1) == u"--add") return work(args);
    TestRegisterSafety test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_register_safety.moc"
