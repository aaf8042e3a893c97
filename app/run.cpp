#include "run.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "brambleton.h"
#include "content_check.h"
#include "fonts.h"
#include "grey.h"
#include "qt_printer.h"
#include "qt_services.h"

// The icons are in this static library: the reference keeps them from being left out of the program.
static void initIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace bt {

void showBrambletonIcon() {
    initIcons();
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
}

namespace {

struct Options {
    QCommandLineParser parser;
    QCommandLineOption worksheets{
        QStringLiteral("worksheets"),
        QStringLiteral(
            "Keeps teachers' worksheets in <folder>, for example a shared school folder, instead of "
            "the user's own data folder. BRAMBLETON_WORKSHEETS does the same."),
        QStringLiteral("folder")};
    QCommandLineOption checkContent{
        QStringLiteral("check-content"),
        QStringLiteral("Checks every topic, worksheet, page and picture the program would load (from "
                       "[content], or the program's own content), prints each problem and exits with 1 "
                       "if there is one.")};
    QCommandLineOption window{QStringLiteral("window"),
                              QStringLiteral("Opens in an 800 x 600 window instead of full screen (F11 "
                                             "switches between the two).")};
    Options() {
        parser.setApplicationDescription(
            QStringLiteral("Primary science activities for pupils, and worksheets for their teachers."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(worksheets);
        parser.addOption(window);
        parser.addOption(checkContent);
        parser.addPositionalArgument(QStringLiteral("content"),
                                     QStringLiteral("With --check-content: the content folder to check."),
                                     QStringLiteral("[content]"));
    }
};

// --check-content: the content beside the program (or the folder named), its worksheets where the program
// would keep them; needs no display.
int checkContentNow(int argc, char** argv, const QCommandLineParser& parser) {
    QCoreApplication app(argc, argv);
    QString root = parser.positionalArguments().value(0);
    if (root.isEmpty()) root = ContentPaths::contentRoot(QCoreApplication::applicationDirPath());
    root = QDir::cleanPath(QDir::current().absoluteFilePath(root));
    if (!QFileInfo(root).isDir()) {
        std::fprintf(stderr, "%s: there is no content folder there\n",
                     qPrintable(QDir::toNativeSeparators(root)));
        return 2;
    }
    // The worksheets are read where they lie, never seeded: a check writes nothing.
    QString worksheets = parser.isSet(QStringLiteral("worksheets"))
                             ? parser.value(QStringLiteral("worksheets"))
                             : qEnvironmentVariable("BRAMBLETON_WORKSHEETS");
    worksheets = worksheets.isEmpty() ? root + QLatin1String("/multiple")
                                      : QDir::cleanPath(QDir::current().absoluteFilePath(worksheets));
    const ContentReport report = checkContent(ContentPaths(root, worksheets));
    for (const QString& problem : report.problems) std::printf("%s\n", qPrintable(problem));
    std::printf("%s: %d topics, %d worksheets, %d pages and %d pictures checked; %s.\n",
                qPrintable(QDir::toNativeSeparators(root)), report.topics, report.worksheets, report.pages,
                report.pictures,
                report.problems.isEmpty()
                    ? "no problems"
                    : qPrintable(report.problems.size() == 1
                                     ? QStringLiteral("1 problem")
                                     : QStringLiteral("%1 problems").arg(report.problems.size())));
    return report.problems.isEmpty() ? 0 : 1;
}

// Answers --help and --version before there is a window, so that they work without a display. Returns
// the exit code when the program should end here.
std::optional<int> answeredAtOnce(int argc, char** argv) {
    Options options;
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    options.parser.parse(arguments);  // the toolkit's own options are not known yet: errors come later
    if (options.parser.isSet(QStringLiteral("help"))) {
        QString help = options.parser.helpText();
        help.replace(QLatin1String("<executable_name>"), QLatin1String("brambleton"));
        std::fputs(qPrintable(help), stdout);
        return 0;
    }
    if (options.parser.isSet(QStringLiteral("version"))) {
        std::printf("Brambleton %s\n", BRAMBLETON_VERSION);
        return 0;
    }
    if (options.parser.isSet(options.checkContent)) return checkContentNow(argc, argv, options.parser);
    return std::nullopt;
}

struct Chosen {
    QString worksheetFolder;  // absolute; empty for the usual one
    bool fullScreen = false;
};

// The worksheet folder asked for on the command line or in the environment, and whether to open full
// screen (unless --window; tools that read their own arguments open a window). Ends the program with a
// message on an option it does not know.
Chosen chosenOnStart(const QApplication& app, CommandLine commandLine) {
    Chosen chosen;
    QString folder = qEnvironmentVariable("BRAMBLETON_WORKSHEETS");
    if (commandLine == CommandLine::Read) {
        Options options;
        options.parser.process(app);
        if (options.parser.isSet(options.worksheets)) folder = options.parser.value(options.worksheets);
        chosen.fullScreen = !options.parser.isSet(options.window);
    }
    if (!folder.isEmpty()) chosen.worksheetFolder = QDir::cleanPath(QDir::current().absoluteFilePath(folder));
    return chosen;
}

}  // namespace

int runBrambleton(int& argc, char** argv, const std::function<void(Brambleton&)>& afterStart,
                  CommandLine commandLine) {
    QApplication::setApplicationName(QStringLiteral("brambleton"));
    QApplication::setApplicationVersion(QStringLiteral(BRAMBLETON_VERSION));
    if (commandLine == CommandLine::Read)
        if (const std::optional<int> exitCode = answeredAtOnce(argc, argv)) return *exitCode;
    QApplication app(argc, argv);
    QApplication::setApplicationDisplayName(QStringLiteral("Brambleton"));
    QApplication::setDesktopFileName(QStringLiteral("uk.co.corvane.Brambleton"));
    const Chosen chosen = chosenOnStart(app, commandLine);
    registerFonts();

    const ContentPaths paths =
        ContentPaths::locate(QApplication::applicationDirPath(), chosen.worksheetFolder);
    QtSound sound(paths);
    QtSpeech speech;
    QtDialogs dialogs;
    Brambleton program(paths, sound, speech, dialogs, defaultPrinter(), [] { QApplication::exit(0); });
    dialogs.setWindow(&program.grey());
    program.start(chosen.fullScreen);
    // Once the title screen is up, the sound player and the click are made ready, so that the first click
    // of a button does not wait for them, the window is given its icon (decoding it at start would hold
    // the first paint back by some milliseconds), the topics are read and checked and the menu is made
    // ready behind the title.
    QTimer::singleShot(300, &program.grey(), [&sound, &program] {
        sound.preload(kClickSound);
        showBrambletonIcon();
        program.topics();
        program.prepareMenu();
    });
    if (afterStart) afterStart(program);
    return QApplication::exec();
}

}  // namespace bt
