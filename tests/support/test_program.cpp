/*
 * Copies the program's content into a temporary folder, builds the program on the recording
 * doubles and drives its screens by clicking named controls. Each click or key press calls
 * settle(), so posted events and deferred deletes have run before the next check. Helpers like
 * printThreeJobs chain these steps with &&, stopping at the first that fails.
 */
#include "test_program.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "grey.h"
#include "screens.h"

namespace bt::test {

QString sourceContent() {
    return QStringLiteral(BRAMBLETON_SOURCE_CONTENT);
}

QByteArray testSheet(const QString& title) {
    // Each question takes six records: the text, four answers and the right answer's number,
    // followed by a blank record.
    QByteArray out = title.toLatin1() + "\r\n \r\n";
    for (int q = 1; q <= 10; ++q)
        out += "What is question " + QByteArray::number(q) +
               " about?\r\nAnswer A\r\nAnswer B\r\nAnswer C\r\n" + "Answer D\r\n" +
               QByteArray::number(rightAnswer(q)) + "\r\n \r\n";
    return out;
}

namespace {

bool copyTree(const QString& from, const QString& to) {
    bool ok = QDir().mkpath(to);
    for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        // The copy is evaluated before `&& ok`, so it still runs after an earlier failure.
        ok = (entry.isDir() ? copyTree(entry.filePath(), target) : QFile::copy(entry.filePath(), target)) &&
             ok;
    }
    return ok;
}

}  // namespace

TestProgram::TestProgram(bool withRegister, const std::function<void(const QString&)>& prepare) {
    copyTree(sourceContent(), dir_.path());
    if (!withRegister) QFile::remove(worksheets() + QStringLiteral("/track.txt"));
    // prepare runs before the program is built, so the program sees its changes.
    if (prepare) prepare(dir_.path());
    program_ = std::make_unique<Brambleton>(
        ContentPaths(dir_.path(), worksheets()), sound, speech, dialogs,
        [this] {
            ++printJobs;
            // Each job gets a new printer that records into `printer`'s list and fails as
            // `printer` is set to.
            return std::unique_ptr<Printer>(std::make_unique<RecordingPrinter>(printer));
        },
        [this] { ++ended; });
}

TestProgram::~TestProgram() {
    // The program is destroyed first, so settle() then runs the deferred deletes it posted.
    program_.reset();
    settle();
}

// Keeps only the topic files whose base name is in keys.
void keepTopics(const QString& folder, const QStringList& keys) {
    for (const QFileInfo& f :
         QDir(folder + QStringLiteral("/topics")).entryInfoList({QStringLiteral("*.json")}))
        if (!keys.contains(f.completeBaseName())) QFile::remove(f.filePath());
}

bool TestProgram::start() {
    program_->start();
    return QTest::qWaitForWindowExposed(&program_->grey());
}

bool TestProgram::startAtMenu() {
    return start() && click(kTitle, "Command1") && top() == kMenu;
}

bool TestProgram::addWorksheets(const QStringList& titles) {
    bool ok = true;
    for (const QString& title : titles)
        ok = writeFile(worksheets() + QLatin1Char('/') + title + ".txt", testSheet(title)) && ok;
    // The register is written even when a sheet fails; the result is false if any write failed.
    return writeFile(worksheets() + QStringLiteral("/track.txt"), registerBytes(titles)) && ok;
}

bool TestProgram::openFromCatalogue(int slot) {
    return click(kMenu, "Label2", 18) && click(kCatalogue, "Label2", slot);
}

bool TestProgram::answerQuiz(const QList<int>& wrong, bool blank) {
    bool ok = true;
    for (int q = 1; q <= 10; ++q) {
        // With blank set, a wrong question gets no option click, but Label3 1 is still clicked.
        if (!wrong.contains(q) || !blank)
            ok = click(kQuiz, "Option1", wrong.contains(q) ? wrongAnswer(q) : rightAnswer(q)) && ok;
        ok = click(kQuiz, "Label3", 1) && ok;
    }
    return ok;
}

bool TestProgram::printThreeJobs() {
    if (!addWorksheets({QStringLiteral("Pond life")}) || !startAtMenu() || !openFromCatalogue()) return false;
    if (!click(kQuiz, "Label3", 3) || !answerQuiz()) return false;  // Print Worksheet
    // Waits until the name box has focus before typing into it.
    if (!QTest::qWaitFor([this] { return QApplication::focusWidget() == find(kResults, "Text1"); }))
        return false;
    QTest::keyClicks(find(kResults, "Text1"), QStringLiteral("Amy Jones"));
    return click(kResults, "Label3", 0) && click(kResults, "Label3", 1) &&  // Print Certificate, Exit
           click(kCatalogue, "Label2", 0) && click(kMenu, "Label2", 15) && click(kTeacher, "Label3", 0);
}

QWidget* TestProgram::screen(const QString& name) const {
    return program_->screens().loaded(name);
}

QString TestProgram::top() const {
    return program_->screens().topMost().text();
}

bool TestProgram::click(const QString& on, const QString& name, int index) {
    QWidget* c = find(on, name, index);
    // A missing or hidden control counts as a failed click.
    if (!c || !c->isVisible()) return false;
    const bool indicator = c->inherits("QRadioButton") || c->inherits("QCheckBox");
    // Radio buttons and check boxes are clicked near their left edge, on the indicator; other
    // controls at their centre.
    QTest::mouseClick(c, Qt::LeftButton, {}, indicator ? QPoint(8, c->height() / 2) : c->rect().center());
    settle();
    return true;
}

QString TestProgram::text(const QString& on, const QString& name, int index) const {
    QWidget* c = find(on, name, index);
    if (auto* label = qobject_cast<QLabel*>(c)) return label->text();
    if (auto* button = qobject_cast<LabelButton*>(c)) return button->caption();
    if (auto* box = qobject_cast<QLineEdit*>(c)) return box->text();
    if (auto* button = qobject_cast<QAbstractButton*>(c)) return button->text();
    // Any other kind of widget gives an empty string.
    return {};
}

bool TestProgram::shown(const QString& on, const QString& name, int index) const {
    QWidget* c = find(on, name, index);
    // Visibility is judged relative to the screen, so a control on a hidden screen can still count
    // as shown.
    return c && c->isVisibleTo(screen(on));
}

void pointAt(QWidget* widget, QPoint at) {
    // A negative x means the widget's centre.
    QTest::mouseMove(widget, at.x() < 0 ? widget->rect().center() : at);
    QCoreApplication::processEvents();
}

void drag(QWidget* label, QPoint to, Qt::MouseButton button) {
    const QPoint from = label->geometry().center();
    QTest::mousePress(label, button, {}, label->rect().center());
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(label, label->mapFromParent(from + (to - from) * step / 4));
    QTest::mouseRelease(label, button, {}, label->mapFromParent(to));
}

void pressKey(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
    settle();
}

bool tabTo(QWidget* control) {
    // Gives up after 120 tabs.
    for (int i = 0; i < 120 && QApplication::focusWidget() != control; ++i) pressKey(Qt::Key_Tab);
    return QApplication::focusWidget() == control;
}

void settle() {
    // processEvents alone does not run deferred deletes here, so they are sent first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

}  // namespace bt::test
