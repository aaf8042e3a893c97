#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "class_record.h"
#include "fonts.h"
#include "grey.h"
#include "picture_box.h"
#include "run.h"
#include "test_program.h"
#include "topic_file.h"
#include "worksheet_files.h"

using namespace bt;
using namespace bt::test;
using namespace Qt::StringLiterals;

namespace {

// The names of the screens the window loses while it lives.
class GoneScreens : public QObject {
  public:
    explicit GoneScreens(QWidget* window) { window->installEventFilter(this); }
    QStringList names;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ChildRemoved)  // a screen going is a QObject by then, named still
            names << static_cast<QChildEvent*>(event)->child()->objectName();
        return false;
    }
};

}  // namespace

class TestTitleAndMenu : public ProgramTest {
    Q_OBJECT

    Grey& grey() { return t_->program().grey(); }
    LabelButton* entry(int i) { return t_->find<LabelButton>(kMenu, "Label2", i); }
    QRadioButton* soundOff() { return t_->find<QRadioButton>(kMenu, "Option2"); }

  private Q_SLOTS:
    void initTestCase() { registerFonts(); }

    // The title screen on the backdrop; Exit before the menu has ever loaded ends at once, silently.
    void startsOnTheTitleScreen() {
        QVERIFY(t_->start());
        QWidget* title = t_->screen(kTitle);
        QCOMPARE(t_->top(), kTitle);
        QCOMPARE(grey().windowTitle(), u"Brambleton"_s);
        showBrambletonIcon();
        QCOMPARE(grey().windowIcon().pixmap(48).size(), QSize(48, 48));  // the icon is in the program
        QCOMPARE(t_->text(kTitle, "Command1"), u"OK"_s);
        QCOMPARE(title->geometry().center(), grey().rect().center());
        const QImage window = grey().grab().toImage();
        QCOMPARE(window.pixelColor(5, 5), QColor(48, 133, 214));
        QCOMPARE(window.pixelColor(title->x() + 3, title->y() + 20), QColor(192, 192, 192));
        QVERIFY(t_->find<PictureBox>(kTitle, "Picture1")->hasPicture());
        for (const char* name : {"Label1", "Label5", "Label3", "Label4"}) {  // the credits fit
            auto* credit = t_->find<QLabel>(kTitle, QString::fromLatin1(name));
            QVERIFY2(credit->fontMetrics().horizontalAdvance(credit->text()) <= credit->width(), name);
        }
        QVERIFY(t_->click(kTitle, "Command2"));
        QCOMPARE(t_->ended, 1);
        QVERIFY(t_->sound.played.isEmpty());
    }

    // Made ready behind the title, the menu stays hidden until OK, which raises it loaded as it would be
    // built; once the title has gone, nothing is made behind anything.
    void menuMadeReadyBehindTheTitle() {
        t_ = std::make_unique<TestProgram>(false);
        QVERIFY(t_->start());
        const QImage before = grey().grab().toImage();
        t_->program().prepareMenu();
        QVERIFY(t_->screen(kMenu));
        QCOMPARE(t_->top(), kTitle);
        QCOMPARE(grey().grab().toImage(), before);
        QVERIFY(t_->click(kTitle, "Command1"));
        QCOMPARE(t_->top(), kMenu);
        QVERIFY(!t_->screen(kTitle));
        QVERIFY(t_->find<QRadioButton>(kMenu, "Option1")->isChecked());
        QVERIFY(t_->click(kMenu, "Label2", 18));  // the catalogue unloads the menu
        t_->program().prepareMenu();
        QVERIFY(!t_->screen(kMenu));
    }

    // OK brings the menu with sound on, its sound options readable on the screen's blue. The lit entries
    // are the teacher's, Exit and every topic that a valid topic file names, here the plant and animal
    // topics alone. The pointer lights an entry and the background unlights them all; a fast move straight
    // from one entry to another leaves both lit; a greyed entry never lights. A greyed entry does nothing,
    // silently, nor does the right button.
    void theMenu() {
        t_ = std::make_unique<TestProgram>(true, [](const QString& folder) {
            keepTopics(folder, {u"parts"_s, u"locality"_s});
        });
        QVERIFY(t_->startAtMenu());
        QVERIFY(!t_->screen(kTitle));
        QCOMPARE(grey().windowTitle(), u"Brambleton"_s);  // the title screen's is blank
        QCOMPARE(t_->sound.played, QStringList{kClick});
        QVERIFY(t_->find<PictureBox>(kMenu, "Image1")->hasPicture());
        const QImage shot = t_->screen(kMenu)->grab().toImage();
        QCOMPARE(shot.pixelColor(soundOff()->geometry().topRight() + QPoint(-2, 2)), QColor(0, 78, 152));
        QSet<int> active{15, 16, 17, 18, 19, 20};
        for (const Topic& topic : t_->program().topics().topics) active << topic.menuEntry;
        QCOMPARE(active, (QSet<int>{1, 10, 15, 16, 17, 18, 19, 20}));
        for (int i = 0; i <= 20; ++i) {
            QCOMPARE(entry(i)->isActive(), active.contains(i));
            QVERIFY2(entry(i)->fontMetrics().horizontalAdvance(entry(i)->caption()) < entry(i)->width() - 4,
                     qPrintable(entry(i)->caption()));
        }
        QCOMPARE(entry(1)->caption(), u"Parts of a Plant"_s);
        QCOMPARE(entry(10)->caption(), u"Animals in your Locality"_s);

        QWidget* menu = t_->screen(kMenu);
        QCOMPARE(menu->childAt(560, 420), nullptr);
        pointAt(menu, QPoint(560, 420));
        for (int i = 0; i <= 20; ++i) QVERIFY(!entry(i)->isLit());
        pointAt(entry(1));
        pointAt(entry(10));
        QVERIFY(entry(1)->isLit() && entry(10)->isLit());
        pointAt(entry(17));
        pointAt(entry(9));
        QVERIFY(!entry(9)->isLit() && !entry(17)->isLit());

        t_->sound.played.clear();
        QTest::mouseClick(entry(9), Qt::LeftButton);
        QTest::mouseClick(entry(17), Qt::RightButton);
        QVERIFY(t_->sound.played.isEmpty());
        QCOMPARE(t_->top(), kMenu);
    }

    // Exit brings the title screen back with Cancel, the backdrop in front of the menu; Cancel returns to
    // the same menu, sound still off. Enter on the title's Exit ends the program, with a click.
    void exitThenCancelOrExit() {
        QVERIFY(t_->startAtMenu());
        QTest::mouseClick(soundOff(), Qt::LeftButton);
        QWidget* before = t_->screen(kMenu);
        t_->sound.played.clear();
        QVERIFY(t_->click(kMenu, "Label2", 16));
        QCOMPARE(t_->text(kTitle, "Command1"), u"Cancel"_s);
        QCOMPARE(grey().childAt(5, 5), grey().curtain());
        QVERIFY(t_->click(kTitle, "Command1"));
        QVERIFY(!t_->screen(kTitle));
        QCOMPARE(t_->screen(kMenu), before);
        QVERIFY(soundOff()->isChecked() && t_->click(kMenu, "Label2", 15));
        QVERIFY(t_->sound.played.isEmpty());
        QCOMPARE(t_->ended, 0);
        QVERIFY(t_->click(kTeacher, "Label3", 2));
        QTest::mouseClick(t_->find(kMenu, "Option1"), Qt::LeftButton);  // Sound On
        QVERIFY(t_->click(kMenu, "Label2", 16));
        auto* exit = t_->find<QPushButton>(kTitle, "Command2");
        exit->setFocus();
        t_->sound.played.clear();
        QTest::keyClick(exit, Qt::Key_Enter);
        QCOMPARE(t_->ended, 1);
        QCOMPARE(t_->sound.played, QStringList{kClick});
    }

    // While a pupil reads the menu it rehearses the name chooser and the topic pages, a topic page its quiz
    // and boards, and a quiz its results, where no one sees them: with read-aloud on and a pupil chosen,
    // nothing is said, played or recorded and the focus stays. The quiz opened is built from its file as
    // the file is at the click.
    void rehearsalsAreUnseen() {
        QVERIFY(writeClassList(t_->worksheets() + u"/class.csv"_s, {u"Amy"_s}));
        QVERIFY(t_->startAtMenu() && t_->click(kMenu, "Check1"));  // read-aloud on
        GoneScreens gone(&grey());
        t_->sound.played.clear();
        QWidget* focus = QApplication::focusWidget();
        QStringList rehearsed{u"pupils"_s};
        for (int i = 0; i <= 20; ++i)
            if (const Topic* topic = t_->program().topics().atEntry(i)) rehearsed << topic->page().text();
        QTRY_COMPARE_WITH_TIMEOUT(gone.names, rehearsed, 10000);
        QVERIFY(t_->sound.played.isEmpty() && t_->speech.said.isEmpty());
        QCOMPARE(QApplication::focusWidget(), focus);
        QVERIFY(t_->click(kMenu, "Label2", 22) && t_->click(u"pupils"_s, "Label2", 0));  // Amy plays
        QVERIFY(t_->click(kMenu, "Label2", 1));
        gone.names.clear();
        t_->sound.played.clear();
        QTRY_COMPARE(gone.names, (QStringList{u"multiple"_s, u"partslab"_s, u"partsord"_s}));
        QVERIFY(t_->sound.played.isEmpty() && t_->speech.said.isEmpty());
        QCOMPARE(t_->top(), u"parts"_s);
        const QString file = t_->worksheets() + u"/Parts of a Plant.txt"_s;
        Worksheet sheet = *readWorksheetFile(file);
        sheet.questions[0].text = u"Which part of a plant holds it in the soil?"_s;
        QVERIFY(writeWorksheet(file, sheet));
        QVERIFY(t_->click(u"parts"_s, "Label3", 0));
        QCOMPARE(t_->text(kQuiz, "Label2"), sheet.questions[0].text);
        // The quiz rehearses its results, at full marks and one short: nothing is recorded for Amy.
        t_->sound.played.clear();
        t_->speech.said.clear();
        QTRY_COMPARE(gone.names.count(u"Welldone"_s), 2);
        QVERIFY(t_->sound.played.isEmpty() && t_->speech.said.isEmpty());
        QVERIFY(!QFile::exists(t_->worksheets() + u"/results.csv"_s));
    }

    // The menu reads the register into memory soon after it opens; without one it stays quiet.
    void menuReadsTheRegister() {
        QVERIFY(t_->addWorksheets({u"Minibeasts"_s, u"A, b"_s}));
        QVERIFY(t_->startAtMenu());
        QTRY_COMPARE(t_->context().shared.worksheetcount, 2);
        t_ = std::make_unique<TestProgram>(false);
        QVERIFY(t_->startAtMenu());
        QTRY_VERIFY(!t_->screen(kMenu)->findChild<QTimer*>(u"Timer1"_s)->isActive());
        QVERIFY(t_->dialogs.shown.isEmpty() && t_->context().shared.worksheetcount == 0);
    }
};

QTEST_MAIN(TestTitleAndMenu)
#include "tst_title_and_menu.moc"
