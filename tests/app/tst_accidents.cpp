// Nothing a pupil or teacher does by accident loses work: a double-click is one click, a tap anywhere on an
// answer's row chooses it, a teacher's text shows as typed, typing is never thrown away unasked, a box
// shows when it is full, saving works after seeding from a read-only install and a failed save leaves
// nothing, and a fault while printing a certificate is told instead of ending the program.

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "grey.h"
#include "test_program.h"
#include "worksheet_check.h"
#include "worksheet_files.h"

using namespace bt;
using namespace bt::test;
using namespace Qt::StringLiterals;

namespace {

const QString kUnsaved =
    u"Your worksheet has changes that are not saved. Do you want to save them before you leave?"_s;

QString accessibleName(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(QAccessible::Name) : QString();
}

}  // namespace

class TestAccidents : public ProgramTest {
    Q_OBJECT

    // A double-click at the centre of a control, as the window system delivers it: the second press
    // goes to whatever is under the pointer by then.
    void doubleClick(QWidget* control) {
        QVERIFY(control && control->isVisible());
        Grey& grey = t_->program().grey();
        QTest::mouseDClick(grey.windowHandle(), Qt::LeftButton, {},
                           control->mapTo(&grey, control->rect().center()));
        settle();
    }
    QLineEdit* box(const QString& name, int index = -1) { return t_->find<QLineEdit>(kWizard, name, index); }
    void typeInto(QLineEdit* edit, const QString& text) {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClicks(edit, text);
    }
    void openWizard() {
        QVERIFY(t_->startAtMenu());
        QVERIFY(t_->click(kMenu, u"Label2"_s, 17));
        QCOMPARE(t_->top(), kWizard);
    }
  private Q_SLOTS:
    // A double-click on a menu entry opens its screen and presses nothing on it, though some entries lie
    // over a button of the screen they open (the catalogue's over its 23rd name).
    void doubleClickOnTheMenu() {
        QVERIFY(t_->addWorksheets(sheetNames(24)));
        QVERIFY(t_->startAtMenu());
        int overAButton = 0;
        for (int entry = 0; entry <= 20; ++entry) {
            if (entry == 16) continue;  // Exit
            LabelButton* e = t_->find<LabelButton>(kMenu, u"Label2"_s, entry);
            QVERIFY(e);
            Grey& grey = t_->program().grey();
            const QPoint at = e->mapTo(&grey, e->rect().center());
            const QString caption = e->caption();
            doubleClick(e);  // the catalogue closes the menu, and the entry with it
            const QString opened = t_->top();
            QVERIFY2(opened != kMenu && opened != kQuiz, qPrintable(caption));
            if (qobject_cast<LabelButton*>(grey.childAt(at))) ++overAButton;
            QTest::keyClick(t_->screen(opened), Qt::Key_Escape);
            settle();
            QVERIFY2(t_->top() == kMenu, qPrintable(opened + t_->dialogs.shown.join(u'|')));
        }
        QVERIFY(overAButton > 0);
    }

    // On the quiz, a tap anywhere on an answer's row, well to the right of its words, chooses it, and a
    // double-click on Next Question is one click.
    void tapsAndDoubleClicksOnTheQuiz() {
        QVERIFY(t_->addWorksheets({u"Pond life"_s}));
        QVERIFY(t_->startAtMenu());
        QVERIFY(t_->openFromCatalogue());
        for (int answer = 1; answer <= 4; ++answer) {
            auto* row = t_->find<QRadioButton>(kQuiz, u"Option1"_s, answer);
            QVERIFY(row && row->fontMetrics().horizontalAdvance(row->text()) < row->width() / 2);
            QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(row->width() - 4, row->height() / 2));
            QVERIFY2(row->isChecked(), qPrintable(row->text()));
        }
        t_->sound.played.clear();
        doubleClick(t_->find(kQuiz, u"Label3"_s, 1));
        QCOMPARE(t_->text(kQuiz, u"Label4"_s), u"Question 2"_s);
        QCOMPARE(t_->sound.played.count(kClick), 1);
    }

    // "&" and "<" in a teacher's worksheet are shown as typed, in the answers and the headings.
    void teachersTextShownAsTyped() {
        const QString title = u"Fish & Chips"_s, file = t_->worksheets() + u"/Fish & Chips.txt"_s;
        QVERIFY(t_->addWorksheets({title}));
        Worksheet sheet = *readWorksheetFile(file);
        sheet.questions[0].text = u"Which is <b>bold</b> & which is not?"_s;
        sheet.questions[0].answers[0] = u"Fish & chips"_s;
        QVERIFY(writeWorksheet(file, sheet));
        QVERIFY(t_->startAtMenu() && t_->openFromCatalogue());
        QCOMPARE(accessibleName(t_->find(kCatalogue, u"Label2"_s, 1)), title);
        QCOMPARE(accessibleName(t_->find(kQuiz, u"Option1"_s, 1)), u"Fish & chips"_s);
        QCOMPARE(accessibleName(t_->find(kQuiz, u"Label2"_s)), u"Which is <b>bold</b> & which is not?"_s);
    }

    // Exit or Escape with typing unsaved asks first, and does what the teacher chooses; with all saved it
    // asks nothing. With nothing typed the wizard is left without asking, as tst_display leaves it.
    void wizardAsksBeforeLosingTyping_data() {
        QTest::addColumn<bool>("whole");  // a whole worksheet edited, else one question typed into a new one
        QTest::addColumn<bool>("saved");  // by Save Worksheet, before leaving
        QTest::addColumn<bool>("byEscape");
        QTest::addColumn<int>("choice");  // 0 save, 1 leave without saving, 2 stay
        QTest::addColumn<bool>("left");
        QTest::newRow("typed, Exit, stay") << false << false << false << 2 << false;
        QTest::newRow("typed, Escape, leave") << false << false << true << 1 << true;
        QTest::newRow("half typed, Exit, save: it cannot") << false << false << false << 0 << false;
        QTest::newRow("typed, Exit, save") << true << false << false << 0 << true;
        QTest::newRow("saved, Exit") << true << true << false << 2 << true;
    }
    void wizardAsksBeforeLosingTyping() {
        QFETCH(bool, whole);
        QFETCH(bool, saved);
        QFETCH(bool, byEscape);
        QFETCH(int, choice);
        QFETCH(bool, left);
        const QString file = t_->worksheets() + u"/Ponds.txt"_s;
        if (whole)  // a worksheet of the catalogue, opened to edit
            QVERIFY(t_->addWorksheets({u"Ponds"_s}) && t_->startAtMenu() && t_->click(kMenu, "Label2", 18) &&
                    t_->click(kCatalogue, "Check1") && t_->click(kCatalogue, "Label2", 1));
        else
            openWizard();
        typeInto(box(u"Text2"_s, 0), u"Which animal lays frogspawn?"_s);
        if (saved) QVERIFY(t_->click(kWizard, u"Label3"_s, 1));  // Save Worksheet
        t_->dialogs.choicesMade = {choice};
        if (byEscape) {
            box(u"Text1"_s)->setFocus();
            pressKey(Qt::Key_Escape);
        } else {
            QVERIFY(t_->click(kWizard, u"Label3"_s, 0));
        }
        QCOMPARE(t_->dialogs.shown.contains(kUnsaved), !saved);
        QCOMPARE(t_->top() != kWizard, left);
        const std::optional<Worksheet> kept = readWorksheetFile(file);
        QCOMPARE(kept && kept->questions[0].text.endsWith(u"frogspawn?"_s), whole && (saved || choice == 0));
        if (!left) QCOMPARE(box(u"Text2"_s, 0)->text(), u"Which animal lays frogspawn?"_s);
    }

    // As the teacher types, the box and the line beside Save say when it is nearly full and when full.
    void fullBoxIsShown() {
        openWizard();
        for (const auto& [edit, length, called] :
             {std::tuple(box(u"Text1"_s), 25, u"Worksheet Title"_s),
              std::tuple(box(u"Text2"_s, 2), 60, u"Question 3"_s),
              std::tuple(box(u"Text3"_s, 9), 30, u"Question 3 answer B"_s)}) {
            const QColor plain = edit->palette().color(QPalette::Base);
            typeInto(edit, QString(length - 6, u'x'));
            QCOMPARE(t_->text(kWizard, u"Label2"_s), QString());
            QCOMPARE(edit->palette().color(QPalette::Base), plain);
            QTest::keyClicks(edit, u"x"_s);
            QCOMPARE(t_->text(kWizard, u"Label2"_s), called + u" is nearly full: 5 more characters fit."_s);
            const QColor nearly = edit->palette().color(QPalette::Base);
            QVERIFY(nearly != plain);
            QTest::keyClicks(edit, u"xxxxx and more"_s);
            QCOMPARE(edit->text().size(), length);
            QCOMPARE(t_->text(kWizard, u"Label2"_s),
                     called + u" is full: it holds %1 characters."_s.arg(length));
            QVERIFY(edit->palette().color(QPalette::Base) != nearly);
            QTest::keyClick(edit, Qt::Key_Backspace);
            QCOMPARE(t_->text(kWizard, u"Label2"_s), called + u" is nearly full: 1 more character fits."_s);
        }
    }

    // The shipped worksheets of a read-only install are copied writable, once, and saving works after; a
    // save whose register cannot be written leaves the folder as it was.
    void savingAfterSeedingFromAReadOnlyInstall() {
        QTemporaryDir dir;
        const QString shipped = dir.path() + u"/content/multiple"_s;
        QVERIFY(writeFile(shipped + u"/Old Sheet.txt"_s, testSheet(u"Old Sheet"_s)));
        QVERIFY(writeFile(shipped + u"/track.txt"_s, registerBytes({u"Old Sheet"_s})));
        for (const QString& f : {u"/Old Sheet.txt"_s, u"/track.txt"_s})
            QVERIFY(
                QFile::setPermissions(shipped + f, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        const ContentPaths paths =
            ContentPaths::withUserWorksheets(dir.path() + u"/content"_s, dir.path() + u"/user"_s);
        for (const QString& f : {u"/Old Sheet.txt"_s, u"/track.txt"_s})
            QVERIFY(QFileInfo(dir.path() + u"/user"_s + f).permissions() & QFile::WriteOwner);

        WizardContent c = contentOf(*readWorksheetFile(shipped + u"/Old Sheet.txt"_s));
        c.title = u"New Sheet"_s;
        SharedValues shared;
        QCOMPARE(saveWorksheet(paths, shared, c), kSaved);
        // Started again: the teacher's register is kept, not seeded afresh.
        ContentPaths::withUserWorksheets(dir.path() + u"/content"_s, dir.path() + u"/user"_s);
        QCOMPARE(fileBytes(dir.path() + u"/user/track.txt"_s),
                 registerBytes({u"Old Sheet"_s, u"New Sheet"_s}));

        // A register that cannot be replaced (here a folder stands in its place): the worksheet saved again
        // gets its old bytes back. A new worksheet's file goes: tst_worksheet_check.
        const QString reg = dir.path() + u"/user/track.txt"_s;
        QVERIFY(QFile::remove(reg) && QDir().mkdir(reg));
        const QByteArray before = fileBytes(dir.path() + u"/user/New Sheet.txt"_s);
        c.questions[0] = u"Changed?"_s;
        QCOMPARE(saveWorksheet(paths, shared, c), kSaveProblem);
        QCOMPARE(fileBytes(dir.path() + u"/user/New Sheet.txt"_s), before);
    }

    // A printer failing part-way is told once; a fault that is not the printer's own, a standard exception
    // or anything else, is caught and the print cancelled. The program carries on, silently.
    void printFaultsAreTold() {
        QVERIFY(t_->addWorksheets({u"Pond life"_s}));
        QVERIFY(t_->startAtMenu() && t_->openFromCatalogue() && t_->answerQuiz());
        const QString failed = u"There was a problem printing to your printer."_s,
                      cancelled = u"Printing has been cancelled."_s;
        for (const auto& [fault, said] : {std::pair(std::exception_ptr(), failed),
                                          std::pair(std::make_exception_ptr(std::bad_alloc()), cancelled),
                                          std::pair(std::make_exception_ptr(42), cancelled)}) {
            t_->printer.ops.clear();
            t_->printer.failAt = 30;  // mid-page
            t_->printer.failWith = fault;
            t_->sound.played.clear();
            t_->dialogs.shown.clear();
            QVERIFY(t_->click(kResults, u"Label3"_s, 0));  // Print Certificate
            QCOMPARE(t_->dialogs.shown, QStringList{said});
            QVERIFY(!t_->printer.ops.isEmpty() && !t_->printer.ops.contains(u"end"_s));
            QCOMPARE(t_->top(), kResults);
            QVERIFY(t_->sound.played.isEmpty());
            QCOMPARE(t_->ended, 0);
        }
    }
};

QTEST_MAIN(TestAccidents)
#include "tst_accidents.moc"
